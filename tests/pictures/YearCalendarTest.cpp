// The year calendar's days (weekdays of the year asked for, 29 February, the
// week plan in force, entry marks) and its layout; the week grid's days.
#include "model/Resolver.h"
#include "model/SemObjs.h"
#include "pictures/ResolvedDay.h"
#include "pictures/YearCalendar.h"
#include "translations/QtLanguage.h"

#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TTimeOfDay At(int Hour, int Minute) { return TTimeOfDay::Encode(Hour, Minute); }

// Week plans «Обычная» (Monday «Будни»: 06:30 «Утро», 22:00 ЖМ; Saturday
// «Выходной»: 09:00 «День») and «Лето» (Monday «Выходной»); year: 9 January
// «Обычная», 29 February «Лето», 1 September «Обычная».
struct TCalendarProject {
    TSemaphoreObject P;
    TCalendarProject()
    {
        TCycle *Morning = P.NewCycle(), *Day = P.NewCycle();
        Morning->SetName("Утро");
        Morning->AddPhase(1)->SetDuration(30);
        Day->SetName("День");
        Day->AddPhase(2)->SetDuration(40);
        TDayPlan *Workday = P.NewDayPlan(), *Rest = P.NewDayPlan();
        Workday->SetName("Будни");
        Workday->AddItem(Morning, At(6, 30));
        Workday->AddItem(P.GetCycle(1), At(22, 0));
        Rest->SetName("Выходной");
        Rest->AddItem(Day, At(9, 0));
        TWeekPlan *Usual = P.NewWeekPlan(), *Summer = P.NewWeekPlan();
        Usual->SetName("Обычная");
        Usual->SetDay(0, Workday);
        Usual->SetDay(5, Rest);
        Summer->SetName("Лето");
        Summer->SetDay(0, Rest);
        P.YearPlan()->AddItem(Usual, TPlanDate::Encode(1, 9));
        P.YearPlan()->AddItem(Summer, TPlanDate::Encode(2, 29));
        P.YearPlan()->AddItem(Usual, TPlanDate::Encode(9, 1));
    }
};

const TCalendarCell &CellOf(const TYearCalendar &Calendar, int Month, int Day)
{
    return Calendar.Days[static_cast<size_t>(QDate(Calendar.Year, Month, Day).dayOfYear() - 1)];
}

} // namespace

TEST(YearCalendar, WeekdaysAndWeeksAreThoseOfTheYearAsked)
{
    const TSemaphoreObject Empty;
    const TSchedule S = ScheduleOf(Empty);
    const TResolver R(S);
    struct Case {
        int Year, Month, Day;
        int Column, Row; // Monday 0; the week row of its month block
    };
    const Case Cases[] = {
        {2026, 1, 1, 3, 0},  {2026, 3, 1, 6, 0},  {2026, 3, 2, 0, 1},  {2026, 3, 3, 1, 1},
        {2026, 8, 31, 0, 5}, // a month over six rows
        {2028, 2, 29, 1, 4}, {2028, 3, 1, 2, 0},  {2027, 2, 28, 6, 3}, {2000, 2, 29, 1, 4},
        {2100, 3, 1, 0, 0},  {2026, 12, 31, 3, 4},
    };
    for (const Case &C : Cases) {
        const TYearCalendar Calendar = TYearCalendarMaker::Of(R, C.Year);
        const TCalendarCell &Cell = CellOf(Calendar, C.Month, C.Day);
        EXPECT_EQ(Cell.Date, QDate(C.Year, C.Month, C.Day));
        EXPECT_EQ(Cell.Column, C.Column) << C.Year << "-" << C.Month << "-" << C.Day;
        EXPECT_EQ(Cell.Row, C.Row) << C.Year << "-" << C.Month << "-" << C.Day;
    }
    // 29 February only where the year has it; 2100 is a common year.
    for (const auto &[Year, Days] : {std::pair{2028, 366}, {2026, 365}, {2000, 366}, {2100, 365}}) {
        const TYearCalendar Calendar = TYearCalendarMaker::Of(R, Year);
        EXPECT_EQ(static_cast<int>(Calendar.Days.size()), Days) << Year;
        EXPECT_EQ(Calendar.Leap, Days == 366) << Year;
        EXPECT_EQ(Calendar.Days[59].Date, Days == 366 ? QDate(Year, 2, 29) : QDate(Year, 3, 1));
    }
}

