/*
 * Tests the TSemaphoreObject project model and its cycles, day plans, week plans and year plan.
 * The areas covered are the three built-in cycles, naming counters, the Modified flag, list
 * position errors, the order in which Validate reports faults, Assign copying by position and
 * Optimize merging and dropping objects. SampleProject builds a small valid project that tests use
 * through ProjectFixture or build afresh per case. ExpectUsageConsistent from ModelCheck.h checks
 * usage counts after operations that rewire references.
 */
#include "ModelCheck.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// A small complete project: two user cycles, two day plans (one using the
// built-in "ЖМ"), one week plan, two year entries.
struct SampleProject {
    // The object pointers below point into Project's lists and are freed with Project.
    TSemaphoreObject Project;
    TCycle *Morning, *Evening;
    TDayPlan *Workday, *Weekend;
    TWeekPlan *Week;

    SampleProject()
    {
        Morning = Project.NewCycle();
        Morning->SetName("Утро");
        Morning->SetOffset(5);
        AddPhases(*Morning, {{1, 30}, {2, 20}});
        Evening = Project.NewCycle();
        Evening->SetName("Вечер");
        AddPhases(*Evening, {{3, 40}});
        Workday = Project.NewDayPlan();
        Workday->SetName("Будни");
        Workday->AddItem(Morning, At(6, 0));
        Workday->AddItem(Evening, At(18, 0));
        // Position 1 is a built-in cycle, so one day plan entry refers to a built-in object.
        // AssignCopiesByPosition checks that the copy points at its own.
        Workday->AddItem(Project.GetCycle(1), At(23, 0));
        Weekend = Project.NewDayPlan();
        Weekend->SetName("Выходные");
        Weekend->AddItem(Evening, At(8, 0));
        Week = Project.NewWeekPlan();
        Week->SetName("Обычная");
        // Days 0 to 4 are Monday to Friday and 5 is Saturday; Sunday is left unassigned.
        for (int Day = 0; Day < 5; ++Day)
            Week->SetDay(Day, Workday);
        Week->SetDay(5, Weekend);
        Project.YearPlan()->AddItem(Week, On(1, 1));
        // Both year entries refer to the same week plan, so its usage count is 2.
        Project.YearPlan()->AddItem(Week, On(1, 6));
        // Building the project sets Modified, so it is cleared here and each case sees only its
        // own edit.
        Project.SetModified(false);
    }
};

struct ProjectFixture : ::testing::Test, SampleProject {};

std::vector<std::string> CycleNames(const TSemaphoreObject &P)
{
    std::vector<std::string> Result;
    for (int I = 0; I < P.CycleCount(); ++I)
        Result.push_back(P.GetCycle(I)->Name());
    return Result;
}

// Validate must throw an Exception whose what() equals Message; returning normally counts as a
// failure.
void ExpectValidateFails(const TSemaphoreObject &P, const std::string &Message)
{
    try {
        P.Validate();
        ADD_FAILURE() << "no exception, expected " << Message;
    } catch (const Exception &E) {
        EXPECT_EQ(E.what(), Message);
    }
}

} // namespace

TEST(Project, NewProjectHoldsOnlyTheBuiltInCycles)
{
    TSemaphoreObject Project;
    // The three built-ins hold positions 0 to 2 and each has its own class. An empty project is
    // unmodified and has no file name, and it fails validation because the year plan has no
    // entries.
    EXPECT_EQ(CycleNames(Project), (std::vector<std::string>{"ЛУ", "ЖМ", "ОС"}));
    EXPECT_NE(dynamic_cast<TLocalCycle *>(Project.GetCycle(0)), nullptr);
    EXPECT_NE(dynamic_cast<TYBCycle *>(Project.GetCycle(1)), nullptr);
    EXPECT_NE(dynamic_cast<TStoppedCycle *>(Project.GetCycle(2)), nullptr);
    EXPECT_EQ(Project.DayPlanCount(), 0);
    EXPECT_EQ(Project.WeekPlanCount(), 0);
    EXPECT_EQ(Project.YearPlan()->Count(), 0);
    EXPECT_FALSE(Project.Modified());
    EXPECT_EQ(Project.FileName(), "");
    EXPECT_EQ(TSemaphoreObject("a.ypp").FileName(), "a.ypp");
    ExpectValidateFails(Project, "Не определено ни одной записи годового плана!");
}

