#pragma once
// The week plans tab: one row per week plan with its seven day rows beneath
// (Monday first). A day row's data is the day plan of that day, or none; the
// texts and pictures are read from the model whenever a row is painted.

#include "model/WeekPlans.h"
#include "ui/pages/Page.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class IVTEditLink;
class QMenu;
class TDayPlan;
class TVirtualNode;
class TVirtualTree;
class TWeekPlan;
class TWeekPlansModel;
struct TImageLists;

class TWeekPlansPage : public TPage {
    Q_DECLARE_TR_FUNCTIONS(TWeekPlansPage)

public:
    // PickList is the window's day-plan pick-list, filled here on opening;
    // SubItemList its add-sub-item list (popupDayPlans).
    TWeekPlansPage(TVirtualTree *Tree, TProjectDocument &Document, const TImageLists &Images,
                   QMenu *PickList, QMenu *SubItemList);
    ~TWeekPlansPage() override;

    // Page operations.
    // Focuses the row of a week plan of the project (made with its day rows if
    // missing); StartEdit opens its name editor.
    void AddWeekPlanNode(TWeekPlan *WeekPlan, bool StartEdit);
    void DeleteFocusedWeekPlan();
    // Assigns DayPlan (none clears the day) to the focused day row.
    void SetFocusedDayPlan(TDayPlan *DayPlan);
    void CloneFocusedWeekPlan();

    void AddItem() override;
    void CloneFocusedItem() override { CloneFocusedWeekPlan(); }
    void DeleteFocusedItem() override { DeleteFocusedWeekPlan(); }
    void DeleteFocusedSubItem() override { SetFocusedDayPlan(nullptr); }
    // Every day plan; "[Нет]" alone when there is none.
    std::vector<TSubItemChoice> SubItemChoices() override;
    QString FocusedItemInUseReason() const override;

    // What the item commands need: the week plan of the focused row (its own
    // on a week-plan row, its parent's on a day row) and the focused day.
    TWeekPlan *FocusedWeekPlan() const;
    // 0 Monday .. 6 Sunday; -1 unless a day row is focused.
    int FocusedDay() const;

    // The object of top-level row Index.
    TWeekPlan *Node(int Index) const;

    // Tree events.
    bool vtWeekPlansEditing(TVirtualNode *Node, int Column);
    std::unique_ptr<IVTEditLink> vtWeekPlansCreateEditor(TVirtualNode *Node, int Column);
    void vtWeekPlansNewText(TVirtualNode *Node, int Column, const QString &NewText);
    bool vtWeekPlansDragAllowed(TVirtualNode *Node) const;
    bool vtWeekPlansDragOver(TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld) const;
    void vtWeekPlansDragDrop(TVirtualNode *Target, bool CtrlHeld);

    // The day-plan pick-list: rebuilt on every opening; choosing sets the
    // focused day.
    void popupPickDayPlanPopup();
    void PickDayPlanClick(TDayPlan *DayPlan);

    // The pick-list of a week plan's own row: Monday to Friday, Saturday and
    // Sunday, or all seven days set to one day plan (or none) at once.
    QMenu *popupPickWeekDays() const;
    void popupPickWeekDaysPopup();
    // Sets days First..Last of the focused row's week plan, as one step.
    void PickDaysClick(int First, int Last, TDayPlan *DayPlan);

protected:
    const TCommandLooks &CommandLooks() const override;
    bool CommandEnabled(TItemCommand Command) const override;
    // A week plan's rows beneath it are its seven days, Monday first, each
    // mirroring its day plan (or none) in its data.
    TLayer TopLayer() const override { return TLayer::WeekPlans; }
    TLayer SubLayer() const override { return TLayer::WeekDays; }
    int TopCount() const override;
    TObject *TopData(int Index) const override;
    int SubCount(const TObject *) const override { return DaysInWeek; }
    TObject *SubData(const TObject *WeekPlan, int Day) const override;
    QMenu *PickList() const override;

private:
    // The model's index of Node's cell in Column, and what the model holds there.
    QModelIndex CellIndex(TVirtualNode *Node, int Column) const;
    QVariant Cell(TVirtualNode *Node, int Column, int Role) const;
    // Fills Menu with "[Нет]" and every day plan; choosing one passes it (none
    // for "[Нет]") to Choose. Without day plans only an inert "[Нет]".
    void FillDayPlanChoices(QMenu *Menu, const std::function<void(TDayPlan *)> &Choose);
    TWeekPlan *WeekPlanOf(TVirtualNode *Node) const;
    TVirtualNode *WeekPlanNodeOf(TVirtualNode *Node) const;
    bool IsDayRow(TVirtualNode *Node) const;
    // Sets the day of Node's week plan.
    void AssignDay(TVirtualNode *Node, TDayPlan *DayPlan);

    // Watched: in the window the page goes before its tree and menus.
    QPointer<TVirtualTree> FTree;
    const TImageLists &FImages;
    QPointer<QMenu> FPopupPickDayPlan;
    QMetaObject::Connection FPickListFill;
    QPointer<QMenu> FPopupPickWeekDays;
    // The cells; rows still come from the tree.
    std::unique_ptr<TWeekPlansModel> FModel;
};
