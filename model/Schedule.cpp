#include "model/Schedule.h"

#include "model/PointerMap.h"
#include "model/SemObjs.h"

namespace {
template <class T>
int PositionOf(const TPointerMap<T> &Map, const T *Object)
{
    return Map.Get(Object, ForeignReference);
}
} // namespace

TSchedule ScheduleOf(const TSemaphoreObject &Project)
{
    const auto CyclePos = TPointerMap<TCycle>::Positions(
        Project.CycleCount(), [&](int I) { return Project.GetCycle(I); });
    const auto DayPos = TPointerMap<TDayPlan>::Positions(
        Project.DayPlanCount(), [&](int I) { return Project.GetDayPlan(I); });
    const auto WeekPos = TPointerMap<TWeekPlan>::Positions(
        Project.WeekPlanCount(), [&](int I) { return Project.GetWeekPlan(I); });

    TSchedule Result;
    for (int I = 0; I < Project.CycleCount(); ++I) {
        const TCycle &From = *Project.GetCycle(I);
        TScheduleCycle &Cycle = Result.Cycles.emplace_back();
        Cycle.Name = From.Name();
        Cycle.Offset = From.Offset();
        for (int K = 0; K < From.PhaseCount(); ++K)
            Cycle.Phases.push_back({From.PhaseNoAt(K), From.DurationAt(K)});
    }
    for (int I = 0; I < Project.DayPlanCount(); ++I) {
        const TDayPlan &From = *Project.GetDayPlan(I);
        TScheduleDayPlan &Plan = Result.DayPlans.emplace_back();
        Plan.Name = From.Name();
        for (int K = 0; K < From.Count(); ++K)
            Plan.Switches.push_back(
                {From.TimeAt(K), PositionOf(CyclePos, From.CycleAt(K))});
    }
    for (int I = 0; I < Project.WeekPlanCount(); ++I) {
        const TWeekPlan &From = *Project.GetWeekPlan(I);
        TScheduleWeekPlan &Plan = Result.WeekPlans.emplace_back();
        Plan.Name = From.Name();
        for (int Day = 0; Day < DaysInWeek; ++Day)
            if (const TDayPlan *DayPlan = From.GetDay(Day))
                Plan.Days[Day] = PositionOf(DayPos, DayPlan);
    }
    const TYearPlan &Year = *Project.YearPlan();
    for (int I = 0; I < Year.Count(); ++I)
        Result.Year.push_back(
            {Year.GetItem(I)->Date(), PositionOf(WeekPos, Year.GetItem(I)->WeekPlan())});
    return Result;
}

TCycleRun RunOf(const TScheduleCycle &Cycle)
{
    TCycleRun Run;
    if (Cycle.Phases.empty())
        return Run;
    Run.Offset = Cycle.Offset;
    for (const TSchedulePhase &Phase : Cycle.Phases) {
        if (!Run.Phases.empty() && Run.Phases.back().PhaseNo == Phase.PhaseNo)
            Run.Phases.back().Duration += Phase.Duration;
        else
            Run.Phases.push_back(Phase);
    }
    return Run;
}
