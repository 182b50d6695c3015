/*
 * Turns a calendar day and a time of day into the cycle in force, following the year plan, the
 * week plan's day slot and the day plan's switch points. The constructor builds lookup tables once
 * from the schedule's lists as they are then: the year entry for each day of a leap year, each day
 * plan's switch points in time order, a flag per day plan for a cycle reference outside the list,
 * and the run of each cycle. LinksOf follows the links for one day. Resolve and WholeDay pick
 * switch points from those links, and CarryInto walks back over earlier days for the hours before
 * a day's first switch point. CompareSchedules feeds every calendar day to CompareDay, which
 * merges the pieces of two resolvers and stops at the first span whose outcomes differ.
 */
#include "model/Resolver.h"

#include "model/Errors.h"

#include <algorithm>
#include <numeric>

namespace {

// Every pair of day of the year and weekday repeats within this many days, so
// a walk back that finds no switch point by then never will.
constexpr int LongestWalkBack = DaysInPlanYear * DaysInWeek + 1;

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

// Days since 1 January 1970 of a Gregorian date (negative before).
long long DaysFromCivil(long long Y, int M, int D)
{
    // Counts years from March, so January and February belong to the year before and a leap day
    // falls at the end of its counting year.
    Y -= M <= 2;
    // Rounds down for negative years, so each 400-year era starts on a whole era boundary.
    const long long Era = (Y >= 0 ? Y : Y - 399) / 400;
    const long long YoE = Y - Era * 400;
    // Day of the March-based year: 1 March gives (0 + 2) / 5 + 0 = 0; January (M = 1) gives (153 *
    // 10 + 2) / 5 = 306.
    const long long DoY = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    const long long DoE = YoE * 365 + YoE / 4 - YoE / 100 + DoY;
    // For 1 January 1970: Y = 1969, Era = 4, YoE = 369, DoE = 134685 + 92 - 3 + 306 = 135080, and
    // 4 * 146097 + 135080 - 719468 = 0.
    return Era * 146097 + DoE - 719468;
}

// The negative test rejects both -1 (no reference) and ForeignReference.
template <class T>
bool InRange(int Index, const std::vector<T> &List)
{
    return Index >= 0 && Index < static_cast<int>(List.size());
}

} // namespace

TCalendarDay TCalendarDay::FromDate(int Year, int Month, int Day)
{
    const bool Leap = IsLeapYear(Year);
    // A common year's 29 February is rejected here, before the general date check below.
    if (Month == 2 && Day == 29 && !Leap)
        throw EConvertError(TText(
            LUMIVAR_TEXT("Resolver", "29 февраля %1 года не существует: год не високосный"),
            {std::to_string(Year)}));
    // Called only for its check; the encoded value is discarded.
    TPlanDate::Encode(Month, Day); // checks the rest
    // 1 January 1970 was a Thursday (weekday 3, Monday being 0).
    const long long Days = DaysFromCivil(Year, Month, Day);
    // The outer + 7 and % 7 keep negative counts in 0 to 6: 31 December 1969 is day -1, giving (2
    // % 7 + 7) % 7 = 2, a Wednesday.
    const int WeekDay = static_cast<int>(((Days + 3) % 7 + 7) % 7);
    return {Month, Day, WeekDay, Leap};
}

TCalendarDay TCalendarDay::Previous() const
{
    TCalendarDay Result = *this;
    // Adding DaysInWeek before subtracting keeps weekday 0 from going negative and wraps it to the
    // last weekday.
    Result.WeekDay = (WeekDay + DaysInWeek - 1) % DaysInWeek;
    if (Day > 1) {
        Result.Day = Day - 1;
    } else if (Month == 1) {
        // Leap is kept unchanged across 1 January; it only matters for the step back from 1 March.
        Result.Month = 12;
        Result.Day = 31;
    } else {
        Result.Month = Month - 1;
        Result.Day = TPlanDate::DaysInMonth(Result.Month);
        // With Leap false, 1 March steps back to 28 February.
        if (Result.Month == 2 && !Leap)
            Result.Day = 28;
    }
    return Result;
}

