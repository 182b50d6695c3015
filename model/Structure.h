#pragma once
// How two projects differ as written: cycles, day plans and week plans added,
// removed or changed, and the year plan's entries. Objects are matched by name,
// then by content, so a renamed object is a change of its name only.

#include "model/Schedule.h"

#include <string>
#include <vector>

enum class TObjectKind { Cycle, DayPlan, WeekPlan, YearPlan };
enum class TChangeKind { Added, Removed, Changed };

// An object a field refers to, as its own project names it; Position -1 for none
// (a day without a day plan).
struct TObjectRef {
    int Position = -1;
    std::string Name;
    bool operator==(const TObjectRef &) const = default;
};

// What Index, PhaseNo, Before, After and the references hold for each field.
// A switch point's and a year entry's four fields keep this order.
enum class TField {
    Name,          // RefBefore, RefAfter: the object itself under its two names
    Offset,        // Before, After: seconds
    PhaseNo,       // Index: phase position; Before, After: phase numbers
    PhaseDuration, // Index; PhaseNo; Before, After: seconds
    PhaseAdded,    // Index: position in the second cycle; PhaseNo; After: seconds
    PhaseRemoved,  // Index: position in the first cycle; PhaseNo; Before: seconds
    SwitchCycle,   // Before = After: minute of the day; RefBefore, RefAfter: cycles
    SwitchMoved,   // Before, After: minutes of the day; RefBefore, RefAfter: cycles
    SwitchAdded,   // After: minute of the day; RefAfter: its cycle
    SwitchRemoved, // Before: minute of the day; RefBefore: its cycle
    Day,           // Index: weekday; RefBefore, RefAfter: day plans
    EntryWeekPlan, // Before = After: day of the year; RefBefore, RefAfter: week plans
    EntryMoved,    // Before, After: days of the year; RefBefore, RefAfter: week plans
    EntryAdded,    // After: day of the year; RefAfter: its week plan
    EntryRemoved,  // Before: day of the year; RefBefore: its week plan
};

struct TFieldChange {
    TField Field = TField::Name;
    int Index = -1;
    int PhaseNo = -1;
    int Before = -1;
    int After = -1;
    TObjectRef RefBefore, RefAfter;
};

// One object added, removed or changed. The year plan is one object without a name.
struct TStructureChange {
    TObjectKind Kind = TObjectKind::Cycle;
    TChangeKind Change = TChangeKind::Changed;
    int PositionA = -1, PositionB = -1; // in each project's list; -1 where it is absent
    std::string NameA, NameB;
    std::vector<TFieldChange> Fields;   // what changed, for a changed object
};

// Both schedules come from projects (positions 0 to 2 of the cycles are the
// built-in ones, which never change). In the order cycles, day plans, week plans,
// year plan; within a kind the first project's order, then what was added.
std::vector<TStructureChange> CompareStructure(const TSchedule &A, const TSchedule &B);
