#pragma once
// Whether a new switch point or year-plan entry can be added where the user
// asks: it must get a minute or a date no other entry of its plan has. The
// item commands' enabling rules and the page operations ask the same question.

class TDayPlan;
class TDayPlanItem;
class TYearPlan;
class TYearPlanItem;

// The entry a new switch point follows: the focused one or, on the day plan's
// own row (Focused none), its last entry; none in an empty day plan.
const TDayPlanItem *SwitchPointReference(const TDayPlan &DayPlan, const TDayPlanItem *Focused);

bool CanAddSwitchPoint(const TDayPlan &DayPlan, const TDayPlanItem *Reference);
// Reference none: the new entry would fall on 1 January.
bool CanAddYearPlanEntry(const TYearPlan &YearPlan, const TYearPlanItem *Reference);
