#pragma once
// The padlock's tooltip: who uses a cycle, day plan or week plan, read from the
// project at the moment it is asked, at most ten names and "и ещё N".

#include <QCoreApplication>
#include <QString>

class TCycle;
class TDayPlan;
class TSemaphoreObject;
class TWeekPlan;

class TUsageHint {
    Q_DECLARE_TR_FUNCTIONS(TUsageHint)

public:
    // The day plans whose switch points start the cycle.
    static QString Cycle(const TSemaphoreObject &Project, const TCycle *Cycle);
    // The week plans with the days that run the day plan.
    static QString DayPlan(const TSemaphoreObject &Project, const TDayPlan *DayPlan);
    // The year-plan dates from which the week plan applies.
    static QString WeekPlan(const TSemaphoreObject &Project, const TWeekPlan *WeekPlan);
};
