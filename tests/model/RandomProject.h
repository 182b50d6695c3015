#pragma once
// Deterministic random projects of the kind the editor makes: cycles within
// 255 s, no two entries of one plan at the same time or date, every reachable
// object valid, with copies and near-copies so that Optimize has work to do
// (equal cycles, cycles equal once packed, equal day and week plans), empty
// weekday slots (also on Mondays) and objects nothing uses.

#include "model/SemObjs.h"

#include <algorithm>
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
        const uint64_t Value = (FState * 0x2545F4914F6CDD1DULL) >> 33;
        return static_cast<int>(Value % static_cast<uint64_t>(N));
    }
    bool Chance(int Percent) { return Below(100) < Percent; }

private:
    void MakeCycle(TSemaphoreObject &P)
    {
        const int Users = P.CycleCount() - 3;
        TCycle *Cycle = P.NewCycle();
        if (Users > 0 && Chance(40)) {
            const TCycle &Source = *P.GetCycle(3 + Below(Users));
            Cycle->Assign(Source);
            const int At = Below(Cycle->PhaseCount());
            TPhase *Phase = Cycle->GetPhase(At);
            switch (Below(4)) {
            case 0: // an exact copy
                break;
            case 1: // a phase split in two of one number: equal once packed
                if (Phase->Duration() > 1) {
                    Phase->SetDuration(static_cast<uint8_t>(Phase->Duration() - 1));
                    Cycle->InsertPhase(At, Phase->PhaseNo());
                }
                break;
            case 2: // a near miss in the offset
                Cycle->SetOffset(static_cast<uint8_t>(Cycle->Offset() + 1));
                break;
            default: // a near miss in one phase
                if (Chance(50) && Cycle->GetLength() < MaxCycleLength)
                    Phase->SetDuration(static_cast<uint8_t>(Phase->Duration() + 1));
                else
                    Phase->SetPhaseNo(static_cast<uint8_t>(Phase->PhaseNo() % 12 + 1));
                break;
            }
            return;
        }
        Cycle->SetOffset(static_cast<uint8_t>(Chance(40) ? 0 : Below(256)));
        const int Phases = 1 + Below(6);
        for (int I = 0; I < Phases && Cycle->GetLength() < MaxCycleLength; ++I) {
            // Few phase numbers, so that neighbours repeat and Pack merges them.
            TPhase *Phase = Cycle->AddPhase(static_cast<uint8_t>(1 + Below(Chance(50) ? 3 : 12)));
            const int Max = Cycle->GetMaxPhaseDuration(Cycle->PhaseCount() - 1);
            const int Longest = std::min(Max, Chance(20) ? 255 : 60);
            Phase->SetDuration(static_cast<uint8_t>(1 + Below(Longest)));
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
        if (Plans > 0 && Chance(40)) {
            const TDayPlan &Source = *P.GetDayPlan(Below(Plans));
            Plan->Assign(Source);
            TDayPlanItem *Item = Plan->GetItem(Below(Plan->Count()));
            switch (Below(4)) {
            case 0: // an exact copy
                break;
            case 1: // cycles of equal content swapped in: equal once cycles merge
                for (int I = 0; I < Plan->Count(); ++I) {
                    TDayPlanItem *Entry = Plan->GetItem(I);
                    for (int K = 0; K < P.CycleCount(); ++K)
                        if (P.GetCycle(K) != Entry->Cycle() &&
                            P.GetCycle(K)->IsEqual(*Entry->Cycle()) && Chance(70))
                            Entry->SetCycle(P.GetCycle(K));
                }
                break;
            case 2: { // a near miss in one switch time
                const int Minute = Item->Time().Minutes() + (Chance(50) ? 1 : -1);
                if (Minute >= 0 && Minute < 24 * 60 &&
                    Plan->IsTimeFree(Item, TTimeOfDay::FromMinutes(Minute)))
                    Item->SetTime(TTimeOfDay::FromMinutes(Minute));
                break;
            }
            default: // a near miss in one cycle
                Item->SetCycle(AnyCycle(P));
                break;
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
        if (Plans > 0 && Chance(40)) {
            Week->Assign(*P.GetWeekPlan(Below(Plans)));
            switch (Below(3)) {
            case 0: // an exact copy
                break;
            case 1: // the same meaning, other slots
                Week->Pack();
                break;
            default: { // a near miss in one day
                const int Day = Below(DaysInWeek);
                Week->SetDay(Day, Chance(30) && Day > 0 ? nullptr
                                                        : P.GetDayPlan(Below(P.DayPlanCount())));
                if (Week->AssignedCount() == 0)
                    Week->SetDay(Day, P.GetDayPlan(0));
                break;
            }
            }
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
