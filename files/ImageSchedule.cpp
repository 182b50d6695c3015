/*
 * Converts a decoded image's cycles, day plans, week plans and year entries into a schedule. Each
 * list is copied in order, so the indices the image uses between them still point to the same
 * objects.
 */
#include "files/ImageSchedule.h"

namespace {

TScheduleCycle CycleOf(const TImageCycle &From)
{
    TScheduleCycle Cycle;
    if (From.Phases.empty())
        return Cycle;
    Cycle.Offset = From.Phases.front().Start;
    const int Length = From.Length;
    int Sum = 0;
    for (size_t K = 0; K + 1 < From.Phases.size(); ++K) {
        // The writer adds the duration and takes the length off at most once,
        // so the next start is the duration ahead modulo the length.
        int Duration = From.Phases[K + 1].Start - From.Phases[K].Start;
        if (Length > 0)
            Duration = (Duration % Length + Length) % Length;
        Cycle.Phases.push_back({From.Phases[K].PhaseNo, Duration});
        Sum += Duration;
    }
    // The last phase takes what is left: with durations 30 and 25 in a 60 s cycle it gets 5.
    Cycle.Phases.push_back({From.Phases.back().PhaseNo, Length - Sum});
    return Cycle;
}

} // namespace

TSchedule ScheduleOf(const TDecodedImage &Image)
{
    TSchedule Result;
    for (const TImageCycle &Cycle : Image.Cycles)
        Result.Cycles.push_back(CycleOf(Cycle));
    for (const TImageDayPlan &From : Image.DayPlans) {
        TScheduleDayPlan &Plan = Result.DayPlans.emplace_back();
        for (const TImageSwitch &Entry : From.Entries)
            Plan.Switches.push_back({TTimeOfDay::Encode(Entry.Hour, Entry.Minute), Entry.Cycle});
    }
    for (const TImageWeekPlan &From : Image.WeekPlans) {
        TScheduleWeekPlan &Plan = Result.WeekPlans.emplace_back();
        for (const TImageWeekDay &Day : From.Days)
            if (Day.Day >= 0 && Day.Day < DaysInWeek)
                Plan.Days[Day.Day] = Day.DayPlan;
    }
    for (const TImageYearEntry &Entry : Image.YearPlan)
        Result.Year.push_back({TPlanDate::Encode(Entry.Month, Entry.Day), Entry.WeekPlan});
    return Result;
}
