#pragma once
// The year plan tab: a flat list, one row per year-plan entry, showing the
// date from which the entry applies and its week plan. The rows follow the
// model's order; they are sorted again after every date edit.

#include "ui/pages/Page.h"

#include <QIcon>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class IVTEditLink;
class QMenu;
class QWidget;
class TSemaphoreObject;
class TVirtualNode;
class TVirtualTree;
class TWeekPlan;
class TYearPlanItem;
struct TImageLists;

class TYearPlanPage : public TPage {
public:
    // Project answers the window's current project (it is replaced on New and
    // Open); PickList is the window's week-plan pick-list, filled here on opening.
    TYearPlanPage(TVirtualTree *Tree, std::function<TSemaphoreObject &()> Project,
                  const TImageLists &Images, QMenu *PickList);
    ~TYearPlanPage() override;

    // Appends the row of an existing entry (a project being loaded); it becomes
    // the focused and only selected row.
    void AddYearPlanNode(TYearPlanItem *Item);
    // Page operations.
    // A new entry for WeekPlan after the focused one (1 January, appended, when
    // no row is focused), with its date editor open.
    void AddYearPlanEntry(TWeekPlan *WeekPlan);
    void DeleteFocusedYearPlanEntry();
    // The end step of the date editor: stores the picked day and month if no
    // other entry has them, else beeps.
    void ApplyEntryDate(QWidget *Control, TVirtualTree *Tree, TVirtualNode *Node, int Column);

    // What the item commands need: the entry of the focused row, or none.
    TYearPlanItem *FocusedEntry() const;

    // The object of top-level row Index.
    TYearPlanItem *Node(int Index) const;

    // Tree events.
    QString vtYearPlanGetText(TVirtualNode *Node, int Column) const;
    QIcon vtYearPlanGetImageIndex(TVirtualNode *Node, int Column) const;
    bool vtYearPlanEditing(TVirtualNode *Node, int Column);
    std::unique_ptr<IVTEditLink> vtYearPlanCreateEditor(TVirtualNode *Node, int Column);
    void vtYearPlanEdited(TVirtualNode *Node, int Column);
    int vtYearPlanCompareNodes(TVirtualNode *Node1, TVirtualNode *Node2, int Column) const;

    // The week-plan pick-list: rebuilt on every opening; choosing sets the
    // focused entry's week plan.
    void popupWeekPlans1Popup();
    void PickWeekPlanClick(TWeekPlan *WeekPlan);

private:
    void SortRows();

    // Watched: in the window the page goes before its tree and menus.
    QPointer<TVirtualTree> FTree;
    std::function<TSemaphoreObject &()> FProject;
    const TImageLists &FImages;
    QPointer<QMenu> popupWeekPlans1;
    QMetaObject::Connection FPickListFill;
};
