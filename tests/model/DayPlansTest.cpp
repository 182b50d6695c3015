/*
 * Checks a day plan through its public calls: entries kept in time order, usage counts on the
 * cycles they point to, change events, refused indexes, the time picked for an inserted entry,
 * time ranges, packing, stable entry handles, validation, comparison, assignment and cycle
 * replacement. The fixture gives three cycles, a named plan and a counter. Watch hooks that
 * counter to the plan's change event. Several tests call Watch only after their setup, so the
 * counter holds just the events of the step under test.
 */
#include "ModelCheck.h"

#include <functional>
#include <string>

namespace {

// Reads the entries by index and formats each time, so one vector comparison checks both the order
// and the number of entries.
std::vector<std::string> TimesOf(const TDayPlan &Plan)
{
    std::vector<std::string> Result;
    for (int I = 0; I < Plan.Count(); ++I)
        Result.push_back(Plan.GetItem(I)->Time().ToString());
    return Result;
}

struct DayPlanFixture : ::testing::Test {
    TCycle A, B, Spare;
    TDayPlan Plan{"План"};
    FireCounter Fired;
    void Watch() { Plan.SetOnChange(Fired.Event()); }
};

} // namespace

TEST_F(DayPlanFixture, AddItemKeepsTimeOrderAndCountsTheCycle)
{
    Watch();
    Plan.AddItem(&A, At(12, 0));
    Plan.AddItem(&A, At(6, 0));
    Plan.AddItem(&B, At(18, 0));
    EXPECT_EQ(TimesOf(Plan), (std::vector<std::string>{"06:00", "12:00", "18:00"}));
    EXPECT_EQ(A.UsageCount(), 2);
    EXPECT_EQ(B.UsageCount(), 1);
    // Each of the three adds fires once, with the plan itself as sender, whatever position the
    // entry lands in.
    EXPECT_EQ(Fired.Count, 3);
    EXPECT_EQ(Fired.LastSender, &Plan);
}

TEST_F(DayPlanFixture, SetTimeResortsBeforeThePlanHearsOfIt)
{
    Plan.AddItem(&A, At(6, 0));
    TDayPlanItem *Noon = Plan.AddItem(&A, At(12, 0));
    Plan.AddItem(&A, At(18, 0));
    std::vector<std::string> SeenAtCallback;
    int Calls = 0;
    // The callback copies the list as it stands when the event fires. The expectations below
    // therefore show that the plan is already re-sorted before it is told of the change.
    Plan.SetOnChange([&](TObject *) {
        ++Calls;
        SeenAtCallback = TimesOf(Plan);
    });
    Noon->SetTime(At(20, 0));
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(SeenAtCallback, (std::vector<std::string>{"06:00", "18:00", "20:00"}));
    // Setting the time an entry already has fires nothing, so Calls stays at 1.
    Noon->SetTime(At(20, 0));
    EXPECT_EQ(Calls, 1);
    Noon->SetTime(At(0, 0));
    EXPECT_EQ(SeenAtCallback, (std::vector<std::string>{"00:00", "06:00", "18:00"}));
}

TEST_F(DayPlanFixture, SetCycleMovesTheUsage)
{
    TDayPlanItem *Item = Plan.AddItem(&A, At(6, 0));
    Watch();
    Item->SetCycle(&B);
    EXPECT_EQ(A.UsageCount(), 0);
    EXPECT_EQ(B.UsageCount(), 1);
    EXPECT_EQ(Fired.Count, 1);
    // Re-pointing an entry to the cycle it already uses changes neither the usage count nor the
    // event count.
    Item->SetCycle(&B);
    EXPECT_EQ(B.UsageCount(), 1);
    EXPECT_EQ(Fired.Count, 1);
}

