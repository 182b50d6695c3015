#pragma once
// The day plans tab: one row per day plan with its switch points beneath it,
// in the day plan's time order. Rows hold references only; every text and
// picture is read from the model when the row is painted.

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
class TDayPlan;
class TDayPlanItem;
class TSemaphoreObject;
class TVirtualNode;
struct TImageLists;

class TDayPlansPage : public TPage {
public:
    // Project: the window's current project (it is replaced on New and Open).
    // PickList: the window's popupCycles1 menu, which the page fills.
    TDayPlansPage(TVirtualTree *ATree, std::function<TSemaphoreObject &()> Project,
                  const TImageLists &Images, QMenu *PickList);
    ~TDayPlansPage() override;

    // Page operations, called by the item commands and by loading a project.
    void AddDayPlanNode(TDayPlan *DayPlan, bool StartEdit);
    void DeleteFocusedDayPlan();
    void AddSwitchPointNode(TCycle *Cycle);
    void DeleteFocusedSwitchPoint();
    void CloneFocusedDayPlan();

    // The focused row's day plan (its own or its parent's) and switch point,
    // for the enabling rules of the item commands; none when not focused.
    TDayPlan *FocusedDayPlan() const;
    TDayPlanItem *FocusedSwitchPoint() const;

    TDayPlan *Node(int Index) const;

    // The cycle pick-list of a switch point, rebuilt on every opening.
    QMenu *popupCycles1() const;
    void popupCycles1Popup();
    void PickCycleClick(QAction *Item);

private:
    // DayPlansPage.cpp: rows and what they show.
    QString vtDayPlansGetText(TVirtualNode *Node, int Column) const;
    QIcon vtDayPlansGetImageIndexEx(TVirtualNode *Node, int Column) const;
    TVirtualNode *DayPlanNodeOf(TVirtualNode *Node) const;
    TVirtualNode *InsertItemRow(TVirtualNode *PlanNode, TDayPlanItem *Item);
    // DayPlansPageEditing.cpp: editing decisions, editors, re-sort, dragging.
    void InstallEvents();
    bool vtDayPlansEditing(TVirtualNode *Node, int Column);
    std::unique_ptr<IVTEditLink> vtDayPlansCreateEditor(TVirtualNode *Node, int Column);
    void vtDayPlansNewText(TVirtualNode *Node, int Column, const QString &NewText);
    void vtDayPlansEdited(TVirtualNode *Node, int Column);
    int vtDayPlansCompareNodes(TVirtualNode *Node1, TVirtualNode *Node2, int Column) const;
    bool vtDayPlansDragOver(TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld) const;
    void vtDayPlansDragDrop(TVirtualNode *Target, bool CtrlHeld);
    void CreateCyclePickList();

    QPointer<TVirtualTree> FTree;
    std::function<TSemaphoreObject &()> FProject;
    const TImageLists &FImages;
    QPointer<QMenu> FPopupCycles1;
    // Connections to the pick-list end with the page.
    std::unique_ptr<QObject> FReceiver = std::make_unique<QObject>();
};
