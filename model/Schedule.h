#pragma once
// What a programme schedules, as plain values: the four layers with references
// as list positions. Built from a project here, or from a decoded flash image,
// so that one set of rules (the resolver) answers for both.

#include "model/PlanTime.h"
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

// A reference to an object outside the project's lists becomes ForeignReference.
TSchedule ScheduleOf(const TSemaphoreObject &Project);

// What the controller runs for a cycle: the offset and the phase sequence with
// neighbouring phases of one number merged (their durations added, unbounded).
// A cycle without phases runs nothing, whatever its offset.
struct TCycleRun {
    int Offset = 0;
    std::vector<TSchedulePhase> Phases;
    bool operator==(const TCycleRun &) const = default;
};

TCycleRun RunOf(const TScheduleCycle &Cycle);
