// The one edit inside a week plan: the day plan of a day.

#include "document/DocumentCommand.h"
#include "document/EditTexts.h"
#include "model/SemObjs.h"

void TProjectDocument::SetWeekDay(TWeekPlan *Plan, TWeekDay Day, TDayPlan *DayPlan)
{
    PlaceOf(Plan);
    if (DayPlan)
        PlaceOf(DayPlan);
    TDayPlan *Old = Plan->GetDay(Day);
    if (DayPlan == Old)
        return;
    const QString Text =
        tr("изменение дня %1 недельного плана %2").arg(DayText(Day), QuotedName(Plan->Name()));
    Push(new TChangeCommand<TDayPlan *>(
             *this, {TLayer::WeekDays, Plan, Day},
             [Plan, Day](TDayPlan *const &Value) { Plan->SetDay(Day, Value); }, Old, DayPlan,
             true),
         [&] { return Text; });
}
