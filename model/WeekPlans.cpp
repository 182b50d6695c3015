/*
 * Keeps one day-plan pointer per weekday, each counted in that plan's usage. In this file SetDay
 * alone writes a slot: it moves the count from the old plan to the new one and reports the change,
 * so Assign, Pack and ReplaceDayPlan go through it. ReleaseReferences and CountReferences drop or
 * restore all counts at once, and FCounted makes each of them run only once.
 */
#include "model/WeekPlans.h"

#include "model/Validation.h"

TWeekPlan::TWeekPlan(const std::string &AName) : FName(AName) {}

TWeekPlan::~TWeekPlan()
{
    ReleaseReferences();
}

void TWeekPlan::ReleaseReferences()
{
    if (!FCounted)
        return;
    for (TDayPlan *Plan : FDays)
        if (Plan)
            Plan->DecUsage();
    FCounted = false;
}

void TWeekPlan::CountReferences()
{
    if (FCounted)
        return;
    for (TDayPlan *Plan : FDays)
        if (Plan)
            Plan->IncUsage();
    FCounted = true;
}

void TWeekPlan::SetName(const std::string &Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

TDayPlan *TWeekPlan::GetDay(TWeekDay Index) const
{
    CheckListIndex(Index, DaysInWeek);
    return FDays[Index];
}

void TWeekPlan::SetDay(TWeekDay Index, TDayPlan *ADayPlan)
{
    CheckListIndex(Index, DaysInWeek);
    TDayPlan *&Slot = FDays[Index];
    if (Slot == ADayPlan)
        return;
    if (Slot)
        Slot->DecUsage();
    Slot = ADayPlan;
    if (Slot)
        Slot->IncUsage();
    Changed();
}

int TWeekPlan::GetAssignedCount() const
{
    int Result = 0;
    for (TDayPlan *Plan : FDays)
        if (Plan)
            ++Result;
    return Result;
}

// The N-th assigned day from Monday: with plans on Tuesday and Thursday only, N = 1 gives Thursday
// (3); a larger N leaves Day and DayPlan as they were.
void TWeekPlan::GetAssigned(int N, TWeekDay &Day, TDayPlan *&DayPlan) const
{
    for (int I = 0; I < DaysInWeek; ++I) {
        if (!FDays[I])
            continue;
        if (N == 0) {
            Day = I;
            DayPlan = FDays[I];
            return;
        }
        --N;
    }
}

void TWeekPlan::Assign(const TWeekPlan &Source)
{
    for (int I = 0; I < DaysInWeek; ++I)
        SetDay(I, Source.FDays[I]);
}

bool TWeekPlan::Validate() const
{
    return ValidateFrom(*this);
}

bool TWeekPlan::IsEqual(const TWeekPlan &Other) const
{
    return FDays == Other.FDays;
}

void TWeekPlan::Pack()
{
    int I = 0;
    // Each day that repeats the plan which opened its run is cleared: P, P, Q, Q, nil becomes P,
    // nil, Q, nil, nil.
    while (I < DaysInWeek) {
        TDayPlan *Kept = FDays[I];
        ++I;
        while (I < DaysInWeek && FDays[I] == Kept) {
            SetDay(I, nullptr);
            ++I;
        }
    }
}

void TWeekPlan::ReplaceDayPlan(TDayPlan *OldPlan, TDayPlan *NewPlan)
{
    for (int I = 0; I < DaysInWeek; ++I)
        if (FDays[I] == OldPlan)
            SetDay(I, NewPlan);
}
