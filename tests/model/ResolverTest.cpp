/*
 * Checks TResolver, which turns a calendar day and a time of day into the cycle in force. It
 * follows a TSchedule from year entry to week plan to day plan to switch point, and records at
 * each step whether the link was carried over from an earlier entry, weekday or day. A hand-built
 * fixture pins exact chains and carry-overs. Random projects check that whole-day pieces,
 * resolution under a given week plan and WholeDayDefined all agree with resolution minute by
 * minute. TCalendarDay arithmetic, RunOf's phase merging and CompareSchedules are tested here too,
 * since resolution and comparison rest on them.
 */
#include "ModelCheck.h"

#include "RandomProject.h"
#include "model/Resolver.h"

#include <algorithm>
#include <string>

namespace {

// Cycles "Утро" (3), "День" (4), "Ночь" (5).
// Day plans: 0 "Будни" 06:00 Утро, 10:00 День, 22:00 Ночь; 1 "Суббота"
// 08:00 День; 2 "Пустой" without switch points.
// Week plans: 0 Mon Будни, Sat Суббота; 1 only Tue Суббота; 2 Mon Пустой,
// Wed Суббота.
// Year (sorted): 0 10 January W0, 1 1 June W1, 2 1 September W0, 3 1 December W2.
struct ResolverFixture : ::testing::Test {
    TSemaphoreObject Project;
    TSchedule Schedule;

    ResolverFixture()
    {
        // A new project already holds three built-in cycles, so these come after them in the
        // schedule's cycle list.
        TCycle *Morning = Project.NewCycle();
        TCycle *Day = Project.NewCycle();
        TCycle *Night = Project.NewCycle();
        AddPhases(*Morning, {{1, 30}});
        AddPhases(*Day, {{2, 40}});
        AddPhases(*Night, {{3, 20}});
        TDayPlan *Workday = Project.NewDayPlan();
        // Switch points are added out of time order. The expected Switch indices below (0 at
        // 06:00, 2 at 22:00) show the schedule holds them ordered by time.
        Workday->AddItem(Night, At(22, 0));
        Workday->AddItem(Morning, At(6, 0));
        Workday->AddItem(Day, At(10, 0));
        TDayPlan *Saturday = Project.NewDayPlan();
        Saturday->AddItem(Day, At(8, 0));
        TDayPlan *Empty = Project.NewDayPlan();
        TWeekPlan *W0 = Project.NewWeekPlan();
        // Weekday 0 is Monday and 5 is Saturday. An unassigned weekday repeats the nearest earlier
        // assigned one as a carried slot, as the Sunday and Wednesday cases show. W1's Monday has
        // no earlier day and stays undefined.
        W0->SetDay(0, Workday);
        W0->SetDay(5, Saturday);
        TWeekPlan *W1 = Project.NewWeekPlan();
        W1->SetDay(1, Saturday);
        TWeekPlan *W2 = Project.NewWeekPlan();
        W2->SetDay(0, Empty);
        W2->SetDay(2, Saturday);
        // Entries are added out of date order. The YearEntry numbers in the cases are positions
        // after sorting by date, with 0 being 10 January.
        Project.YearPlan()->AddItem(W2, On(1, 12));
        Project.YearPlan()->AddItem(W0, On(10, 1));
        Project.YearPlan()->AddItem(W1, On(1, 6));
        Project.YearPlan()->AddItem(W0, On(1, 9));
        // Tests copy this snapshot and edit the copy directly, moving switch times or lengthening
        // phases, without touching Project.
        Schedule = ScheduleOf(Project);
    }
};

// The arguments run day, month, weekday (0 is Monday), while TCalendarDay takes the month first.
// Leap defaults to true. The weekday is passed as data and is not derived from the day and month.
TCalendarDay Day(int D, int M, int WeekDay, bool Leap = true) { return {M, D, WeekDay, Leap}; }

} // namespace

