/*
 * Compares two resolvers over every day of a plan year and every weekday, once for a leap year and
 * once for a common one. TSweep turns one day's comparison into a list of windows where the
 * outcomes differ, joining adjacent windows with equal sides. It interns each distinct list, so a
 * day stores only an index, with index 0 kept for the empty list. CompareEffect then expands the
 * interned keys into cycle descriptions, and RunsOf condenses the day table into runs of
 * consecutive days sharing a list, merging weekdays whose runs are identical.
 */
#include "model/Effect.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// A window as the sweep finds it: what runs on each side stands as the cycle's
// position, or below zero as why nothing is defined.
struct TWindowKey {
    int Start, End, Before, After;
    // The defaulted comparison orders whole window lists, which std::map needs for its key.
    auto operator<=>(const TWindowKey &) const = default;
};

int KeyOf(const TResolution &R)
{
    // Undefined reasons map to negative keys so they never meet a position: reason 0 gives -1 and
    // reason 1 gives -2; CycleOf reverses this.
    return R.Defined() ? R.Cycle : -1 - static_cast<int>(R.Undefined);
}

TEffectCycle CycleOf(const TResolver &Resolver, int Key)
{
    TEffectCycle Result;
    if (Key < 0) {
        Result.Undefined = static_cast<TUndefined>(-1 - Key);
        return Result;
    }
    // A non-negative key is taken as a position in the resolver's schedule.
    Result.Position = Key;
    Result.Cycle = Resolver.Schedule().Cycles[Key];
    return Result;
}

class TSweep {
public:
    TSweep(const TResolver &A, const TResolver &B) : FA(A), FB(B) {}

    // The index of Date's window list among Sets, adding it when new.
    uint32_t WindowsOf(const TCalendarDay &Date, std::vector<std::vector<TWindowKey>> &Sets)
    {
        FWindows.clear();
        CompareDay(FA, FB, Date, FPA, FPB,
                   [&](int Start, int End, const TResolution &RA, const TResolution &RB) {
                       // Stretches where both sides agree add no window.
                       if (SameOutcome(FA, RA, FB, RB))
                           return true;
                       const int KA = KeyOf(RA), KB = KeyOf(RB);
                       // A window that starts where the last one ended, with the same cycles on
                       // both sides, extends it: [0, 60) and [60, 90) become [0, 90).
                       if (!FWindows.empty() && FWindows.back().End == Start &&
                           FWindows.back().Before == KA && FWindows.back().After == KB)
                           FWindows.back().End = End;
                       else
                           FWindows.push_back({Start, End, KA, KB});
                       return true;
                   });
        // Index 0 stands for "no windows", which relies on Sets starting with an empty list.
        if (FWindows.empty())
            return 0;
        // The map holds each distinct list once, so equal days across the whole year share one
        // entry.
        auto [Where, Added] = FIndex.try_emplace(FWindows, static_cast<uint32_t>(Sets.size()));
        if (Added)
            Sets.push_back(FWindows);
        return Where->second;
    }

private:
    const TResolver &FA, &FB;
    // Kept as members, so each day's sweep reuses the same buffers.
    std::vector<TDayPiece> FPA, FPB;
    std::vector<TWindowKey> FWindows;
    std::map<std::vector<TWindowKey>, uint32_t> FIndex;
};

bool IsLeapDay(int DayOfYear)
{
    // Day index 31 + 28 is the one day a common year lacks; both loops skip it when Leap is false.
    return DayOfYear == 31 + 28;
}

// Maximal runs of days, per weekday, over which Shown holds and the window list
// stays the same; runs of equal days and lists on several weekdays become one.
template <class TShown>
std::vector<TEffectRun> RunsOf(const std::vector<uint32_t> &Days, bool Leap, TShown Shown,
                               const std::vector<std::vector<TEffectWindow>> &Sets)
{
    // (first day, last day, list) -> weekdays
    std::map<std::tuple<int, int, uint32_t>, TWeekDays> Found;
    for (int WeekDay = 0; WeekDay < DaysInWeek; ++WeekDay) {
        int First = -1, Last = -1;
        uint32_t Set = 0;
        auto Close = [&] {
            if (First >= 0)
                Found[{First, Last, Set}] |= static_cast<TWeekDays>(1u << WeekDay);
            First = -1;
        };
        for (int Day = 0; Day < DaysInPlanYear; ++Day) {
            // Skipping without Close lets a common-year run continue across the missing day.
            if (!Leap && IsLeapDay(Day))
                continue;
            const size_t Index = static_cast<size_t>(Day) * DaysInWeek + WeekDay;
            if (!Shown(Index)) {
                Close();
                continue;
            }
            // A change of window list ends the run, and the same day starts the next one.
            if (First >= 0 && Days[Index] != Set)
                Close();
            if (First < 0) {
                First = Day;
                Set = Days[Index];
            }
            Last = Day;
        }
        Close();
    }
    std::vector<TEffectRun> Runs;
    for (const auto &[Key, WeekDays] : Found) {
        const auto &[First, Last, Set] = Key;
        Runs.push_back({TPlanDate::FromDayOfYear(First), TPlanDate::FromDayOfYear(Last), WeekDays,
                        Sets[Set]});
    }
    // The map orders by first and last day; readers want the first weekday next.
    std::stable_sort(Runs.begin(), Runs.end(), [](const TEffectRun &A, const TEffectRun &B) {
        const int DA = A.First.DayOfYear(), DB = B.First.DayOfYear();
        if (DA != DB)
            return DA < DB;
        // Ties on the first day go to the run whose lowest weekday bit is lower; x & -x isolates
        // that bit.
        return (A.WeekDays & -A.WeekDays) < (B.WeekDays & -B.WeekDays);
    });
    return Runs;
}

} // namespace

