#pragma once
// Exact value types for switch times (hour and minute) and year-plan dates
// (month and day of the leap year 2000). Seconds and years do not exist here.

#include <compare>
#include <string>

// Year in which every year-plan date is taken, a leap year so that 29 February is valid.
constexpr int PlanYear = 2000;

// Time of day with minute resolution, 00:00 to 23:59.
class TTimeOfDay {
public:
    constexpr TTimeOfDay() = default;

    // Throws EConvertError "Invalid argument to time encode" outside 0..23 / 0..59.
    static TTimeOfDay Encode(int Hour, int Minute);
    // Minutes of the day, 0 .. 1439; throws like Encode outside that range.
    static TTimeOfDay FromMinutes(int Minutes);

    constexpr int Hour() const { return FMinutes / 60; }
    constexpr int Minute() const { return FMinutes % 60; }
    constexpr int Minutes() const { return FMinutes; }

    // "hh:mm"
    std::string ToString() const;

    constexpr auto operator<=>(const TTimeOfDay &) const = default;

private:
    constexpr explicit TTimeOfDay(int Minutes) : FMinutes(Minutes) {}
    int FMinutes = 0;
};

// Day and month of a year-plan entry, always in PlanYear.
class TPlanDate {
public:
    constexpr TPlanDate() = default; // 1 January

    // Throws EConvertError "Invalid argument to date encode" unless the pair is a
    // date of the year 2000.
    static TPlanDate Encode(int Month, int Day);
    // Day of the year counted from 0 (1 January) to 365 (31 December).
    static TPlanDate FromDayOfYear(int DayOfYear);

    constexpr int Month() const { return FMonth; }
    constexpr int Day() const { return FDay; }
    int DayOfYear() const;

    static int DaysInMonth(int Month);

    constexpr auto operator<=>(const TPlanDate &) const = default;

private:
    constexpr TPlanDate(int Month, int Day) : FMonth(Month), FDay(Day) {}
    int FMonth = 1;
    int FDay = 1;
};

constexpr int DaysInPlanYear = 366;