TEST_F(ResolverFixture, ResolvesTheChainWithItsCarryOvers)
{
    constexpr auto None = TUndefined::None;
    // The expectations cover each field of a TResolution. Cycle is a schedule cycle index, or -1
    // when undefined. YearEntry, SlotDay and Switch are the entry, weekday slot and switch point
    // used, each with a flag for whether it was carried from earlier. DaysBack counts the days
    // stepped back to find the switch, and SwitchDate/SwitchEntry name that day and its year
    // entry.
    struct Case {
        const char *What;
        TCalendarDay Date;
        TTimeOfDay Time;
        int Cycle;
        TUndefined Undefined;
        int YearEntry;
        bool YearCarried;
        int SlotDay;
        bool SlotCarried;
        int Switch;
        bool SwitchCarried;
        int DaysBack;
        TCalendarDay SwitchDate;
        int SwitchEntry;
    };
    // Trace of "before the first year entry": 5 January precedes the 10 January entry, so the year
    // wraps to entry 3 (W2). W2's Monday plan is empty, so the switch comes from 4 January
    // (weekday 6). There Sunday repeats Wednesday's Суббота slot, giving 08:00 and cycle 4. "Two
    // days back" works the same way: two empty days under W2, then Sunday 30 November under entry
    // 2 (W0).
    const Case Cases[] = {
        {"exactly at a switch point", Day(12, 1, 0), At(6, 0),
         3, None, 0, false, 0, false, 0, false, 0, Day(12, 1, 0), 0},
        {"between switch points, slot of Monday", Day(12, 1, 1), At(10, 30),
         4, None, 0, false, 0, true, 1, false, 0, Day(12, 1, 1), 0},
        {"last minute of the day", Day(12, 1, 0), At(23, 59),
         5, None, 0, false, 0, false, 2, false, 0, Day(12, 1, 0), 0},
        {"before the first switch: the evening before", Day(13, 1, 1), At(5, 59),
         5, None, 0, false, 0, true, 2, true, 1, Day(12, 1, 0), 0},
        {"Saturday morning from Friday through Monday's slot", Day(16, 1, 5), At(7, 59),
         5, None, 0, false, 5, false, 2, true, 1, Day(15, 1, 4), 0},
        {"Sunday repeats Saturday", Day(17, 1, 6), At(9, 0),
         4, None, 0, false, 5, true, 0, false, 0, Day(17, 1, 6), 0},
        {"midnight after the weekend", Day(18, 1, 0), At(0, 0),
         4, None, 0, false, 0, false, 0, true, 1, Day(17, 1, 6), 0},
        {"before the first year entry: the year's last", Day(5, 1, 0), At(12, 0),
         4, None, 3, true, 0, false, 0, true, 1, Day(4, 1, 6), 3},
        {"New Year's night from New Year's Eve", Day(1, 1, 3), At(7, 0),
         4, None, 3, true, 2, true, 0, true, 1, Day(31, 12, 2), 3},
        {"across the change of year entry", Day(1, 6, 1), At(7, 0),
         5, None, 1, false, 1, false, 2, true, 1, Day(31, 5, 0), 0},
        {"Wednesday repeats Tuesday", Day(9, 6, 2), At(9, 0),
         4, None, 1, false, 1, true, 0, false, 0, Day(9, 6, 2), 1},
        {"Monday with no assigned day", Day(7, 6, 0), At(12, 0),
         -1, TUndefined::NoEarlierDay, 1, false, 0, false, -1, false, 0, Day(7, 6, 0), 1},
        {"carried from an undefined Monday", Day(8, 6, 1), At(7, 0),
         -1, TUndefined::NoEarlierDay, 1, false, 1, false, -1, true, 1, Day(7, 6, 0), 1},
        {"empty day plans: two days back", Day(2, 12, 1), At(7, 0),
         4, None, 3, false, 0, true, 0, true, 2, Day(30, 11, 6), 2},
    };
    TResolver Resolver(Schedule);
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        const TResolution R = Resolver.Resolve(C.Date, C.Time);
        EXPECT_EQ(R.Undefined, C.Undefined);
        EXPECT_EQ(R.Cycle, C.Cycle);
        EXPECT_EQ(R.Day.Date, C.Date);
        EXPECT_EQ(R.Day.YearEntry, C.YearEntry);
        EXPECT_EQ(R.Day.YearCarried, C.YearCarried);
        EXPECT_EQ(R.Day.SlotDay, C.SlotDay);
        EXPECT_EQ(R.Day.SlotCarried, C.SlotCarried);
        EXPECT_EQ(R.Switch, C.Switch);
        EXPECT_EQ(R.SwitchCarried, C.SwitchCarried);
        EXPECT_EQ(R.DaysBack, C.DaysBack);
        EXPECT_EQ(R.SwitchDay.Date, C.SwitchDate);
        EXPECT_EQ(R.SwitchDay.YearEntry, C.SwitchEntry);
        // RunAt is only checked for defined results; the run it gives must equal the merged run of
        // the resolved cycle.
        if (R.Defined()) {
            EXPECT_EQ(Resolver.RunAt(R), RunOf(Schedule.Cycles[C.Cycle]));
        }
    }
}