// New objects are numbered by a counter that never goes back, appended at the
// end of their list, and mark the project modified.
TEST(Project, DefaultNamesFollowCountersThatOnlyGrow)
{
    // Layer abstracts one of the three lists so a single loop checks them all. FirstPosition is 3
    // for cycles because the built-ins come first.
    struct Layer {
        const char *Format;
        std::function<TObject *(TSemaphoreObject &)> New;
        std::function<void(TSemaphoreObject &, TObject *)> Remove;
        std::function<std::string(TSemaphoreObject &, int)> NameAt;
        std::function<int(TSemaphoreObject &)> Count;
        int FirstPosition;
    };
    const Layer Layers[] = {
        {"Цикл ", [](TSemaphoreObject &P) -> TObject * { return P.NewCycle(); },
         [](TSemaphoreObject &P, TObject *O) { P.RemoveCycle(static_cast<TCycle *>(O)); },
         [](TSemaphoreObject &P, int I) { return P.GetCycle(I)->Name(); },
         [](TSemaphoreObject &P) { return P.CycleCount(); }, 3},
        {"Суточный план ", [](TSemaphoreObject &P) -> TObject * { return P.NewDayPlan(); },
         [](TSemaphoreObject &P, TObject *O) { P.RemoveDayPlan(static_cast<TDayPlan *>(O)); },
         [](TSemaphoreObject &P, int I) { return P.GetDayPlan(I)->Name(); },
         [](TSemaphoreObject &P) { return P.DayPlanCount(); }, 0},
        {"Недельный план ", [](TSemaphoreObject &P) -> TObject * { return P.NewWeekPlan(); },
         [](TSemaphoreObject &P, TObject *O) { P.RemoveWeekPlan(static_cast<TWeekPlan *>(O)); },
         [](TSemaphoreObject &P, int I) { return P.GetWeekPlan(I)->Name(); },
         [](TSemaphoreObject &P) { return P.WeekPlanCount(); }, 0},
    };
    for (const Layer &L : Layers) {
        SCOPED_TRACE(L.Format);
        const std::string F = L.Format;
        TSemaphoreObject P;
        TObject *First = L.New(P);
        EXPECT_TRUE(P.Modified());
        L.New(P);
        EXPECT_EQ(L.NameAt(P, L.FirstPosition), F + "1");
        EXPECT_EQ(L.NameAt(P, L.FirstPosition + 1), F + "2");
        P.SetModified(false);
        // The trace runs as follows: names 1 and 2 are given and 1 is removed. The next object is
        // named 3, not 1, and "2" moves up to FirstPosition, so positions shift but counters do
        // not.
        L.Remove(P, First);
        EXPECT_TRUE(P.Modified());
        L.New(P);
        EXPECT_EQ(L.Count(P), L.FirstPosition + 2);
        EXPECT_EQ(L.NameAt(P, L.FirstPosition), F + "2");
        EXPECT_EQ(L.NameAt(P, L.FirstPosition + 1), F + "3");
    }
}

