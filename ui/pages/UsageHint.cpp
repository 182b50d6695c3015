/*
 * Builds the usage tooltips by scanning the project each time one is asked for. Every function
 * collects display names of users, and Listed caps them at MaxNames and puts them into a
 * translated format; when nothing uses the object the result is empty.
 */
#include "ui/pages/UsageHint.h"

#include "document/EditTexts.h"
#include "model/SemObjs.h"

#include <QStringList>

namespace {

constexpr int MaxNames = 10;

// With no names the result is empty, not the bare format. With 13 names, the first ten are joined
// with ", " and the overflow format gets that list and 3.
QString Listed(const QString &Format, const QStringList &Names)
{
    if (Names.isEmpty())
        return QString();
    QString List = Names.mid(0, MaxNames).join(QStringLiteral(", "));
    if (Names.size() > MaxNames)
        List = QCoreApplication::translate("TUsageHint", "%1 и ещё %2")
                   .arg(List, QString::number(Names.size() - MaxNames));
    return Format.arg(List);
}

} // namespace

QString TUsageHint::Cycle(const TSemaphoreObject &Project, const TCycle *Cycle)
{
    QStringList Names;
    for (int Plan = 0; Plan < Project.DayPlanCount(); ++Plan) {
        const TDayPlan *DayPlan = Project.GetDayPlan(Plan);
        for (int Index = 0; Index < DayPlan->Count(); ++Index)
            if (DayPlan->GetItem(Index)->Cycle() == Cycle) {
                Names << QString::fromStdString(DayPlan->Name());
                // The break lists each day plan once, however many of its switch points start the
                // cycle.
                break;
            }
    }
    return Listed(tr("Используется в суточных планах: %1"), Names);
}

QString TUsageHint::DayPlan(const TSemaphoreObject &Project, const TDayPlan *DayPlan)
{
    QStringList Names;
    for (int Plan = 0; Plan < Project.WeekPlanCount(); ++Plan) {
        const TWeekPlan *WeekPlan = Project.GetWeekPlan(Plan);
        QStringList Days;
        for (TWeekDay Day = 0; Day < DaysInWeek; ++Day)
            if (WeekPlan->GetDay(Day) == DayPlan)
                Days << DayText(Day);
        // Each week plan appears once, with all of its days that run the day plan in parentheses.
        if (!Days.isEmpty())
            Names << QStringLiteral("%1 (%2)").arg(QString::fromStdString(WeekPlan->Name()),
                                                   Days.join(QStringLiteral(", ")));
    }
    return Listed(tr("Используется в недельных планах: %1"), Names);
}

QString TUsageHint::WeekPlan(const TSemaphoreObject &Project, const TWeekPlan *WeekPlan)
{
    QStringList Dates;
    const TYearPlan &YearPlan = *Project.YearPlan();
    // A week plan used by several entries is listed once per date.
    for (int Index = 0; Index < YearPlan.Count(); ++Index)
        if (YearPlan.GetItem(Index)->WeekPlan() == WeekPlan)
            Dates << DateText(YearPlan.GetItem(Index)->Date());
    return Listed(tr("Используется в годовом плане: %1"), Dates);
}
