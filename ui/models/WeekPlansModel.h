#pragma once
// The week plans page's rows: one per week plan, with its seven days beneath
// (Monday first). Columns: the padlock, the plan's or day's name, the day plan.

#include "ui/models/PageModel.h"

class TWeekPlan;
struct TImageLists;

class TWeekPlansModel : public TPageModel {
    Q_OBJECT

public:
    enum { ColLock = 0, ColName = 1, ColDayPlan = 2 };

    TWeekPlansModel(TProjectDocument &Document, const TImageLists &Images, QStringList Captions,
                    QObject *Parent = nullptr);

    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;
    // A week plan's name, stored trimmed through the document; blanks keep the old one.
    bool setData(const QModelIndex &Index, const QVariant &Value,
                 int Role = Qt::EditRole) override;

protected:
    TLayer TopLayer() const override { return TLayer::WeekPlans; }
    TObject *TopOwner() const override;
    TLayer SubLayer() const override { return TLayer::WeekDays; }
    int TopCount() const override;
    const TObject *TopItem(int Index) const override;
    int TopIndexOf(const TObject *Item) const override;
    int SubCount(const TObject *) const override;

private:
    QVariant DayData(const TWeekPlan &WeekPlan, int Day, int Column, int Role) const;
    QVariant PlanData(const TWeekPlan &WeekPlan, int Column, int Role) const;

    const TImageLists &FImages;
};
