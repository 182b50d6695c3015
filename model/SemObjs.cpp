#include "model/SemObjs.h"

#include <algorithm>
#include <unordered_map>

namespace {

template <class T>
int IndexIn(const std::vector<std::unique_ptr<T>> &List, const T *Object)
{
    for (size_t I = 0; I < List.size(); ++I)
        if (List[I].get() == Object)
            return static_cast<int>(I);
    return -1;
}

template <class T>
int RemoveFrom(std::vector<std::unique_ptr<T>> &List, const T *Object)
{
    int Index = IndexIn(List, Object);
    if (Index >= 0)
        List.erase(List.begin() + Index);
    return Index;
}

template <class T>
std::unordered_map<const T *, int> PositionsOf(const std::vector<std::unique_ptr<T>> &List)
{
    std::unordered_map<const T *, int> Result;
    Result.reserve(List.size());
    for (size_t I = 0; I < List.size(); ++I)
        Result.emplace(List[I].get(), static_cast<int>(I));
    return Result;
}

// Position of a referenced object, or -1 when it is not in the list, so that
// a reference the position mapping cannot follow ends in the list-index error.
template <class T>
int PositionIn(const std::unordered_map<const T *, int> &Positions, const T *Object)
{
    auto Found = Positions.find(Object);
    return Found == Positions.end() ? -1 : Found->second;
}

void HashMix(size_t &Seed, size_t Value)
{
    Seed ^= Value + 0x9e3779b97f4a7c15ULL + (Seed << 6) + (Seed >> 2);
}

size_t ContentHash(const TCycle &Cycle)
{
    size_t Seed = Cycle.Offset();
    for (int I = 0; I < Cycle.GetPhaseCount(); ++I) {
        const TPhase *Phase = Cycle.GetPhase(I);
        HashMix(Seed, (size_t(Phase->PhaseNo()) << 8) | Phase->Duration());
    }
    return Seed;
}

size_t ContentHash(const TDayPlan &Plan)
{
    size_t Seed = static_cast<size_t>(Plan.GetCount());
    for (int I = 0; I < Plan.GetCount(); ++I) {
        const TDayPlanItem *Item = Plan.GetItem(I);
        HashMix(Seed, static_cast<size_t>(Item->Time().Minutes()));
        HashMix(Seed, std::hash<const void *>()(Item->Cycle()));
    }
    return Seed;
}

size_t ContentHash(const TWeekPlan &Plan)
{
    size_t Seed = 0;
    for (int I = 0; I < DaysInWeek; ++I)
        HashMix(Seed, std::hash<const void *>()(Plan.GetDay(I)));
    return Seed;
}

// For every object of List, the object it merges into: the lowest position with
// equal content (itself when it survives). Equal content is an equivalence, so
// this is exactly what comparing every pair from the front gives, at the cost of
// comparing only objects whose hashes agree.
template <class T>
std::vector<T *> Survivors(const std::vector<std::unique_ptr<T>> &List)
{
    std::unordered_map<size_t, std::vector<T *>> Buckets;
    std::vector<T *> Result(List.size());
    for (size_t I = 0; I < List.size(); ++I) {
        T *Object = List[I].get();
        auto &Bucket = Buckets[ContentHash(*Object)];
        Result[I] = Object;
        for (T *Candidate : Bucket)
            if (Candidate->IsEqual(*Object)) {
                Result[I] = Candidate;
                break;
            }
        if (Result[I] == Object)
            Bucket.push_back(Object);
    }
    return Result;
}

} // namespace

TSemaphoreObject::TSemaphoreObject(const std::string &AFileName) : FFileName(AFileName)
{
    FCycles.push_back(std::make_unique<TLocalCycle>());
    FCycles.push_back(std::make_unique<TYBCycle>());
    FCycles.push_back(std::make_unique<TStoppedCycle>());
    FYearPlan = std::make_unique<TYearPlan>();
    FYearPlan->SetOnChange(Handler());
}

TSemaphoreObject::~TSemaphoreObject()
{
    // Each layer goes while the layer it references still exists, so the usage
    // counts released on the way always point at live objects.
    FYearPlan.reset();
    FWeekPlans.clear();
    FDayPlans.clear();
    FCycles.clear();
}

TNotifyEvent TSemaphoreObject::Handler()
{
    return [this](TObject *Sender) { ObjectChanged(Sender); };
}