int TCalendarDay::DayOfYear() const
{
    // Month starts of a leap year, so 1 March is always 60 and a common year's 28 February (58) is
    // followed by 60.
    static constexpr int MonthStarts[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    // Hands an impossible day and month to the encoder, which throws with the date named.
    if (Month < 1 || Month > 12 || Day < 1 || Day > TPlanDate::DaysInMonth(Month))
        TPlanDate::Encode(Month, Day); // throws, naming the date
    return MonthStarts[Month - 1] + Day - 1;
}

TResolver::TResolver(const TSchedule &Schedule) : FSchedule(Schedule)
{
    // The entry in force on a day is the one with the latest date not after it,
    // the later position winning among equal dates; before the first date, the
    // latest of all, carried over from the year before.
    std::vector<int> ByDate(Schedule.Year.size());
    std::iota(ByDate.begin(), ByDate.end(), 0);
    // A stable sort keeps equal dates in year-plan order, so the sweep below applies the later
    // position last and that position wins.
    std::stable_sort(ByDate.begin(), ByDate.end(), [&](int A, int B) {
        return Schedule.Year[A].Date < Schedule.Year[B].Date;
    });
    // -1 marks a day without an entry; the table stays that way only when the year plan is empty.
    FEntryOfDay.assign(DaysInPlanYear, {-1, false});
    if (!ByDate.empty()) {
        size_t Next = 0;
        // Days before the earliest date get the entry that sorts last, marked as carried. Entries
        // for 1 April (position 0) and 1 October (position 1) give 1 January to 31 March position
        // 1, carried.
        std::pair<int, bool> Current{ByDate.back(), true};
        for (int Day = 0; Day < DaysInPlanYear; ++Day) {
            // Applies every entry dated on or before Day, so several entries of one date collapse
            // to the last.
            while (Next < ByDate.size() && Schedule.Year[ByDate[Next]].Date.DayOfYear() <= Day)
                Current = {ByDate[Next++], false};
            FEntryOfDay[Day] = Current;
        }
    }

    for (const TScheduleDayPlan &Plan : Schedule.DayPlans) {
        // FOrder is filled in DayPlans order, so FOrder[i] belongs to day plan i.
        std::vector<int> &Order = FOrder.emplace_back(Plan.Switches.size());
        std::iota(Order.begin(), Order.end(), 0);
        std::stable_sort(Order.begin(), Order.end(), [&](int A, int B) {
            return Plan.Switches[A].Time < Plan.Switches[B].Time;
        });
        // As WholeDay goes: of the switch points of one minute the last counts.
        bool Foreign = false;
        for (size_t K = 0; K < Order.size(); ++K) {
            const int Minute = Plan.Switches[Order[K]].Time.Minutes();
            if (K + 1 < Order.size() && Plan.Switches[Order[K + 1]].Time.Minutes() == Minute)
                continue;
            // Only the last switch point of each minute is checked, since earlier ones of that
            // minute never take effect.
            Foreign = Foreign || !InRange(Plan.Switches[Order[K]].Cycle, Schedule.Cycles);
        }
        FForeignSwitch.push_back(Foreign);
    }
    for (const TScheduleCycle &Cycle : Schedule.Cycles)
        FRuns.push_back(RunOf(Cycle));
}

TDayLinks TResolver::ResolveDay(const TCalendarDay &Date) const
{
    return LinksOf(Date, std::nullopt);
}

TDayLinks TResolver::ResolveDay(const TCalendarDay &Date, int WeekPlan) const
{
    return LinksOf(Date, WeekPlan);
}

TDayLinks TResolver::LinksOf(const TCalendarDay &Date, std::optional<int> AllYear) const
{
    TDayLinks Links;
    Links.Date = Date;
    if (AllYear) {
        Links.WeekPlan = *AllYear;
    } else {
        // DayOfYear throws for an impossible date before any table lookup.
        const auto [Entry, Carried] = FEntryOfDay[Date.DayOfYear()];
        if (Entry < 0) {
            Links.Undefined = TUndefined::NoYearEntries;
            return Links;
        }
        Links.YearEntry = Entry;
        Links.YearCarried = Carried;
        Links.WeekPlan = FSchedule.Year[Entry].WeekPlan;
    }
    // Catches both an absent week plan (-1) and ForeignReference.
    if (!InRange(Links.WeekPlan, FSchedule.WeekPlans)) {
        Links.Undefined = TUndefined::ForeignReference;
        return Links;
    }
    const TScheduleWeekPlan &Week = FSchedule.WeekPlans[Links.WeekPlan];
    // An empty slot stands for the nearest earlier assigned day of the week.
    for (int Day = Date.WeekDay; Day >= 0; --Day) {
        if (Week.Days[Day] == -1)
            continue;
        Links.SlotDay = Day;
        Links.SlotCarried = Day != Date.WeekDay;
        Links.DayPlan = Week.Days[Day];
        // Empty slots are skipped above, so the day plan here can only be a foreign or
        // out-of-range position.
        if (!InRange(Links.DayPlan, FSchedule.DayPlans))
            Links.Undefined = TUndefined::ForeignReference;
        return Links;
    }
    Links.SlotDay = Date.WeekDay;
    Links.Undefined = TUndefined::NoEarlierDay;
    return Links;
}

TResolution TResolver::CarryInto(const TDayLinks &Day, std::optional<int> AllYear) const
{
    TResolution Result;
    Result.Day = Day;
    Result.SwitchCarried = true;
    TCalendarDay Date = Day.Date;
    // Each earlier day is resolved with the same AllYear, so an all-year walk back stays within
    // that week plan.
    for (int Back = 1; Back <= LongestWalkBack; ++Back) {
        Date = Date.Previous();
        TDayLinks Earlier = LinksOf(Date, AllYear);
        Result.SwitchDay = Earlier;
        Result.DaysBack = Back;
        // The first undefined day on the way back ends the walk with its reason.
        if (Earlier.Undefined != TUndefined::None) {
            Result.Undefined = Earlier.Undefined;
            return Result;
        }
        const std::vector<int> &Order = FOrder[Earlier.DayPlan];
        // A day plan with no switch points passes straight through to the day before it.
        if (!Order.empty()) {
            // The last switch point in time order, the latest plan position on ties, is the one
            // left running at midnight.
            Result.Switch = Order.back();
            Result.Cycle = FSchedule.DayPlans[Earlier.DayPlan].Switches[Result.Switch].Cycle;
            if (!InRange(Result.Cycle, FSchedule.Cycles))
                Result.Undefined = TUndefined::ForeignReference;
            return Result;
        }
    }
    Result.Undefined = TUndefined::NoSwitchPoint;
    return Result;
}

TResolution TResolver::Resolve(const TCalendarDay &Date, TTimeOfDay Time) const
{
    TDayLinks Day = ResolveDay(Date);
    if (Day.Undefined != TUndefined::None) {
        TResolution Result;
        Result.Day = Result.SwitchDay = Day;
        Result.Undefined = Day.Undefined;
        return Result;
    }
    const TScheduleDayPlan &Plan = FSchedule.DayPlans[Day.DayPlan];
    const std::vector<int> &Order = FOrder[Day.DayPlan];
    // The last switch point not after Time in time order.
    auto After = std::upper_bound(Order.begin(), Order.end(), Time, [&](TTimeOfDay T, int I) {
        return T < Plan.Switches[I].Time;
    });
    // Before the day's first switch point, what the days before left runs.
    if (After == Order.begin())
        return CarryInto(Day, std::nullopt);
    TResolution Result;
    Result.Day = Result.SwitchDay = Day;
    Result.Switch = *(After - 1);
    Result.Cycle = Plan.Switches[Result.Switch].Cycle;
    if (!InRange(Result.Cycle, FSchedule.Cycles))
        Result.Undefined = TUndefined::ForeignReference;
    return Result;
}

std::vector<TDayPiece> TResolver::ResolveWholeDay(const TCalendarDay &Date) const
{
    std::vector<TDayPiece> Pieces;
    ResolveWholeDay(Date, Pieces);
    return Pieces;
}

void TResolver::ResolveWholeDay(const TCalendarDay &Date, std::vector<TDayPiece> &Pieces) const
{
    WholeDay(Date, std::nullopt, Pieces);
}

void TResolver::ResolveWholeDay(const TCalendarDay &Date, int WeekPlan,
                                std::vector<TDayPiece> &Pieces) const
{
    WholeDay(Date, WeekPlan, Pieces);
}

void TResolver::WholeDay(const TCalendarDay &Date, std::optional<int> AllYear,
                         std::vector<TDayPiece> &Pieces) const
{
    Pieces.clear();
    TResolution Direct;
    Direct.Day = Direct.SwitchDay = LinksOf(Date, AllYear);
    // An undefined day is a single piece from minute 0.
    if (Direct.Day.Undefined != TUndefined::None) {
        Direct.Undefined = Direct.Day.Undefined;
        Pieces.push_back({0, Direct});
        return;
    }
    const TScheduleDayPlan &Plan = FSchedule.DayPlans[Direct.Day.DayPlan];
    const std::vector<int> &Order = FOrder[Direct.Day.DayPlan];
    // Every piece list starts at minute 0, either with this carried piece or with a switch point
    // at minute 0; CompareDay depends on this.
    if (Order.empty() || Plan.Switches[Order.front()].Time.Minutes() > 0)
        Pieces.push_back({0, CarryInto(Direct.Day, AllYear)});
    SwitchPieces(Direct, Pieces);
}

void TResolver::DayPlanPieces(int DayPlan, std::vector<TDayPiece> &Pieces) const
{
    Pieces.clear();
    TResolution Direct;
    // Only the day plan is set, and it must be a valid position because it indexes FOrder and
    // DayPlans directly.
    Direct.Day.DayPlan = Direct.SwitchDay.DayPlan = DayPlan;
    SwitchPieces(Direct, Pieces);
}

// Direct is taken by value and changed for each piece, so every piece copies its Day and SwitchDay
// links.
void TResolver::SwitchPieces(TResolution Direct, std::vector<TDayPiece> &Pieces) const
{
    const TScheduleDayPlan &Plan = FSchedule.DayPlans[Direct.Day.DayPlan];
    const std::vector<int> &Order = FOrder[Direct.Day.DayPlan];
    // Among switch points of one minute the last in order is in force.
    for (size_t K = 0; K < Order.size(); ++K) {
        const int Minute = Plan.Switches[Order[K]].Time.Minutes();
        if (K + 1 < Order.size() && Plan.Switches[Order[K + 1]].Time.Minutes() == Minute)
            continue;
        Direct.Switch = Order[K];
        Direct.Cycle = Plan.Switches[Direct.Switch].Cycle;
        // Undefined is set again for every piece, so a foreign cycle affects only its own piece.
        Direct.Undefined = InRange(Direct.Cycle, FSchedule.Cycles) ? TUndefined::None
                                                                   : TUndefined::ForeignReference;
        Pieces.push_back({Minute, Direct});
    }
}

bool TResolver::WholeDayDefined(const TCalendarDay &Date) const
{
    const TDayLinks Day = LinksOf(Date, std::nullopt);
    // Short-circuit evaluation means FForeignSwitch is indexed only once the links are defined and
    // DayPlan is in range.
    if (Day.Undefined != TUndefined::None || FForeignSwitch[Day.DayPlan])
        return false;
    const TScheduleDayPlan &Plan = FSchedule.DayPlans[Day.DayPlan];
    const std::vector<int> &Order = FOrder[Day.DayPlan];
    // The hours before the first switch point run what the days before left.
    if (Order.empty() || Plan.Switches[Order.front()].Time.Minutes() > 0)
        return CarryInto(Day, std::nullopt).Defined();
    return true;
}

const TCycleRun &TResolver::RunAt(const TResolution &Resolution) const
{
    static const TCycleRun Nothing;
    // Defined resolutions always have a cycle in range. Undefined ones get one shared empty run.
    return Resolution.Defined() ? FRuns[Resolution.Cycle] : Nothing;
}

void ForEachCalendarDay(const std::function<void(const TCalendarDay &)> &Visit)
{
    // Visits every day of a leap year with every weekday, then the seven 1 March days of a common
    // year, where Leap false changes the walk back to 28 February.
    for (int Day = 0; Day < DaysInPlanYear; ++Day) {
        const TPlanDate Date = TPlanDate::FromDayOfYear(Day);
        for (int WeekDay = 0; WeekDay < DaysInWeek; ++WeekDay)
            Visit({Date.Month(), Date.Day(), WeekDay, true});
    }
    for (int WeekDay = 0; WeekDay < DaysInWeek; ++WeekDay)
        Visit({3, 1, WeekDay, false});
}

bool SameOutcome(const TResolver &A, const TResolution &RA, const TResolver &B,
                 const TResolution &RB)
{
    if (RA.Defined() != RB.Defined())
        return false;
    // Compares runs rather than cycle positions, so two differently named or placed cycles with
    // equal phases and offset count as the same.
    return !RA.Defined() || A.RunAt(RA) == B.RunAt(RB);
}

void CompareDay(const TResolver &A, const TResolver &B, const TCalendarDay &Date,
                std::vector<TDayPiece> &PA, std::vector<TDayPiece> &PB,
                const std::function<bool(int, int, const TResolution &, const TResolution &)> &Visit)
{
    // Outcomes change only where a piece of either side begins, so the spans
    // between those minutes cover every minute of the day.
    A.ResolveWholeDay(Date, PA);
    B.ResolveWholeDay(Date, PB);
    size_t IA = 0, IB = 0;
    // Steps through the union of both sides' start minutes. A side with a piece at the current
    // minute advances past it, and both advance when they share it.
    while (IA < PA.size() || IB < PB.size()) {
        const int MA = IA < PA.size() ? PA[IA].Minute : MinutesPerDay;
        const int MB = IB < PB.size() ? PB[IB].Minute : MinutesPerDay;
        const int Minute = std::min(MA, MB);
        if (MA == Minute)
            ++IA;
        if (MB == Minute)
            ++IB;
        const int NA = IA < PA.size() ? PA[IA].Minute : MinutesPerDay;
        const int NB = IB < PB.size() ? PB[IB].Minute : MinutesPerDay;
        // IA and IB are at least 1 here, because both lists start at minute 0 and the first pass
        // advances both. For A at 0 and 360 and B at 0 and 420, the spans are 0 to 360, 360 to 420
        // and 420 to 1440.
        if (!Visit(Minute, std::min(NA, NB), PA[IA - 1].Resolution, PB[IB - 1].Resolution))
            return;
    }
}

TComparison CompareSchedules(const TResolver &A, const TResolver &B)
{
    TComparison Result;
    std::vector<TDayPiece> PA, PB;
    ForEachCalendarDay([&](const TCalendarDay &Date) {
        // The day walk cannot be stopped, so once a divergence is found every remaining day
        // returns at once.
        if (!Result.Identical)
            return;
        ++Result.Days;
        // The whole day is counted before it is compared, including the day on which the
        // divergence is found.
        Result.Minutes += MinutesPerDay;
        CompareDay(A, B, Date, PA, PB,
                   [&](int Start, int, const TResolution &RA, const TResolution &RB) {
                       if (SameOutcome(A, RA, B, RB))
                           return true;
                       Result.Identical = false;
                       Result.Date = Date;
                       Result.Time = TTimeOfDay::FromMinutes(Start);
                       Result.A = RA;
                       Result.B = RB;
                       return false;
                   });
    });
    return Result;
}
