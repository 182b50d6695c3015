/*
 * Copies a project's programme into a TSchedule of plain values, turning object references into
 * list positions through address maps. An object outside the lists becomes ForeignReference. Build
 * goes top down: the year plan is copied whole and marks the week plans it names. Those mark their
 * day plans, and the day plans mark their cycles, so only marked objects get content. ScheduleOf
 * starts with every mark set, and ReachedScheduleOf starts with none and can hand back the marks.
 * RunOf reduces a cycle to what runs.
 */
#include "model/Schedule.h"

#include "model/SemObjs.h"

namespace {
template <class T>
int PositionOf(const TPointerMap<T> &Map, const T *Object)
{
    // ForeignReference is the value given back for an object the map does not hold.
    return Map.Get(Object, ForeignReference);
}

// The schedule of Project with the content of what Reach marks, top down: each
// layer is marked by the one above before it is copied. Start with everything
// marked for the whole schedule.
TSchedule Build(const TSemaphoreObject &Project, TReach &Reach)
{
    const TProjectPositions Positions(Project);
    const auto &CyclePos = Positions.Cycles;
    const auto &DayPos = Positions.DayPlans;
    const auto &WeekPos = Positions.WeekPlans;
    // Negative positions (ForeignReference) are skipped so they never index the marks.
    auto Mark = [](std::vector<bool> &Marks, int Position) {
        if (Position >= 0)
            Marks[Position] = true;
    };

    TSchedule Result;
    const TYearPlan &Year = *Project.YearPlan();
    // The year plan is always copied in full; only the layers below depend on the marks.
    for (int I = 0; I < Year.Count(); ++I) {
        Result.Year.push_back(
            {Year.GetItem(I)->Date(), PositionOf(WeekPos, Year.GetItem(I)->WeekPlan())});
        Mark(Reach.WeekPlans, Result.Year.back().WeekPlan);
    }
    // Every list is sized to the project's, so positions match even when an object is left empty,
    // with a default week plan having every day at -1.
    Result.WeekPlans.resize(Project.WeekPlanCount());
    for (int I = 0; I < Project.WeekPlanCount(); ++I) {
        if (!Reach.WeekPlans[I])
            continue;
        const TWeekPlan &From = *Project.GetWeekPlan(I);
        TScheduleWeekPlan &Plan = Result.WeekPlans[I];
        Plan.Name = From.Name();
        for (int Day = 0; Day < DaysInWeek; ++Day)
            if (const TDayPlan *DayPlan = From.GetDay(Day)) {
                Plan.Days[Day] = PositionOf(DayPos, DayPlan);
                Mark(Reach.DayPlans, Plan.Days[Day]);
            }
    }
    Result.DayPlans.resize(Project.DayPlanCount());
    // This loop must follow the week plans, whose marks it reads, and come before the cycles,
    // which it marks.
    for (int I = 0; I < Project.DayPlanCount(); ++I) {
        if (!Reach.DayPlans[I])
            continue;
        const TDayPlan &From = *Project.GetDayPlan(I);
        TScheduleDayPlan &Plan = Result.DayPlans[I];
        Plan.Name = From.Name();
        for (int K = 0; K < From.Count(); ++K) {
            Plan.Switches.push_back({From.TimeAt(K), PositionOf(CyclePos, From.CycleAt(K))});
            Mark(Reach.Cycles, Plan.Switches.back().Cycle);
        }
    }
    Result.Cycles.resize(Project.CycleCount());
    for (int I = 0; I < Project.CycleCount(); ++I) {
        if (!Reach.Cycles[I])
            continue;
        const TCycle &From = *Project.GetCycle(I);
        TScheduleCycle &Cycle = Result.Cycles[I];
        Cycle.Name = From.Name();
        Cycle.Offset = From.Offset();
        for (int K = 0; K < From.PhaseCount(); ++K)
            Cycle.Phases.push_back({From.PhaseNoAt(K), From.DurationAt(K)});
    }
    return Result;
}

} // namespace

TProjectPositions::TProjectPositions(const TSemaphoreObject &Project)
    : Cycles(TPointerMap<TCycle>::Positions(Project.CycleCount(),
                                            [&](int I) { return Project.GetCycle(I); })),
      DayPlans(TPointerMap<TDayPlan>::Positions(Project.DayPlanCount(),
                                                [&](int I) { return Project.GetDayPlan(I); })),
      WeekPlans(TPointerMap<TWeekPlan>::Positions(Project.WeekPlanCount(),
                                                  [&](int I) { return Project.GetWeekPlan(I); }))
{
}

TSchedule ScheduleOf(const TSemaphoreObject &Project)
{
    TReach All{std::vector<bool>(Project.CycleCount(), true),
               std::vector<bool>(Project.DayPlanCount(), true),
               std::vector<bool>(Project.WeekPlanCount(), true)};
    return Build(Project, All);
}

TSchedule ReachedScheduleOf(const TSemaphoreObject &Project, TReach *Reach)
{
    TReach Marks{std::vector<bool>(Project.CycleCount()),
                 std::vector<bool>(Project.DayPlanCount()),
                 std::vector<bool>(Project.WeekPlanCount())};
    TSchedule Result = Build(Project, Marks);
    // The marks are handed out only after Build has filled them.
    if (Reach)
        *Reach = std::move(Marks);
    return Result;
}

TCycleRun RunOf(const TScheduleCycle &Cycle)
{
    TCycleRun Run;
    // A cycle without phases returns the default run, so its offset is dropped as well.
    if (Cycle.Phases.empty())
        return Run;
    Run.Offset = Cycle.Offset;
    for (const TSchedulePhase &Phase : Cycle.Phases) {
        // Only neighbours merge: phases 1/20, 1/10, 2/30 give 1/30, 2/30, while 1/20, 2/5, 1/10
        // stay three phases.
        if (!Run.Phases.empty() && Run.Phases.back().PhaseNo == Phase.PhaseNo)
            Run.Phases.back().Duration += Phase.Duration;
        else
            Run.Phases.push_back(Phase);
    }
    return Run;
}
