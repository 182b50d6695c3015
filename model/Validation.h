#pragma once
// The walk of Validate over what the year plan reaches, and its messages. The
// layers' Validate stop at the first fault it finds; the checker runs it to the
// end, so both always agree on what is a fault and in which order.

#include "model/YearPlans.h"

#include <string>
#include <type_traits>
#include <unordered_set>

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
// assigned day from Monday, each switch point's cycle. A week plan or day plan
// is walked at its first visit only: walking it again meets the same faults
// again, which Validate (stopped at the first) never reaches and the checker
// (keeping each object's first) drops, while a year plan of many entries over
// one large day plan would pay entries × switch points. Fault(Site) answers
// whether to go on; each Walk answers whether the walk went to its end.
template <class TVisit>
class TValidationWalk {
public:
    explicit TValidationWalk(TVisit &Fault) : FFault(Fault) {}

    bool Walk(const TCycle &Cycle)
    {
        return Cycle.PhaseCount() > 0 ||
               FFault(TFaultSite{TValidationFault::NoPhases, {}, {}, &Cycle});
    }

    bool Walk(const TDayPlan &Plan)
    {
        if (!FWalked.insert(&Plan).second)
            return true;
        if (Plan.Count() == 0)
            return FFault(TFaultSite{TValidationFault::NoSwitchPoints, {}, &Plan, {}});
        for (int I = 0; I < Plan.Count(); ++I)
            if (const TCycle *Cycle = Plan.CycleAt(I))
                if (!Walk(*Cycle))
                    return false;
        return true;
    }

    bool Walk(const TWeekPlan &Plan)
    {
        if (!FWalked.insert(&Plan).second)
            return true;
        if (Plan.AssignedCount() == 0)
            return FFault(TFaultSite{TValidationFault::NoAssignedDays, &Plan, {}, {}});
        for (int Day = 0; Day < DaysInWeek; ++Day)
            if (const TDayPlan *DayPlan = Plan.GetDay(Day))
                if (!Walk(*DayPlan))
                    return false;
        return true;
    }

    bool Walk(const TYearPlan &Year)
    {
        if (Year.Count() == 0)
            return FFault(TFaultSite{TValidationFault::NoYearEntries});
        for (int I = 0; I < Year.Count(); ++I)
            if (const TWeekPlan *Plan = Year.GetItem(I)->WeekPlan())
                if (!Walk(*Plan))
                    return false;
        return true;
    }

private:
    TVisit &FFault;
    // The week plans and day plans walked so far.
    std::unordered_set<const void *> FWalked;
};

// The walk from Object (any layer) with Fault as above.
template <class T, class TVisit>
bool WalkValidation(const T &Object, TVisit &&Fault)
{
    return TValidationWalk<std::remove_reference_t<TVisit>>(Fault).Walk(Object);
}

// Validate of any layer: the walk from Object, raising its first fault.
template <class T>
bool ValidateFrom(const T &Object)
{
    return WalkValidation(Object, [](const TFaultSite &Site) -> bool { RaiseFault(Site); });
}
