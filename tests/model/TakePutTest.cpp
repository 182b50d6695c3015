// Taking objects and entries out of their lists and putting them back, as the
// editor's undo does: the very object returns to its place, and the usage
// counts follow it out and back in.

#include "ModelCheck.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Two cycles, a day plan using both (and the built-in "ЖМ"), a week plan using
// the day plan twice, two year entries on the week plan.
struct Sample {
    TSemaphoreObject Project;
    TCycle *A, *B;
    TDayPlan *Day;
    TWeekPlan *Week;

    Sample()
    {
        A = Project.NewCycle();
        AddPhases(*A, {{1, 30}, {2, 20}, {3, 5}});
        B = Project.NewCycle();
        AddPhases(*B, {{4, 40}});
        Day = Project.NewDayPlan();
        Day->AddItem(A, At(6, 0));
        Day->AddItem(B, At(12, 0));
        Day->AddItem(Project.GetCycle(1), At(23, 0));
        Week = Project.NewWeekPlan();
        Week->SetDay(0, Day);
        Week->SetDay(4, Day);
        Project.YearPlan()->AddItem(Week, On(1, 1));
        Project.YearPlan()->AddItem(Week, On(1, 7));
    }
};

// Everything the project holds, usage counts included.
std::string Snapshot(const TSemaphoreObject &P)
{
    std::ostringstream Out;
    for (int I = 0; I < P.CycleCount(); ++I) {
        const TCycle &C = *P.GetCycle(I);
        Out << "C" << C.Name() << "/" << C.UsageCount() << ":";
        for (int K = 0; K < C.PhaseCount(); ++K)
            Out << int(C.PhaseNoAt(K)) << "x" << int(C.DurationAt(K)) << " ";
    }
    for (int I = 0; I < P.DayPlanCount(); ++I) {
        const TDayPlan &D = *P.GetDayPlan(I);
        Out << "|D" << D.UsageCount() << ":";
        for (int K = 0; K < D.Count(); ++K)
            Out << D.TimeAt(K).ToString() << P.IndexOfCycle(D.CycleAt(K)) << " ";
    }
    for (int I = 0; I < P.WeekPlanCount(); ++I) {
        const TWeekPlan &W = *P.GetWeekPlan(I);
        Out << "|W" << W.UsageCount() << ":";
        for (int Day = 0; Day < DaysInWeek; ++Day)
            Out << P.IndexOfDayPlan(W.GetDay(Day)) << " ";
    }
    for (int I = 0; I < P.YearPlan()->Count(); ++I) {
        const TYearPlanItem &Y = *P.YearPlan()->GetItem(I);
        Out << "|Y" << Y.Date().Month() << "." << Y.Date().Day() << "-"
            << P.IndexOfWeekPlan(Y.WeekPlan());
    }
    return Out.str();
}

} // namespace

