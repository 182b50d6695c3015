// Pasting copied objects into another project: what they refer to is found
// there (same content, then same name) or added under a free name; the pasted
// objects themselves are always added.

#include "model/FragmentMerge.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Creates a named cycle in P whose phases are numbered 1, 2, … in list order with the given
// durations, so {20, 30} gives phase 1 of 20 s and phase 2 of 30 s; two cycles built from the same
// list are the content twins the reuse cases depend on.
TCycle *AddCycle(TSemaphoreObject &P, const std::string &Name, std::vector<int> Durations)
{
    TCycle *Cycle = P.NewCycle();
    Cycle->SetName(Name);
    for (size_t I = 0; I < Durations.size(); ++I)
        Cycle->AddPhaseEntry(static_cast<uint8_t>(I + 1), static_cast<uint8_t>(Durations[I]));
    return Cycle;
}

TDayPlan *AddDayPlan(TSemaphoreObject &P, const std::string &Name, TCycle *Cycle)
{
    TDayPlan *Plan = P.NewDayPlan();
    Plan->SetName(Name);
    // Every day plan starts at 00:00 with the project's cycle 1, one of the three cycles a new
    // project already holds (the user's cycles begin at index 3), so plans built here differ only
    // in their 06:30 cycle.
    Plan->AddEntry(P.GetCycle(1), TTimeOfDay::Encode(0, 0));
    Plan->AddEntry(Cycle, TTimeOfDay::Encode(6, 30));
    return Plan;
}

TWeekPlan *AddWeekPlan(TSemaphoreObject &P, const std::string &Name, TDayPlan *Plan)
{
    TWeekPlan *Week = P.NewWeekPlan();
    Week->SetName(Name);
    // Only day 0 is set; the other six slots stay empty.
    Week->SetDay(0, Plan);
    return Week;
}

using TSetUp = std::function<void(TSemaphoreObject &)>;
using TCopy = std::function<TFragment(const TSemaphoreObject &Source)>;

// The source: «Утро» (20, 30), «Будни» (00:00 ЖМ, 06:30 Утро), «Неделя» (Mon Будни),
// a year entry on 1 May.
std::unique_ptr<TSemaphoreObject> Source()
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Morning = AddCycle(*P, "Утро", {20, 30});
    TWeekPlan *Week = AddWeekPlan(*P, "Неделя", AddDayPlan(*P, "Будни", Morning));
    // TPlanDate::Encode takes the month first, so (5, 1) is 1 May.
    P->YearPlan()->AddItem(Week, TPlanDate::Encode(5, 1));
    return P;
}

// One paste: how the target is prepared, what is copied from Source(), and the layer and name of
// each object the merge must report as added and as reused, in the order the summary lists them,
// since the vectors are compared whole.
struct MergeCase {
    const char *Name;
    TSetUp Target;
    TCopy Copy;
    std::vector<TMergedObject> Added, Reused;
};

// Index 3 is «Утро», the first cycle Source() adds after the three a project starts with.
const TCopy CopyCycle = [](const TSemaphoreObject &S) { return CycleFragment(*S.GetCycle(3)); };
const TCopy CopyDayPlan = [](const TSemaphoreObject &S) {
    return DayPlanFragment(*S.GetDayPlan(0));
};
const TCopy CopyWeekPlan = [](const TSemaphoreObject &S) {
    return WeekPlanFragment(*S.GetWeekPlan(0));
};
const TCopy CopyYearEntry = [](const TSemaphoreObject &S) {
    return YearEntryFragment(*S.YearPlan(), 0, 1);
};
// Copies the switch points of «Будни», whose two entries are 00:00 and 06:30.
const TCopy CopySwitchPoints = [](const TSemaphoreObject &S) {
    return SwitchPointFragment(*S.GetDayPlan(0), 0, 2);
};

constexpr TMergedLayer C = TMergedLayer::Cycle;
constexpr TMergedLayer D = TMergedLayer::DayPlan;
constexpr TMergedLayer W = TMergedLayer::WeekPlan;

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const MergeCase &Case, std::ostream *Out) { *Out << Case.Name; }

class FragmentMerging : public ::testing::TestWithParam<MergeCase> {};

