/*
 * Supplies the week plans page from the project with no cached copy: the week plans as top rows,
 * and DaysInWeek day rows below each. data chooses PlanData or DayData by the layer PlaceOf
 * reports. setData renames a plan through the document. Only a plan's name cell is editable.
 */
#include "ui/models/WeekPlansModel.h"

#include "document/EditTexts.h"
#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "translations/QtLanguage.h"
#include "ui/ImageLists.h"
#include "ui/pages/Page.h"
#include "ui/pages/PageCommon.h"
#include "ui/pages/UsageHint.h"

#include <QIcon>

TWeekPlansModel::TWeekPlansModel(TProjectDocument &Document, const TImageLists &Images,
                                 QStringList Captions, QObject *Parent)
    : TPageModel(Document, std::move(Captions), Parent), FImages(Images)
{
}

TObject *TWeekPlansModel::TopOwner() const
{
    // Top-layer places name the editable project as owner, while reading goes through the const
    // Project().
    return &Document().EditableProject();
}

int TWeekPlansModel::TopCount() const
{
    return Project().WeekPlanCount();
}

const TObject *TWeekPlansModel::TopItem(int Index) const
{
    return Project().GetWeekPlan(Index);
}

int TWeekPlansModel::TopIndexOf(const TObject *Item) const
{
    return Project().IndexOfWeekPlan(static_cast<const TWeekPlan *>(Item));
}

int TWeekPlansModel::SubCount(const TObject *) const
{
    // Every plan has the same number of day rows, set or not.
    return DaysInWeek;
}

Qt::ItemFlags TWeekPlansModel::flags(const QModelIndex &Index) const
{
    Qt::ItemFlags Flags = TPageModel::flags(Index);
    // Only top rows gain the editable flag, and only in the name column.
    if (Index.isValid() && !IsSubRow(Index) && Index.column() == ColName)
        Flags |= Qt::ItemIsEditable;
    return Flags;
}

QVariant TWeekPlansModel::data(const QModelIndex &Index, int Role) const
{
    const TItemPlace Place = PlaceOf(Index);
    if (Place.Index < 0)
        return {};
    // On a day row the place's owner is the week plan and its index is the day.
    if (Place.Layer == TLayer::WeekDays)
        return DayData(*static_cast<const TWeekPlan *>(Place.Owner), Place.Index, Index.column(),
                       Role);
    // A negative position was ruled out above, so the plan at that position is read directly.
    return PlanData(*Project().GetWeekPlan(Place.Index), Index.column(), Role);
}

QVariant TWeekPlansModel::PlanData(const TWeekPlan &WeekPlan, int Column, int Role) const
{
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // EditRole returns the same name, so the editor opens with it.
        return Column == ColName ? QString::fromStdString(WeekPlan.Name()) : QVariant();
    case Qt::DecorationRole:
        switch (Column) {
        case ColLock:
            // The padlock shows only for a plan whose usage count is above zero.
            return WeekPlan.UsageCount() > 0 ? FImages.LockImage.SteadyIcon(0) : QVariant();
        case ColName:
            return FImages.WeekPlanImages.SteadyIcon(0);
        case ColDayPlan:
            // Like an unset day: a list opens here.
            return FImages.DownArrowImage.SteadyIcon(0);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // The padlock says who keeps the week plan from being deleted.
        return Column == ColLock ? TUsageHint::WeekPlan(Project(), &WeekPlan) : QVariant();
    default:
        return {};
    }
}

QVariant TWeekPlansModel::DayData(const TWeekPlan &WeekPlan, int Day, int Column, int Role) const
{
    // The day's picture holds its Russian short name; other languages write it.
    const bool Russian = CurrentLanguage() == TLanguage::Russian;
    // A null day plan means the day is unset; it shows NoneCaption with the down arrow.
    const TDayPlan *DayPlan = WeekPlan.GetDay(Day);
    switch (Role) {
    case Qt::DisplayRole:
        if (Column == ColName && !Russian)
            return DayText(Day);
        if (Column != ColDayPlan)
            return {};
        return DayPlan ? QString::fromStdString(DayPlan->Name()) : TPage::NoneCaption();
    case Qt::DecorationRole:
        if (Column == ColName && Russian)
            return FImages.DWImages.SteadyIcon(Day);
        if (Column == ColDayPlan)
            return DayPlan ? FImages.DayPlanImages.SteadyIcon(0)
                           : FImages.DownArrowImage.SteadyIcon(0);
        return {};
    default:
        return {};
    }
}

bool TWeekPlansModel::setData(const QModelIndex &Index, const QVariant &Value, int Role)
{
    const TItemPlace Place = PlaceOf(Index);
    // Only the name cell of a week plan row is written; day rows, other columns and other roles
    // are refused.
    if (Role != Qt::EditRole || Place.Layer != TLayer::WeekPlans || Place.Index < 0 ||
        Index.column() != ColName)
        return false;
    const auto Name = TrimmedName(Value.toString());
    // An empty result refuses the edit and leaves the stored name as it was.
    if (!Name)
        return false;
    Document().RenameWeekPlan(Project().GetWeekPlan(Place.Index), *Name);
    return true;
}
