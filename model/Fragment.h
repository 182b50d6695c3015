#pragma once
// A fragment: objects copied out of a project with everything they refer to,
// held in a small project of their own, as the clipboard carries them from one
// project to another (a day plan brings its cycles, a week plan its day plans
// and their cycles, a year entry its week plan and all below it).

#include "model/SemObjs.h"

#include <memory>
#include <string>

class EFragmentError : public Exception {
public:
    using Exception::Exception;
};

// What was copied: the objects of the fragment's highest layer, or rows of one
// object (phases of a cycle, switch points of a day plan) that go into another.
enum class TFragmentKind {
    Cycles,
    DayPlans,
    WeekPlans,
    YearEntries,
    Phases,
    SwitchPoints,
};

struct TFragment {
    TFragmentKind Kind = TFragmentKind::Cycles;
    std::unique_ptr<TSemaphoreObject> Project;
};

TFragment CycleFragment(const TCycle &Cycle);
TFragment DayPlanFragment(const TDayPlan &Plan);
TFragment WeekPlanFragment(const TWeekPlan &Plan);
// Entries First .. First+Count-1 of the year plan.
TFragment YearEntryFragment(const TYearPlan &Year, int First, int Count);
// Rows First .. First+Count-1 of the cycle or day plan.
TFragment PhaseFragment(const TCycle &Cycle, int First, int Count);
TFragment SwitchPointFragment(const TDayPlan &Plan, int First, int Count);

// The kind as the project file's fragment attribute names it, and back
// (false for a name no kind has).
const char *FragmentKindName(TFragmentKind Kind);
bool FragmentKindFromName(const std::string &Name, TFragmentKind &Kind);

// Refuses (EFragmentError) a fragment whose project does not hold what its kind
// says: the rows of exactly one object, or at least one object of its layer
// and nothing above it.
void CheckFragmentShape(const TFragment &Fragment);

// The built-in cycle of Project that stands for the built-in cycle Cycle of
// another project (the same controller state); null for a working cycle.
TCycle *BuiltInCounterpart(const TSemaphoreObject &Project, const TCycle *Cycle);