TEST_F(ResolverFixture, PiecesOfADayAgreeWithEveryMinute)
{
    TResolver Resolver(Schedule);
    for (TCalendarDay Date : {Day(12, 1, 0), Day(16, 1, 5), Day(8, 6, 1), Day(2, 12, 1),
                              Day(1, 1, 3)}) {
        // ResolveWholeDay splits a day into pieces, each starting at a minute and holding one
        // resolution. The loop walks the pieces alongside all 1440 minutes, so pieces must start
        // at minute 0 and rise.
        const std::vector<TDayPiece> Pieces = Resolver.ResolveWholeDay(Date);
        ASSERT_FALSE(Pieces.empty());
        EXPECT_EQ(Pieces.front().Minute, 0);
        size_t Piece = 0;
        for (int Minute = 0; Minute < 24 * 60; ++Minute) {
            // This moves to the last piece whose start is not after the current minute; equal
            // neighbouring starts are skipped over.
            while (Piece + 1 < Pieces.size() && Pieces[Piece + 1].Minute <= Minute)
                ++Piece;
            const TResolution R = Resolver.Resolve(Date, TTimeOfDay::FromMinutes(Minute));
            const TResolution &P = Pieces[Piece].Resolution;
            ASSERT_EQ(R.Cycle, P.Cycle) << Date.Day << "." << Date.Month << " " << Minute;
            ASSERT_EQ(R.Undefined, P.Undefined);
            ASSERT_EQ(R.Switch, P.Switch);
            ASSERT_EQ(R.SwitchCarried, P.SwitchCarried);
        }
    }
}

TEST(Resolver, NothingIsDefinedWithoutYearEntriesOrSwitchPoints)
{
    TSemaphoreObject Project;
    TSchedule Empty = ScheduleOf(Project);
    TResolver NoYear(Empty);
    // With an empty year plan nothing is resolved, whatever the date.
    EXPECT_EQ(NoYear.Resolve(Day(1, 1, 0), At(12, 0)).Undefined, TUndefined::NoYearEntries);
    EXPECT_FALSE(NoYear.Resolve(Day(1, 1, 0), At(12, 0)).Defined());

    TWeekPlan *Week = Project.NewWeekPlan();
    Week->SetDay(0, Project.NewDayPlan());
    Project.YearPlan()->AddItem(Week, On(1, 3));
    TSchedule NoSwitch = ScheduleOf(Project);
    TResolver Resolver(NoSwitch);
    // Only Monday is assigned, so every weekday repeats Monday's plan without switch points. The
    // result is NoSwitchPoint, reached while carrying from earlier days.
    const TResolution R = Resolver.Resolve(Day(4, 7, 3), At(12, 0));
    EXPECT_EQ(R.Undefined, TUndefined::NoSwitchPoint);
    EXPECT_TRUE(R.SwitchCarried);
}

// 29 February is the day before 1 March only in a leap year: a common year's
// 1 March carries its night from 28 February.
TEST(Resolver, FirstOfMarchCarriesFromTheRightDay)
{
    TSemaphoreObject Project;
    TCycle *Winter = Project.NewCycle();
    TCycle *Spring = Project.NewCycle();
    AddPhases(*Winter, {{1, 10}});
    AddPhases(*Spring, {{2, 10}});
    TDayPlan *WinterDay = Project.NewDayPlan();
    WinterDay->AddItem(Winter, At(6, 0));
    TDayPlan *SpringDay = Project.NewDayPlan();
    SpringDay->AddItem(Spring, At(6, 0));
    TWeekPlan *W1 = Project.NewWeekPlan();
    W1->SetDay(0, WinterDay);
    TWeekPlan *W2 = Project.NewWeekPlan();
    W2->SetDay(0, SpringDay);
    Project.YearPlan()->AddItem(W1, On(1, 1));
    Project.YearPlan()->AddItem(W2, On(29, 2));
    TSchedule Schedule = ScheduleOf(Project);
    TResolver Resolver(Schedule);

    // 05:00 falls before the 06:00 switch, so the cycle comes from the previous day. In a leap
    // year that is 29 February, under the W2 entry, giving Spring (cycle 4). In a common year it
    // is 28 February, still under W1, giving Winter (cycle 3). Every weekday repeats Monday's
    // plan.
    const TResolution Leap = Resolver.Resolve(Day(1, 3, 2, true), At(5, 0));
    EXPECT_EQ(Leap.SwitchDay.Date, Day(29, 2, 1, true));
    EXPECT_EQ(Leap.Cycle, 4);
    const TResolution Common = Resolver.Resolve(Day(1, 3, 2, false), At(5, 0));
    EXPECT_EQ(Common.SwitchDay.Date, Day(28, 2, 1, false));
    EXPECT_EQ(Common.Cycle, 3);
    // On the day itself both years take the 29 February entry.
    EXPECT_EQ(Common.Day.YearEntry, 1);
}