TEST_F(DayPlanFixture, DeleteItemAndDestructionReleaseTheCycles)
{
    {
        TDayPlan Other("Другой");
        Other.AddItem(&A, At(1, 0));
        Other.AddItem(&A, At(2, 0));
        Other.AddItem(&B, At(3, 0));
        Watch();
        EXPECT_EQ(A.UsageCount(), 2);
        // Fired is now hooked to Other as well as Plan, and only Other's delete below can add to
        // it.
        Other.SetOnChange(Fired.Event());
        Other.DeleteItem(0);
        EXPECT_EQ(A.UsageCount(), 1);
        EXPECT_EQ(Fired.Count, 1);
    }
    // Leaving the block destroys Other, which gives back the usages its remaining entries held: A
    // drops from 1 to 0 and B from 1 to 0.
    EXPECT_EQ(A.UsageCount(), 0);
    EXPECT_EQ(B.UsageCount(), 0);
}

TEST_F(DayPlanFixture, IndexOutsideTheListIsRefused)
{
    Plan.AddItem(&A, At(6, 0));
    Watch();
    // With one entry, index 1 is already past the end.
    EXPECT_THROW(Plan.GetItem(1), EListError);
    try {
        Plan.DeleteItem(3);
        FAIL() << "no exception";
    } catch (const EListError &E) {
        EXPECT_STREQ(E.what(), "Позиция 3 вне списка");
    }
    // A refused delete leaves the list, the cycle's usage and the event count untouched.
    EXPECT_EQ(Plan.Count(), 1);
    EXPECT_EQ(A.UsageCount(), 1);
    EXPECT_EQ(Fired.Count, 0);
}

// The worked examples of the new switch time after an entry.
TEST(DayPlanInsertAfter, ChoosesTimeAsDocumented)
{
    // H1:M1 is the entry to insert after and H2:M2 the next entry, unless Last says there is none.
    // EH:EM is the expected time. Examples from the table: 06:00 then 09:30 gives 07:00, 10:10
    // then 10:50 gives 10:30, a last entry at 23:00 gives 23:30, and a lone 00:00 gives 12:00.
    struct Case { int H1, M1, H2, M2; bool Last; int EH, EM; };
    const Case Cases[] = {
        {6, 0, 9, 30, false, 7, 0},   {10, 10, 10, 50, false, 10, 30},
        {10, 10, 10, 20, false, 10, 15}, {10, 45, 11, 15, false, 11, 0},
        {23, 0, 0, 0, true, 23, 30},  {22, 45, 0, 0, true, 23, 0},
        {0, 0, 0, 0, true, 12, 0},    {10, 10, 10, 12, false, 10, 11},
        {23, 59, 0, 0, true, 23, 59}, {10, 0, 12, 0, false, 11, 0},
        {10, 0, 11, 0, false, 10, 30}, {0, 0, 1, 59, false, 0, 55},
    };
    for (const Case &C : Cases) {
        TCycle Cycle;
        TDayPlan Plan("P");
        TDayPlanItem *From = Plan.AddItem(&Cycle, TTimeOfDay::Encode(C.H1, C.M1));
        if (!C.Last)
            Plan.AddItem(&Cycle, TTimeOfDay::Encode(C.H2, C.M2));
        TDayPlanItem *New = Plan.InsertItemAfter(&Cycle, From);
        EXPECT_EQ(New->Time(), TTimeOfDay::Encode(C.EH, C.EM))
            << C.H1 << ":" << C.M1 << " -> " << New->Time().ToString();
        // Without a second entry the cycle is used by the first entry and the inserted one, so 2.
        // Otherwise it is used by three entries.
        EXPECT_EQ(Cycle.UsageCount(), C.Last ? 2 : 3);
    }
}

TEST_F(DayPlanFixture, InsertAfterNoEntryOfThisPlanGivesMidnight)
{
    TDayPlan Other("Другой");
    TDayPlanItem *Foreign = Other.AddItem(&A, At(10, 0));
    EXPECT_EQ(Plan.InsertItemAfter(&B, nullptr)->Time(), At(0, 0));
    Plan.AddItem(&A, At(8, 0));
    EXPECT_EQ(Plan.InsertItemAfter(&B, Foreign)->Time(), At(0, 0));
    EXPECT_EQ(TimesOf(Plan), (std::vector<std::string>{"00:00", "00:00", "08:00"}));
    EXPECT_EQ(B.UsageCount(), 2);
}