TCycle *TSemaphoreObject::NewCycle()
{
    ++FCycleCounter;
    auto Cycle = std::make_unique<TCycle>();
    Cycle->SetName("Цикл " + std::to_string(FCycleCounter));
    Cycle->SetOnChange(Handler());
    FCycles.push_back(std::move(Cycle));
    FModified = true;
    return FCycles.back().get();
}

TDayPlan *TSemaphoreObject::NewDayPlan()
{
    ++FDayPlanCounter;
    auto Plan = std::make_unique<TDayPlan>("Суточный план " + std::to_string(FDayPlanCounter));
    Plan->SetOnChange(Handler());
    FDayPlans.push_back(std::move(Plan));
    FModified = true;
    return FDayPlans.back().get();
}

TWeekPlan *TSemaphoreObject::NewWeekPlan()
{
    ++FWeekPlanCounter;
    auto Plan = std::make_unique<TWeekPlan>("Недельный план " + std::to_string(FWeekPlanCounter));
    Plan->SetOnChange(Handler());
    FWeekPlans.push_back(std::move(Plan));
    FModified = true;
    return FWeekPlans.back().get();
}

int TSemaphoreObject::RemoveCycle(TCycle *ACycle)
{
    FModified = true;
    return RemoveFrom(FCycles, ACycle);
}

int TSemaphoreObject::RemoveDayPlan(TDayPlan *ADayPlan)
{
    FModified = true;
    return RemoveFrom(FDayPlans, ADayPlan);
}

int TSemaphoreObject::RemoveWeekPlan(TWeekPlan *AWeekPlan)
{
    FModified = true;
    return RemoveFrom(FWeekPlans, AWeekPlan);
}

TCycle *TSemaphoreObject::GetCycle(int Index) const
{
    CheckListIndex(Index, CycleCount());
    return FCycles[Index].get();
}

TDayPlan *TSemaphoreObject::GetDayPlan(int Index) const
{
    CheckListIndex(Index, DayPlanCount());
    return FDayPlans[Index].get();
}

TWeekPlan *TSemaphoreObject::GetWeekPlan(int Index) const
{
    CheckListIndex(Index, WeekPlanCount());
    return FWeekPlans[Index].get();
}

int TSemaphoreObject::IndexOfCycle(const TCycle *ACycle) const
{
    return IndexIn(FCycles, ACycle);
}

int TSemaphoreObject::IndexOfDayPlan(const TDayPlan *ADayPlan) const
{
    return IndexIn(FDayPlans, ADayPlan);
}

int TSemaphoreObject::IndexOfWeekPlan(const TWeekPlan *AWeekPlan) const
{
    return IndexIn(FWeekPlans, AWeekPlan);
}

void TSemaphoreObject::ObjectChanged(TObject *)
{
    FModified = true;
}

bool TSemaphoreObject::Validate() const
{
    return FYearPlan->Validate();
}

void TSemaphoreObject::Assign(const TSemaphoreObject &Source)
{
    auto CyclePos = PositionsOf(Source.FCycles);
    auto DayPlanPos = PositionsOf(Source.FDayPlans);
    auto WeekPlanPos = PositionsOf(Source.FWeekPlans);

    for (const auto &From : Source.FCycles) {
        if (IsEmbeddedCycle(From.get()))
            continue;
        TCycle *Cycle = NewCycle();
        Cycle->Assign(*From);
        Cycle->SetName(From->Name());
    }
    for (const auto &From : Source.FDayPlans) {
        TDayPlan *Plan = NewDayPlan();
        Plan->SetName(From->Name());
        for (int I = 0; I < From->GetCount(); ++I) {
            const TDayPlanItem *Item = From->GetItem(I);
            Plan->AddItem(GetCycle(PositionIn(CyclePos, Item->Cycle())), Item->Time());
        }
    }
    for (const auto &From : Source.FWeekPlans) {
        TWeekPlan *Plan = NewWeekPlan();
        Plan->SetName(From->Name());
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            TDayPlan *DayPlan = From->GetDay(Day);
            Plan->SetDay(Day, DayPlan ? GetDayPlan(PositionIn(DayPlanPos, DayPlan)) : nullptr);
        }
    }
    const TYearPlan &Year = *Source.FYearPlan;
    for (int I = 0; I < Year.GetCount(); ++I) {
        const TYearPlanItem *Item = Year.GetItem(I);
        FYearPlan->AddItem(GetWeekPlan(PositionIn(WeekPlanPos, Item->WeekPlan())), Item->Date());
    }
}

