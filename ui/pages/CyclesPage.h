#pragma once
// The cycles tab: one row per user cycle with its phases beneath it. Rows hold
// references only; every text and picture is read from the cycle or phase
// when the row is painted.

#include "ui/pages/Page.h"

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
class TSemaphoreObject;
class TVirtualNode;
struct TImageLists;

class TCyclesPage : public TPage {
public:
    // Project: the window's current project (it is replaced on New and Open).
    // PickList: the window's popupPhases1 menu, which the page fills.
    TCyclesPage(TVirtualTree *ATree, std::function<TSemaphoreObject &()> Project,
                const TImageLists &Images, QMenu *PickList);
    ~TCyclesPage() override;

    // Page operations, called by the item commands and by loading a project.
    void AddCycleNode(TCycle *Cycle, bool StartEdit);
    void DeleteFocusedCycle();
    void AddPhaseNode(int PhaseNo);
    void DeleteFocusedPhase();
    void CloneFocusedCycle();

    // The focused row's cycle (its own or its parent's) and phase, for the
    // enabling rules of the item commands; none when no such row is focused.
    TCycle *FocusedCycle() const;
    TPhase *FocusedPhase() const;

    TCycle *Node(int Index) const;

    // The phase-number pick-list "Ф1".."Ф12" (tags 1..12).
    QMenu *popupPhases1() const;
    void MenuItem12Click(QAction *Item);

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
    std::function<TSemaphoreObject &()> FProject;
    const TImageLists &FImages;
    QPointer<QMenu> FPopupPhases1;
    // Connections to the pick-list end with the page.
    std::unique_ptr<QObject> FReceiver = std::make_unique<QObject>();
};