int TEffectCycle::Length() const
{
    int Length = 0;
    for (const TSchedulePhase &Phase : Cycle.Phases)
        Length += Phase.Duration;
    return Length;
}

bool TEffectCycle::operator==(const TEffectCycle &Other) const
{
    // Equality looks only at the reason and the position in the schedule, not at the cycle's
    // phases.
    return Undefined == Other.Undefined && Position == Other.Position;
}

const std::vector<TEffectWindow> &TEffect::WindowsOn(const TCalendarDay &Day) const
{
    // An effect never worked out (no comparison yet) changes nothing on any day.
    static const std::vector<TEffectWindow> None;
    const std::vector<uint32_t> &Days = Day.Leap ? FLeapDays : FCommonDays;
    const size_t Index = static_cast<size_t>(Day.DayOfYear()) * DaysInWeek + Day.WeekDay;
    // A table never filled is empty, so every index is past its end and the empty list comes back.
    return Index < Days.size() ? FWindowSets[Days[Index]] : None;
}

TEffect CompareEffect(const TResolver &A, const TResolver &B)
{
    TEffect Result;
    TSweep Sweep(A, B);
    // Keys starts with one empty list so that index 0 means "no difference"; the single sweep
    // shares indices between the leap and common passes.
    std::vector<std::vector<TWindowKey>> Keys(1);
    for (bool Leap : {true, false}) {
        std::vector<uint32_t> &Days = Leap ? Result.FLeapDays : Result.FCommonDays;
        // Filling with 0 leaves the skipped day of a common year as "no difference".
        Days.assign(static_cast<size_t>(DaysInPlanYear) * DaysInWeek, 0);
        for (int Day = 0; Day < DaysInPlanYear; ++Day) {
            if (!Leap && IsLeapDay(Day))
                continue;
            const TPlanDate Date = TPlanDate::FromDayOfYear(Day);
            for (int WeekDay = 0; WeekDay < DaysInWeek; ++WeekDay)
                Days[static_cast<size_t>(Day) * DaysInWeek + WeekDay] =
                    Sweep.WindowsOf({Date.Month(), Date.Day(), WeekDay, Leap}, Keys);
        }
    }
    // FWindowSets is built in the order of Keys, so the stored day indices point at the same
    // lists.
    for (const std::vector<TWindowKey> &Set : Keys) {
        std::vector<TEffectWindow> &Windows = Result.FWindowSets.emplace_back();
        for (const TWindowKey &Key : Set)
            Windows.push_back({Key.Start, Key.End, CycleOf(A, Key.Before), CycleOf(B, Key.After)});
    }
    const std::vector<uint32_t> &Leap = Result.FLeapDays, &Common = Result.FCommonDays;
    Result.FRuns = RunsOf(Leap, true, [&](size_t I) { return Leap[I] != 0; }, Result.FWindowSets);
    // Common-year runs cover only days whose list differs from the leap year's, including a day
    // that loses every window, whose run then carries an empty list.
    Result.FCommonRuns = RunsOf(
        Common, false, [&](size_t I) { return Common[I] != Leap[I]; }, Result.FWindowSets);
    return Result;
}

std::vector<std::vector<size_t>> RunsByWindows(const std::vector<TEffectRun> &Runs)
{
    std::vector<std::vector<size_t>> Groups;
    for (size_t I = 0; I < Runs.size(); ++I) {
        // Runs are grouped by equal window lists, in order of first appearance; each run is
        // compared with the first run of every group found so far.
        auto Same = std::find_if(Groups.begin(), Groups.end(), [&](const auto &Group) {
            return Runs[Group.front()].Windows == Runs[I].Windows;
        });
        if (Same == Groups.end())
            Groups.push_back({I});
        else
            Same->push_back(I);
    }
    return Groups;
}
