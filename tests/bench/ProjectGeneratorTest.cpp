// The benchmark projects are what they claim to be, and the fast Optimize gives
// exactly what the pairwise reduction gives on them.
#include "bench/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Everything the project file and the image can see, plus the usage counts.
std::string Dump(const TSemaphoreObject &P)
{
    // Lists cycles, day plans, week plans and year entries with their fields. References are
    // printed as list positions via IndexOf..., so two projects dump equally when their lists and
    // links match, even though they hold different objects.
    std::ostringstream Out;
    for (int I = 0; I < P.CycleCount(); ++I) {
        const TCycle *C = P.GetCycle(I);
        Out << "C" << I << " " << C->Name() << " o" << int(C->Offset()) << " u"
            << C->UsageCount() << ":";
        for (int J = 0; J < C->PhaseCount(); ++J)
            Out << " " << int(C->GetPhase(J)->PhaseNo()) << "/" << int(C->GetPhase(J)->Duration());
        Out << "\n";
    }
    for (int I = 0; I < P.DayPlanCount(); ++I) {
        const TDayPlan *D = P.GetDayPlan(I);
        Out << "D" << I << " " << D->Name() << " u" << D->UsageCount() << ":";
        for (int J = 0; J < D->Count(); ++J)
            Out << " " << D->GetItem(J)->Time().ToString() << "="
                << P.IndexOfCycle(D->GetItem(J)->Cycle());
        Out << "\n";
    }
    for (int I = 0; I < P.WeekPlanCount(); ++I) {
        const TWeekPlan *W = P.GetWeekPlan(I);
        Out << "W" << I << " " << W->Name() << " u" << W->UsageCount() << ":";
        for (int Day = 0; Day < DaysInWeek; ++Day)
            Out << " " << P.IndexOfDayPlan(W->GetDay(Day));
        Out << "\n";
    }
    const TYearPlan &Y = *P.YearPlan();
    for (int I = 0; I < Y.Count(); ++I)
        Out << "Y " << Y.GetItem(I)->Date().Month() << "." << Y.GetItem(I)->Date().Day() << "="
            << P.IndexOfWeekPlan(Y.GetItem(I)->WeekPlan()) << "\n";
    return Out.str();
}

// The reduction step by step as documented: every pair compared, lower position kept.
void PairwiseOptimize(TSemaphoreObject &P)
{
    // Unused items are removed first, walking from the end so a removal never shifts an index
    // still to be visited. Cycles go before day plans, day plans before week plans.
    for (int I = P.CycleCount() - 1; I >= 0; --I)
        if (P.GetCycle(I)->UsageCount() == 0)
            P.RemoveCycle(P.GetCycle(I));
    for (int I = P.DayPlanCount() - 1; I >= 0; --I)
        if (P.GetDayPlan(I)->UsageCount() == 0)
            P.RemoveDayPlan(P.GetDayPlan(I));
    for (int I = P.WeekPlanCount() - 1; I >= 0; --I)
        if (P.GetWeekPlan(I)->UsageCount() == 0)
            P.RemoveWeekPlan(P.GetWeekPlan(I));
    // All cycles are packed before any comparison, so IsEqual compares packed forms.
    for (int I = 0; I < P.CycleCount(); ++I)
        P.GetCycle(I)->Pack();
    // For each I, J runs down from the last position to I+1. A later equal cycle is merged into
    // the earlier one, so the lower position survives. Example: cycles 2 and 5 equal, uses of 5
    // move to 2, then 5 is removed.
    for (int I = 0; I < P.CycleCount(); ++I)
        for (int J = P.CycleCount() - 1; J > I; --J)
            if (P.GetCycle(I)->IsEqual(*P.GetCycle(J))) {
                TCycle *Gone = P.GetCycle(J);
                // Uses are redirected before removal, so no day plan item is left referring to the
                // removed cycle.
                P.ReplaceCycle(Gone, P.GetCycle(I));
                P.RemoveCycle(Gone);
            }
    for (int I = 0; I < P.DayPlanCount(); ++I)
        P.GetDayPlan(I)->Pack();
    for (int I = 0; I < P.DayPlanCount(); ++I)
        for (int J = P.DayPlanCount() - 1; J > I; --J)
            if (P.GetDayPlan(I)->IsEqual(*P.GetDayPlan(J))) {
                TDayPlan *Gone = P.GetDayPlan(J);
                P.ReplaceDayPlan(Gone, P.GetDayPlan(I));
                P.RemoveDayPlan(Gone);
            }
    for (int I = 0; I < P.WeekPlanCount(); ++I)
        P.GetWeekPlan(I)->Pack();
    for (int I = 0; I < P.WeekPlanCount(); ++I)
        for (int J = P.WeekPlanCount() - 1; J > I; --J)
            if (P.GetWeekPlan(I)->IsEqual(*P.GetWeekPlan(J))) {
                TWeekPlan *Gone = P.GetWeekPlan(J);
                // Week plan uses are redirected through the year plan, the only place this
                // reduction replaces them.
                P.YearPlan()->ReplaceWeekPlan(Gone, P.GetWeekPlan(I));
                P.RemoveWeekPlan(Gone);
            }
    // The year plan is packed last, after every week plan merge has redirected its entries.
    P.YearPlan()->Pack();
}

