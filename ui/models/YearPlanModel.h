#pragma once
// The year plan page's rows: one per year-plan entry, in date order.
// Columns: the date from which the entry applies, its week plan.

#include "ui/models/PageModel.h"

struct TImageLists;

class TYearPlanModel : public TPageModel {
    Q_OBJECT

public:
    enum { ColDate = 0, ColWeekPlan = 1 };

    TYearPlanModel(TProjectDocument &Document, const TImageLists &Images, QStringList Captions,
                   QObject *Parent = nullptr);

    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;

protected:
    TLayer TopLayer() const override { return TLayer::YearPlan; }
    TObject *TopOwner() const override;
    int TopCount() const override;
    const TObject *TopItem(int Index) const override;
    int TopIndexOf(const TObject *Item) const override;

private:
    const TImageLists &FImages;
};
