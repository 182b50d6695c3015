#include "model/PlanTime.h"

#include "model/Errors.h"

namespace {
constexpr int MonthLengths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

TTimeOfDay TTimeOfDay::Encode(int Hour, int Minute)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59)
        ThrowInvalidTime();
    return TTimeOfDay(Hour * 60 + Minute);
}

TTimeOfDay TTimeOfDay::FromMinutes(int Minutes)
{
    if (Minutes < 0 || Minutes >= 24 * 60)
        ThrowInvalidTime();
    return TTimeOfDay(Minutes);
}

std::string TTimeOfDay::ToString() const
{
    // Always 00:00..23:59; written by hand, as pictures word thousands of times
    // on every change and a formatted print costs several times as much.
    const int H = Hour(), M = Minute();
    return {static_cast<char>('0' + H / 10), static_cast<char>('0' + H % 10), ':',
            static_cast<char>('0' + M / 10), static_cast<char>('0' + M % 10)};
}

int TPlanDate::DaysInMonth(int Month)
{
    if (Month < 1 || Month > 12)
        return 0;
    return MonthLengths[Month - 1];
}

TPlanDate TPlanDate::Encode(int Month, int Day)
{
    if (Month < 1 || Month > 12 || Day < 1 || Day > MonthLengths[Month - 1])
        ThrowInvalidDate();
    return TPlanDate(Month, Day);
}

TPlanDate TPlanDate::FromDayOfYear(int DayOfYear)
{
    if (DayOfYear < 0 || DayOfYear >= DaysInPlanYear)
        ThrowInvalidDate();
    int Month = 1;
    while (DayOfYear >= MonthLengths[Month - 1]) {
        DayOfYear -= MonthLengths[Month - 1];
        ++Month;
    }
    return TPlanDate(Month, DayOfYear + 1);
}

int TPlanDate::DayOfYear() const
{
    int Result = FDay - 1;
    for (int M = 1; M < FMonth; ++M)
        Result += MonthLengths[M - 1];
    return Result;
}
