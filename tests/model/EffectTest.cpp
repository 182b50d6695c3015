#include "ComparisonFixture.h"

#include "model/Effect.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

using TEdit = std::function<void(TSemaphoreObject &)>;

std::string DateOf(TPlanDate Date)
{
    char Text[8];
    std::snprintf(Text, sizeof Text, "%02d.%02d", Date.Day(), Date.Month());
    return Text;
}

std::string CycleOf(const TEffectCycle &Cycle)
{
    return Cycle.Defined() ? std::to_string(Cycle.Position) : "-";
}

// "01.06-31.08 56: 06:30-08:00 3>5, 08:00-10:00 3>4" per run: dates, weekdays
// (0 Monday), then each window with the cycle positions before and after ("-"
// where nothing is defined); the common year's own runs follow, marked.
std::string Describe(const TEffect &Effect)
{
    std::string Text;
    auto Runs = [&](const std::vector<TEffectRun> &List, const char *Mark) {
        for (const TEffectRun &Run : List) {
            Text += Mark + DateOf(Run.First) + "-" + DateOf(Run.Last) + " ";
            for (int Day = 0; Day < DaysInWeek; ++Day)
                if (Run.WeekDays & (1u << Day))
                    Text += std::to_string(Day);
            Text += ":";
            for (const TEffectWindow &W : Run.Windows)
                Text += std::string(&W == &Run.Windows.front() ? " " : ", ") +
                        TTimeOfDay::FromMinutes(W.Start).ToString() + "-" +
                        (W.End == MinutesPerDay ? std::string("24:00")
                                                : TTimeOfDay::FromMinutes(W.End).ToString()) +
                        " " + CycleOf(W.Before) + ">" + CycleOf(W.After);
            Text += "\n";
        }
    };
    Runs(Effect.Runs(), "");
    Runs(Effect.CommonRuns(), "обычный ");
    return Text;
}

TEffect EffectOf(const TEdit &EditA, const TEdit &EditB)
{
    auto A = ComparedProgramme(), B = ComparedProgramme();
    EditA(*A);
    EditB(*B);
    const TSchedule SA = ScheduleOf(*A), SB = ScheduleOf(*B);
    return CompareEffect(TResolver(SA), TResolver(SB));
}

void Nothing(TSemaphoreObject &) {}

} // namespace

TEST(Effect, RunsOfDaysWithTheWindowsThatChange)
{
    struct Case {
        const char *What;
        TEdit Edit;
        std::string Runs;
    };
    // Будни runs on Mon, Wed-Fri all year, on Tue outside the summer and on
    // Sat, Sun in it.
    const std::string WorkdayRuns = "01.01-31.12 0234: W\n"
                                    "01.01-31.05 1: W\n"
                                    "01.06-31.08 56: W\n"
                                    "01.09-31.12 1: W\n";
    auto OnWorkdays = [&](const std::string &Window) {
        std::string Text = WorkdayRuns;
        for (size_t At; (At = Text.find(" W\n")) != std::string::npos;)
            Text.replace(At, 3, " " + Window + "\n");
        return Text;
    };
    const Case Cases[] = {
        {"a switch point moved: one window where its day plan runs",
         [](TSemaphoreObject &P) { P.GetDayPlan(0)->GetItem(0)->SetTime(At(6, 45)); },
         OnWorkdays("06:30-06:45 3>5")},
        {"a duration changed: every window where the cycle runs",
         [](TSemaphoreObject &P) { P.GetCycle(3)->GetPhase(1)->SetDuration(40); },
         OnWorkdays("06:30-10:00 3>3")},
        {"a week day re-pointed: that day and the day carrying it",
         [](TSemaphoreObject &P) { P.GetWeekPlan(0)->SetDay(3, P.GetDayPlan(1)); },
         "01.01-31.05 34: 06:30-08:00 3>5, 08:00-10:00 3>4, 22:00-23:00 5>4\n"
         "01.09-31.12 34: 06:30-08:00 3>5, 08:00-10:00 3>4, 22:00-23:00 5>4\n"},
        {"a year entry moved: the days between",
         [](TSemaphoreObject &P) { P.YearPlan()->GetItem(1)->SetDate(On(15, 6)); },
         "01.06-14.06 1: 06:30-08:00 5>3, 08:00-10:00 4>3, 22:00-23:00 4>5\n"
         "01.06-14.06 56: 06:30-08:00 3>5, 08:00-10:00 3>4, 22:00-23:00 5>4\n"},
        {"a day left without a plan: undefined, also where it carries into the next",
         [](TSemaphoreObject &P) { P.GetWeekPlan(1)->SetDay(0, nullptr); },
         "01.06-31.08 0: 00:00-06:30 5>-, 06:30-10:00 3>-, 10:00-22:00 4>-, 22:00-24:00 5>-\n"
         "02.06-31.08 1: 00:00-08:00 5>-\n"
         "01.09-01.09 1: 00:00-06:30 5>-\n"},
        {"a renamed cycle", [](TSemaphoreObject &P) { P.GetCycle(4)->SetName("Полдень"); }, ""},
        {"a switch point on a copy of its cycle: the same phases, offset and duration",
         [](TSemaphoreObject &P) {
             TCycle *Copy = P.NewCycle();
             Copy->Assign(*P.GetCycle(4));
             P.GetDayPlan(0)->GetItem(1)->SetCycle(Copy);
         },
         ""},
        {"a phase split in two of its number: the controller runs the same",
         [](TSemaphoreObject &P) {
             TCycle *Morning = P.GetCycle(3);
             Morning->GetPhase(0)->SetDuration(20);
             Morning->InsertPhase(0, 1)->SetDuration(10);
         },
         ""},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        const TEffect Effect = EffectOf(Nothing, C.Edit);
        EXPECT_EQ(Describe(Effect), C.Runs);
        EXPECT_EQ(Effect.Empty(), C.Runs.empty());
    }
}

