#pragma once
// What runs when: resolves a calendar day and a time of day through the year
// plan, the week plan's day slot and the day plan's switch point to a cycle,
// saying for every link where it came from and whether it was carried over.

#include "model/Schedule.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A calendar day as the controller sees it: day and month, the weekday, and
// whether the year is a leap year (which decides the day before 1 March).
struct TCalendarDay {
    int Month = 1;
    int Day = 1;
    TWeekDay WeekDay = 0;
    bool Leap = true;

    // A civil date of the Gregorian calendar; throws EConvertError
    // "Invalid argument to date encode" for a date that does not exist.
    static TCalendarDay FromDate(int Year, int Month, int Day);
    TCalendarDay Previous() const;
    // Day of the year counted in a leap year, 0 (1 January) to 365.
    int DayOfYear() const;
    bool operator==(const TCalendarDay &) const = default;
};

// Why a moment is not defined by the programme.
enum class TUndefined {
    None,
    NoYearEntries,    // the year plan has no entry
    NoEarlierDay,     // the weekday's slot and every earlier slot of the week are empty
    NoSwitchPoint,    // no day plan on the way back holds a switch point
    ForeignReference, // a reference points outside the lists
};

// The links that decide one calendar day.
struct TDayLinks {
    TCalendarDay Date;
    int YearEntry = -1;       // position in the year plan
    bool YearCarried = false; // before the first entry: the year's last, from the year before
    int WeekPlan = -1;
    TWeekDay SlotDay = 0;     // the day whose slot gave the day plan
    bool SlotCarried = false; // the weekday's own slot was empty
    int DayPlan = -1;
    TUndefined Undefined = TUndefined::None;
};

struct TResolution {
    TDayLinks Day;            // the day asked about
    TDayLinks SwitchDay;      // the day whose switch point is in force (Day unless carried)
    int Switch = -1;          // position in SwitchDay's day plan
    bool SwitchCarried = false;
    int DaysBack = 0;         // how many days back the switch point was found
    int Cycle = -1;
    TUndefined Undefined = TUndefined::None;
    bool Defined() const { return Undefined == TUndefined::None; }
};

constexpr int MinutesPerDay = 24 * 60;

// One piece of a day: the resolution holds from Minute until the next piece.
struct TDayPiece {
    int Minute = 0;
    TResolution Resolution;
};

class TResolver {
public:
    // The schedule must outlive the resolver; a temporary one cannot.
    explicit TResolver(const TSchedule &Schedule);
    explicit TResolver(TSchedule &&) = delete;

    const TSchedule &Schedule() const { return FSchedule; }
    TDayLinks ResolveDay(const TCalendarDay &Date) const;
    TResolution Resolve(const TCalendarDay &Date, TTimeOfDay Time) const;
    // The whole day in pieces, each starting where the resolution may change.
    std::vector<TDayPiece> ResolveWholeDay(const TCalendarDay &Date) const;
    // The same into Pieces, reusing its storage across many days.
    void ResolveWholeDay(const TCalendarDay &Date, std::vector<TDayPiece> &Pieces) const;
    // The same as if the week plan at WeekPlan were in force on every day of
    // the year, whatever the year plan says (YearEntry stays -1): what the
    // plan's days run week after week, carried over within the plan alone.
    TDayLinks ResolveDay(const TCalendarDay &Date, int WeekPlan) const;
    void ResolveWholeDay(const TCalendarDay &Date, int WeekPlan,
                         std::vector<TDayPiece> &Pieces) const;
    // A day plan's own pieces in time order, from its switch points alone (of
    // one minute, the last in the plan's order is in force), as every day
    // that runs the plan has them from its first switch point on; what runs
    // before that comes from the day before. Only Switch, Cycle and Undefined
    // of each resolution are set.
    void DayPlanPieces(int DayPlan, std::vector<TDayPiece> &Pieces) const;
    // Whether every piece of ResolveWholeDay(Date) is defined, without making them.
    bool WholeDayDefined(const TCalendarDay &Date) const;
    // What runs at a resolution; only meaningful when it is defined.
    const TCycleRun &RunAt(const TResolution &Resolution) const;

private:
    // AllYear: the week plan in force every day, or none for the year plan's.
    TDayLinks LinksOf(const TCalendarDay &Date, std::optional<int> AllYear) const;
    void WholeDay(const TCalendarDay &Date, std::optional<int> AllYear,
                  std::vector<TDayPiece> &Pieces) const;
    // Appends the pieces of Direct's day plan from its switch points on.
    void SwitchPieces(TResolution Direct, std::vector<TDayPiece> &Pieces) const;
    // The switch point in force at the end of the day before Date.
    TResolution CarryInto(const TDayLinks &Day, std::optional<int> AllYear) const;

    const TSchedule &FSchedule;
    // Per day of the (leap) year: the year entry in force and whether carried.
    std::vector<std::pair<int, bool>> FEntryOfDay;
    // Per day plan: its switch points ordered by time, later position last on ties.
    std::vector<std::vector<int>> FOrder;
    // Per day plan: a switch point in force at its minute names no cycle of the lists.
    std::vector<bool> FForeignSwitch;
    std::vector<TCycleRun> FRuns;
};

// The days over which two schedules are compared: every day of a leap year with
// every weekday, and 1 March of a common year (which follows 28 February).
void ForEachCalendarDay(const std::function<void(const TCalendarDay &)> &Visit);

// Whether two resolutions run the same: both undefined, or both defined with
// cycles of equal phases, durations and offset, whatever their names or positions.
bool SameOutcome(const TResolver &A, const TResolution &RA, const TResolver &B,
                 const TResolution &RB);

// One day of both sides as spans in which neither side's resolution changes:
// Visit(Start, End, RA, RB) for minutes Start to End (exclusive, up to 1440), in
// order, until it returns false. PA and PB are storage reused across days.
void CompareDay(const TResolver &A, const TResolver &B, const TCalendarDay &Date,
                std::vector<TDayPiece> &PA, std::vector<TDayPiece> &PB,
                const std::function<bool(int Start, int End, const TResolution &RA,
                                         const TResolution &RB)> &Visit);

// The first moment at which two schedules run different cycles, or where one is
// defined and the other not.
struct TComparison {
    bool Identical = true;
    long long Days = 0;    // calendar days compared
    long long Minutes = 0; // minutes compared
    TCalendarDay Date;     // of the first divergence
    TTimeOfDay Time;
    TResolution A, B;
};

TComparison CompareSchedules(const TResolver &A, const TResolver &B);
