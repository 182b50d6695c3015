#pragma once
// What changes on the street when one programme replaces another: over every
// minute of a leap and of a common year, the time windows in which the running
// cycle differs, grouped into runs of days that share the same windows.

#include "model/Resolver.h"

#include <cstdint>
#include <vector>

// What one side runs in a window: a cycle of its programme, or nothing defined.
struct TEffectCycle {
    TUndefined Undefined = TUndefined::None;
    int Position = -1;     // in its programme's cycle list
    TScheduleCycle Cycle;  // name (empty in an image), offset and phases as written
    bool Defined() const { return Undefined == TUndefined::None; }
    int Length() const;
    bool operator==(const TEffectCycle &Other) const;
};

// Minutes Start to End (exclusive, up to 1440) of a day in which Before runs in
// the first programme and After, something else, in the second.
struct TEffectWindow {
    int Start = 0;
    int End = 0;
    TEffectCycle Before, After;
    bool operator==(const TEffectWindow &) const = default;
};

// Bit d stands for weekday d (0 Monday).
using TWeekDays = uint8_t;
constexpr TWeekDays AllWeekDays = 0x7F;

// Days First to Last (dates of the plan year), on the weekdays given, all with
// the same windows. An empty Windows only occurs among the common year's runs:
// there the leap year's change does not happen.
struct TEffectRun {
    TPlanDate First, Last;
    TWeekDays WeekDays = 0;
    std::vector<TEffectWindow> Windows;
};

class TEffect {
public:
    // Runs of the leap year, in order of their first date and first weekday.
    // They hold for a common year too, except where CommonRuns say otherwise.
    const std::vector<TEffectRun> &Runs() const { return FRuns; }
    // Runs of the common year on the days where it differs from the leap year.
    const std::vector<TEffectRun> &CommonRuns() const { return FCommonRuns; }
    // Nothing changes what runs, on any day of either kind of year.
    bool Empty() const { return FRuns.empty() && FCommonRuns.empty(); }
    // The windows in which Day differs (by its date, weekday and kind of year);
    // empty when nothing changes on it.
    const std::vector<TEffectWindow> &WindowsOn(const TCalendarDay &Day) const;

private:
    friend TEffect CompareEffect(const TResolver &A, const TResolver &B);
    // Distinct window lists, the first one empty, and per kind of year, day of
    // the (leap) year and weekday the index of the day's list.
    std::vector<std::vector<TEffectWindow>> FWindowSets;
    std::vector<uint32_t> FLeapDays, FCommonDays;
    std::vector<TEffectRun> FRuns, FCommonRuns;
};

// Runs that share the same windows, as positions in Runs: groups in the order of
// their first run, so a list can show each set of windows once under its days.
std::vector<std::vector<size_t>> RunsByWindows(const std::vector<TEffectRun> &Runs);

// Before is A, after is B. Cycles count as the same when they run the same
// phases, durations and offset (TCycleRun), whatever their names or positions.
TEffect CompareEffect(const TResolver &A, const TResolver &B);