TEST(YearCalendar, DaysTakeTheWeekPlanInForceAndMarkEntryStarts)
{
    const TCalendarProject C;
    const TSchedule S = ScheduleOf(C.P);
    const TResolver R(S);
    struct Case {
        int Year, Month, Day;
        int WeekPlan, Entry;
        bool Carried;
    };
    const Case Cases[] = {
        // Before 9 January the year's last entry holds, from the year before.
        {2026, 1, 1, 0, -1, true},   {2026, 1, 8, 0, -1, true},  {2026, 1, 9, 0, 0, false},
        {2026, 2, 28, 0, -1, false},
        // A common year has no 29 February: its entry starts with 1 March.
        {2026, 3, 1, 1, 1, false},   {2028, 2, 29, 1, 1, false}, {2028, 3, 1, 1, -1, false},
        {2028, 2, 28, 0, -1, false}, {2026, 8, 31, 1, -1, false}, {2026, 9, 1, 0, 2, false},
    };
    for (const Case &K : Cases) {
        const TYearCalendar Calendar = TYearCalendarMaker::Of(R, K.Year);
        const TCalendarCell &Cell = CellOf(Calendar, K.Month, K.Day);
        SCOPED_TRACE(Cell.Date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Cell.WeekPlan, K.WeekPlan);
        EXPECT_EQ(Cell.Entry, K.Entry);
        EXPECT_EQ(Cell.Carried, K.Carried);
    }
    EXPECT_TRUE(TYearCalendarMaker::CommonYearNote(R, 2028).isEmpty());
    const QString Note = TYearCalendarMaker::CommonYearNote(R, 2026);
    EXPECT_TRUE(Note.contains(QStringLiteral("29 февраля нет"))) << Note.toStdString();
    EXPECT_TRUE(Note.contains(QStringLiteral("действует в этом году с 1 марта")))
        << Note.toStdString();

    const TSemaphoreObject Empty;
    const TSchedule None = ScheduleOf(Empty);
    const TResolver Nothing(None);
    const TYearCalendar Calendar = TYearCalendarMaker::Of(Nothing, 2026);
    const TCalendarCell &Cell = CellOf(Calendar, 5, 5);
    EXPECT_EQ(Cell.WeekPlan, -1);
    EXPECT_EQ(Cell.Entry, -1);
}

// In a common year the note says of the 29 February entry what the calendar's
// 1 March shows: it starts then, unless an entry of 1 March wins over it.
TEST(YearCalendar, CommonYearNoteSaysWhatTheCalendarShows)
{
    struct Case {
        const char *Name;
        bool MarchEntry;
        bool Holds;
    };
    const Case Cases[] = {{"29 February alone", false, true},
                          {"29 February and 1 March", true, false}};
    for (const Case &K : Cases) {
        SCOPED_TRACE(K.Name);
        TCalendarProject C;
        if (K.MarchEntry)
            C.P.YearPlan()->AddItem(C.P.GetWeekPlan(0), TPlanDate::Encode(3, 1));
        const TSchedule S = ScheduleOf(C.P);
        const TResolver R(S);
        constexpr int LeapDay = 1; // after 9 January; its week plan «Лето» is 1
        const TYearCalendar Calendar = TYearCalendarMaker::Of(R, 2026);
        const TCalendarCell &March = CellOf(Calendar, 3, 1);
        EXPECT_EQ(March.WeekPlan == 1, K.Holds);
        EXPECT_EQ(March.Entry == LeapDay, K.Holds);
        const QString Note = TYearCalendarMaker::CommonYearNote(R, 2026);
        EXPECT_EQ(Note.contains(QStringLiteral("от 29 февраля действует в этом году с 1 марта")),
                  K.Holds)
            << Note.toStdString();
        EXPECT_EQ(Note.contains(QStringLiteral("от 29 февраля в этом году не действует")),
                  !K.Holds)
            << Note.toStdString();
    }
}

