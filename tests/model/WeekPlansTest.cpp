/*
 * Exercises a week plan's seven day slots: usage counts on the day plans it points to, change
 * notification, copying, packing, comparison, validation and replacing a day plan. The fixture
 * writes a week as a seven-letter string and maps letters to its day plans P, Q and R, so expected
 * results read as strings.
 */
#include "ModelCheck.h"

#include <string>

namespace {

// Day plans P, Q, R and a week plan; a week is written as seven letters, '.'
// for an empty day ("PP.Q..R").
struct WeekPlanFixture : ::testing::Test {
    TCycle Cycle; // outlives the day plans that refer to it
    TDayPlan P{"P"}, Q{"Q"}, R{"R"};
    TWeekPlan Week{"Неделя"};
    FireCounter Fired;

    // Any letter except P, Q or R, including '.', gives nullptr, an empty day.
    TDayPlan *Plan(char Letter)
    {
        switch (Letter) {
        case 'P': return &P;
        case 'Q': return &Q;
        case 'R': return &R;
        default: return nullptr;
        }
    }
    void Fill(TWeekPlan &W, const std::string &Days)
    {
        for (int I = 0; I < DaysInWeek; ++I)
            W.SetDay(I, Plan(Days[I]));
    }
    // Reads back each day plan's name, a single letter in this fixture, so Letters undoes Fill.
    static std::string Letters(const TWeekPlan &W)
    {
        std::string Result;
        for (int I = 0; I < DaysInWeek; ++I)
            Result += W.GetDay(I) ? W.GetDay(I)->Name() : ".";
        return Result;
    }
};

} // namespace

TEST_F(WeekPlanFixture, NewWeekPlanIsEmptyAndFailsValidationWithItsName)
{
    EXPECT_EQ(Letters(Week), ".......");
    EXPECT_EQ(Week.AssignedCount(), 0);
    EXPECT_EQ(Week.UsageCount(), 0);
    try {
        Week.Validate();
        FAIL() << "no exception";
    } catch (const EWeekPlanError &E) {
        EXPECT_STREQ(E.what(), "Недельный план Неделя - не определено ни одной записи!");
    }
}

TEST_F(WeekPlanFixture, SetDayCountsAndFiresOnlyOnRealChange)
{
    Week.SetOnChange(Fired.Event());
    Week.SetDay(2, &P);
    // Setting the same value again neither fires nor counts twice; by the end only the three real
    // changes of slot 2 and the rename to "Лето" have fired, four in all.
    Week.SetDay(2, &P);
    EXPECT_EQ(P.UsageCount(), 1);
    EXPECT_EQ(Fired.Count, 1);
    EXPECT_EQ(Fired.LastSender, &Week);
    Week.SetDay(2, &Q);
    EXPECT_EQ(P.UsageCount(), 0);
    EXPECT_EQ(Q.UsageCount(), 1);
    Week.SetDay(2, nullptr);
    EXPECT_EQ(Q.UsageCount(), 0);
    EXPECT_EQ(Fired.Count, 3);
    Week.SetDay(2, nullptr);
    Week.SetName("Неделя");
    EXPECT_EQ(Fired.Count, 3);
    Week.SetName("Лето");
    EXPECT_EQ(Fired.Count, 4);
    EXPECT_THROW(Week.SetDay(7, &P), EListError);
    EXPECT_THROW(Week.GetDay(-1), EListError);
    EXPECT_EQ(P.UsageCount(), 0);
}

TEST_F(WeekPlanFixture, GetAssignedWalksTheAssignedDaysInOrder)
{
    Fill(Week, "P.Q...R");
    EXPECT_EQ(Week.AssignedCount(), 3);
    const std::pair<int, TDayPlan *> Expected[] = {{0, &P}, {2, &Q}, {6, &R}};
    for (int N = 0; N < 3; ++N) {
        TWeekDay Day = -1;
        TDayPlan *DayPlan = nullptr;
        Week.GetAssigned(N, Day, DayPlan);
        EXPECT_EQ(Day, Expected[N].first);
        EXPECT_EQ(DayPlan, Expected[N].second);
    }
    // With N past the assigned count GetAssigned leaves both outputs untouched, hence the sentinel
    // 42 and &R.
    TWeekDay Day = 42;
    TDayPlan *DayPlan = &R;
    Week.GetAssigned(3, Day, DayPlan);
    EXPECT_EQ(Day, 42);
    EXPECT_EQ(DayPlan, &R);
}

