#include "model/SemObjs.h"

#include "model/OwnedList.h"
#include "model/PointerMap.h"

#include <algorithm>
#include <unordered_map>

namespace {

template <class T>
int RemoveFrom(std::vector<std::unique_ptr<T>> &List, const T *Object)
{
    int Index = IndexIn(List, Object);
    if (Index >= 0)
        List.erase(List.begin() + Index);
    return Index;
}

// Get gives -1 for an object not in the list, so that a reference the position
// mapping cannot follow ends in the list-index error.
template <class T>
TPointerMap<T> PositionsOf(const std::vector<std::unique_ptr<T>> &List)
{
    return TPointerMap<T>::Positions(List);
}

// Before the contents of List[I] are walked: starts fetching, a few objects
// ahead, the object, then its list, then its contents, so that on projects
// larger than the cache each fetch has arrived when the walk gets there.
template <class T>
void PrefetchAhead(const TOwnedList<T> &List, size_t I)
{
    if (I + 3 < List.size())
        __builtin_prefetch(List[I + 3].get());
    if (I + 2 < List.size())
        List[I + 2]->PrefetchContentList();
    if (I + 1 < List.size())
        List[I + 1]->PrefetchContent();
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

// For every object of List, the position of the object it merges into: the lowest
// position with equal content (its own when it survives). Equal content is an
// equivalence, so this is exactly what comparing every pair from the front gives,
// at the cost of comparing only objects whose hashes agree.
template <class T>
std::vector<size_t> HashesOf(const std::vector<std::unique_ptr<T>> &List)
{
    std::vector<size_t> Result;
    Result.reserve(List.size());
    for (size_t I = 0; I < List.size(); ++I) {
        if constexpr (requires { List[I]->PrefetchContent(); })
            PrefetchAhead(List, I);
        Result.push_back(ContentHash(*List[I]));
    }
    return Result;
}

// For every object of List, the position of the object it merges into: the lowest
// position with equal content (its own when it survives). Equal content is an
// equivalence, so this is exactly what comparing every pair from the front gives,
// at the cost of comparing only objects whose hashes (Hashes[i] for List[i]) agree.
template <class T>
std::vector<int> Survivors(const std::vector<std::unique_ptr<T>> &List,
                           const std::vector<size_t> &Hashes)
{
    // Surviving positions chained per hash: First[hash] is the latest, Next links back.
    std::unordered_map<size_t, int> First;
    First.reserve(List.size());
    std::vector<int> Next(List.size(), -1);
    std::vector<int> Result(List.size());
    for (size_t I = 0; I < List.size(); ++I) {
        const T &Object = *List[I];
        auto [Head, Inserted] = First.try_emplace(Hashes[I], static_cast<int>(I));
        Result[I] = static_cast<int>(I);
        if (Inserted)
            continue;
        // Survivors of one hash are all different, so at most one can match.
        for (int Candidate = Head->second; Candidate >= 0; Candidate = Next[Candidate])
            if (List[Candidate]->IsEqual(Object)) {
                Result[I] = Candidate;
                break;
            }
        if (Result[I] == static_cast<int>(I)) {
            Next[I] = Head->second;
            Head->second = static_cast<int>(I);
        }
    }
    return Result;
}

// Each merged object mapped to the position of its survivor; empty when none merges.
template <class T>
TPointerMap<T> MergeTargets(const std::vector<std::unique_ptr<T>> &List,
                            const std::vector<int> &Survivor)
{
    TPointerMap<T> Into;
    for (size_t I = 0; I < List.size(); ++I)
        if (Survivor[I] != static_cast<int>(I))
            Into.Set(List[I].get(), Survivor[I]);
    return Into;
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
    for (size_t P = 0; P < FDayPlans.size(); ++P) {
        PrefetchAhead(FDayPlans, P);
        FDayPlans[P].reset();
    }
    FDayPlans.clear();
    for (size_t C = 0; C < FCycles.size(); ++C) {
        PrefetchAhead(FCycles, C);
        FCycles[C].reset();
    }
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

    // Objects first, contents second: the result is the same as copying one object
    // at a time, but the new objects lie side by side in memory, so the usage
    // counts that every copied reference updates stay in cache on large projects.
    std::vector<std::pair<TCycle *, const TCycle *>> Cycles;
    for (const auto &From : Source.FCycles)
        if (!IsEmbeddedCycle(From.get()))
            Cycles.emplace_back(NewCycle(), From.get());
    for (auto [Cycle, From] : Cycles) {
        Cycle->Assign(*From);
        Cycle->SetName(From->Name());
    }
    std::vector<TDayPlan *> DayPlans;
    for (const auto &From : Source.FDayPlans) {
        DayPlans.push_back(NewDayPlan());
        DayPlans.back()->SetName(From->Name());
    }
    // A plan's entries are read, their cycles looked up and the usage counts
    // fetched in separate passes, each fetching ahead what the next one needs,
    // so that on projects larger than the cache the misses overlap instead of
    // queueing one per entry.
    std::vector<std::pair<const TCycle *, TTimeOfDay>> Entries;
    std::vector<TCycle *> Targets;
    for (size_t P = 0; P < DayPlans.size(); ++P) {
        const TDayPlan &From = *Source.FDayPlans[P];
        PrefetchAhead(Source.FDayPlans, P);
        Entries.clear();
        for (int I = 0; I < From.GetCount(); ++I) {
            const TDayPlanItem *Item = From.GetItem(I);
            Entries.emplace_back(Item->Cycle(), Item->Time());
            CyclePos.Prefetch(Item->Cycle());
        }
        Targets.clear();
        for (const auto &Entry : Entries) {
            Targets.push_back(GetCycle(CyclePos.Get(Entry.first)));
            Targets.back()->PrefetchUsage();
        }
        DayPlans[P]->Reserve(static_cast<int>(Entries.size()));
        for (size_t I = 0; I < Entries.size(); ++I)
            DayPlans[P]->AddItem(Targets[I], Entries[I].second);
    }
    for (const auto &From : Source.FWeekPlans) {
        TWeekPlan *Plan = NewWeekPlan();
        Plan->SetName(From->Name());
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            TDayPlan *DayPlan = From->GetDay(Day);
            Plan->SetDay(Day, DayPlan ? GetDayPlan(DayPlanPos.Get(DayPlan)) : nullptr);
        }
    }
    const TYearPlan &Year = *Source.FYearPlan;
    for (int I = 0; I < Year.GetCount(); ++I) {
        const TYearPlanItem *Item = Year.GetItem(I);
        FYearPlan->AddItem(GetWeekPlan(WeekPlanPos.Get(Item->WeekPlan())), Item->Date());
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
                               [](const std::unique_ptr<T> &Object) {
                                   return Object->UsageCount() == 0;
                               });
    if (Kept != List.end())
        Modified = true;
    List.erase(Kept, List.end());
}

template <class T>
void DropMerged(std::vector<std::unique_ptr<T>> &List, const std::vector<int> &Survivor,
                bool &Modified)
{
    size_t Kept = 0;
    for (size_t I = 0; I < List.size(); ++I)
        if (Survivor[I] == static_cast<int>(I))
            List[Kept++] = std::move(List[I]);
    if (Kept != List.size())
        Modified = true;
    List.erase(List.begin() + static_cast<std::ptrdiff_t>(Kept), List.end());
}
} // namespace