TEST_P(FragmentMerging, AddsAndReuses)
{
    const MergeCase &Case = GetParam();
    auto From = Source();
    TSemaphoreObject Target;
    // The counts are taken after the target is prepared, so the checks below measure only what the
    // merge adds.
    Case.Target(Target);
    const int Cycles = Target.CycleCount(), DayPlans = Target.DayPlanCount(),
              WeekPlans = Target.WeekPlanCount();
    const TFragment Fragment = Case.Copy(*From);
    // Constructing the merge only plans it; the cycle count is compared before Apply to show the
    // target is untouched until then.
    TFragmentMerge Merge(Target, Fragment);
    EXPECT_EQ(Target.CycleCount(), Cycles) << "planning changes nothing";
    Merge.Apply(Target);
    EXPECT_EQ(Merge.Summary().Added, Case.Added);
    EXPECT_EQ(Merge.Summary().Reused, Case.Reused);
    // Each layer must grow by exactly the number of new objects the merge reports, so reused
    // objects add nothing.
    EXPECT_EQ(Target.CycleCount(), Cycles + Merge.NewCycles());
    EXPECT_EQ(Target.DayPlanCount(), DayPlans + Merge.NewDayPlans());
    EXPECT_EQ(Target.WeekPlanCount(), WeekPlans + Merge.NewWeekPlans());
    // Whatever was added or reused carries the source's content in the target.
    for (int I = 0; I < Fragment.Project->CycleCount(); ++I) {
        const TCycle *Copied = Fragment.Project->GetCycle(I);
        // Embedded cycles, and every cycle when the fragment holds phases, are left out of this
        // content comparison.
        if (!IsEmbeddedCycle(Copied) && Fragment.Kind != TFragmentKind::Phases) {
            EXPECT_TRUE(Merge.CycleFor(Copied)->IsEqual(*Copied));
        }
    }
    for (int I = 0; I < Fragment.Project->DayPlanCount(); ++I) {
        // The switch-point case adds no day plan (its Added list holds only a cycle), so its day
        // plans are skipped.
        if (Fragment.Kind == TFragmentKind::SwitchPoints)
            continue;
        const TDayPlan *Copied = Fragment.Project->GetDayPlan(I);
        const TDayPlan *Pasted = Merge.DayPlanFor(Copied);
        ASSERT_EQ(Pasted->Count(), Copied->Count());
        for (int K = 0; K < Copied->Count(); ++K) {
            // Each entry of the pasted plan must point at the target cycle its copied entry was
            // mapped to, and that cycle must be in the target's list (index 0 or more).
            EXPECT_EQ(Pasted->CycleAt(K), Merge.CycleFor(Copied->CycleAt(K)));
            EXPECT_GE(Target.IndexOfCycle(Pasted->CycleAt(K)), 0);
        }
    }
}

// The last lambda names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, FragmentMerging,
    ::testing::Values(
        MergeCase{"CycleIntoEmpty", [](TSemaphoreObject &) {}, CopyCycle, {{C, "Утро"}}, {}},
        MergeCase{"PastedCycleAddedBesideItsEqual",
                  [](TSemaphoreObject &P) { AddCycle(P, "Утро", {20, 30}); }, CopyCycle,
                  {{C, "Утро (2)"}}, {}},
        MergeCase{"NameClashCountsOn",
                  [](TSemaphoreObject &P) {
                      // Both «Утро» and «Утро (2)» are taken, so the pasted cycle counts on to
                      // «Утро (3)».
                      AddCycle(P, "Утро", {25});
                      AddCycle(P, "Утро (2)", {25});
                  },
                  CopyCycle, {{C, "Утро (3)"}}, {}},
        MergeCase{"DayPlanBringsItsCycle", [](TSemaphoreObject &) {}, CopyDayPlan,
                  {{C, "Утро"}, {D, "Будни"}}, {}},
        MergeCase{"EqualCycleReusedWhateverItsName",
                  [](TSemaphoreObject &P) { AddCycle(P, "Пик", {20, 30}); }, CopyDayPlan,
                  {{D, "Будни"}}, {{C, "Пик"}}},
        MergeCase{"SameNameChosenAmongEquals",
                  [](TSemaphoreObject &P) {
                      // Two cycles equal the copied one; «Утро», matching its name, is reused
                      // rather than «Пик».
                      AddCycle(P, "Пик", {20, 30});
                      AddCycle(P, "Утро", {20, 30});
                  },
                  CopyDayPlan, {{D, "Будни"}}, {{C, "Утро"}}},
        MergeCase{"SameNameOtherContentRenamed",
                  [](TSemaphoreObject &P) { AddCycle(P, "Утро", {20, 31}); }, CopyDayPlan,
                  {{C, "Утро (2)"}, {D, "Будни"}}, {}},
        MergeCase{"WeekPlanReusesEqualDayPlan",
                  [](TSemaphoreObject &P) { AddDayPlan(P, "Рабочий", AddCycle(P, "У", {20, 30})); },
                  CopyWeekPlan, {{W, "Неделя"}}, {{C, "У"}, {D, "Рабочий"}}},
        MergeCase{"DayPlanOfOtherCycleNotReused",
                  [](TSemaphoreObject &P) { AddDayPlan(P, "Будни", AddCycle(P, "Утро", {21, 30})); },
                  CopyWeekPlan, {{C, "Утро (2)"}, {D, "Будни (2)"}, {W, "Неделя"}}, {}},
        MergeCase{"YearEntryReusesWholeChain",
                  [](TSemaphoreObject &P) {
                      // The target already holds the cycle, day plan and week plan with equal
                      // content and names, so pasting the year entry adds none of them and reuses
                      // all three.
                      AddWeekPlan(P, "Неделя",
                                  AddDayPlan(P, "Будни", AddCycle(P, "Утро", {20, 30})));
                  },
                  CopyYearEntry, {}, {{C, "Утро"}, {D, "Будни"}, {W, "Неделя"}}},
        MergeCase{"SwitchPointsBringOnlyCycles", [](TSemaphoreObject &) {}, CopySwitchPoints,
                  {{C, "Утро"}}, {}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
