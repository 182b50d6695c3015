#pragma once
// Deterministic random projects of the kind the editor makes: cycles within
// 255 s, no two entries of one plan at the same time or date, every reachable
// object valid, with copies and near-copies so that Optimize has work to do
// (equal cycles, cycles equal once packed, equal day and week plans), empty
// weekday slots (also on Mondays) and objects nothing uses.

#include "model/SemObjs.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class RandomProjectMaker {
public:
    explicit RandomProjectMaker(uint64_t Seed) : FState(Seed * 0x9E3779B97F4A7C15ULL + 1) {}

    std::unique_ptr<TSemaphoreObject> Make()
    {
        auto P = std::make_unique<TSemaphoreObject>();
        const int Cycles = 1 + Below(6);
        for (int I = 0; I < Cycles; ++I)
            MakeCycle(*P);
        const int DayPlans = 1 + Below(5);
        for (int I = 0; I < DayPlans; ++I)
            MakeDayPlan(*P);
        const int WeekPlans = 1 + Below(4);
        for (int I = 0; I < WeekPlans; ++I)
            MakeWeekPlan(*P);
        std::set<int> Days;
        const int Entries = 1 + Below(6);
        while (static_cast<int>(Days.size()) < Entries)
            Days.insert(Below(DaysInPlanYear));
        for (int Day : Days)
            P->YearPlan()->AddItem(P->GetWeekPlan(Below(P->WeekPlanCount())),
                                   TPlanDate::FromDayOfYear(Day));
        return P;
    }

    // A number from 0 to N - 1 (xorshift64*, the same on every platform).
    int Below(int N)
    {
        FState ^= FState >> 12;
        FState ^= FState << 25;
        FState ^= FState >> 27;
        return static_cast<int>(((FState * 0x2545F4914F6CDD1DULL) >> 33) % static_cast<uint64_t>(N));
    }
    bool Chance(int Percent) { return Below(100) < Percent; }

private:
    void MakeCycle(TSemaphoreObject &P)
    {
        const int Users = P.CycleCount() - 3;
        TCycle *Cycle = P.NewCycle();
        if (Users > 0 && Chance(35)) {
            const TCycle &Source = *P.GetCycle(3 + Below(Users));
            Cycle->Assign(Source);
            // Sometimes split a phase in two of the same number: equal once packed.
            const int At = Below(Cycle->PhaseCount());
            const int Duration = Cycle->GetPhase(At)->Duration();
            if (Duration > 1 && Chance(50)) {
                Cycle->GetPhase(At)->SetDuration(static_cast<uint8_t>(Duration - 1));
                Cycle->InsertPhase(At, Cycle->GetPhase(At)->PhaseNo());
            }
            return;
        }
        Cycle->SetOffset(static_cast<uint8_t>(Chance(40) ? 0 : Below(256)));
        const int Phases = 1 + Below(6);
        for (int I = 0; I < Phases && Cycle->GetLength() < MaxCycleLength; ++I) {
            // Few phase numbers, so that neighbours repeat and Pack merges them.
            TPhase *Phase = Cycle->AddPhase(static_cast<uint8_t>(1 + Below(Chance(50) ? 3 : 12)));
            const int Max = Cycle->GetMaxPhaseDuration(Cycle->PhaseCount() - 1);
            Phase->SetDuration(static_cast<uint8_t>(1 + Below(std::min(Max, Chance(20) ? 255 : 60))));
        }
    }

    TCycle *AnyCycle(TSemaphoreObject &P)
    {
        // Mostly the user's cycles, now and then a built-in one.
        if (Chance(10))
            return P.GetCycle(Below(3));
        return P.GetCycle(3 + Below(P.CycleCount() - 3));
    }

    void MakeDayPlan(TSemaphoreObject &P)
    {
        const int Plans = P.DayPlanCount();
        TDayPlan *Plan = P.NewDayPlan();
        if (Plans > 0 && Chance(35)) {
            const TDayPlan &Source = *P.GetDayPlan(Below(Plans));
            if (Chance(50)) {
                Plan->Assign(Source);
                return;
            }
            // The same switch times with cycles of equal content where there are
            // any: equal to the source only once equal cycles are merged.
            for (int I = 0; I < Source.Count(); ++I) {
                TCycle *Cycle = Source.GetItem(I)->Cycle();
                for (int K = 0; K < P.CycleCount(); ++K)
                    if (P.GetCycle(K) != Cycle && P.GetCycle(K)->IsEqual(*Cycle) && Chance(70))
                        Cycle = P.GetCycle(K);
                Plan->AddItem(Cycle, Source.GetItem(I)->Time());
            }
            return;
        }
        std::set<int> Minutes;
        const int Switches = 1 + Below(6);
        while (static_cast<int>(Minutes.size()) < Switches)
            Minutes.insert(Chance(10) ? 0 : Below(24 * 60));
        TCycle *Previous = nullptr;
        for (int Minute : Minutes) {
            // Repeat the previous cycle now and then, so that Pack merges entries.
            TCycle *Cycle = Previous && Chance(30) ? Previous : AnyCycle(P);
            Plan->AddItem(Cycle, TTimeOfDay::FromMinutes(Minute));
            Previous = Cycle;
        }
    }

    void MakeWeekPlan(TSemaphoreObject &P)
    {
        const int Plans = P.WeekPlanCount();
        TWeekPlan *Week = P.NewWeekPlan();
        if (Plans > 0 && Chance(30)) {
            Week->Assign(*P.GetWeekPlan(Below(Plans)));
            if (Chance(50))
                Week->Pack(); // the same meaning, other slots
            return;
        }
        TDayPlan *Previous = nullptr;
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            if (Chance(35))
                continue;
            TDayPlan *Plan = Previous && Chance(40) ? Previous
                                                    : P.GetDayPlan(Below(P.DayPlanCount()));
            Week->SetDay(Day, Plan);
            Previous = Plan;
        }
        if (Week->AssignedCount() == 0)
            Week->SetDay(Below(DaysInWeek), P.GetDayPlan(Below(P.DayPlanCount())));
    }

    uint64_t FState;
};