TEST_F(DayPlanFixture, TimeRangeAndCanInsertAfter)
{
    struct Case {
        std::vector<TTimeOfDay> Times;
        int Index;
        TTimeOfDay Min, Max;
        bool CanInsert;
    };
    // Per the cases, an entry may move from a minute after the previous entry (00:00 for the
    // first) to a minute before the next (23:59 for the last). Insertion is refused where no free
    // minute follows it, as with 10:10 before 10:11, or an entry at 23:59.
    const Case Cases[] = {
        {{At(10, 10)}, 0, At(0, 0), At(23, 59), true},
        {{At(10, 10), At(10, 11)}, 0, At(0, 0), At(10, 10), false},
        {{At(10, 10), At(10, 12)}, 0, At(0, 0), At(10, 11), true},
        {{At(10, 10), At(10, 12)}, 1, At(10, 11), At(23, 59), true},
        {{At(8, 0), At(23, 59)}, 1, At(8, 1), At(23, 59), false},
        {{At(8, 0), At(12, 0), At(14, 30)}, 1, At(8, 1), At(14, 29), true},
        {{At(23, 59)}, 0, At(0, 0), At(23, 59), false},
    };
    for (const Case &C : Cases) {
        TDayPlan P("P");
        for (TTimeOfDay T : C.Times)
            P.AddItem(&A, T);
        TTimeOfDay Min, Max;
        P.GetTimeRange(P.GetItem(C.Index), Min, Max);
        SCOPED_TRACE(P.GetItem(C.Index)->Time().ToString());
        EXPECT_EQ(Min, C.Min);
        EXPECT_EQ(Max, C.Max);
        EXPECT_EQ(P.CanInsertAfter(P.GetItem(C.Index)), C.CanInsert);
    }
    // A null anchor is accepted.
    EXPECT_TRUE(Plan.CanInsertAfter(nullptr));
}

TEST_F(DayPlanFixture, IsTimeFreeIgnoresTheEntryItself)
{
    TDayPlanItem *Six = Plan.AddItem(&A, At(6, 0));
    TDayPlanItem *Nine = Plan.AddItem(&A, At(9, 0));
    EXPECT_TRUE(Plan.IsTimeFree(Six, At(6, 0)));
    EXPECT_FALSE(Plan.IsTimeFree(Six, At(9, 0)));
    EXPECT_FALSE(Plan.IsTimeFree(Nine, At(6, 0)));
    EXPECT_FALSE(Plan.IsTimeFree(nullptr, At(6, 0)));
    EXPECT_TRUE(Plan.IsTimeFree(nullptr, At(6, 1)));
}

TEST(DayPlanPack, MergesRunsOfOneCycleAtTheirEarliestTime)
{
    struct Case {
        // UsageDropA and UsageDropB are how much each cycle's usage must fall during Pack.
        std::string Before, After; // one letter per entry: cycle A, B or C
        int UsageDropA, UsageDropB;
    };
    // Entries are at 06:00, 08:00, 12:00, 18:00, 22:00 ... in order.
    const Case Cases[] = {
        {"AABBA", "A.B.A", 1, 1},
        {"ABA", "ABA", 0, 0},
        {"AAAA", "A...", 3, 0},
        {"ABBBC", "AB..C", 0, 2},
        {"", "", 0, 0},
    };
    const int Hours[] = {6, 8, 12, 18, 22};
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Before);
        TCycle Cycles[3];
        TDayPlan Plan("P");
        for (size_t I = 0; I < C.Before.size(); ++I)
            Plan.AddItem(&Cycles[C.Before[I] - 'A'], At(Hours[I], 0));
        // Usage is read before Pack so that the drop can be measured.
        int UsageA = Cycles[0].UsageCount(), UsageB = Cycles[1].UsageCount();
        FireCounter Fired;
        Plan.SetOnChange(Fired.Event());
        Plan.Pack();
        std::vector<std::pair<std::string, TCycle *>> Expected, Actual;
        for (size_t I = 0; I < C.After.size(); ++I)
            if (C.After[I] != '.')
                Expected.emplace_back(At(Hours[I], 0).ToString(), &Cycles[C.After[I] - 'A']);
        for (int I = 0; I < Plan.Count(); ++I)
            Actual.emplace_back(Plan.GetItem(I)->Time().ToString(), Plan.GetItem(I)->Cycle());
        EXPECT_EQ(Actual, Expected);
        EXPECT_EQ(UsageA - Cycles[0].UsageCount(), C.UsageDropA);
        EXPECT_EQ(UsageB - Cycles[1].UsageCount(), C.UsageDropB);
        // Per the cases, an event fires exactly when Pack drops something. The unchanged "ABA" and
        // the empty plan stay silent.
        EXPECT_EQ(Fired.Count > 0, C.UsageDropA + C.UsageDropB > 0);
    }
}

