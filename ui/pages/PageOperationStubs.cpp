// Placeholders of the page operations until the pages bring their own.

#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"

void TWeekPlansPage::DeleteFocusedWeekPlan() {}
void TWeekPlansPage::SetFocusedDayPlan(TDayPlan *) {}
void TWeekPlansPage::CloneFocusedWeekPlan() {}
void TYearPlanPage::AddYearPlanEntry(TWeekPlan *) {}
void TYearPlanPage::DeleteFocusedYearPlanEntry() {}
