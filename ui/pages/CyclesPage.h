#pragma once
// The cycles tab: one row per user cycle with its phases beneath it. Rows hold
// references only; every text and picture is read from the cycle or phase
// when the row is painted.

#include "ui/pages/Page.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QIcon;
class QMenu;
class IVTEditLink;
class TCycle;
class TPhase;
class TVirtualNode;
struct TImageLists;

class TCyclesPage : public TPage {
    Q_DECLARE_TR_FUNCTIONS(TCyclesPage)

public:
    // PickList: the window's popupPickPhaseNo menu, which the page fills;
    // SubItemList: its add-sub-item list (popupPhases).
    TCyclesPage(TVirtualTree *ATree, TProjectDocument &Document, const TImageLists &Images,
                QMenu *PickList, QMenu *SubItemList);
    ~TCyclesPage() override;

    // Page operations, called by the item commands. AddCycleNode focuses the
    // row of a cycle of the project (made if missing) and opens its name
    // editor on StartEdit.
    void AddCycleNode(TCycle *Cycle, bool StartEdit);
    void DeleteFocusedCycle();
    void AddPhaseNode(int PhaseNo);
    void DeleteFocusedPhase();
    void CloneFocusedCycle();

    void AddItem() override;
    void CloneFocusedItem() override { CloneFocusedCycle(); }
    void DeleteFocusedItem() override { DeleteFocusedCycle(); }
    void DeleteFocusedSubItem() override { DeleteFocusedPhase(); }
    // "Ф1" .. "Ф12".
    std::vector<TSubItemChoice> SubItemChoices() override;
    QString FocusedItemInUseReason() const override;

    // The focused row's cycle (its own or its parent's) and phase, for the
    // enabling rules of the item commands; none when no such row is focused.
    TCycle *FocusedCycle() const;
    TPhase *FocusedPhase() const;

    TCycle *Node(int Index) const;

    // The largest duration phase Index may be given, by its editor or by a drag.
    static int MaxPhaseDuration(const TCycle &Cycle, int Index);

    // The phase-number pick-list "Ф1".."Ф12" (tags 1..12).
    QMenu *popupPickPhaseNo() const;
    void PickPhaseNoClick(QAction *Item);

protected:
    const TCommandLooks &CommandLooks() const override;
    bool CommandEnabled(TItemCommand Command) const override;
    // The built-in cycles have no rows.
    TLayer TopLayer() const override { return TLayer::Cycles; }
    TLayer SubLayer() const override { return TLayer::Phases; }
    int FirstShown() const override { return 3; }
    int TopCount() const override;
    TObject *TopData(int Index) const override;
    int SubCount(const TObject *Cycle) const override;
    TObject *SubData(const TObject *Cycle, int Index) const override;
    QMenu *PickList() const override;

private:
    // CyclesPage.cpp: rows and what they show.
    QString vtCyclesGetText(TVirtualNode *Node, int Column) const;
    QIcon vtCyclesGetImageIndexEx(TVirtualNode *Node, int Column) const;
    TVirtualNode *CycleNodeOf(TVirtualNode *Node) const;
    // CyclesPageEditing.cpp: editing decisions, editors and drag-and-drop.
    void InstallEvents();
    bool vtCyclesEditing(TVirtualNode *Node, int Column);
    std::unique_ptr<IVTEditLink> vtCyclesCreateEditor(TVirtualNode *Node, int Column);
    void vtCyclesNewText(TVirtualNode *Node, int Column, const QString &NewText);
    bool vtCyclesDragOver(TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld) const;
    void vtCyclesDragDrop(TVirtualNode *Target, bool CtrlHeld);
    void MovePhaseNode(TVirtualNode *Dragged, TVirtualNode *Target);
    void CreatePhasePickList();

    QPointer<TVirtualTree> FTree;
    const TImageLists &FImages;
    QPointer<QMenu> FPopupPickPhaseNo;
    // Connections to the pick-list end with the page.
    std::unique_ptr<QObject> FReceiver = std::make_unique<QObject>();
};