// The editor's rows hold switch points across every edit of their plan: each
// must stay the same object and keep reading its own entry while entries are
// added before it, deleted, re-timed, re-sorted and packed around it.
TEST_F(DayPlanFixture, SwitchPointsFollowTheirEntriesThroughEveryReshaping)
{
    // AddEntry's result is not used here, so the handle is fetched by index and must stay the same
    // object.
    Plan.AddEntry(&A, At(12, 0));
    TDayPlanItem *Noon = Plan.GetItem(0);
    EXPECT_EQ(Plan.GetItem(0), Noon);
    TDayPlanItem *Evening = Plan.AddItem(&B, At(18, 0));
    Plan.AddEntry(&B, At(6, 0));
    Plan.AddEntry(&A, At(9, 0));
    struct Seen { TDayPlanItem *Item; int Index; const char *Time; TCycle *Cycle; };
    // Checks that IndexOf and GetItem agree in both directions, and that each handle still reads
    // its own time and cycle.
    auto Check = [&](std::initializer_list<Seen> Expected) {
        for (const Seen &E : Expected) {
            SCOPED_TRACE(E.Time);
            EXPECT_EQ(Plan.IndexOf(E.Item), E.Index);
            EXPECT_EQ(Plan.GetItem(E.Index), E.Item);
            EXPECT_EQ(E.Item->Time().ToString(), E.Time);
            EXPECT_EQ(E.Item->Cycle(), E.Cycle);
        }
    };
    Check({{Noon, 2, "12:00", &A}, {Evening, 3, "18:00", &B}});
    // Moving 18:00 to 07:00 re-sorts the list to 06:00, 07:00, 09:00, 12:00. Evening becomes index
    // 1 and Noon index 3.
    Evening->SetTime(At(7, 0));
    Check({{Evening, 1, "07:00", &B}, {Noon, 3, "12:00", &A}});
    Plan.DeleteItem(0);
    Check({{Evening, 0, "07:00", &B}, {Noon, 2, "12:00", &A}});
    Noon->SetCycle(&B);
    // After the delete, index 1 is the 09:00 entry, so all three entries now use B.
    Plan.GetItem(1)->SetCycle(&B);
    Plan.Pack(); // 07:00 B, 09:00 B, 12:00 B: one entry is left
    Check({{Evening, 0, "07:00", &B}});
    EXPECT_EQ(Plan.Count(), 1);
    EXPECT_EQ(B.UsageCount(), 1);
    EXPECT_EQ(A.UsageCount(), 0);
    // The handles of dropped entries leave room that new ones take without
    // disturbing the handles that stay.
    TDayPlanItem *Late = Plan.AddItem(&A, At(20, 0));
    Plan.AddEntry(&A, At(5, 0));
    TDayPlanItem *Early = Plan.GetItem(0);
    Check({{Early, 0, "05:00", &A}, {Evening, 1, "07:00", &B}, {Late, 2, "20:00", &A}});
    // Late's own time is free for Late but taken for any other entry.
    EXPECT_TRUE(Plan.IsTimeFree(Late, At(20, 0)));
    EXPECT_FALSE(Plan.IsTimeFree(Early, At(20, 0)));
    // A handle of another plan, or of the same plan's deleted entry, is not found.
    TDayPlan Other("Другой");
    // The entry made in Other is looked up in Plan and must not be found.
    EXPECT_EQ(Plan.IndexOf(Other.AddItem(&A, At(7, 0))), -1);
    EXPECT_EQ(Plan.IndexOf(nullptr), -1);
}

