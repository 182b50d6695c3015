#pragma once
// Helpers shared by the model tests: callback counters, compact phase and entry
// lists, and a check that every usage count matches the references really held.

#include "model/SemObjs.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

// Counts the calls of a change callback and remembers the last sender.
struct FireCounter {
    int Count = 0;
    TObject *LastSender = nullptr;
    TNotifyEvent Event()
    {
        return [this](TObject *Sender) {
            ++Count;
            LastSender = Sender;
        };
    }
};

using PhaseList = std::vector<std::pair<int, int>>; // phase number, duration

inline PhaseList PhasesOf(const TCycle &Cycle)
{
    PhaseList Result;
    for (int I = 0; I < Cycle.PhaseCount(); ++I)
        Result.emplace_back(Cycle.GetPhase(I)->PhaseNo(), Cycle.GetPhase(I)->Duration());
    return Result;
}

inline void AddPhases(TCycle &Cycle, const PhaseList &Phases)
{
    for (auto [No, Duration] : Phases)
        Cycle.AddPhase(static_cast<uint8_t>(No))->SetDuration(static_cast<uint8_t>(Duration));
}

inline TTimeOfDay At(int Hour, int Minute) { return TTimeOfDay::Encode(Hour, Minute); }
inline TPlanDate On(int Day, int Month) { return TPlanDate::Encode(Month, Day); }

// Every UsageCount in the project equals the number of references that point at
// the object from the layer above.
inline void ExpectUsageConsistent(const TSemaphoreObject &Project)
{
    std::map<const void *, int> Refs;
    for (int I = 0; I < Project.DayPlanCount(); ++I) {
        const TDayPlan *Plan = Project.GetDayPlan(I);
        for (int K = 0; K < Plan->Count(); ++K)
            ++Refs[Plan->GetItem(K)->Cycle()];
    }
    for (int I = 0; I < Project.WeekPlanCount(); ++I)
        for (int Day = 0; Day < DaysInWeek; ++Day)
            if (const TDayPlan *Plan = Project.GetWeekPlan(I)->GetDay(Day))
                ++Refs[Plan];
    for (int I = 0; I < Project.YearPlan()->Count(); ++I)
        ++Refs[Project.YearPlan()->GetItem(I)->WeekPlan()];

    for (int I = 0; I < Project.CycleCount(); ++I)
        EXPECT_EQ(Project.GetCycle(I)->UsageCount(), Refs[Project.GetCycle(I)])
            << "cycle " << I << " " << Project.GetCycle(I)->Name();
    for (int I = 0; I < Project.DayPlanCount(); ++I)
        EXPECT_EQ(Project.GetDayPlan(I)->UsageCount(), Refs[Project.GetDayPlan(I)])
            << "day plan " << I << " " << Project.GetDayPlan(I)->Name();
    for (int I = 0; I < Project.WeekPlanCount(); ++I)
        EXPECT_EQ(Project.GetWeekPlan(I)->UsageCount(), Refs[Project.GetWeekPlan(I)])
            << "week plan " << I << " " << Project.GetWeekPlan(I)->Name();
}
