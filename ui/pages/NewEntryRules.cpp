#include "ui/pages/NewEntryRules.h"

#include "model/YearPlans.h"

const TDayPlanItem *SwitchPointReference(const TDayPlan &DayPlan, const TDayPlanItem *Focused)
{
    if (Focused || DayPlan.Count() == 0)
        return Focused;
    return DayPlan.GetItem(DayPlan.Count() - 1);
}

bool CanAddSwitchPoint(const TDayPlan &DayPlan, const TDayPlanItem *Reference)
{
    // With no free minute behind the reference the model keeps to its time.
    return DayPlan.IsTimeFree(nullptr, DayPlan.TimeAfter(Reference));
}

bool CanAddYearPlanEntry(const TYearPlan &YearPlan, const TYearPlanItem *Reference)
{
    return YearPlan.IsDateFree(nullptr, YearPlan.DateAfter(Reference));
}