// A day is undefined where at any moment the programme gives nothing to run:
// no week plan, no day plan in the week up to that day, or nothing carried
// into the hours before the day's first switch point. The legend lists the
// plans the year shows in the order of the list, then the undefined days.
TEST(YearCalendar, UndefinedDaysAndTheLegend)
{
    TSemaphoreObject P;
    TCycle *Morning = P.NewCycle();
    Morning->AddPhase(1)->SetDuration(30);
    TDayPlan *Workday = P.NewDayPlan();
    Workday->AddItem(Morning, At(6, 30));
    TWeekPlan *Usual = P.NewWeekPlan(), *Unused = P.NewWeekPlan(), *Wednesday = P.NewWeekPlan();
    Usual->SetDay(0, Workday);
    Unused->SetDay(0, Workday);
    Wednesday->SetDay(2, Workday);
    // 2026: 1 January is a Thursday, 1 June a Monday.
    P.YearPlan()->AddItem(Usual, TPlanDate::Encode(1, 1));
    P.YearPlan()->AddItem(Wednesday, TPlanDate::Encode(6, 1));
    const TSchedule S = ScheduleOf(P);
    const TResolver R(S);
    const TYearCalendar Calendar = TYearCalendarMaker::Of(R, 2026);
    struct Case {
        int Month, Day;
        bool Undefined;
    };
    const Case Cases[] = {
        {1, 1, false}, {5, 31, false},
        // From 1 June no slot up to Tuesday; Wednesday's early hours carry from Tuesday.
        {6, 1, true}, {6, 2, true}, {6, 3, true},
        // Thursday to Sunday run Wednesday's plan; Thursday's early hours carry it.
        {6, 4, false}, {6, 7, false}, {6, 8, true}, {12, 31, false},
    };
    for (const Case &K : Cases) {
        const TCalendarCell &Cell = CellOf(Calendar, K.Month, K.Day);
        SCOPED_TRACE(Cell.Date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Cell.Undefined, K.Undefined);
        EXPECT_GE(Cell.WeekPlan, 0);
    }
    EXPECT_EQ(LegendPlans(Calendar), (std::vector<int>{0, 2, -1}));

    const TCalendarProject Defined;
    const TSchedule DS = ScheduleOf(Defined.P);
    const TResolver DR(DS);
    const TYearCalendar Whole = TYearCalendarMaker::Of(DR, 2026);
    EXPECT_TRUE(std::none_of(Whole.Days.begin(), Whole.Days.end(),
                             [](const TCalendarCell &Cell) { return Cell.Undefined; }));
    EXPECT_EQ(LegendPlans(Whole), (std::vector<int>{0, 1}));

    const TSemaphoreObject Nothing;
    const TSchedule NS = ScheduleOf(Nothing);
    const TResolver NR(NS);
    const TYearCalendar None = TYearCalendarMaker::Of(NR, 2026);
    EXPECT_TRUE(CellOf(None, 5, 5).Undefined);
    EXPECT_EQ(LegendPlans(None), (std::vector<int>{-1}));
}

TEST(YearCalendar, EveryDayIsFoundWhereItIsDrawn)
{
    const TSemaphoreObject Empty;
    const TSchedule S = ScheduleOf(Empty);
    const TResolver R(S);
    const TYearCalendar Calendar = TYearCalendarMaker::Of(R, 2028);
    const QFont Font;
    for (const QRectF Area : {QRectF(5, 5, 560, 440), QRectF(0, 0, 1500, 500),
                              QRectF(0, 0, 300, 900)}) {
        const TCalendarLayout Layout(Area, Font);
        EXPECT_LE(Layout.Height(), Area.height() + 0.01) << Layout.Columns();
        for (size_t K = 0; K < Calendar.Days.size(); ++K) {
            const QRectF Cell = Layout.CellRect(Calendar.Days[K]);
            ASSERT_EQ(Layout.DayAt(Calendar, Cell.center()), static_cast<int>(K));
            EXPECT_TRUE(Layout.MonthRect(Calendar.Days[K].Date.month()).contains(Cell));
            EXPECT_GE(Cell.left(), Area.left());
            EXPECT_LE(Cell.right(), Area.right() + 0.01);
            EXPECT_LE(Cell.bottom(), Area.bottom() + 0.01);
        }
        EXPECT_EQ(Layout.DayAt(Calendar, Layout.TitleRect(1).center()), -1);
    }
}

