/*
 * Gives the objects of a project the names of objects in another project that run the same. Both
 * projects go through ScheduleOf, and keys are built one layer at a time from the bottom up.
 * Day-plan keys are made from cycle keys and week-plan keys from day-plan keys, so equal content
 * still matches when positions differ. For each key, the other project's first name is used; an
 * object with no match keeps its own name.
 */
#include "files/ImageNames.h"

#include "model/Schedule.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Content of each object of one layer, as a key; equal keys run the same.
using TKeys = std::vector<std::string>;

TKeys CycleKeys(const TSchedule &S)
{
    TKeys Keys;
    for (const TScheduleCycle &Cycle : S.Cycles) {
        // The key is built from RunOf's form of the cycle: its offset, then each phase's number
        // and duration.
        const TCycleRun Run = RunOf(Cycle);
        std::string Key = std::to_string(Run.Offset);
        for (const TSchedulePhase &Phase : Run.Phases)
            Key += ' ' + std::to_string(Phase.PhaseNo) + ':' + std::to_string(Phase.Duration);
        Keys.push_back(std::move(Key));
    }
    return Keys;
}

std::string KeyOf(const TKeys &Keys, int Position)
{
    // A position outside the list gives "-".
    return Position >= 0 && Position < static_cast<int>(Keys.size())
               ? Keys[static_cast<size_t>(Position)]
               : std::string("-");
}

TKeys DayPlanKeys(const TSchedule &S, const TKeys &Cycles)
{
    TKeys Keys;
    for (const TScheduleDayPlan &Plan : S.DayPlans) {
        std::string Key;
        std::string Previous;
        for (const TScheduleSwitch &Switch : Plan.Switches) {
            std::string Cycle = KeyOf(Cycles, Switch.Cycle);
            // A switch point to a cycle with the same key as the one before changes nothing and is
            // skipped. 6:00 to A, 8:00 to A, then 20:00 to B gives 360(A)1200(B).
            if (!Key.empty() && Cycle == Previous)
                continue;
            Key += std::to_string(Switch.Time.Hour() * 60 + Switch.Time.Minute()) + '(' +
                   Cycle + ')';
            Previous = std::move(Cycle);
        }
        Keys.push_back(std::move(Key));
    }
    return Keys;
}

TKeys WeekPlanKeys(const TSchedule &S, const TKeys &DayPlans)
{
    TKeys Keys;
    for (const TScheduleWeekPlan &Plan : S.WeekPlans) {
        // An empty day runs what the day before it runs.
        std::string Key, Running = "-";
        for (int Day : Plan.Days) {
            // A negative entry marks an empty day, which carries the running key forward.
            if (Day >= 0)
                Running = KeyOf(DayPlans, Day);
            Key += '[' + Running + ']';
        }
        Keys.push_back(std::move(Key));
    }
    return Keys;
}

// The first name of From for each key.
std::map<std::string, std::string> FirstNames(const TKeys &Keys,
                                              const std::vector<std::string> &Names,
                                              size_t From)
{
    std::map<std::string, std::string> Result;
    // emplace keeps the first name for a key, so a later equal object never replaces it.
    for (size_t I = From; I < Keys.size(); ++I)
        Result.emplace(Keys[I], Names[I]);
    return Result;
}

template <class List>
void Rename(const TKeys &Keys, const std::map<std::string, std::string> &Names, size_t From,
            const List &Objects)
{
    for (size_t I = From; I < Keys.size(); ++I) {
        const auto Found = Names.find(Keys[I]);
        if (Found != Names.end())
            Objects(static_cast<int>(I))->SetName(Found->second);
    }
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T> &List)
{
    std::vector<std::string> Names;
    for (const T &Object : List)
        Names.push_back(Object.Name);
    return Names;
}

} // namespace

void TakeNamesByContent(TSemaphoreObject &Project, const TSemaphoreObject &From)
{
    const TSchedule Mine = ScheduleOf(Project);
    const TSchedule Theirs = ScheduleOf(From);
    // The built-in cycles keep their own names.
    constexpr size_t BuiltIns = 3;
    const TKeys MyCycles = CycleKeys(Mine), TheirCycles = CycleKeys(Theirs);
    const TKeys MyDays = DayPlanKeys(Mine, MyCycles), TheirDays = DayPlanKeys(Theirs, TheirCycles);
    const TKeys MyWeeks = WeekPlanKeys(Mine, MyDays), TheirWeeks = WeekPlanKeys(Theirs, TheirDays);

    // The first three cycles, the built-ins, are skipped both as sources of names and as targets.
    Rename(MyCycles, FirstNames(TheirCycles, NamesOf(Theirs.Cycles), BuiltIns), BuiltIns,
                   [&](int I) { return Project.GetCycle(I); });
    Rename(MyDays, FirstNames(TheirDays, NamesOf(Theirs.DayPlans), 0), 0,
                     [&](int I) { return Project.GetDayPlan(I); });
    Rename(MyWeeks, FirstNames(TheirWeeks, NamesOf(Theirs.WeekPlans), 0), 0,
                      [&](int I) { return Project.GetWeekPlan(I); });
}