TEST(Project, NewObjectsReportTheirChangesToTheProject)
{
    TSemaphoreObject P;
    TCycle *Cycle = P.NewCycle();
    TDayPlan *Day = P.NewDayPlan();
    TWeekPlan *Week = P.NewWeekPlan();
    EXPECT_EQ(Cycle->Name(), "Цикл 1");
    // New user objects and the year plan have a change handler set, while built-in cycles have
    // none. The "edit a built-in cycle" case below shows that editing one leaves the project
    // unmodified.
    EXPECT_TRUE(Cycle->OnChange());
    EXPECT_TRUE(Day->OnChange());
    EXPECT_TRUE(Week->OnChange());
    EXPECT_TRUE(P.YearPlan()->OnChange());
    for (int I = 0; I < 3; ++I)
        EXPECT_FALSE(P.GetCycle(I)->OnChange()) << I;
}

TEST_F(ProjectFixture, ModifiedFollowsEveryRealEdit)
{
    using Sample = SampleProject;
    struct Case {
        const char *What;
        std::function<void(Sample &)> Edit;
        bool Modified;
    };
    // Each case builds its own SampleProject, so edits do not pile up. A setter given the value it
    // already holds leaves Modified false, as do usage counting, the file name and Validate.
    const Case Cases[] = {
        {"phase duration", [](Sample &F) { F.Morning->GetPhase(0)->SetDuration(31); }, true},
        {"same phase duration",
         [](Sample &F) { F.Morning->GetPhase(0)->SetDuration(30); }, false},
        {"phase number", [](Sample &F) { F.Morning->GetPhase(1)->SetPhaseNo(4); }, true},
        {"cycle offset", [](Sample &F) { F.Morning->SetOffset(6); }, true},
        {"same cycle name", [](Sample &F) { F.Morning->SetName("Утро"); }, false},
        {"add phase", [](Sample &F) { F.Evening->AddPhase(2); }, true},
        {"rename day plan", [](Sample &F) { F.Workday->SetName("Рабочий"); }, true},
        {"switch time", [](Sample &F) { F.Workday->GetItem(0)->SetTime(At(6, 30)); }, true},
        {"switch cycle", [](Sample &F) { F.Weekend->GetItem(0)->SetCycle(F.Morning); }, true},
        {"same switch cycle",
         [](Sample &F) { F.Weekend->GetItem(0)->SetCycle(F.Evening); }, false},
        {"new switch point",
         [](Sample &F) { F.Weekend->InsertItemAfter(F.Morning, nullptr); }, true},
        {"assign a week day", [](Sample &F) { F.Week->SetDay(6, F.Weekend); }, true},
        {"same week day", [](Sample &F) { F.Week->SetDay(0, F.Workday); }, false},
        {"rename week plan", [](Sample &F) { F.Week->SetName("Лето"); }, true},
        {"move a year date", [](Sample &F) {
             F.Project.YearPlan()->GetItem(1)->SetDate(On(1, 7));
         }, true},
        {"delete a year entry", [](Sample &F) { F.Project.YearPlan()->DeleteItem(0); }, true},
        {"new cycle", [](Sample &F) { F.Project.NewCycle(); }, true},
        {"remove an object not in the list", [](Sample &F) {
             // RemoveDayPlan returns -1 for an object not in the list, and the case still expects
             // Modified to be set.
             EXPECT_EQ(F.Project.RemoveDayPlan(nullptr), -1);
         }, true},
        {"edit a built-in cycle",
         [](Sample &F) { F.Project.GetCycle(2)->InsertPhase(0, 3); }, false},
        {"file name", [](Sample &F) { F.Project.SetFileName("x.ypp"); }, false},
        {"usage count",
         [](Sample &F) {
             F.Morning->IncUsage();
             F.Morning->DecUsage();
         }, false},
        {"validate", [](Sample &F) { F.Project.Validate(); }, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        SampleProject F;
        C.Edit(F);
        EXPECT_EQ(F.Project.Modified(), C.Modified);
    }
}

TEST_F(ProjectFixture, PositionsOutsideTheListsAreRefused)
{
    struct Case {
        std::function<void()> Call;
        const char *Message;
    };
    // The project holds three built-ins plus two user cycles, so cycle positions run 0 to 4. Both
    // negative and too-high positions throw EListError with the position in the message, and the
    // year plan's list does the same.
    const Case Cases[] = {
        {[this] { Project.GetCycle(5); }, "Позиция 5 вне списка"},
        {[this] { Project.GetCycle(-1); }, "Позиция -1 вне списка"},
        {[this] { Project.GetDayPlan(2); }, "Позиция 2 вне списка"},
        {[this] { Project.GetWeekPlan(1); }, "Позиция 1 вне списка"},
        {[this] { Project.YearPlan()->GetItem(2); }, "Позиция 2 вне списка"},
    };
    for (const Case &C : Cases) {
        try {
            C.Call();
            ADD_FAILURE() << "no exception for " << C.Message;
        } catch (const EListError &E) {
            EXPECT_STREQ(E.what(), C.Message);
        }
    }
    // Morning comes after the built-ins at 3; a null object is not found and gives -1.
    EXPECT_EQ(Project.IndexOfCycle(Morning), 3);
    EXPECT_EQ(Project.IndexOfDayPlan(Weekend), 1);
    EXPECT_EQ(Project.IndexOfWeekPlan(Week), 0);
    EXPECT_EQ(Project.IndexOfCycle(nullptr), -1);
    ExpectUsageConsistent(Project);
}

// Validation walks depth-first: year entries by date, each week plan's assigned
// days from Monday, each day plan's entries by time; the first fault is reported.
TEST(ProjectValidate, ReportsTheFirstFaultDepthFirst)
{
    struct Case {
        const char *What;
        std::function<void(TSemaphoreObject &, TCycle *Empty, TDayPlan *NoEntries,
                           TWeekPlan *NoDays)> Build;
        const char *Message; // empty: valid
    };
    // Every case gets a complete week plan "Хорошая" (Monday: day plan with
    // a cycle with phases) and the faulty objects named below.
    const Case Cases[] = {
        {"faulty week plan after the good one", [](auto &P, auto *, auto *, auto *NoDays) {
             // The good week's entry, 1 January, comes first, so its objects are checked before
             // NoDays on 1 June.
             P.YearPlan()->AddItem(NoDays, On(1, 6));
         }, "Недельный план Без дней - не определено ни одной записи!"},
        {"faulty week plan dated first", [](auto &P, auto *, auto *, auto *NoDays) {
             // With the good entry moved to 1 July, NoDays on 1 June is checked first. The message
             // is the same as in the case above, but it is now reached through the other entry.
             P.YearPlan()->GetItem(0)->SetDate(On(1, 7));
             P.YearPlan()->AddItem(NoDays, On(1, 6));
         }, "Недельный план Без дней - не определено ни одной записи!"},
        {"day plan before a later week plan", [](auto &P, auto *, auto *NoEntries, auto *NoDays) {
             // Thursday of the good week, reached through 1 January, is reported before the week
             // plan under 1 June.
             P.GetWeekPlan(0)->SetDay(3, NoEntries);
             P.YearPlan()->AddItem(NoDays, On(1, 6));
         }, "Суточный план Без записей - не определено ни одной записи!"},
        {"cycle of Tuesday before day plan of Wednesday",
         [](auto &P, auto *Empty, auto *NoEntries, auto *) {
             // Tuesday's day plan and its cycle are checked before Wednesday is looked at, so the
             // empty cycle wins over the empty day plan.
             TDayPlan *Tuesday = P.NewDayPlan();
             Tuesday->AddItem(Empty, At(5, 0));
             P.GetWeekPlan(0)->SetDay(1, Tuesday);
             P.GetWeekPlan(0)->SetDay(2, NoEntries);
         }, "Раб. цикл Без фаз - не определено ни одной фазы!"},
        {"later entry's cycle", [](auto &P, auto *Empty, auto *, auto *) {
             // The 23:00 entry is checked after the good 06:00 one, and its empty cycle is
             // reported.
             P.GetDayPlan(0)->AddItem(Empty, At(23, 0));
         }, "Раб. цикл Без фаз - не определено ни одной фазы!"},
        {"unreachable faults are ignored", [](auto &, auto *, auto *, auto *) {}, ""},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        TSemaphoreObject P;
        TCycle *Good = P.NewCycle();
        AddPhases(*Good, {{1, 10}});
        TDayPlan *GoodDay = P.NewDayPlan();
        GoodDay->AddItem(Good, At(6, 0));
        TWeekPlan *GoodWeek = P.NewWeekPlan();
        GoodWeek->SetName("Хорошая");
        GoodWeek->SetDay(0, GoodDay);
        P.YearPlan()->AddItem(GoodWeek, On(1, 1));
        TCycle *Empty = P.NewCycle();
        Empty->SetName("Без фаз");
        TDayPlan *NoEntries = P.NewDayPlan();
        NoEntries->SetName("Без записей");
        TWeekPlan *NoDays = P.NewWeekPlan();
        NoDays->SetName("Без дней");
        C.Build(P, Empty, NoEntries, NoDays);
        // An empty Message, tested by its first character, means the project must validate and
        // Validate must return true.
        if (*C.Message)
            ExpectValidateFails(P, C.Message);
        else
            EXPECT_TRUE(P.Validate());
    }
}

TEST_F(ProjectFixture, AssignCopiesByPosition)
{
    // Counters of the source run ahead of its lists.
    Project.RemoveCycle(Project.NewCycle());
    // Making and removing a cycle moves the source's cycle counter to 3 while only two user cycles
    // remain.
    Project.SetModified(false);
    TSemaphoreObject Copy("copy.ypp");
    // Assign rebuilds every list in the copy. Each reference is mapped by the referenced object's
    // position in the source's list to the copy's object at that position.
    Copy.Assign(Project);

    EXPECT_EQ(CycleNames(Copy), (std::vector<std::string>{"ЛУ", "ЖМ", "ОС", "Утро", "Вечер"}));
    for (int I = 0; I < Copy.CycleCount(); ++I) {
        // Only the first three copied cycles are built-in; the copy keeps its own built-ins, equal
        // to the source's.
        EXPECT_EQ(IsEmbeddedCycle(Copy.GetCycle(I)), I < 3) << I;
        EXPECT_TRUE(Copy.GetCycle(I)->IsEqual(*Project.GetCycle(I))) << I;
        EXPECT_EQ(Copy.GetCycle(I)->UsageCount(), Project.GetCycle(I)->UsageCount()) << I;
    }
    ASSERT_EQ(Copy.DayPlanCount(), 2);
    EXPECT_EQ(Copy.GetDayPlan(0)->Name(), "Будни");
    EXPECT_EQ(Copy.GetDayPlan(1)->Name(), "Выходные");
    const TDayPlan *Workday2 = Copy.GetDayPlan(0);
    ASSERT_EQ(Workday2->Count(), 3);
    EXPECT_EQ(Workday2->GetItem(0)->Cycle(), Copy.GetCycle(3));
    EXPECT_EQ(Workday2->GetItem(1)->Cycle(), Copy.GetCycle(4));
    EXPECT_EQ(Workday2->GetItem(2)->Cycle(), Copy.GetCycle(1)); // the copy's own "ЖМ"
    EXPECT_EQ(Workday2->GetItem(2)->Time(), At(23, 0));
    ASSERT_EQ(Copy.WeekPlanCount(), 1);
    EXPECT_EQ(Copy.GetWeekPlan(0)->Name(), "Обычная");
    for (int Day = 0; Day < DaysInWeek; ++Day)
        EXPECT_EQ(Copy.IndexOfDayPlan(Copy.GetWeekPlan(0)->GetDay(Day)),
                  Project.IndexOfDayPlan(Week->GetDay(Day))) << Day;
    ASSERT_EQ(Copy.YearPlan()->Count(), 2);
    EXPECT_EQ(Copy.YearPlan()->GetItem(1)->Date(), On(1, 6));
    EXPECT_EQ(Copy.YearPlan()->GetItem(1)->WeekPlan(), Copy.GetWeekPlan(0));
    // Two year entries refer to the one week plan, so the copy's counts must equal the source's.
    EXPECT_EQ(Copy.GetWeekPlan(0)->UsageCount(), 2);
    ExpectUsageConsistent(Copy);
    // Assign keeps the copy's own file name and leaves the source unmodified.
    EXPECT_EQ(Copy.FileName(), "copy.ypp");
    EXPECT_FALSE(Project.Modified());

    // The copy's counters end at the numbers of copied objects.
    EXPECT_EQ(Copy.NewCycle()->Name(), "Цикл 3");
    EXPECT_EQ(Copy.NewDayPlan()->Name(), "Суточный план 3");
    EXPECT_EQ(Copy.NewWeekPlan()->Name(), "Недельный план 2");
}

// A reference to an object outside the source's lists cannot be mapped by
// position: the copy fails with the list-index error, not with a crash.
TEST(ProjectAssign, ForeignReferenceRaisesTheListIndexError)
{
    struct Case {
        const char *What;
        std::function<void(TSemaphoreObject &Source, TSemaphoreObject &Other)> Break;
    };
    const Case Cases[] = {
        {"cycle", [](auto &S, auto &O) { S.GetDayPlan(0)->GetItem(0)->SetCycle(O.GetCycle(0)); }},
        {"day plan", [](auto &S, auto &O) { S.GetWeekPlan(0)->SetDay(4, O.NewDayPlan()); }},
        {"week plan", [](auto &S, auto &O) { S.YearPlan()->AddItem(O.NewWeekPlan(), On(3, 3)); }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        TSemaphoreObject Other; // outlives Source, which refers into it
        TSemaphoreObject Source;
        TCycle *Cycle = Source.NewCycle();
        AddPhases(*Cycle, {{1, 10}});
        TDayPlan *Day = Source.NewDayPlan();
        Day->AddItem(Cycle, At(6, 0));
        Source.NewWeekPlan()->SetDay(0, Day);
        Source.YearPlan()->AddItem(Source.GetWeekPlan(0), On(1, 1));
        // Each Break makes one reference point into Other. That object's position in Source's list
        // is -1, which Assign passes on as a list position.
        C.Break(Source, Other);
        TSemaphoreObject Copy;
        try {
            Copy.Assign(Source);
            ADD_FAILURE() << "no exception";
        } catch (const EListError &E) {
            EXPECT_STREQ(E.what(), "Позиция -1 вне списка");
        }
        // Whatever the copy got so far it can still free cleanly.
        ExpectUsageConsistent(Copy);
    }
}

// Cycles A and B equal, D1 (06:00 A) and D2 (06:00 B), W1 and W2 with D1 and D2
// on every day, entries 1 January W1 and 1 July W2.
TEST(ProjectOptimize, WorkedExampleLeavesOneObjectPerLayer)
{
    TSemaphoreObject P;
    TCycle *A = P.NewCycle();
    TCycle *B = P.NewCycle();
    AddPhases(*A, {{1, 30}, {2, 30}});
    AddPhases(*B, {{1, 30}, {2, 30}});
    TDayPlan *D1 = P.NewDayPlan();
    TDayPlan *D2 = P.NewDayPlan();
    D1->AddItem(A, At(6, 0));
    D2->AddItem(B, At(6, 0));
    TWeekPlan *W1 = P.NewWeekPlan();
    TWeekPlan *W2 = P.NewWeekPlan();
    for (int Day = 0; Day < DaysInWeek; ++Day) {
        W1->SetDay(Day, D1);
        W2->SetDay(Day, D2);
    }
    P.YearPlan()->AddItem(W1, On(1, 1));
    P.YearPlan()->AddItem(W2, On(1, 7));
    // The trace runs as follows: B equals A and merges into it, which makes D2 equal to D1, and
    // then W2 equal to W1. The two year entries then name the same week plan and the later one
    // goes. The built-in cycles are unused and are dropped too, leaving one cycle.
    P.Optimize();

    ASSERT_EQ(P.CycleCount(), 1);
    EXPECT_EQ(P.GetCycle(0), A);
    EXPECT_EQ(PhasesOf(*A), (PhaseList{{1, 30}, {2, 30}}));
    ASSERT_EQ(P.DayPlanCount(), 1);
    EXPECT_EQ(P.GetDayPlan(0), D1);
    ASSERT_EQ(D1->Count(), 1);
    EXPECT_EQ(D1->GetItem(0)->Cycle(), A);
    ASSERT_EQ(P.WeekPlanCount(), 1);
    EXPECT_EQ(P.GetWeekPlan(0), W1);
    EXPECT_EQ(W1->GetDay(0), D1);
    // All seven days hold D1, so only Monday stays assigned and the other days repeat it.
    EXPECT_EQ(W1->AssignedCount(), 1);
    ASSERT_EQ(P.YearPlan()->Count(), 1);
    EXPECT_EQ(P.YearPlan()->GetItem(0)->Date(), On(1, 1));
    EXPECT_EQ(P.YearPlan()->GetItem(0)->WeekPlan(), W1);
    ExpectUsageConsistent(P);
}

// Merges keep the object at the lower position; a user cycle equal to a used
// built-in one merges into the built-in cycle.
TEST(ProjectOptimize, LowerPositionSurvivesEveryMerge)
{
    TSemaphoreObject P;
    // Position 1 is a built-in cycle. LikeBlink's single phase must equal it, since the two merge
    // and the built-in survives.
    TCycle *Blink = P.GetCycle(1);
    TCycle *LikeBlink = P.NewCycle();
    AddPhases(*LikeBlink, {{14, 1}});
    TCycle *X = P.NewCycle();
    TCycle *Y = P.NewCycle();
    TCycle *Z = P.NewCycle();
    AddPhases(*X, {{2, 10}, {3, 10}});
    // Packing Y's neighbouring equal phases makes it equal to X, and Z equals X outright. X has
    // the lowest position of the three, so it survives both merges.
    AddPhases(*Y, {{2, 4}, {2, 6}, {3, 10}}); // equal to X once packed
    AddPhases(*Z, {{2, 10}, {3, 10}});
    TDayPlan *D1 = P.NewDayPlan();
    TDayPlan *D2 = P.NewDayPlan();
    TDayPlan *D3 = P.NewDayPlan();
    D1->AddItem(Z, At(6, 0));
    D1->AddItem(Blink, At(22, 0));
    D2->AddItem(Y, At(6, 0));
    D2->AddItem(X, At(7, 0)); // packs away once Y and X are one
    D2->AddItem(LikeBlink, At(22, 0));
    D3->AddItem(X, At(6, 0));
    TWeekPlan *W1 = P.NewWeekPlan();
    TWeekPlan *W2 = P.NewWeekPlan();
    W1->SetDay(0, D2);
    W1->SetDay(5, D3);
    W2->SetDay(0, D1);
    W2->SetDay(1, D1); // packs away
    W2->SetDay(5, D3);
    P.YearPlan()->AddItem(W2, On(1, 1));
    P.YearPlan()->AddItem(W1, On(1, 4));
    P.YearPlan()->AddItem(W2, On(1, 10));
    // D1 becomes X at 06:00 and the built-in at 22:00. D2 becomes the same once its 07:00 X entry
    // packs away, so it merges into D1. W2 packs to Monday D1 and Saturday D3, which equals W1, so
    // W1 survives and all three entries name W1 and fold into one.
    P.Optimize();

    // The two unused built-ins are dropped, and X keeps its default name from creation as the
    // second user cycle.
    EXPECT_EQ(CycleNames(P), (std::vector<std::string>{"ЖМ", "Цикл 2"}));
    EXPECT_EQ(P.GetCycle(1), X);
    ASSERT_EQ(P.DayPlanCount(), 2);
    EXPECT_EQ(P.GetDayPlan(0), D1);
    EXPECT_EQ(P.GetDayPlan(1), D3);
    ASSERT_EQ(P.WeekPlanCount(), 1);
    EXPECT_EQ(P.GetWeekPlan(0), W1);
    EXPECT_EQ(W1->GetDay(0), D1);
    EXPECT_EQ(W1->GetDay(5), D3);
    EXPECT_EQ(W1->AssignedCount(), 2);
    ASSERT_EQ(P.YearPlan()->Count(), 1);
    EXPECT_EQ(P.YearPlan()->GetItem(0)->WeekPlan(), W1);
    ExpectUsageConsistent(P);
}

// Unused objects are dropped layer by layer, cycles first, each layer once:
// what only an object dropped later refers to stays.
TEST(ProjectOptimize, UnusedObjectsAreDroppedInOnePassPerLayer)
{
    TSemaphoreObject P;
    TCycle *Used = P.NewCycle();
    TCycle *OnlyInUnusedDay = P.NewCycle();
    P.NewCycle(); // never used
    AddPhases(*Used, {{1, 10}});
    AddPhases(*OnlyInUnusedDay, {{2, 10}});
    TDayPlan *Day = P.NewDayPlan();
    Day->AddItem(Used, At(0, 0));
    TDayPlan *UnusedDay = P.NewDayPlan();
    UnusedDay->AddItem(OnlyInUnusedDay, At(0, 0));
    TDayPlan *OnlyInUnusedWeek = P.NewDayPlan();
    OnlyInUnusedWeek->AddItem(Used, At(12, 0));
    TWeekPlan *Week = P.NewWeekPlan();
    Week->SetDay(0, Day);
    P.NewWeekPlan()->SetDay(0, OnlyInUnusedWeek);
    P.YearPlan()->AddItem(Week, On(1, 1));
    // Cycles are swept while UnusedDay still refers to OnlyInUnusedDay, so it stays. Day plans are
    // swept while the unused week still refers to OnlyInUnusedWeek, so it stays. Then that week
    // goes, leaving both objects in place with usage 0.
    P.Optimize();

    // The never-used cycle and all three built-ins are gone.
    EXPECT_EQ(CycleNames(P), (std::vector<std::string>{"Цикл 1", "Цикл 2"}));
    EXPECT_EQ(OnlyInUnusedDay->UsageCount(), 0);
    ASSERT_EQ(P.DayPlanCount(), 2);
    EXPECT_EQ(P.GetDayPlan(0), Day);
    EXPECT_EQ(P.GetDayPlan(1), OnlyInUnusedWeek);
    EXPECT_EQ(OnlyInUnusedWeek->UsageCount(), 0);
    ASSERT_EQ(P.WeekPlanCount(), 1);
    EXPECT_EQ(P.GetWeekPlan(0), Week);
    ExpectUsageConsistent(P);
}

// Freeing a project frees each layer while the one it refers to still exists
// (checked by the sanitizer builds), including a project just optimized.
TEST_F(ProjectFixture, CopiesFreeCleanly)
{
    for (bool Optimize : {false, true}) {
        auto Copy = std::make_unique<TSemaphoreObject>();
        // Assign gives the copy its own objects, so destroying it must leave the fixture's project
        // and its usage counts intact.
        Copy->Assign(Project);
        if (Optimize)
            Copy->Optimize();
        ExpectUsageConsistent(*Copy);
        // Destroying the copy frees its layers; the sanitizer builds report any layer freed before
        // the objects that refer to it.
        Copy.reset();
    }
    ExpectUsageConsistent(Project);
}