std::vector<size_t> TSemaphoreObject::MergeEqualCyclesPackingDayPlans()
{
    auto Survivor = Survivors(FCycles, HashesOf(FCycles));
    auto Into = MergeTargets(FCycles, Survivor);
    // Re-pointing a plan's entries, packing it and hashing it for the next merge
    // touch the same entries: one walk per plan instead of three over the whole
    // project. Each step sees what it would after the whole previous step, since
    // a plan's own entries are all that it depends on.
    std::vector<size_t> Hashes;
    Hashes.reserve(FDayPlans.size());
    for (size_t P = 0; P < FDayPlans.size(); ++P) {
        TDayPlan *Plan = FDayPlans[P].get();
        PrefetchAhead(FDayPlans, P);
        if (!Into.Empty()) {
            for (int I = 0; I < Plan->GetCount(); ++I) {
                const TCycle *Cycle = Plan->GetItem(I)->Cycle();
                Into.Prefetch(Cycle);
                if (Cycle)
                    Cycle->PrefetchUsage();
            }
            // The same as ReplaceCycle for each merged cycle, in one walk.
            Plan->ReplaceCycles([&](const TCycle *Cycle) {
                int Target = Into.Get(Cycle);
                return Target >= 0 ? FCycles[Target].get() : nullptr;
            });
        }
        Plan->Pack();
        Hashes.push_back(ContentHash(*Plan));
    }
    DropMerged(FCycles, Survivor, FModified);
    return Hashes;
}

void TSemaphoreObject::MergeEqualDayPlans(const std::vector<size_t> &Hashes)
{
    auto Survivor = Survivors(FDayPlans, Hashes);
    auto Into = MergeTargets(FDayPlans, Survivor);
    if (Into.Empty())
        return;
    for (auto &Plan : FWeekPlans)
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            int Target = Into.Get(Plan->GetDay(Day));
            if (Target >= 0)
                Plan->SetDay(Day, FDayPlans[Target].get());
        }
    DropMerged(FDayPlans, Survivor, FModified);
}

void TSemaphoreObject::MergeEqualWeekPlans()
{
    auto Survivor = Survivors(FWeekPlans, HashesOf(FWeekPlans));
    auto Into = MergeTargets(FWeekPlans, Survivor);
    if (Into.Empty())
        return;
    for (int I = 0; I < FYearPlan->GetCount(); ++I) {
        TYearPlanItem *Item = FYearPlan->GetItem(I);
        int Target = Into.Get(Item->WeekPlan());
        if (Target >= 0)
            Item->SetWeekPlan(FWeekPlans[Target].get());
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
    MergeEqualDayPlans(MergeEqualCyclesPackingDayPlans());
    for (auto &Plan : FWeekPlans)
        Plan->Pack();
    MergeEqualWeekPlans();
    FYearPlan->Pack();
}