void TSemaphoreObject::ReplaceCycle(TCycle *OldCycle, TCycle *NewCycle)
{
    for (auto &Plan : FDayPlans)
        Plan->ReplaceCycle(OldCycle, NewCycle);
}

void TSemaphoreObject::ReplaceDayPlan(TDayPlan *OldPlan, TDayPlan *NewPlan)
{
    for (auto &Plan : FWeekPlans)
        Plan->ReplaceDayPlan(OldPlan, NewPlan);
}

namespace {
// Removes, in one pass, every object whose usage count is 0.
template <class T>
void DropUnused(std::vector<std::unique_ptr<T>> &List, bool &Modified)
{
    auto Kept = std::remove_if(List.begin(), List.end(),
                               [](const std::unique_ptr<T> &Object) { return Object->UsageCount() == 0; });
    if (Kept != List.end())
        Modified = true;
    List.erase(Kept, List.end());
}

template <class T>
void DropMerged(std::vector<std::unique_ptr<T>> &List, const std::vector<T *> &Survivor,
                bool &Modified)
{
    std::vector<std::unique_ptr<T>> Kept;
    Kept.reserve(List.size());
    for (size_t I = 0; I < List.size(); ++I)
        if (Survivor[I] == List[I].get())
            Kept.push_back(std::move(List[I]));
        else
            Modified = true;
    List = std::move(Kept);
}
} // namespace

void TSemaphoreObject::MergeEqualCycles()
{
    auto Survivor = Survivors(FCycles);
    std::unordered_map<const TCycle *, TCycle *> Into;
    for (size_t I = 0; I < FCycles.size(); ++I)
        if (Survivor[I] != FCycles[I].get())
            Into.emplace(FCycles[I].get(), Survivor[I]);
    if (Into.empty())
        return;
    for (auto &Plan : FDayPlans)
        for (int I = 0; I < Plan->GetCount(); ++I) {
            TDayPlanItem *Item = Plan->GetItem(I);
            auto Found = Into.find(Item->Cycle());
            if (Found != Into.end())
                Plan->ReplaceCycle(Item->Cycle(), Found->second);
        }
    DropMerged(FCycles, Survivor, FModified);
}

void TSemaphoreObject::MergeEqualDayPlans()
{
    auto Survivor = Survivors(FDayPlans);
    std::unordered_map<const TDayPlan *, TDayPlan *> Into;
    for (size_t I = 0; I < FDayPlans.size(); ++I)
        if (Survivor[I] != FDayPlans[I].get())
            Into.emplace(FDayPlans[I].get(), Survivor[I]);
    if (Into.empty())
        return;
    for (auto &Plan : FWeekPlans)
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            auto Found = Into.find(Plan->GetDay(Day));
            if (Found != Into.end())
                Plan->SetDay(Day, Found->second);
        }
    DropMerged(FDayPlans, Survivor, FModified);
}

void TSemaphoreObject::MergeEqualWeekPlans()
{
    auto Survivor = Survivors(FWeekPlans);
    std::unordered_map<const TWeekPlan *, TWeekPlan *> Into;
    for (size_t I = 0; I < FWeekPlans.size(); ++I)
        if (Survivor[I] != FWeekPlans[I].get())
            Into.emplace(FWeekPlans[I].get(), Survivor[I]);
    if (Into.empty())
        return;
    for (int I = 0; I < FYearPlan->GetCount(); ++I) {
        TYearPlanItem *Item = FYearPlan->GetItem(I);
        auto Found = Into.find(Item->WeekPlan());
        if (Found != Into.end())
            Item->SetWeekPlan(Found->second);
    }
    DropMerged(FWeekPlans, Survivor, FModified);
}

void TSemaphoreObject::Optimize()
{
    DropUnused(FCycles, FModified);
    DropUnused(FDayPlans, FModified);
    DropUnused(FWeekPlans, FModified);

    for (auto &Cycle : FCycles)
        Cycle->Pack();
    MergeEqualCycles();
    for (auto &Plan : FDayPlans)
        Plan->Pack();
    MergeEqualDayPlans();
    for (auto &Plan : FWeekPlans)
        Plan->Pack();
    MergeEqualWeekPlans();
    FYearPlan->Pack();
}
