/*
 * Supplies the year plan page from the project's year plan: one flat row per entry, read through
 * its Count, GetItem and IndexOf. Each row shows the entry's date and the name of its week plan.
 * No sub layer is declared, so the base model keeps the rows flat.
 */
#include "ui/models/YearPlanModel.h"

#include "document/EditTexts.h"
#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/ImageLists.h"

#include <QIcon>

TYearPlanModel::TYearPlanModel(TProjectDocument &Document, const TImageLists &Images,
                               QStringList Captions, QObject *Parent)
    : TPageModel(Document, std::move(Captions), Parent), FImages(Images)
{
}

TObject *TYearPlanModel::TopOwner() const
{
    // Top-layer places are owned by the year plan, not by the project.
    return Project().YearPlan();
}

int TYearPlanModel::TopCount() const
{
    return Project().YearPlan()->Count();
}

const TObject *TYearPlanModel::TopItem(int Index) const
{
    return Project().YearPlan()->GetItem(Index);
}

int TYearPlanModel::TopIndexOf(const TObject *Item) const
{
    return Project().YearPlan()->IndexOf(static_cast<const TYearPlanItem *>(Item));
}

QVariant TYearPlanModel::data(const QModelIndex &Index, int Role) const
{
    const TItemPlace Place = PlaceOf(Index);
    if (Place.Index < 0)
        return {};
    // PlaceOf only gives top-layer places here, so the position indexes the entry directly.
    const TYearPlanItem &Item = *Project().YearPlan()->GetItem(Place.Index);
    switch (Role) {
    case Qt::DisplayRole:
        if (Index.column() == ColDate)
            return DateText(Item.Date());
        // An entry with no week plan leaves the text empty, though the week-plan icon still shows.
        if (Index.column() == ColWeekPlan && Item.WeekPlan())
            return QString::fromStdString(Item.WeekPlan()->Name());
        return {};
    case Qt::DecorationRole:
        return Index.column() == ColWeekPlan ? FImages.WeekPlanImages.SteadyIcon(0) : QVariant();
    default:
        return {};
    }
}
