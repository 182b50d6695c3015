// Placeholders of the page operations until the pages bring their own.

#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"

void TCyclesPage::DeleteFocusedCycle() {}
void TCyclesPage::AddPhaseNode(int) {}
void TCyclesPage::DeleteFocusedPhase() {}
void TCyclesPage::CloneFocusedCycle() {}
void TDayPlansPage::DeleteFocusedDayPlan() {}
void TDayPlansPage::AddSwitchPointNode(TCycle *) {}
void TDayPlansPage::DeleteFocusedSwitchPoint() {}
void TDayPlansPage::CloneFocusedDayPlan() {}
void TWeekPlansPage::DeleteFocusedWeekPlan() {}
void TWeekPlansPage::SetFocusedDayPlan(TDayPlan *) {}
void TWeekPlansPage::CloneFocusedWeekPlan() {}
void TYearPlanPage::AddYearPlanEntry(TWeekPlan *) {}
void TYearPlanPage::DeleteFocusedYearPlanEntry() {}