// Each list: the item at a position goes out (what it refers to no longer
// counts it, the project is modified) and comes back there, the very object.
TEST(TakePut, EveryListGivesBackWhatItTook)
{
    struct Case {
        const char *What;
        // Takes an item out, calls WhileOut, puts the item back.
        std::function<void(Sample &, const std::function<void()> &WhileOut)> TakeAndPut;
    };
    const Case Cases[] = {
        {"cycle",
         [](Sample &S, auto WhileOut) {
             std::unique_ptr<TCycle> Cycle = S.Project.TakeCycle(4);
             EXPECT_EQ(Cycle.get(), S.B);
             WhileOut();
             S.Project.PutCycle(4, std::move(Cycle));
         }},
        {"day plan",
         [](Sample &S, auto WhileOut) {
             std::unique_ptr<TDayPlan> Plan = S.Project.TakeDayPlan(0);
             EXPECT_EQ(Plan.get(), S.Day);
             EXPECT_EQ(S.A->UsageCount(), 0);
             EXPECT_EQ(S.Project.GetCycle(1)->UsageCount(), 0);
             WhileOut();
             S.Project.PutDayPlan(0, std::move(Plan));
         }},
        {"week plan",
         [](Sample &S, auto WhileOut) {
             std::unique_ptr<TWeekPlan> Plan = S.Project.TakeWeekPlan(0);
             EXPECT_EQ(Plan.get(), S.Week);
             EXPECT_EQ(S.Day->UsageCount(), 0);
             WhileOut();
             S.Project.PutWeekPlan(0, std::move(Plan));
         }},
        {"phase",
         [](Sample &S, auto WhileOut) {
             const TPhaseValue Phase = S.A->TakePhase(1);
             EXPECT_EQ(Phase.PhaseNo, 2);
             EXPECT_EQ(Phase.Duration, 20);
             EXPECT_EQ(S.A->Length(), 35);
             WhileOut();
             S.A->PutPhase(1, Phase);
         }},
        {"switch point",
         [](Sample &S, auto WhileOut) {
             const TSwitchPointValue Item = S.Day->TakeItem(1);
             EXPECT_EQ(Item.Cycle, S.B);
             EXPECT_EQ(Item.Time, At(12, 0));
             EXPECT_EQ(S.B->UsageCount(), 0);
             WhileOut();
             S.Day->PutItem(1, Item);
         }},
        {"year entry",
         [](Sample &S, auto WhileOut) {
             TYearPlanItem *Entry = S.Project.YearPlan()->GetItem(0);
             std::unique_ptr<TYearPlanItem> Item = S.Project.YearPlan()->TakeItem(0);
             EXPECT_EQ(Item.get(), Entry);
             EXPECT_EQ(S.Week->UsageCount(), 1);
             // Out of its plan the entry reports nothing and counts nowhere.
             Item->SetDate(On(1, 12));
             Item->SetWeekPlan(nullptr);
             Item->SetWeekPlan(S.Week);
             Item->SetDate(On(1, 1));
             EXPECT_EQ(S.Week->UsageCount(), 1);
             WhileOut();
             S.Project.YearPlan()->PutItem(0, std::move(Item));
             EXPECT_EQ(S.Project.YearPlan()->GetItem(0), Entry);
         }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Sample S;
        const std::string Before = Snapshot(S.Project);
        S.Project.SetModified(false);
        C.TakeAndPut(S, [&] {
            EXPECT_TRUE(S.Project.Modified());
            ExpectUsageConsistent(S.Project);
            EXPECT_NE(Snapshot(S.Project), Before);
            S.Project.SetModified(false);
        });
        EXPECT_TRUE(S.Project.Modified());
        EXPECT_EQ(Snapshot(S.Project), Before);
        EXPECT_EQ(S.Project.GetCycle(3), S.A);
        EXPECT_EQ(S.Project.GetCycle(4), S.B);
        EXPECT_EQ(S.Project.GetDayPlan(0), S.Day);
        EXPECT_EQ(S.Project.GetWeekPlan(0), S.Week);
        ExpectUsageConsistent(S.Project);
    }
}

// A position past the end, or nothing to put, is refused and changes nothing.
TEST(TakePut, PositionsOutsideTheListsAreRefused)
{
    Sample S;
    const std::string Before = Snapshot(S.Project);
    EXPECT_THROW(S.Project.TakeCycle(5), EListError);
    EXPECT_THROW(S.Project.PutCycle(6, std::make_unique<TCycle>()), EListError);
    EXPECT_THROW(S.Project.PutDayPlan(0, nullptr), EListError);
    EXPECT_THROW(S.Project.TakeWeekPlan(-1), EListError);
    EXPECT_THROW(S.A->TakePhase(3), EListError);
    EXPECT_THROW(S.A->PutPhase(4, {}), EListError);
    EXPECT_THROW(S.Day->TakeItem(3), EListError);
    EXPECT_THROW(S.Day->PutItem(-1, {S.A, At(1, 0)}), EListError);
    EXPECT_THROW(S.Project.YearPlan()->TakeItem(2), EListError);
    EXPECT_THROW(S.Project.YearPlan()->PutItem(0, nullptr), EListError);
    EXPECT_EQ(Snapshot(S.Project), Before);
}

// A switch point goes back where it was, also among entries of one time
// (possible in a loaded file), where a fresh insert would go behind them.
TEST(TakePut, EntriesReturnToTheirPositionAmongEqualKeys)
{
    Sample S;
    S.Day->AddItem(S.B, At(6, 0)); // behind the 06:00 of A
    const TSwitchPointValue First = S.Day->TakeItem(0);
    EXPECT_EQ(S.Day->CycleAt(0), S.B);
    S.Day->PutItem(0, First);
    EXPECT_EQ(S.Day->CycleAt(0), S.A);
    EXPECT_EQ(S.Day->CycleAt(1), S.B);

    S.Project.YearPlan()->AddItem(S.Week, On(1, 1));
    TYearPlanItem *Earlier = S.Project.YearPlan()->GetItem(0);
    auto Item = S.Project.YearPlan()->TakeItem(0);
    S.Project.YearPlan()->PutItem(0, std::move(Item));
    EXPECT_EQ(S.Project.YearPlan()->GetItem(0), Earlier);
    ExpectUsageConsistent(S.Project);
}

// Whatever a taken object referred to may go while it is out; freeing it then
// touches nothing (checked by the sanitizer builds), nor does the project's end
// touch what is out.
TEST(TakePut, TakenObjectsOutliveWhatTheyReferTo)
{
    auto S = std::make_unique<Sample>();
    std::unique_ptr<TYearPlanItem> Entry = S->Project.YearPlan()->TakeItem(0);
    S->Project.YearPlan()->DeleteItem(0);
    std::unique_ptr<TWeekPlan> Week = S->Project.TakeWeekPlan(0);
    std::unique_ptr<TDayPlan> Day = S->Project.TakeDayPlan(0);
    EXPECT_EQ(S->A->UsageCount(), 0);
    EXPECT_EQ(S->Project.RemoveCycle(S->A), 3);
    ExpectUsageConsistent(S->Project);
    S.reset();
    Entry.reset();
    Week.reset();
    Day.reset();
}
