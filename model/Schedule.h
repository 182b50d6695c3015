#pragma once
// What a programme schedules, as plain values: the four layers with references
// as list positions. Built from a project here, or from a decoded flash image,
// so that one set of rules (the resolver) answers for both.

#include "model/PlanTime.h"
#include "model/PointerMap.h"
#include "model/WeekPlans.h"

#include <array>
#include <string>
#include <vector>

class TSemaphoreObject;

struct TSchedulePhase {
    int PhaseNo = 0;
    int Duration = 0;
    bool operator==(const TSchedulePhase &) const = default;
};

struct TScheduleCycle {
    std::string Name;
    int Offset = 0;
    std::vector<TSchedulePhase> Phases;
};

struct TScheduleSwitch {
    TTimeOfDay Time;
    int Cycle = -1;
};

struct TScheduleDayPlan {
    std::string Name;
    std::vector<TScheduleSwitch> Switches; // in the plan's order
};

// Position standing for a reference to an object that is in no list.
constexpr int ForeignReference = -2;

struct TScheduleWeekPlan {
    std::string Name;
    std::array<int, DaysInWeek> Days; // day plan positions, -1 for an empty day
    TScheduleWeekPlan() { Days.fill(-1); }
};

struct TScheduleEntry {
    TPlanDate Date;
    int WeekPlan = -1;
};

struct TSchedule {
    std::vector<TScheduleCycle> Cycles;
    std::vector<TScheduleDayPlan> DayPlans;
    std::vector<TScheduleWeekPlan> WeekPlans;
    std::vector<TScheduleEntry> Year; // in the year plan's order
};

// The list position of every cycle, day plan and week plan of a project, by address.
struct TProjectPositions {
    explicit TProjectPositions(const TSemaphoreObject &Project);
    TPointerMap<TCycle> Cycles;
    TPointerMap<TDayPlan> DayPlans;
    TPointerMap<TWeekPlan> WeekPlans;
};

// A reference to an object outside the project's lists becomes ForeignReference.
TSchedule ScheduleOf(const TSemaphoreObject &Project);

// What the year plan reaches, by list position: the week plans of its entries,
// the day plans of their days, the cycles of those day plans' switch points.
struct TReach {
    std::vector<bool> Cycles, DayPlans, WeekPlans;
};

// The schedule of what the year plan reaches: every object keeps its position,
// those not reached stay empty (no name, days, switch points or phases). The
// resolver follows the year plan only, so it answers exactly as for the whole
// schedule, for a fraction of the copying on large projects. Reach, when
// given, receives what was reached.
TSchedule ReachedScheduleOf(const TSemaphoreObject &Project, TReach *Reach = nullptr);

// What the controller runs for a cycle: the offset and the phase sequence with
// neighbouring phases of one number merged (their durations added, unbounded).
// A cycle without phases runs nothing, whatever its offset.
struct TCycleRun {
    int Offset = 0;
    std::vector<TSchedulePhase> Phases;
    bool operator==(const TCycleRun &) const = default;
};

TCycleRun RunOf(const TScheduleCycle &Cycle);