TEST(Resolver, ForeignReferencesAreNotDefined)
{
    TSemaphoreObject Other;
    TSemaphoreObject Project;
    TCycle *Cycle = Project.NewCycle();
    AddPhases(*Cycle, {{1, 10}});
    TDayPlan *Plan = Project.NewDayPlan();
    Plan->AddItem(Cycle, At(6, 0));
    // Other's first cycle and a day plan made by Other are not in Project's lists. ScheduleOf
    // marks such references with ForeignReference.
    Plan->AddItem(Other.GetCycle(0), At(12, 0));
    TWeekPlan *Week = Project.NewWeekPlan();
    Week->SetDay(0, Plan);
    Week->SetDay(3, Other.NewDayPlan());
    Project.YearPlan()->AddItem(Week, On(1, 1));
    TSchedule Schedule = ScheduleOf(Project);
    EXPECT_EQ(Schedule.DayPlans[0].Switches[1].Cycle, ForeignReference);
    EXPECT_EQ(Schedule.WeekPlans[0].Days[3], ForeignReference);
    TResolver Resolver(Schedule);
    // At 07:00 the 06:00 switch to the project's own cycle is in force. The 12:00 foreign switch
    // makes 13:00 undefined, and Thursday (3) uses the foreign day plan outright.
    EXPECT_EQ(Resolver.Resolve(Day(1, 1, 0), At(7, 0)).Cycle, 3);
    EXPECT_EQ(Resolver.Resolve(Day(1, 1, 0), At(13, 0)).Undefined, TUndefined::ForeignReference);
    EXPECT_EQ(Resolver.Resolve(Day(1, 1, 3), At(7, 0)).Undefined, TUndefined::ForeignReference);
}

