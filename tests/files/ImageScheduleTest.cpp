#include "files/Flash.h"
#include "files/ImageSchedule.h"
#include "model/SemObjs.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A project whose one year entry, week day and switch point use one cycle.
std::unique_ptr<TSemaphoreObject> WithCycle(int Offset, const std::vector<TSchedulePhase> &Phases)
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Cycle = P->NewCycle();
    Cycle->SetOffset(static_cast<uint8_t>(Offset));
    for (const TSchedulePhase &Phase : Phases)
        Cycle->AddPhase(static_cast<uint8_t>(Phase.PhaseNo))
            ->SetDuration(static_cast<uint8_t>(Phase.Duration));
    TDayPlan *Day = P->NewDayPlan();
    Day->AddItem(Cycle, TTimeOfDay::Encode(6, 30));
    TWeekPlan *Week = P->NewWeekPlan();
    Week->SetDay(3, Day);
    P->YearPlan()->AddItem(Week, TPlanDate::Encode(2, 29));
    return P;
}

// The schedule of the image the export would write.
TSchedule ImageScheduleOf(const TSemaphoreObject &Project)
{
    TSemaphoreObject Copy;
    Copy.Assign(Project);
    Copy.Optimize();
    return ScheduleOf(DecodeFlashImage(BuildFlashImage(Copy)));
}

} // namespace

TEST(ImageSchedule, LayersAndReferencesComeBackByPosition)
{
    const TSchedule S = ImageScheduleOf(*WithCycle(10, {{1, 20}, {2, 30}}));
    ASSERT_EQ(S.Year.size(), 1u);
    EXPECT_EQ(S.Year[0].Date, TPlanDate::Encode(2, 29));
    ASSERT_EQ(S.WeekPlans.size(), 1u);
    EXPECT_EQ(S.Year[0].WeekPlan, 0);
    for (int Day = 0; Day < DaysInWeek; ++Day)
        EXPECT_EQ(S.WeekPlans[0].Days[Day], Day == 3 ? 0 : -1) << Day;
    ASSERT_EQ(S.DayPlans.size(), 1u);
    ASSERT_EQ(S.DayPlans[0].Switches.size(), 1u);
    EXPECT_EQ(S.DayPlans[0].Switches[0].Time, TTimeOfDay::Encode(6, 30));
    EXPECT_EQ(S.DayPlans[0].Switches[0].Cycle, 0);
    ASSERT_EQ(S.Cycles.size(), 1u);
    EXPECT_EQ(S.Cycles[0].Offset, 10);
    EXPECT_EQ(S.Cycles[0].Phases, (std::vector<TSchedulePhase>{{1, 20}, {2, 30}}));
    EXPECT_EQ(S.Cycles[0].Name, "");
}

// Offsets and durations come back from the stored start times, also where the
// starts wrap around the cycle length or the offset lies beyond it.
TEST(ImageSchedule, CyclesComeBackFromTheirStartTimes)
{
    struct Case {
        int Offset;
        std::vector<TSchedulePhase> Phases;
    };
    const Case Cases[] = {
        {0, {{1, 10}, {2, 20}, {3, 30}}},  {20, {{1, 10}, {2, 20}, {3, 30}}},
        {30, {{1, 10}, {2, 20}, {3, 30}}}, {45, {{1, 10}, {2, 20}, {3, 30}}},
        {255, {{4, 100}, {5, 155}}},       {200, {{1, 5}, {2, 7}}},
        {0, {{6, 255}}},                   {254, {{7, 1}}},
        {59, {{1, 1}, {2, 1}, {3, 1}, {1, 57}}},
    };
    for (const Case &C : Cases) {
        const TSchedule S = ImageScheduleOf(*WithCycle(C.Offset, C.Phases));
        ASSERT_EQ(S.Cycles.size(), 1u);
        EXPECT_EQ(S.Cycles[0].Offset, C.Offset);
        EXPECT_EQ(S.Cycles[0].Phases, C.Phases) << "offset " << C.Offset;
    }
    // Every offset with a fixed cycle, and every split of a 255 s cycle in two.
    for (int Offset = 0; Offset < 256; ++Offset) {
        const TSchedule S = ImageScheduleOf(*WithCycle(Offset, {{1, 17}, {2, 5}, {3, 40}}));
        ASSERT_EQ(S.Cycles[0].Offset, Offset);
        ASSERT_EQ(S.Cycles[0].Phases, (std::vector<TSchedulePhase>{{1, 17}, {2, 5}, {3, 40}}))
            << "offset " << Offset;
    }
    for (int First = 1; First < 255; ++First) {
        const std::vector<TSchedulePhase> Phases = {{1, First}, {2, 255 - First}};
        ASSERT_EQ(ImageScheduleOf(*WithCycle(131, Phases)).Cycles[0].Phases, Phases) << First;
    }
}