// Builds a separate project with the same file name and Assign's content, so the fast and pairwise
// reductions each work on their own copy.
std::unique_ptr<TSemaphoreObject> CopyOf(const TSemaphoreObject &P)
{
    auto Copy = std::make_unique<TSemaphoreObject>(P.FileName());
    Copy->Assign(P);
    return Copy;
}

// Runs each test below once per seed given at the instantiation.
class GeneratedProject : public testing::TestWithParam<uint64_t> {};

TEST_P(GeneratedProject, HasTheLimitShapeAndValidates)
{
    auto P = GenerateProject(LimitShape(), GetParam());
    // The limit shape gives 256 cycles, 200 day plans of 48 items each, 100 week plans and 255
    // year entries. The project must also be unmodified and valid.
    EXPECT_EQ(P->CycleCount(), 256);
    EXPECT_EQ(P->DayPlanCount(), 200);
    EXPECT_EQ(P->WeekPlanCount(), 100);
    EXPECT_EQ(P->YearPlan()->Count(), 255);
    EXPECT_FALSE(P->Modified());
    EXPECT_TRUE(P->Validate());
    for (int I = 0; I < P->CycleCount(); ++I)
        EXPECT_LE(P->GetCycle(I)->GetLength(), MaxCycleLength) << I;
    for (int I = 0; I < P->DayPlanCount(); ++I) {
        const TDayPlan *D = P->GetDayPlan(I);
        EXPECT_EQ(D->Count(), 48);
        // Item times must rise strictly within each day plan, and year dates below must rise
        // strictly too; equal neighbours fail.
        for (int J = 1; J < D->Count(); ++J)
            EXPECT_LT(D->GetItem(J - 1)->Time(), D->GetItem(J)->Time()) << I << "/" << J;
    }
    const TYearPlan &Y = *P->YearPlan();
    for (int J = 1; J < Y.Count(); ++J)
        EXPECT_LT(Y.GetItem(J - 1)->Date(), Y.GetItem(J)->Date()) << J;
}

TEST_P(GeneratedProject, OptimizeEqualsThePairwiseReductionAndFindsEveryKindOfDuplicate)
{
    auto P = GenerateProject(LimitShape(), GetParam());
    auto Fast = CopyOf(*P);
    auto Slow = CopyOf(*P);
    // Guards the comparison below: the copy must dump exactly like the original before either
    // reduction runs.
    EXPECT_EQ(Dump(*Fast), Dump(*P));
    Fast->Optimize();
    PairwiseOptimize(*Slow);
    EXPECT_EQ(Dump(*Fast), Dump(*Slow));
    // The shape promises duplicates at every layer for the reduction to find.
    EXPECT_LT(Fast->CycleCount(), P->CycleCount() - 3 - P->CycleCount() / 10);
    EXPECT_LT(Fast->DayPlanCount(), P->DayPlanCount() - P->DayPlanCount() / 10);
    EXPECT_LT(Fast->WeekPlanCount(), P->WeekPlanCount() - P->WeekPlanCount() / 10);
    EXPECT_LT(Fast->YearPlan()->Count(), P->YearPlan()->Count());
}

// Three seeds, so each generated-project test runs three times.
INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedProject, testing::Values(1u, 20261216u, 77u));

TEST(ProjectGenerator, IsDeterministicBySeed)
{
    // Starts from the limit shape and lowers three counts. The same seed must give identical dumps
    // and a different seed a different one.
    TProjectShape Small = LimitShape();
    Small.UserCycles = 40;
    Small.DayPlans = 30;
    Small.WeekPlans = 20;
    EXPECT_EQ(Dump(*GenerateProject(Small, 5)), Dump(*GenerateProject(Small, 5)));
    EXPECT_NE(Dump(*GenerateProject(Small, 5)), Dump(*GenerateProject(Small, 6)));
}

TEST(ProjectGenerator, ScaledShapesKeepDatesDistinct)
{
    // ScaledShape(100).DayPlans is 100 × 200 = 20000. Year entries are DaysInPlanYear at factor
    // 100. ScaleFactor reads "x100" as 100 and returns 0 for "x3".
    EXPECT_EQ(ScaledShape(10).UserCycles, 2530);
    EXPECT_EQ(ScaledShape(100).DayPlans, 20000);
    EXPECT_EQ(ScaledShape(100).YearEntries, DaysInPlanYear);
    EXPECT_EQ(ScaleFactor("x100"), 100);
    EXPECT_EQ(ScaleFactor("x3"), 0);
    auto P = GenerateProject(ScaledShape(10), 3);
    std::set<int> Days;
    for (int I = 0; I < P->YearPlan()->Count(); ++I)
        Days.insert(P->YearPlan()->GetItem(I)->Date().DayOfYear());
    // A set holds each day of year once, so a size equal to the entry count means no two year
    // entries share a day.
    EXPECT_EQ(static_cast<int>(Days.size()), P->YearPlan()->Count());
    EXPECT_TRUE(P->Validate());
}

} // namespace
