#pragma once
// The walk of Validate over what the year plan reaches, and its messages. The
// layers' Validate stop at the first fault it finds; the checker runs it to the
// end, so both always agree on what is a fault and in which order.

#include "model/YearPlans.h"

#include <string>

enum class TValidationFault { NoYearEntries, NoAssignedDays, NoSwitchPoints, NoPhases };

// One fault; the object at fault is the one its kind names (none for the year plan).
struct TFaultSite {
    TValidationFault Fault;
    const TWeekPlan *WeekPlan = nullptr;
    const TDayPlan *DayPlan = nullptr;
    const TCycle *Cycle = nullptr;
};

TText NoYearEntriesMessage();
TText NoAssignedDaysMessage(const std::string &WeekPlanName);
TText NoSwitchPointsMessage(const std::string &DayPlanName);
TText NoPhasesMessage(const std::string &CycleName);
TText FaultMessage(const TFaultSite &Site);

// Throws the exception of the fault's layer with its message.
[[noreturn]] void RaiseFault(const TFaultSite &Site);

// Depth-first, as Validate goes: each entry's week plan, the day plan of each
// assigned day from Monday, each switch point's cycle; an object reached twice
// is walked twice. Fault(Site) answers whether to go on; each Walk answers
// whether the walk went to its end.
template <class TVisit>
bool WalkValidation(const TCycle &Cycle, TVisit &&Fault)
{
    return Cycle.PhaseCount() > 0 ||
           Fault(TFaultSite{TValidationFault::NoPhases, {}, {}, &Cycle});
}

template <class TVisit>
bool WalkValidation(const TDayPlan &Plan, TVisit &&Fault)
{
    if (Plan.Count() == 0)
        return Fault(TFaultSite{TValidationFault::NoSwitchPoints, {}, &Plan, {}});
    for (int I = 0; I < Plan.Count(); ++I)
        if (const TCycle *Cycle = Plan.CycleAt(I))
            if (!WalkValidation(*Cycle, Fault))
                return false;
    return true;
}

template <class TVisit>
bool WalkValidation(const TWeekPlan &Plan, TVisit &&Fault)
{
    if (Plan.AssignedCount() == 0)
        return Fault(TFaultSite{TValidationFault::NoAssignedDays, &Plan, {}, {}});
    for (int Day = 0; Day < DaysInWeek; ++Day)
        if (const TDayPlan *DayPlan = Plan.GetDay(Day))
            if (!WalkValidation(*DayPlan, Fault))
                return false;
    return true;
}

template <class TVisit>
bool WalkValidation(const TYearPlan &Year, TVisit &&Fault)
{
    if (Year.Count() == 0)
        return Fault(TFaultSite{TValidationFault::NoYearEntries});
    for (int I = 0; I < Year.Count(); ++I)
        if (const TWeekPlan *Plan = Year.GetItem(I)->WeekPlan())
            if (!WalkValidation(*Plan, Fault))
                return false;
    return true;
}

// Validate of any layer: the walk from Object, raising its first fault.
template <class T>
bool ValidateFrom(const T &Object)
{
    return WalkValidation(Object, [](const TFaultSite &Site) -> bool { RaiseFault(Site); });
}
