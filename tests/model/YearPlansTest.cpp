/*
 * Tests a year plan's dated entries, each pointing at a week plan: ordering by date, usage counts
 * on the week plans, change notification, deletion, insertion after an entry, free dates, packing,
 * validation and replacement. EntriesOf turns the plan into (day.month, week plan) pairs so whole
 * lists can be compared. On takes the day first, then the month.
 */
#include "ModelCheck.h"

#include <string>

namespace {

struct YearPlanFixture : ::testing::Test {
    TWeekPlan W1{"W1"}, W2{"W2"};
    TYearPlan Year;
    FireCounter Fired;
};

using Entries = std::vector<std::pair<std::string, TWeekPlan *>>;

Entries EntriesOf(const TYearPlan &Year)
{
    Entries Result;
    for (int I = 0; I < Year.Count(); ++I) {
        TPlanDate D = Year.GetItem(I)->Date();
        Result.emplace_back(std::to_string(D.Day()) + "." + std::to_string(D.Month()),
                            Year.GetItem(I)->WeekPlan());
    }
    return Result;
}

} // namespace

TEST_F(YearPlanFixture, AddItemKeepsDateOrderAndCountsTheWeekPlan)
{
    Year.SetOnChange(Fired.Event());
    Year.AddItem(&W1, On(1, 3));
    Year.AddItem(&W2, On(1, 1));
    Year.AddItem(&W1, On(1, 6));
    // Entries added out of order come back sorted by date, and each AddItem fires once.
    EXPECT_EQ(EntriesOf(Year), (Entries{{"1.1", &W2}, {"1.3", &W1}, {"1.6", &W1}}));
    EXPECT_EQ(W1.UsageCount(), 2);
    EXPECT_EQ(W2.UsageCount(), 1);
    EXPECT_EQ(Fired.Count, 3);
    EXPECT_EQ(Fired.LastSender, &Year);
}

TEST_F(YearPlanFixture, SetDateResortsBeforeThePlanHearsOfIt)
{
    TYearPlanItem *January = Year.AddItem(&W1, On(1, 1));
    Year.AddItem(&W1, On(1, 3));
    Year.AddItem(&W1, On(1, 6));
    Entries Seen;
    int Calls = 0;
    // The handler reads the list while it is being notified, to see that the re-sorting is already
    // done by then.
    Year.SetOnChange([&](TObject *) {
        ++Calls;
        Seen = EntriesOf(Year);
    });
    January->SetDate(On(1, 7));
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Seen, (Entries{{"1.3", &W1}, {"1.6", &W1}, {"1.7", &W1}}));
    // Setting the date the entry already has fires nothing.
    January->SetDate(On(1, 7));
    EXPECT_EQ(Calls, 1);
}

TEST_F(YearPlanFixture, SetWeekPlanMovesTheUsage)
{
    TYearPlanItem *Item = Year.AddItem(&W1, On(1, 1));
    Year.SetOnChange(Fired.Event());
    Item->SetWeekPlan(&W2);
    EXPECT_EQ(W1.UsageCount(), 0);
    EXPECT_EQ(W2.UsageCount(), 1);
    Item->SetWeekPlan(&W2);
    EXPECT_EQ(Fired.Count, 1);
}

TEST_F(YearPlanFixture, DeletingEntriesReleasesTheirWeekPlans)
{
    TYearPlanItem *First = Year.AddItem(&W1, On(1, 1));
    Year.AddItem(&W1, On(1, 2));
    Year.AddItem(&W2, On(1, 3));
    Year.SetOnChange(Fired.Event());
    Year.DeleteItem(1);
    EXPECT_EQ(W1.UsageCount(), 1);
    // RemoveItem returns the entry's former index, or -1 for an entry not in the list.
    EXPECT_EQ(Year.RemoveItem(First), 0);
    EXPECT_EQ(W1.UsageCount(), 0);
    TYearPlanItem Foreign;
    EXPECT_EQ(Year.RemoveItem(&Foreign), -1);
    EXPECT_EQ(Fired.Count, 3); // also for the entry that was not in the list
    try {
        Year.DeleteItem(1);
        FAIL() << "no exception";
    } catch (const EListError &E) {
        EXPECT_STREQ(E.what(), "Позиция 1 вне списка");
    }
    EXPECT_THROW(Year.GetItem(-1), EListError);
    EXPECT_EQ(W2.UsageCount(), 1);
    {
        // A second year plan counts its uses on the same W2 and gives them back when destroyed.
        TYearPlan Other;
        Other.AddItem(&W2, On(1, 1));
        Other.AddItem(&W2, On(1, 5));
        EXPECT_EQ(W2.UsageCount(), 3);
    }
    EXPECT_EQ(W2.UsageCount(), 1);
}

// The worked examples of the new entry's date after an entry.
TEST(YearPlanInsertAfter, ChoosesDateAsDocumented)
{
    struct Case { int M1, D1, M2, D2; bool Last; int EM, ED; };
    const Case Cases[] = {
        {1, 15, 12, 20, false, 6, 1}, {1, 31, 3, 1, false, 2, 1},
        {5, 10, 6, 20, false, 5, 30}, {7, 1, 0, 0, true, 10, 1},
        {1, 1, 0, 0, true, 7, 2},     {2, 27, 3, 2, false, 2, 29},
        {12, 30, 0, 0, true, 12, 31}, {12, 31, 0, 0, true, 12, 31},
        {3, 1, 3, 3, false, 3, 2},
    };
    // 27 February followed by 2 March gives 29 February, and a last entry on 31 December gets the
    // same date again.
    for (const Case &C : Cases) {
        TWeekPlan Week("W");
        TYearPlan Year;
        TYearPlanItem *From = Year.AddItem(&Week, TPlanDate::Encode(C.M1, C.D1));
        if (!C.Last)
            Year.AddItem(&Week, TPlanDate::Encode(C.M2, C.D2));
        TYearPlanItem *New = Year.InsertItemAfter(&Week, From);
        EXPECT_EQ(New->Date(), TPlanDate::Encode(C.EM, C.ED))
            << C.M1 << "/" << C.D1 << " -> " << New->Date().Month() << "/" << New->Date().Day();
    }
}

