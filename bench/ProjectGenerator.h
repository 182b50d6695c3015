#pragma once
// Synthetic projects for the benchmarks: the largest one the controller image can
// hold ("limit") and the same shape scaled up. Deterministic for a given seed on
// every platform (own random source, no library distributions).

#include "model/SemObjs.h"

#include <cstdint>
#include <memory>
#include <string>

struct TProjectShape {
    int UserCycles = 0;      // besides the three built-in ones
    int PhasesPerCycle = 0;
    int DayPlans = 0;
    int SwitchPoints = 0;    // per day plan
    int WeekPlans = 0;
    int YearEntries = 0;     // at most DaysInPlanYear: dates are distinct
};

// 256 cycles of 10 phases (with the built-ins), 200 day plans of 48 switch points,
// 100 week plans, 255 year-plan entries.
TProjectShape LimitShape();
// The limit shape with Factor times as many cycles, day plans and week plans and as
// many year-plan entries as distinct dates allow.
TProjectShape ScaledShape(int Factor);

// Builds a project of that shape: every cycle within MaxCycleLength, no two entries
// of one plan at the same time or date, and duplicates of every kind for Optimize to
// find (equal cycles, day plans equal directly or after merging cycles, equal week
// plans, unused objects, neighbouring equal phases and entries).
std::unique_ptr<TSemaphoreObject> GenerateProject(const TProjectShape &Shape, uint64_t Seed);

// Entries in each of the two long lists of the ordered project files.
constexpr int OrderedEntries = 100000;

// The text of a project file whose year plan and one day plan hold Entries entries
// each, written in ascending or descending order of date and time, with long runs of
// equal keys (more entries than days in a year or minutes in a day). Written as text:
// a project keeps its entries sorted and would save them ascending.
std::string OrderedProjectXml(int Entries, bool Descending);

// "limit", "x10", "x100" with their factor 1, 10, 100; 0 for anything else.
int ScaleFactor(const std::string &SizeName);
