// The one-line chain of the what-runs bar and where a cycle stands.
#include "model/ChainText.h"
#include "model/SemObjs.h"

#include <gtest/gtest.h>

namespace {

TTimeOfDay At(int Hour, int Minute) { return TTimeOfDay::Encode(Hour, Minute); }

// «Утро» (offset 5; Ф1 30 s, Ф2 20 s) from 06:30 in «Будни», which «Обычная»
// runs on Mondays only; «Обычная» from 9 January.
std::unique_ptr<TSemaphoreObject> Usual()
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Morning = P->NewCycle();
    Morning->SetName("Утро");
    Morning->SetOffset(5);
    Morning->AddPhase(1)->SetDuration(30);
    Morning->AddPhase(2)->SetDuration(20);
    TDayPlan *Workday = P->NewDayPlan();
    Workday->SetName("Будни");
    Workday->AddItem(Morning, At(6, 30));
    Workday->AddItem(P->GetCycle(1), At(23, 0));
    TWeekPlan *Week = P->NewWeekPlan();
    Week->SetName("Обычная");
    Week->SetDay(0, Workday);
    P->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 9));
    return P;
}

} // namespace

TEST(CyclePoint, PhaseAndSecondFollowTheOffset)
{
    TScheduleCycle Cycle;
    Cycle.Offset = 5;
    Cycle.Phases = {{1, 30}, {2, 20}};
    struct Case {
        long long Elapsed;
        int Phase, Second;
    };
    const Case Cases[] = {
        {0, 1, 0},      // before the offset: the cycle's last phase still runs
        {4, 1, 4},      {5, 0, 5},  {34, 0, 34}, {35, 1, 35}, {49, 1, 49},
        {50, 1, 0},     // the second round
        {905, 0, 5},    {86400, 1, 0},
    };
    for (const Case &C : Cases) {
        const TCyclePoint Point = CyclePointAt(Cycle, C.Elapsed);
        EXPECT_EQ(Point.Phase, C.Phase) << C.Elapsed;
        EXPECT_EQ(Point.Second, C.Second) << C.Elapsed;
    }
    EXPECT_EQ(CyclePointAt(TScheduleCycle{}, 10).Phase, -1);
}

TEST(ChainLine, NamesEveryLinkAndWhatWasCarried)
{
    const auto P = Usual();
    const TSchedule S = ScheduleOf(*P);
    const TResolver Resolver(S);
    struct Case {
        int Year, Month, Day, Hour, Minute;
        const char *Line;
    };
    const Case Cases[] = {
        {2026, 3, 2, 6, 45,
         "Пн 02.03.2026 06:45 → запись 09 января → «Обычная» → Пн: «Будни» → 06:30 «Утро», "
         "фаза Ф2, 0 с от начала цикла"},
        // Tuesday's slot is empty: Monday's day plan, and before 06:30 Monday's
        // last switch point, a built-in cycle without phases to tell.
        {2026, 3, 3, 6, 0,
         "Вт 03.03.2026 06:00 → запись 09 января → «Обычная» → Пн: «Будни» (перенесено) → "
         "23:00 (перенесено с 02 марта, «Будни») «ЖМ»"},
        {2026, 3, 3, 6, 31,
         "Вт 03.03.2026 06:31 → запись 09 января → «Обычная» → Пн: «Будни» (перенесено) → "
         "06:30 «Утро», фаза Ф1, 10 с от начала цикла"},
        // Before 9 January the entry of the year before holds; Sunday looks
        // back to Monday of the same week only.
        {2028, 1, 3, 12, 0,
         "Пн 03.01.2028 12:00 → запись 09 января (перенесено с прошлого года) → «Обычная» → "
         "Пн: «Будни» → 06:30 «Утро», фаза Ф2, 0 с от начала цикла"},
        // Monday 06:00 carries Sunday, which carries Monday: still defined.
        {2026, 3, 9, 6, 0,
         "Пн 09.03.2026 06:00 → запись 09 января → «Обычная» → Пн: «Будни» → "
         "23:00 (перенесено с 08 марта, «Будни») «ЖМ»"},
    };
    for (const Case &C : Cases) {
        const TCalendarDay Day = TCalendarDay::FromDate(C.Year, C.Month, C.Day);
        const TTimeOfDay Time = At(C.Hour, C.Minute);
        const auto Links = ChainLinks(Resolver, C.Year, Day, Time, Resolver.Resolve(Day, Time));
        EXPECT_EQ(ChainLine(Links), C.Line);
    }
}

TEST(ChainLine, LinksNameTheirRowsAndStopWhereNothingIsDefined)
{
    auto P = Usual();
    P->GetWeekPlan(0)->SetDay(0, nullptr);
    P->GetWeekPlan(0)->SetDay(2, P->GetDayPlan(0));
    const TSchedule S = ScheduleOf(*P);
    const TResolver Resolver(S);
    // Tuesday: neither it nor Monday is assigned.
    TCalendarDay Day = TCalendarDay::FromDate(2026, 3, 3);
    auto Links = ChainLinks(Resolver, 2026, Day, At(12, 0), Resolver.Resolve(Day, At(12, 0)));
    ASSERT_EQ(Links.size(), 4u);
    EXPECT_EQ(Links[1].Kind, TChainKind::YearEntry);
    EXPECT_EQ(Links[1].Index, 0);
    EXPECT_EQ(Links[2].Kind, TChainKind::WeekPlan);
    EXPECT_EQ(Links[3].Kind, TChainKind::Undefined);
    EXPECT_NE(Links[3].Text.find("не определено: в недельном плане «Обычная» не назначен"),
              std::string::npos)
        << Links[3].Text;

    // Wednesday afternoon: every link, with its row.
    Day = TCalendarDay::FromDate(2026, 3, 4);
    Links = ChainLinks(Resolver, 2026, Day, At(7, 0), Resolver.Resolve(Day, At(7, 0)));
    ASSERT_EQ(Links.size(), 7u);
    const std::pair<TChainKind, std::pair<int, int>> Expected[] = {
        {TChainKind::Moment, {-1, -1}},      {TChainKind::YearEntry, {-1, 0}},
        {TChainKind::WeekPlan, {-1, 0}},     {TChainKind::WeekDay, {0, 2}},
        {TChainKind::SwitchPoint, {0, 0}},   {TChainKind::Cycle, {-1, 3}},
        {TChainKind::Phase, {3, 1}},
    };
    for (size_t K = 0; K < Links.size(); ++K) {
        EXPECT_EQ(Links[K].Kind, Expected[K].first) << K;
        EXPECT_EQ(Links[K].Owner, Expected[K].second.first) << K;
        EXPECT_EQ(Links[K].Index, Expected[K].second.second) << K;
        EXPECT_FALSE(Links[K].Carried) << K;
    }

    const TSemaphoreObject Empty;
    const TSchedule None = ScheduleOf(Empty);
    const TResolver Nothing(None);
    Links = ChainLinks(Nothing, 2026, Day, At(7, 0), Nothing.Resolve(Day, At(7, 0)));
    EXPECT_EQ(ChainLine(Links),
              "Ср 04.03.2026 07:00 → не определено: в годовом плане нет ни одной записи");
}