TEST_F(DayPlanFixture, ValidateNamesTheEmptyPlanOrTheEmptyCycle)
{
    // An empty plan fails with EDayPlanError, whose message carries the plan's name.
    try {
        Plan.Validate();
        FAIL() << "no exception";
    } catch (const EDayPlanError &E) {
        EXPECT_STREQ(E.what(), "Суточный план План - не определено ни одной записи!");
    }
    A.SetName("Полный");
    AddPhases(A, {{1, 10}});
    B.SetName("Пустой");
    Spare.SetName("Тоже пустой");
    Plan.AddItem(&A, At(6, 0));
    Plan.AddItem(&B, At(7, 0));
    Plan.AddItem(&Spare, At(8, 0));
    // A has phases while B and Spare have none. The message names B, whose entry comes first in
    // time at 07:00.
    try {
        Plan.Validate();
        FAIL() << "no exception";
    } catch (const ECycleError &E) {
        EXPECT_STREQ(E.what(), "Раб. цикл Пустой - не определено ни одной фазы!");
    }
}

TEST_F(DayPlanFixture, IsEqualComparesTimesAndCycleObjects)
{
    TCycle AlsoA; // same content as A, another object
    TDayPlan Other("Другое имя");
    Plan.AddItem(&A, At(6, 0));
    Plan.AddItem(&B, At(9, 0));
    Other.AddItem(&A, At(6, 0));
    Other.AddItem(&B, At(9, 0));
    // The plans' names differ, yet they compare equal, since only entries are compared.
    EXPECT_TRUE(Plan.IsEqual(Other));
    Other.GetItem(1)->SetCycle(&AlsoA);
    // AlsoA matches A but is another object, so the plans now differ.
    EXPECT_FALSE(Plan.IsEqual(Other));
    Other.GetItem(1)->SetCycle(&B);
    Other.GetItem(1)->SetTime(At(9, 1));
    EXPECT_FALSE(Plan.IsEqual(Other));
    Other.GetItem(1)->SetTime(At(9, 0));
    Other.AddItem(&B, At(10, 0));
    // An extra entry makes the plans differ even though the first two entries match.
    EXPECT_FALSE(Plan.IsEqual(Other));
}

TEST_F(DayPlanFixture, AssignAppendsEntriesButNotTheName)
{
    TDayPlan Source("Источник");
    Source.AddItem(&A, At(6, 0));
    Source.AddItem(&B, At(9, 0));
    Plan.AddItem(&B, At(7, 0));
    // Source's entries are merged into the existing list by time. Each copy takes a usage: A has
    // Source's plus one copy, 2. B has Source's, the plan's own and one copy, 3.
    Plan.Assign(Source);
    EXPECT_EQ(TimesOf(Plan), (std::vector<std::string>{"06:00", "07:00", "09:00"}));
    EXPECT_EQ(Plan.Name(), "План");
    EXPECT_EQ(A.UsageCount(), 2);
    EXPECT_EQ(B.UsageCount(), 3);
}

TEST_F(DayPlanFixture, ReplaceCycleRepointsSilentlyAndMovesTheUsage)
{
    Plan.AddItem(&A, At(6, 0));
    Plan.AddItem(&B, At(7, 0));
    Plan.AddItem(&A, At(8, 0));
    Watch();
    // Both A entries move to B, so A falls to 0 and B rises to 3, yet no change event fires.
    Plan.ReplaceCycle(&A, &B);
    for (int I = 0; I < Plan.Count(); ++I)
        EXPECT_EQ(Plan.GetItem(I)->Cycle(), &B);
    EXPECT_EQ(Fired.Count, 0);
    EXPECT_EQ(A.UsageCount(), 0);
    EXPECT_EQ(B.UsageCount(), 3);
}

TEST_F(DayPlanFixture, SetNameFiresOnlyOnRealChange)
{
    Watch();
    Plan.SetName("План");
    EXPECT_EQ(Fired.Count, 0);
    Plan.SetName("Выходной");
    EXPECT_EQ(Fired.Count, 1);
    // The plan's own usage counter returns the new count and fires no change event.
    EXPECT_EQ(Plan.IncUsage(), 1);
    EXPECT_EQ(Plan.DecUsage(), 0);
    EXPECT_EQ(Fired.Count, 1);
}
