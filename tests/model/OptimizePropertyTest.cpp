// The export's reduction changes nothing the controller does: for random
// projects, the cycle (offset and phase sequence, neighbouring equal phases
// merged) in force at every minute of every day of a leap year, for every
// weekday, is the same before and after Assign + Optimize.

#include "ModelCheck.h"
#include "RandomProject.h"

#include "model/Resolver.h"

#include <sstream>

namespace {

std::string Describe(const TResolver &Resolver, const TResolution &R)
{
    std::ostringstream Out;
    if (!R.Defined())
        return "undefined (" + std::to_string(static_cast<int>(R.Undefined)) + ")";
    const TCycleRun &Run = Resolver.RunAt(R);
    Out << "cycle " << R.Cycle << " offset " << Run.Offset << ":";
    for (const TSchedulePhase &Phase : Run.Phases)
        Out << " " << Phase.PhaseNo << "/" << Phase.Duration;
    return Out.str();
}

} // namespace

TEST(OptimizeProperty, ReducedCopyRunsTheSameAtEveryMinute)
{
    constexpr int Projects = 250;
    int Reduced = 0;
    for (int Seed = 1; Seed <= Projects; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        RandomProjectMaker Maker(static_cast<uint64_t>(Seed));
        std::unique_ptr<TSemaphoreObject> Project = Maker.Make();
        ASSERT_TRUE(Project->Validate());
        TSemaphoreObject Copy;
        Copy.Assign(*Project);
        Copy.Optimize();
        ExpectUsageConsistent(Copy);
        ASSERT_TRUE(Copy.Validate());
        if (Copy.CycleCount() + Copy.DayPlanCount() + Copy.WeekPlanCount() <
            Project->CycleCount() - 3 + Project->DayPlanCount() + Project->WeekPlanCount())
            ++Reduced;

        const TSchedule Before = ScheduleOf(*Project);
        const TSchedule After = ScheduleOf(Copy);
        const TResolver A(Before), B(After);
        const TComparison C = CompareSchedules(A, B);
        ASSERT_TRUE(C.Identical) << C.Date.Day << "." << C.Date.Month << " weekday "
                                 << C.Date.WeekDay << (C.Date.Leap ? "" : " (common year) ")
                                 << " " << C.Time.ToString() << ": before "
                                 << Describe(A, C.A) << ", after " << Describe(B, C.B);
    }
    // The generator must give Optimize real work, or the property says little.
    EXPECT_GT(Reduced, Projects / 2);
}
