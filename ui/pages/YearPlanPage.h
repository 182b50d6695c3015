#pragma once
// The year plan tab: a flat list, one row per year-plan entry, showing the
// date from which the entry applies and its week plan, in the model's order.

#include "ui/pages/Page.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class IVTEditLink;
class QMenu;
class QWidget;
class TVirtualNode;
class TVirtualTree;
class TWeekPlan;
class TYearPlanItem;
class TYearPlanModel;
struct TImageLists;

class TYearPlanPage : public TPage {
    Q_DECLARE_TR_FUNCTIONS(TYearPlanPage)

public:
    // PickList is the window's week-plan pick-list, filled here on opening;
    // SubItemList its add-sub-item list (popupWeekPlans).
    TYearPlanPage(TVirtualTree *Tree, TProjectDocument &Document, const TImageLists &Images,
                  QMenu *PickList, QMenu *SubItemList);
    ~TYearPlanPage() override;

    // Focuses the row of entry Index (made if missing, as for a project being
    // loaded); it becomes the only selected row.
    void AddYearPlanNode(int Index);
    // Page operations.
    // A new entry for WeekPlan after the focused one (1 January when no row is
    // focused), with its date editor open.
    void AddYearPlanEntry(TWeekPlan *WeekPlan);
    void DeleteFocusedYearPlanEntry();
    // The end step of the date editor: stores the picked day and month if no
    // other entry has them, else beeps.
    void ApplyEntryDate(QWidget *Control, TVirtualTree *Tree, TVirtualNode *Node, int Column);

    void DeleteFocusedSubItem() override { DeleteFocusedYearPlanEntry(); }
    // Every week plan; "[Нет]" alone when there is none.
    std::vector<TSubItemChoice> SubItemChoices() override;

    // What the item commands need: the entry of the focused row, or none.
    TYearPlanItem *FocusedEntry() const;

    // The object of top-level row Index.
    TYearPlanItem *Node(int Index) const;

    // Tree events.
    bool vtYearPlanEditing(TVirtualNode *Node, int Column);
    std::unique_ptr<IVTEditLink> vtYearPlanCreateEditor(TVirtualNode *Node, int Column);

    // The week-plan pick-list: rebuilt on every opening; choosing sets the
    // focused entry's week plan.
    void popupPickWeekPlanPopup();
    void PickWeekPlanClick(TWeekPlan *WeekPlan);

protected:
    const TCommandLooks &CommandLooks() const override;
    bool CommandEnabled(TItemCommand Command) const override;
    TLayer TopLayer() const override { return TLayer::YearPlan; }
    int TopCount() const override;
    TObject *TopData(int Index) const override;
    QMenu *PickList() const override;

private:
    // Watched: in the window the page goes before its tree and menus.
    QPointer<TVirtualTree> FTree;
    const TImageLists &FImages;
    QPointer<QMenu> FPopupPickWeekPlan;
    // The cells; rows still come from the tree.
    std::unique_ptr<TYearPlanModel> FModel;
    QMetaObject::Connection FPickListFill;
};