// 1 March follows 29 February in a leap year and 28 February in a common one: an
// entry moved from the one to the other changes the night into 1 March only in a
// common year.
TEST(Effect, TheCommonYearHasItsOwnRunsWhereItDiffers)
{
    // «Весна»: every day 08:00 День, so its nights carry День into the next day.
    auto Spring = [](TSemaphoreObject &P, TPlanDate From) {
        TDayPlan *Day = P.NewDayPlan();
        Day->AddItem(P.GetCycle(4), At(8, 0));
        TWeekPlan *Week = P.NewWeekPlan();
        Week->SetDay(0, Day);
        P.YearPlan()->AddItem(Week, From);
    };
    const TEffect Effect = EffectOf([&](TSemaphoreObject &P) { Spring(P, On(29, 2)); },
                                    [&](TSemaphoreObject &P) { Spring(P, On(28, 2)); });
    EXPECT_EQ(Describe(Effect), "28.02-28.02 01234: 06:30-08:00 3>5, 08:00-10:00 3>4, "
                                "22:00-24:00 5>4\n"
                                "28.02-28.02 56: 23:00-24:00 5>4\n"
                                "29.02-29.02 0123456: 00:00-08:00 5>4\n"
                                "обычный 01.03-01.03 0123456: 00:00-08:00 5>4\n");
    EXPECT_TRUE(Effect.WindowsOn({3, 1, 2, false}).size() == 1);
    EXPECT_TRUE(Effect.WindowsOn({3, 1, 2, true}).empty());
}

TEST(Effect, TheCalendarAsksDayByDay)
{
    const TEffect Effect =
        EffectOf(Nothing, [](TSemaphoreObject &P) { P.GetCycle(3)->GetPhase(1)->SetDuration(40); });
    struct Case {
        TCalendarDay Day;
        bool Differs;
    };
    const Case Cases[] = {
        {TCalendarDay::FromDate(2026, 3, 3), true},   // Tuesday outside the summer
        {TCalendarDay::FromDate(2026, 6, 2), false},  // Tuesday in it
        {TCalendarDay::FromDate(2026, 6, 6), true},   // Saturday in it
        {TCalendarDay::FromDate(2026, 12, 19), false}, // Saturday outside it
        {TCalendarDay::FromDate(2028, 2, 29), true},  // a leap day on a Tuesday
        {{2, 29, 1, false}, false},                   // no such day in a common year
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(std::to_string(C.Day.Day) + "." + std::to_string(C.Day.Month));
        const std::vector<TEffectWindow> &Windows = Effect.WindowsOn(C.Day);
        ASSERT_EQ(Windows.size(), C.Differs ? 1u : 0u);
        if (!C.Differs)
            continue;
        EXPECT_EQ(Windows[0].Start, 6 * 60 + 30);
        EXPECT_EQ(Windows[0].End, 10 * 60);
        EXPECT_EQ(Windows[0].Before.Cycle.Name, "Утро");
        EXPECT_EQ(Windows[0].Before.Length(), 65);
        EXPECT_EQ(Windows[0].After.Length(), 70);
    }
    // An effect not worked out yet (a comparison still to come) changes nothing.
    const TEffect NotCompared;
    EXPECT_TRUE(NotCompared.Empty());
    for (const Case &C : Cases)
        EXPECT_TRUE(NotCompared.WindowsOn(C.Day).empty());
}

// Runs sharing their windows are shown once: the four runs of a changed cycle
// make one group, a second change on other days another.
TEST(Effect, RunsGroupByTheirWindows)
{
    const TEffect Effect = EffectOf(Nothing, [](TSemaphoreObject &P) {
        P.GetCycle(3)->GetPhase(1)->SetDuration(40);
        P.YearPlan()->GetItem(1)->SetDate(On(15, 6));
    });
    const auto Groups = RunsByWindows(Effect.Runs());
    std::string Text;
    for (const auto &Group : Groups) {
        for (size_t Run : Group)
            Text += DateOf(Effect.Runs()[Run].First) + " ";
        Text += "| ";
    }
    EXPECT_EQ(Text, "01.01 01.01 15.06 01.09 | 01.06 | 01.06 | ");
}