TEST(CalendarDay, CivilDatesAndTheDayBefore)
{
    struct Case {
        int Year, Month, Day, WeekDay;
        bool Leap;
    };
    const Case Cases[] = {
        {2026, 12, 16, 2, false}, {2000, 1, 1, 5, true}, {2024, 2, 29, 3, true},
        {1970, 1, 1, 3, false},   {1900, 3, 1, 3, false}, {2100, 12, 31, 4, false},
        {1969, 12, 31, 2, false},
    };
    for (const Case &C : Cases) {
        // FromDate sets the weekday (0 is Monday) and the Gregorian leap flag: 2000 is leap, while
        // 1900 and 2100 are not. Impossible dates, including 29 February of a common year, throw
        // EConvertError.
        const TCalendarDay D = TCalendarDay::FromDate(C.Year, C.Month, C.Day);
        EXPECT_EQ(D, (TCalendarDay{C.Month, C.Day, C.WeekDay, C.Leap}))
            << C.Year << "-" << C.Month << "-" << C.Day << " weekday " << D.WeekDay;
    }
    EXPECT_THROW(TCalendarDay::FromDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(TCalendarDay::FromDate(1900, 2, 29), EConvertError);
    EXPECT_THROW(TCalendarDay::FromDate(2024, 4, 31), EConvertError);
    EXPECT_THROW(TCalendarDay::FromDate(2024, 13, 1), EConvertError);

    // Previous wraps the weekday from 0 to 6 and steps across month and year ends. Whether 1 March
    // steps back to 28 or 29 February depends on the leap flag.
    EXPECT_EQ(Day(1, 3, 0, true).Previous(), Day(29, 2, 6, true));
    EXPECT_EQ(Day(1, 3, 0, false).Previous(), Day(28, 2, 6, false));
    EXPECT_EQ(Day(1, 1, 3).Previous(), Day(31, 12, 2));
    EXPECT_EQ(Day(1, 5, 0).Previous(), Day(30, 4, 6));
    EXPECT_EQ(Day(15, 5, 4).Previous(), Day(14, 5, 3));
}

TEST(CycleRun, MergesNeighbouringEqualPhases)
{
    struct Case {
        int Offset;
        std::vector<TSchedulePhase> Phases;
        TCycleRun Run;
    };
    const Case Cases[] = {
        {5, {{1, 10}, {1, 20}, {2, 5}, {1, 7}}, {5, {{1, 30}, {2, 5}, {1, 7}}}},
        {0, {{3, 200}, {3, 100}}, {0, {{3, 300}}}},
        {9, {{1, 5}, {2, 5}, {1, 5}}, {9, {{1, 5}, {2, 5}, {1, 5}}}},
        {40, {}, {0, {}}},
    };
    for (const Case &C : Cases) {
        TScheduleCycle Cycle;
        Cycle.Offset = C.Offset;
        Cycle.Phases = C.Phases;
        // RunOf sums neighbouring phases with the same number into one phase; equal phases that
        // are not neighbours stay separate. In the first case {1,10},{1,20} becomes {1,30}. A
        // cycle without phases gives offset 0 rather than its own offset.
        EXPECT_EQ(RunOf(Cycle), C.Run);
    }
}

TEST_F(ResolverFixture, ComparisonFindsTheFirstDivergentMinute)
{
    TResolver A(Schedule);
    TComparison Same = CompareSchedules(A, A);
    EXPECT_TRUE(Same.Identical);
    // For any schedule compared with itself the walk covers 366*7+7 = 2569 days, that is 3,699,360
    // minutes.
    EXPECT_EQ(Same.Days, 366 * 7 + 7);
    EXPECT_EQ(Same.Minutes, Same.Days * 24 * 60);

    TSchedule Moved = Schedule;
    // Only the first switch of plan 1 moves, so every day that does not use this plan stays the
    // same.
    Moved.DayPlans[1].Switches[0].Time = At(8, 1); // Saturday's 08:00 a minute later
    TResolver B(Moved);
    TComparison Diff = CompareSchedules(A, B);
    ASSERT_FALSE(Diff.Identical);
    // The first day on which Saturday's plan takes over from another cycle: a
    // Saturday 11 January, whose Friday ran the workday plan (on 10 January the
    // Friday before still ran December's plan, which ends in the same cycle).
    EXPECT_EQ(Diff.Date, Day(11, 1, 5));
    EXPECT_EQ(Diff.Time, At(8, 0));
    EXPECT_EQ(Diff.A.Cycle, 4);
    // At 08:00 B's switch has not happened yet, so B still carries the previous day's cycle.
    EXPECT_TRUE(Diff.B.SwitchCarried);

    TSchedule Longer = Schedule;
    Longer.Cycles[4].Phases[0].Duration = 41;
    TResolver C(Longer);
    EXPECT_FALSE(CompareSchedules(A, C).Identical);

    TSchedule Split = Schedule; // same run, written as two phases
    Split.Cycles[4].Phases = {{2, 15}, {2, 25}};
    TResolver D(Split);
    // Comparison goes by merged runs, so {2,15},{2,25} equals the original single phase of 40.
    EXPECT_TRUE(CompareSchedules(A, D).Identical);
}

// A week plan resolved as in force all year, by one resolver of the whole
// schedule, runs exactly as a year plan of that week plan alone would make it
// run: every piece of every weekday, carry-overs from the days before included.
TEST_F(ResolverFixture, WeekPlanInForceAllYearRunsAsAYearPlanOfItAlone)
{
    // For each week plan, the shared resolver is asked with that plan forced. A resolver whose
    // year plan holds just this plan from 1 January is the reference, and every link and every
    // piece must match.
    auto Check = [](const TSchedule &Whole) {
        const TResolver Shared(Whole);
        std::vector<TDayPiece> Got, Expected;
        for (int Week = 0; Week < static_cast<int>(Whole.WeekPlans.size()); ++Week) {
            TSchedule Alone = Whole;
            Alone.Year = {TScheduleEntry{TPlanDate::Encode(1, 1), Week}};
            const TResolver Own(Alone);
            // One full June week covers every weekday. A common-year 1 March and 1 January add
            // carry-overs across a month end and the year start.
            for (TCalendarDay Date : {Day(10, 6, 0), Day(11, 6, 1), Day(12, 6, 2), Day(13, 6, 3),
                                      Day(14, 6, 4), Day(15, 6, 5), Day(16, 6, 6),
                                      Day(1, 3, 2, false), Day(1, 1, 0)}) {
                SCOPED_TRACE(std::to_string(Week) + ": " + std::to_string(Date.Day) + "." +
                             std::to_string(Date.Month));
                const TDayLinks L = Shared.ResolveDay(Date, Week), E = Own.ResolveDay(Date);
                EXPECT_EQ(L.WeekPlan, E.WeekPlan);
                EXPECT_EQ(L.DayPlan, E.DayPlan);
                EXPECT_EQ(L.SlotDay, E.SlotDay);
                EXPECT_EQ(L.SlotCarried, E.SlotCarried);
                EXPECT_EQ(L.Undefined, E.Undefined);
                Shared.ResolveWholeDay(Date, Week, Got);
                Own.ResolveWholeDay(Date, Expected);
                ASSERT_EQ(Got.size(), Expected.size());
                for (size_t K = 0; K < Got.size(); ++K) {
                    const TResolution &G = Got[K].Resolution, &X = Expected[K].Resolution;
                    EXPECT_EQ(Got[K].Minute, Expected[K].Minute);
                    EXPECT_EQ(G.Cycle, X.Cycle);
                    EXPECT_EQ(G.Undefined, X.Undefined);
                    EXPECT_EQ(G.Switch, X.Switch);
                    EXPECT_EQ(G.SwitchCarried, X.SwitchCarried);
                    EXPECT_EQ(G.SwitchDay.DayPlan, X.SwitchDay.DayPlan);
                    EXPECT_EQ(G.SwitchDay.Date, X.SwitchDay.Date);
                }
            }
        }
    };
    Check(Schedule);
    // The fixture is followed by 30 random projects, so plans with foreign or empty days are also
    // covered.
    for (uint64_t Seed = 1; Seed <= 30; ++Seed)
        Check(ScheduleOf(*RandomProjectMaker(Seed).Make()));
}

// Whether a day is defined in every hour, asked without its pieces, says what
// its pieces say: a day plan's foreign cycle counts only where it is in force
// (not behind another switch point of its minute), and the hours before the
// first switch point count as carried from the days before.
TEST_F(ResolverFixture, WholeDayDefinedAgreesWithThePieces)
{
    // Each calendar day's pieces decide whether the day is fully defined, and WholeDayDefined must
    // agree without building them. The count of undefined days is returned so cases can be
    // compared.
    auto Check = [](const TSchedule &Whole, const std::string &What) {
        SCOPED_TRACE(What);
        const TResolver Resolver(Whole);
        std::vector<TDayPiece> Pieces;
        int Undefined = 0;
        ForEachCalendarDay([&](const TCalendarDay &Date) {
            Resolver.ResolveWholeDay(Date, Pieces);
            const bool Expected = std::all_of(Pieces.begin(), Pieces.end(),
                                              [](const TDayPiece &P) {
                                                  return P.Resolution.Defined();
                                              });
            Undefined += !Expected;
            ASSERT_EQ(Resolver.WholeDayDefined(Date), Expected)
                << Date.Day << "." << Date.Month << " weekday " << Date.WeekDay;
        });
        return Undefined;
    };
    // The fixture leaves Sundays after its empty plan and some nights undefined.
    EXPECT_GT(Check(Schedule, "fixture"), 0);

    TSchedule Hidden = Schedule; // a foreign switch point overruled at its minute
    // Both switch points sit at 08:00 and the later one in the list is in force, so the foreign
    // reference here changes no minute.
    Hidden.DayPlans[1].Switches = {{At(8, 0), ForeignReference}, {At(8, 0), 4}};
    TSchedule Shown = Schedule; // the same, in force
    Shown.DayPlans[1].Switches = {{At(8, 0), 4}, {At(8, 0), ForeignReference}};
    TSchedule Midnight = Schedule; // nothing to carry into
    // A 00:00 switch means workdays using this plan never carry from the day before.
    Midnight.DayPlans[0].Switches.push_back({At(0, 0), 3});
    TSchedule NoYear = Schedule;
    NoYear.Year.clear();
    // Putting the foreign switch in force can only add undefined days, so the overruled variant
    // must have fewer.
    EXPECT_LT(Check(Hidden, "overruled"), Check(Shown, "in force"));
    Check(Midnight, "midnight");
    Check(NoYear, "no year entries");
    for (uint64_t Seed = 1; Seed <= 30; ++Seed)
        Check(ScheduleOf(*RandomProjectMaker(Seed).Make()), "seed " + std::to_string(Seed));
}
