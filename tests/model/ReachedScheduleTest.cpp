// The schedule of what the year plan reaches stands in for the whole one: the
// resolver gives the same at every minute, and the reach is what the year plan's
// references lead to.

#include "RandomProject.h"

#include "model/Resolver.h"

#include <gtest/gtest.h>

#include <set>

TEST(ReachedSchedule, ResolvesLikeTheWholeScheduleAndMarksWhatIsReached)
{
    int Unreached = 0;
    // Each seed gives a different random project; SCOPED_TRACE names the seed so a failure can be
    // rebuilt with the same RandomProjectMaker seed.
    for (int Seed = 1; Seed <= 150; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        RandomProjectMaker Maker(static_cast<uint64_t>(Seed));
        auto Project = Maker.Make();
        TReach Reach;
        // ReachedScheduleOf fills Reach with one flag per week plan, day plan and cycle, indexed
        // by list position. CompareSchedules reports the first date and time at which the two
        // resolvers differ, printed below on failure.
        const TSchedule Reached = ReachedScheduleOf(*Project, &Reach);
        const TSchedule Whole = ScheduleOf(*Project);
        const TResolver A(Whole), B(Reached);
        const TComparison C = CompareSchedules(A, B);
        EXPECT_TRUE(C.Identical) << C.Date.Day << "." << C.Date.Month << " weekday "
                                 << C.Date.WeekDay << " " << C.Time.ToString();

        // The expected reach is rebuilt from the project alone: week plans named by year entries,
        // then the day plans on their seven days, then the cycles of those day plans. Untyped
        // pointers let one set type serve all three layers.
        std::set<const void *> Week, Day, Cycle;
        const TYearPlan &Year = *Project->YearPlan();
        for (int I = 0; I < Year.Count(); ++I)
            Week.insert(Year.GetItem(I)->WeekPlan());
        for (int I = 0; I < Project->WeekPlanCount(); ++I)
            if (Week.count(Project->GetWeekPlan(I)))
                for (int D = 0; D < DaysInWeek; ++D)
                    Day.insert(Project->GetWeekPlan(I)->GetDay(D));
        for (int I = 0; I < Project->DayPlanCount(); ++I)
            if (Day.count(Project->GetDayPlan(I)))
                for (int K = 0; K < Project->GetDayPlan(I)->Count(); ++K)
                    Cycle.insert(Project->GetDayPlan(I)->CycleAt(K));
        auto Expect = [&](const std::vector<bool> &Marks, int Count, auto At,
                          const std::set<const void *> &Set) {
            ASSERT_EQ(Marks.size(), static_cast<size_t>(Count));
            for (int I = 0; I < Count; ++I) {
                EXPECT_EQ(Marks[I], Set.count(At(I)) > 0) << I;
                // Unmarked objects are summed over every layer and seed for the check after the
                // loop.
                Unreached += !Marks[I];
            }
        };
        Expect(Reach.WeekPlans, Project->WeekPlanCount(),
               [&](int I) { return Project->GetWeekPlan(I); }, Week);
        Expect(Reach.DayPlans, Project->DayPlanCount(),
               [&](int I) { return Project->GetDayPlan(I); }, Day);
        Expect(Reach.Cycles, Project->CycleCount(), [&](int I) { return Project->GetCycle(I); },
               Cycle);
    }
    // The generator leaves objects unused, or the reach says little.
    EXPECT_GT(Unreached, 150);
}