TEST_F(YearPlanFixture, InsertAfterNoEntryGivesFirstJanuaryEvenWhenTaken)
{
    Year.AddItem(&W1, On(1, 1));
    // With no entry to follow, the date is 1 January even though an entry already has it; both
    // entries are kept.
    EXPECT_EQ(Year.InsertItemAfter(&W2, nullptr)->Date(), On(1, 1));
    EXPECT_EQ(Year.Count(), 2);
    EXPECT_EQ(W2.UsageCount(), 1);
}

TEST_F(YearPlanFixture, CanInsertAfter)
{
    struct Case {
        std::vector<TPlanDate> Dates;
        int Index;
        bool CanInsert;
    };
    const Case Cases[] = {
        {{On(31, 12)}, 0, false},
        {{On(30, 12)}, 0, true},
        {{On(1, 3), On(2, 3)}, 0, false},
        {{On(1, 3), On(3, 3)}, 0, true},
        {{On(28, 2), On(1, 3)}, 0, true}, // 29 February lies between
        {{On(29, 2), On(1, 3)}, 0, false},
        {{On(1, 3), On(3, 3)}, 1, true},
    };
    for (const Case &C : Cases) {
        TYearPlan Y;
        for (TPlanDate D : C.Dates)
            Y.AddItem(&W1, D);
        // The cases expect insertion to be allowed when a free day lies before the next entry, or
        // after a last entry not on 31 December; 28 February and 1 March leave 29 February free.
        EXPECT_EQ(Y.CanInsertAfter(Y.GetItem(C.Index)), C.CanInsert)
            << Y.GetItem(C.Index)->Date().Day() << "." << Y.GetItem(C.Index)->Date().Month();
    }
    EXPECT_TRUE(Year.CanInsertAfter(nullptr));
}

TEST_F(YearPlanFixture, IsDateFreeComparesDayAndMonth)
{
    TYearPlanItem *March = Year.AddItem(&W1, On(1, 3));
    EXPECT_TRUE(Year.IsDateFree(nullptr, On(29, 2)));
    TYearPlanItem *Leap = Year.AddItem(&W1, On(29, 2));
    // A date counts as free when the entry holding it is the one asked about, here Leap itself.
    EXPECT_FALSE(Year.IsDateFree(March, On(29, 2)));
    EXPECT_TRUE(Year.IsDateFree(Leap, On(29, 2)));
    EXPECT_FALSE(Year.IsDateFree(Leap, On(1, 3)));
}

TEST_F(YearPlanFixture, PackMergesRunsOfOneWeekPlanAtTheirEarliestDate)
{
    Year.AddItem(&W1, On(1, 1));
    Year.AddItem(&W1, On(1, 4));
    Year.AddItem(&W2, On(1, 6));
    Year.AddItem(&W1, On(1, 9));
    // The 1 April entry repeats the W1 of 1 January and is merged into it; 1 September stays,
    // since W2 lies between.
    Year.Pack();
    EXPECT_EQ(EntriesOf(Year), (Entries{{"1.1", &W1}, {"1.6", &W2}, {"1.9", &W1}}));
    EXPECT_EQ(W1.UsageCount(), 2);
    EXPECT_EQ(W2.UsageCount(), 1);

    TYearPlan Same;
    for (int Month = 1; Month <= 12; ++Month)
        Same.AddItem(&W2, On(5, Month));
    Same.Pack();
    EXPECT_EQ(EntriesOf(Same), (Entries{{"5.1", &W2}}));
    // Two uses of W2 remain: the merged entry of Same and the 1 June entry of Year.
    EXPECT_EQ(W2.UsageCount(), 2);
}

TEST_F(YearPlanFixture, ValidateEmptyYearOrItsFirstFaultyWeekPlan)
{
    try {
        Year.Validate();
        FAIL() << "no exception";
    } catch (const EYearPlanError &E) {
        EXPECT_STREQ(E.what(), "Не определено ни одной записи годового плана!");
    }
    Year.AddItem(&W2, On(1, 6));
    // W1 is added after W2, but its entry comes first by date, so its fault is the one reported.
    Year.AddItem(&W1, On(1, 1));
    try {
        Year.Validate();
        FAIL() << "no exception";
    } catch (const EWeekPlanError &E) {
        EXPECT_STREQ(E.what(), "Недельный план W1 - не определено ни одной записи!");
    }
}

TEST_F(YearPlanFixture, ReplaceWeekPlanRepointsEveryEntry)
{
    Year.AddItem(&W1, On(1, 1));
    Year.AddItem(&W2, On(1, 2));
    Year.AddItem(&W1, On(1, 3));
    Year.SetOnChange(Fired.Event());
    Year.ReplaceWeekPlan(&W1, &W2);
    EXPECT_EQ(W1.UsageCount(), 0);
    EXPECT_EQ(W2.UsageCount(), 3);
    // One notification for each re-pointed entry, the two that used W1.
    EXPECT_EQ(Fired.Count, 2);
}