TEST(WeekGrid, EmptyDaysCarryTheNearestEarlierDay)
{
    const TCalendarProject C;
    const TCycleKeys Keys(C.P);
    const std::array<TBar, 7> Week = TResolvedDay::WeekOf(Keys, 0);
    EXPECT_EQ(Week[0].Title, QStringLiteral("Пн: «Будни»"));
    EXPECT_EQ(Week[1].Title, QStringLiteral("Вт: [Нет] — как Пн, «Будни» (перенесено)"));
    EXPECT_EQ(Week[5].Title, QStringLiteral("Сб: «Выходной»"));
    EXPECT_EQ(Week[6].Title, QStringLiteral("Вс: [Нет] — как Сб, «Выходной» (перенесено)"));
    struct Row {
        int Day;
        std::vector<std::tuple<int, int, bool>> Segments; // start, end, carried
    };
    const Row Rows[] = {
        // Monday starts with Sunday's last switch point: «День» from 09:00.
        {0, {{0, 390, true}, {390, 1320, false}, {1320, 1440, false}}},
        {1, {{0, 390, true}, {390, 1320, false}, {1320, 1440, false}}},
        {5, {{0, 540, true}, {540, 1440, false}}},
        {6, {{0, 540, true}, {540, 1440, false}}},
    };
    for (const Row &R : Rows) {
        const TBar &Bar = Week[static_cast<size_t>(R.Day)];
        ASSERT_EQ(Bar.Segments.size(), R.Segments.size()) << R.Day;
        for (size_t K = 0; K < R.Segments.size(); ++K) {
            EXPECT_EQ(Bar.Segments[K].Start, std::get<0>(R.Segments[K])) << R.Day;
            EXPECT_EQ(Bar.Segments[K].End, std::get<1>(R.Segments[K])) << R.Day;
            EXPECT_EQ(Bar.Segments[K].Carried, std::get<2>(R.Segments[K])) << R.Day;
        }
    }
    EXPECT_EQ(Week[0].Segments[0].Colour, Keys.KeyOf(C.P.GetCycle(4)));
    EXPECT_EQ(Week[0].Segments[1].Colour, Keys.KeyOf(C.P.GetCycle(3)));
    EXPECT_EQ(Week[0].Segments[2].Colour, Keys.KeyOf(C.P.GetCycle(1)));

    // «Лето» has Monday only: every day runs «Выходной».
    const std::array<TBar, 7> Summer = TResolvedDay::WeekOf(Keys, 1);
    EXPECT_EQ(Summer[3].Title, QStringLiteral("Чт: [Нет] — как Пн, «Выходной» (перенесено)"));
}

// A carried-over segment's tip names the day it was carried from; in English
// that day must not come out in Russian words.
TEST(ResolvedDay, CarriedTipNamesTheDayInTheWindowsLanguage)
{
    const TCalendarProject C;
    const TCycleKeys Keys(C.P);
    const struct {
        TLanguage Language;
        const char *Day;
    } Cases[] = {{TLanguage::English, "Monday"}, {TLanguage::Russian, "понедельник"}};
    for (const auto &Case : Cases) {
        InstallTranslations(QCoreApplication::instance(), Case.Language);
        const std::array<TBar, 7> Week = TResolvedDay::WeekOf(Keys, 0);
        const TSegment &Carried = Week[1].Segments[0];
        ASSERT_TRUE(Carried.Carried);
        EXPECT_TRUE(Carried.Tip.contains(QString::fromUtf8(Case.Day))) << Carried.Tip.toStdString();
    }
}
