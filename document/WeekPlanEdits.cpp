// The one edit inside a week plan: the day plan of a day, or of several at once.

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

void TProjectDocument::SetWeekDays(TWeekPlan *Plan, TWeekDay First, TWeekDay Last,
                                   TDayPlan *DayPlan)
{
    PlaceOf(Plan);
    int Changes = 0;
    for (TWeekDay Day = First; Day <= Last; ++Day)
        Changes += Plan->GetDay(Day) != DayPlan;
    // A single change is the step of a single day, named as such.
    if (Changes > 1)
        FStack.beginMacro(tr("изменение дней %1–%2 недельного плана %3")
                              .arg(DayText(First), DayText(Last), QuotedName(Plan->Name())));
    for (TWeekDay Day = First; Day <= Last; ++Day)
        SetWeekDay(Plan, Day, DayPlan);
    if (Changes > 1)
        FStack.endMacro();
}
