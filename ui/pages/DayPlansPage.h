#pragma once
// The day plans tab: one row per day plan with its switch points beneath it,
// in the day plan's time order. Rows hold references only; every text and
// picture is read from the model when the row is painted.

#include "model/PlanTime.h"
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
class QWidget;
class IVTEditLink;
class TCycle;
class TDayPlan;
class TDayPlanItem;
class TVirtualNode;
struct TImageLists;

class TDayPlansPage : public TPage {
    Q_DECLARE_TR_FUNCTIONS(TDayPlansPage)

public:
    // PickList: the window's popupPickCycle menu, which the page fills;
    // SubItemList: its add-sub-item list (popupCycles).
    TDayPlansPage(TVirtualTree *ATree, TProjectDocument &Document, const TImageLists &Images,
                  QMenu *PickList, QMenu *SubItemList);
    ~TDayPlansPage() override;

    // Page operations, called by the item commands. AddDayPlanNode focuses the
    // row of a day plan of the project (made if missing) and opens its name
    // editor on StartEdit.
    void AddDayPlanNode(TDayPlan *DayPlan, bool StartEdit);
    void DeleteFocusedDayPlan();
    void AddSwitchPointNode(TCycle *Cycle);
    void DeleteFocusedSwitchPoint();
    void CloneFocusedDayPlan();

    void AddItem() override;
    void CloneFocusedItem() override { CloneFocusedDayPlan(); }
    void DeleteFocusedItem() override { DeleteFocusedDayPlan(); }
    void DeleteFocusedSubItem() override { DeleteFocusedSwitchPoint(); }
    // Every cycle of the project, the built-in ones first.
    std::vector<TSubItemChoice> SubItemChoices() override;
    QString FocusedItemInUseReason() const override;

    // The focused row's day plan (its own or its parent's) and switch point,
    // for the enabling rules of the item commands; none when not focused.
    TDayPlan *FocusedDayPlan() const;
    TDayPlanItem *FocusedSwitchPoint() const;
    // Moves switch point Index of Plan to Time, by its editor or by a drag;
    // refused where another switch point of the plan stands: the beep, and
    // why in Where's status bar.
    bool SetSwitchPointTime(TDayPlan *Plan, int Index, TTimeOfDay Time, QWidget *Where);

    TDayPlan *Node(int Index) const;

    // The cycle pick-list of a switch point, rebuilt on every opening.
    QMenu *popupPickCycle() const;
    void popupPickCyclePopup();
    void PickCycleClick(QAction *Item);

protected:
    const TCommandLooks &CommandLooks() const override;
    bool CommandEnabled(TItemCommand Command) const override;
    TLayer TopLayer() const override { return TLayer::DayPlans; }
    TLayer SubLayer() const override { return TLayer::SwitchPoints; }
    int TopCount() const override;
    TObject *TopData(int Index) const override;
    int SubCount(const TObject *DayPlan) const override;
    TObject *SubData(const TObject *DayPlan, int Index) const override;
    QMenu *PickList() const override;

private:
    // DayPlansPage.cpp: rows and what they show.
    QString vtDayPlansGetText(TVirtualNode *Node, int Column) const;
    QIcon vtDayPlansGetImageIndexEx(TVirtualNode *Node, int Column) const;
    TVirtualNode *DayPlanNodeOf(TVirtualNode *Node) const;
    // DayPlansPageEditing.cpp: editing decisions, editors, dragging.
    void InstallEvents();
    bool vtDayPlansEditing(TVirtualNode *Node, int Column);
    std::unique_ptr<IVTEditLink> vtDayPlansCreateEditor(TVirtualNode *Node, int Column);
    void vtDayPlansNewText(TVirtualNode *Node, int Column, const QString &NewText);
    bool vtDayPlansDragOver(TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld) const;
    void vtDayPlansDragDrop(TVirtualNode *Target, bool CtrlHeld);
    void CreateCyclePickList();

    QPointer<TVirtualTree> FTree;
    const TImageLists &FImages;
    QPointer<QMenu> FPopupPickCycle;
    // Connections to the pick-list end with the page.
    std::unique_ptr<QObject> FReceiver = std::make_unique<QObject>();
};
