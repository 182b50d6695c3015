/*
 * Checks and converts the plan's times and dates: minute counts within one day, and month-day
 * pairs of the leap plan year, mapped to and from a day-of-year index. Invalid input throws
 * EConvertError with a message naming the bad value and its allowed range.
 */
#include "model/PlanTime.h"

#include "model/Errors.h"

namespace {
// February has 29 days because every plan date lies in a leap year; all range checks and
// day-of-year sums use this table.
constexpr int MonthLengths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Two digits, as times are written; anything out of range as it stands.
std::string TimePart(int Value)
{
    // Only 0..9 are padded, so a negative or overlong value shows as it stands in the error text.
    return Value >= 0 && Value < 10 ? "0" + std::to_string(Value) : std::to_string(Value);
}

// The errors name the value that does not exist and the range it left.
[[noreturn]] void NoSuchTime(int Hour, int Minute)
{
    throw EConvertError(TText(LUMIVAR_TEXT("PlanTime", "Времени %1:%2 не существует: часы — от 00 "
                                                       "до 23, минуты — от 00 до 59"),
                              {TimePart(Hour), TimePart(Minute)}));
}

[[noreturn]] void NoSuchDate(int Month, int Day)
{
    // A bad month is reported first. Only then is the table indexed for the day limit, so Month -
    // 1 is in range there.
    if (Month < 1 || Month > 12)
        throw EConvertError(TText(
            LUMIVAR_TEXT("PlanTime", "Месяца %1 не существует: месяц — от 1 до 12"),
            {std::to_string(Month)}));
    throw EConvertError(TText(
        LUMIVAR_TEXT("PlanTime", "Дня %1 в месяце %2 не существует: день — от 1 до %3"),
        {std::to_string(Day), std::to_string(Month), std::to_string(MonthLengths[Month - 1])}));
}
} // namespace

TTimeOfDay TTimeOfDay::Encode(int Hour, int Minute)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59)
        NoSuchTime(Hour, Minute);
    return TTimeOfDay(Hour * 60 + Minute);
}

TTimeOfDay TTimeOfDay::FromMinutes(int Minutes)
{
    // An out-of-range count is reported split into hours and minutes, so 1440 reads as 24:00.
    if (Minutes < 0 || Minutes >= 24 * 60)
        NoSuchTime(Minutes / 60, Minutes % 60);
    return TTimeOfDay(Minutes);
}

std::string TTimeOfDay::ToString() const
{
    // Always 00:00..23:59; written by hand, as pictures word thousands of times
    // on every change and a formatted print costs several times as much.
    const int H = Hour(), M = Minute();
    // Encode and FromMinutes keep FMinutes within 0..1439, so each part has exactly two digits.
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
        NoSuchDate(Month, Day);
    return TPlanDate(Month, Day);
}

TPlanDate TPlanDate::FromDayOfYear(int DayOfYear)
{
    if (DayOfYear < 0 || DayOfYear >= DaysInPlanYear)
        throw EConvertError(TText(
            LUMIVAR_TEXT("PlanTime", "Дня года %1 не существует: день года — от 0 до 365"),
            {std::to_string(DayOfYear)}));
    int Month = 1;
    // Whole months are subtracted in turn. Day 59 passes January's 31 and leaves 28, which is
    // below February's 29, so it gives 29 February.
    while (DayOfYear >= MonthLengths[Month - 1]) {
        DayOfYear -= MonthLengths[Month - 1];
        ++Month;
    }
    return TPlanDate(Month, DayOfYear + 1);
}

int TPlanDate::DayOfYear() const
{
    // The inverse of FromDayOfYear: 1 March gives 0 plus 31 plus 29, which is 60.
    int Result = FDay - 1;
    for (int M = 1; M < FMonth; ++M)
        Result += MonthLengths[M - 1];
    return Result;
}