TEST_F(WeekPlanFixture, AssignAndDestructionFollowTheUsage)
{
    {
        TWeekPlan Source("Источник");
        Fill(Source, "PPPPP..");
        EXPECT_EQ(P.UsageCount(), 5);
        // Assign copies the days but keeps Week's own name, adding five uses of P; leaving the
        // block destroys Source, which gives back only its own five.
        Week.Assign(Source);
        EXPECT_EQ(P.UsageCount(), 10);
        EXPECT_EQ(Week.Name(), "Неделя");
        EXPECT_TRUE(Week.IsEqual(Source));
    }
    EXPECT_EQ(P.UsageCount(), 5);
    {
        TWeekPlan TwoDays("Два дня");
        Fill(TwoDays, "Q.....Q");
        EXPECT_EQ(Q.UsageCount(), 2);
    }
    EXPECT_EQ(Q.UsageCount(), 0);
}

TEST_F(WeekPlanFixture, PackClearsDaysRepeatingTheKeptDayBefore)
{
    struct Case {
        const char *Before, *After;
    };
    const Case Cases[] = {
        {"PPQQQRR", "P.Q..R."},
        {"P.P....", "P.P...."}, // a day after an empty day keeps its plan
        {"PPPPPPP", "P......"},
        {".PP.QQ.", ".P..Q.."}, // Monday may stay empty
        {"PQPQPQP", "PQPQPQP"},
        {"RPPPPPR", "RP....R"}, // no wrap-around from Sunday
        {".......", "......."},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Before);
        TWeekPlan W("W");
        Fill(W, C.Before);
        W.Pack();
        EXPECT_EQ(Letters(W), C.After);
        // Each W is destroyed at the end of its iteration, so the summed usage equals what Pack
        // left assigned, e.g. three for "P.Q..R.".
        EXPECT_EQ(P.UsageCount() + Q.UsageCount() + R.UsageCount(), W.AssignedCount());
    }
}

TEST_F(WeekPlanFixture, IsEqualComparesSlotsExactly)
{
    TWeekPlan A("A"), B("Б");
    Fill(A, "P......");
    Fill(B, "PP.....");
    // The names differ too ("A" and "Б"), yet after Pack the plans are equal, so names take no
    // part in the comparison.
    EXPECT_FALSE(A.IsEqual(B)); // same meaning, different slots
    B.Pack();
    EXPECT_TRUE(A.IsEqual(B));
    A.SetDay(6, &Q);
    EXPECT_FALSE(A.IsEqual(B));
}

TEST_F(WeekPlanFixture, ValidateWalksAssignedDaysFromMonday)
{
    AddPhases(Cycle, {{1, 10}});
    Q.AddItem(&Cycle, At(6, 0));
    Fill(Week, ".Q.P..R");
    // Slot 1 (Q) has an entry and passes; slot 3 (P) is the first empty plan from Monday, so its
    // name is in the error, not R's.
    try {
        Week.Validate();
        FAIL() << "no exception";
    } catch (const EDayPlanError &E) {
        EXPECT_STREQ(E.what(), "Суточный план P - не определено ни одной записи!");
    }
    P.AddItem(&Cycle, At(6, 0));
    R.AddItem(&Cycle, At(6, 0));
    EXPECT_TRUE(Week.Validate());
    // A slot set and cleared again is skipped like any other empty day.
    Week.SetDay(0, &P);
    Week.SetDay(0, nullptr);
    EXPECT_TRUE(Week.Validate());
}

TEST_F(WeekPlanFixture, ReplaceDayPlanRepointsEveryDay)
{
    Fill(Week, "PQP.P..");
    Week.SetOnChange(Fired.Event());
    Week.ReplaceDayPlan(&P, &R);
    EXPECT_EQ(Letters(Week), "RQR.R..");
    EXPECT_EQ(P.UsageCount(), 0);
    EXPECT_EQ(R.UsageCount(), 3);
    // One notification for each re-pointed day: P sits in three slots.
    EXPECT_EQ(Fired.Count, 3);
}
