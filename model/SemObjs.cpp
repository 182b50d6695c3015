#include "model/SemObjs.h"

#include "model/DefaultNames.h"
#include "model/OwnedList.h"
#include "model/PointerMap.h"

#include <algorithm>
#include <array>

namespace {

template <class T>
std::unique_ptr<T> TakeFrom(TOwnedList<T> &List, int Index)
{
    CheckListIndex(Index, static_cast<long long>(List.size()));
    std::unique_ptr<T> Object = std::move(List[static_cast<size_t>(Index)]);
    List.erase(List.begin() + Index);
    return Object;
}

template <class T>
void PutInto(TOwnedList<T> &List, int Index, std::unique_ptr<T> Object)
{
    if (Index < 0 || Index > static_cast<int>(List.size()))
        throw EListError(Index);
    if (!Object)
        throw EListError(-1);
    List.insert(List.begin() + Index, std::move(Object));
}

template <class T>
using TCopyMap = TPointerMap<T, T *>;

// Each object of From mapped to the object at its position in To: what a copy
// by list positions makes of every reference.
template <class T>
TCopyMap<T> CounterpartsOf(const TOwnedList<T> &From, const TOwnedList<T> &To)
{
    TCopyMap<T> Result(From.size());
    for (size_t I = 0; I < From.size() && I < To.size(); ++I)
        Result.Set(From[I].get(), To[I].get());
    return Result;
}

// The copy of Object; a reference the copy cannot follow (none, or an object of
// no list) ends in the list-index error.
template <class T>
T *CopyOf(const TCopyMap<T> &Copy, const T *Object)
{
    T *Result = Copy.Get(Object);
    if (!Result) [[unlikely]]
        ThrowListIndex(-1);
    return Result;
}

// Before the contents of List[I] are walked: starts fetching, a few objects
// ahead, the object, then its list, then its contents, so that on projects
// larger than the cache each fetch has arrived when the walk gets there.
// Object(K) gives the K-th of Count objects in the order of the walk.
template <class TObjectAt>
void PrefetchAhead(size_t I, size_t Count, TObjectAt Object)
{
    if (I + 3 < Count)
        __builtin_prefetch(Object(I + 3));
    if constexpr (requires { Object(I)->PrefetchContent(); }) {
        if (I + 2 < Count)
            Object(I + 2)->PrefetchContentList();
        if (I + 1 < Count)
            Object(I + 1)->PrefetchContent();
    }
}

template <class T>
void PrefetchAhead(const TOwnedList<T> &List, size_t I)
{
    PrefetchAhead(I, List.size(), [&](size_t K) { return List[K].get(); });
}

// Before List[I]'s name is copied: fetches the objects 8 ahead and their names 4 ahead.
template <class T>
void PrefetchNameAhead(const TOwnedList<T> &List, size_t I)
{
    if (I + 8 < List.size())
        __builtin_prefetch(List[I + 8].get());
    if (I + 4 < List.size())
        __builtin_prefetch(List[I + 4]->Name().data());
}

void HashMix(size_t &Seed, size_t Value)
{
    Seed ^= Value + 0x9e3779b97f4a7c15ULL + (Seed << 6) + (Seed >> 2);
}

size_t ContentHash(const TCycle &Cycle)
{
    size_t Seed = Cycle.Offset();
    for (int I = 0; I < Cycle.GetPhaseCount(); ++I)
        HashMix(Seed, (size_t(Cycle.PhaseNoAt(I)) << 8) | Cycle.DurationAt(I));
    return Seed;
}

size_t ContentHash(const TDayPlan &Plan)
{
    size_t Seed = static_cast<size_t>(Plan.GetCount());
    for (int I = 0; I < Plan.GetCount(); ++I) {
        HashMix(Seed, static_cast<size_t>(Plan.TimeAt(I).Minutes()));
        HashMix(Seed, std::hash<const void *>()(Plan.CycleAt(I)));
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

// The content hash of every object of List.
template <class T>
std::vector<size_t> HashesOf(const std::vector<std::unique_ptr<T>> &List)
{
    std::vector<size_t> Result;
    Result.reserve(List.size());
    for (size_t I = 0; I < List.size(); ++I) {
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
    // Surviving positions chained per hash: the table holds the latest survivor
    // of each hash (open addressing, -1 free: no allocation per object), Next
    // links back to the earlier ones.
    size_t Capacity = 16;
    while (Capacity < List.size() * 2)
        Capacity *= 2;
    const size_t Mask = Capacity - 1;
    std::vector<int> Latest(Capacity, -1);
    std::vector<int> Next(List.size(), -1);
    std::vector<int> Result(List.size());
    auto SlotOf = [&](size_t I) {
        size_t Slot = (Hashes[I] * 0x9e3779b97f4a7c15ULL >> 32) & Mask;
        while (Latest[Slot] >= 0 && Hashes[static_cast<size_t>(Latest[Slot])] != Hashes[I])
            Slot = (Slot + 1) & Mask;
        return Slot;
    };
    constexpr size_t Ahead = 2;
    for (size_t I = 0; I < List.size(); ++I) {
        // An object that meets a survivor of its hash is compared with it: both
        // are fetched a few steps ahead (a later survivor of the same hash may
        // take its place meanwhile, which only makes the fetch useless).
        if constexpr (requires { List[I]->PrefetchContentList(); })
            if (I + Ahead < List.size())
                if (const int Candidate = Latest[SlotOf(I + Ahead)]; Candidate >= 0) {
                    List[Candidate]->PrefetchContentList();
                    List[I + Ahead]->PrefetchContentList();
                }
        const int Self = static_cast<int>(I);
        Result[I] = Self;
        int &Head = Latest[SlotOf(I)];
        // Survivors of one hash are all different, so at most one can match.
        for (int Candidate = Head; Candidate >= 0; Candidate = Next[Candidate])
            if (List[Candidate]->IsEqual(*List[I])) {
                Result[I] = Candidate;
                break;
            }
        if (Result[I] == Self) {
            Next[I] = Head;
            Head = Self;
        }
    }
    return Result;
}

// Each merged object mapped to its survivor; empty when none merges.
template <class T>
TCopyMap<T> MergeTargets(const std::vector<std::unique_ptr<T>> &List,
                         const std::vector<int> &Survivor)
{
    TCopyMap<T> Into;
    for (size_t I = 0; I < List.size(); ++I)
        if (Survivor[I] != static_cast<int>(I))
            Into.Set(List[I].get(), List[static_cast<size_t>(Survivor[I])].get());
    return Into;
}

// Walks week plans 0 .. Count-1 in stages, so that on projects larger than the
// cache each fetch has arrived when the step that needs it comes: Week(W) is
// fetched four steps ahead, Prefetch(W) (what its look-ups read) two ahead, the
// day plans LookUp(W, Day) gives are found one ahead with their usage counts
// fetched, and Apply(W, Days) takes them last.
template <class TWeek, class TPrefetch, class TLookUp, class TApply>
void WalkWeekPlans(size_t Count, TWeek Week, TPrefetch Prefetch, TLookUp LookUp, TApply Apply)
{
    std::array<std::array<TDayPlan *, DaysInWeek>, 2> Days{};
    auto Resolve = [&](size_t W) {
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            Days[W % 2][Day] = LookUp(W, Day);
            if (Days[W % 2][Day])
                Days[W % 2][Day]->PrefetchUsage();
        }
    };
    for (size_t W = 0; W < Count && W < 2; ++W)
        Prefetch(W);
    if (Count > 0)
        Resolve(0);
    for (size_t W = 0; W < Count; ++W) {
        if (W + 4 < Count)
            __builtin_prefetch(Week(W + 4));
        if (W + 2 < Count)
            Prefetch(W + 2);
        if (W + 1 < Count)
            Resolve(W + 1);
        Apply(W, Days[W % 2]);
    }
}

// Frees List's objects from its end, fetching each a few steps ahead; Before(Object)
// runs on each just before it goes.
template <class T, class TBefore>
void FreeFromEnd(TOwnedList<T> &List, TBefore Before)
{
    for (size_t I = List.size(); I-- > 0;) {
        if (I >= 4)
            __builtin_prefetch(List[I - 4].get());
        Before(*List[I]);
        List[I].reset();
    }
    List.clear();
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
    // Each layer goes before the layer it references. The week and day plans let
    // go of their references without releasing usage counts, which die with
    // their objects: on large projects that release is a walk over every
    // reference to objects all over memory. Each list goes from its end: the
    // heap hands freed blocks back newest first, so the next project made (the
    // copy of every export) gets its objects in ascending order, side by side.
    FYearPlan.reset();
    FreeFromEnd(FWeekPlans, [](TWeekPlan &Plan) { Plan.Abandon(); });
    FreeFromEnd(FDayPlans, [](TDayPlan &Plan) { Plan.Abandon(); });
    FreeFromEnd(FCycles, [](TCycle &) {});
}

TNotifyEvent TSemaphoreObject::Handler()
{
    return [this](TObject *Sender) { ObjectChanged(Sender); };
}

TCycle *TSemaphoreObject::NewCycle()
{
    return AddCycle(DefaultName(CycleNameTemplate, FCycleCounter + 1));
}

TDayPlan *TSemaphoreObject::NewDayPlan()
{
    return AddDayPlan(DefaultName(DayPlanNameTemplate, FDayPlanCounter + 1));
}

TWeekPlan *TSemaphoreObject::NewWeekPlan()
{
    return AddWeekPlan(DefaultName(WeekPlanNameTemplate, FWeekPlanCounter + 1));
}

TCycle *TSemaphoreObject::AddCycle(const std::string &Name)
{
    ++FCycleCounter;
    auto Cycle = std::make_unique<TCycle>();
    Cycle->SetName(Name);
    Cycle->SetOnChange(Handler());
    FCycles.push_back(std::move(Cycle));
    FModified = true;
    return FCycles.back().get();
}

TDayPlan *TSemaphoreObject::AddDayPlan(const std::string &Name)
{
    ++FDayPlanCounter;
    auto Plan = std::make_unique<TDayPlan>(Name);
    Plan->SetOnChange(Handler());
    FDayPlans.push_back(std::move(Plan));
    FModified = true;
    return FDayPlans.back().get();
}

TWeekPlan *TSemaphoreObject::AddWeekPlan(const std::string &Name)
{
    ++FWeekPlanCounter;
    auto Plan = std::make_unique<TWeekPlan>(Name);
    Plan->SetOnChange(Handler());
    FWeekPlans.push_back(std::move(Plan));
    FModified = true;
    return FWeekPlans.back().get();
}

int TSemaphoreObject::RemoveCycle(TCycle *ACycle)
{
    FModified = true;
    const int Index = IndexOfCycle(ACycle);
    if (Index >= 0)
        TakeCycle(Index);
    return Index;
}

int TSemaphoreObject::RemoveDayPlan(TDayPlan *ADayPlan)
{
    FModified = true;
    const int Index = IndexOfDayPlan(ADayPlan);
    if (Index >= 0)
        TakeDayPlan(Index);
    return Index;
}

int TSemaphoreObject::RemoveWeekPlan(TWeekPlan *AWeekPlan)
{
    FModified = true;
    const int Index = IndexOfWeekPlan(AWeekPlan);
    if (Index >= 0)
        TakeWeekPlan(Index);
    return Index;
}

std::unique_ptr<TCycle> TSemaphoreObject::TakeCycle(int Index)
{
    std::unique_ptr<TCycle> Cycle = TakeFrom(FCycles, Index);
    FModified = true;
    return Cycle;
}

void TSemaphoreObject::PutCycle(int Index, std::unique_ptr<TCycle> Cycle)
{
    PutInto(FCycles, Index, std::move(Cycle));
    FModified = true;
}

std::unique_ptr<TDayPlan> TSemaphoreObject::TakeDayPlan(int Index)
{
    std::unique_ptr<TDayPlan> Plan = TakeFrom(FDayPlans, Index);
    Plan->ReleaseReferences();
    FModified = true;
    return Plan;
}

void TSemaphoreObject::PutDayPlan(int Index, std::unique_ptr<TDayPlan> Plan)
{
    TDayPlan *Put = Plan.get();
    PutInto(FDayPlans, Index, std::move(Plan));
    Put->CountReferences();
    FModified = true;
}

std::unique_ptr<TWeekPlan> TSemaphoreObject::TakeWeekPlan(int Index)
{
    std::unique_ptr<TWeekPlan> Plan = TakeFrom(FWeekPlans, Index);
    Plan->ReleaseReferences();
    FModified = true;
    return Plan;
}

void TSemaphoreObject::PutWeekPlan(int Index, std::unique_ptr<TWeekPlan> Plan)
{
    TWeekPlan *Put = Plan.get();
    PutInto(FWeekPlans, Index, std::move(Plan));
    Put->CountReferences();
    FModified = true;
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

void TSemaphoreObject::SetIdentity(const TProjectIdentity &Value)
{
    if (Value == FIdentity)
        return;
    FIdentity = Value;
    FModified = true;
}

void TSemaphoreObject::Assign(const TSemaphoreObject &Source)
{
    FIdentity = Source.FIdentity;
    FCycles.reserve(FCycles.size() + Source.FCycles.size());
    FDayPlans.reserve(FDayPlans.size() + Source.FDayPlans.size());
    FWeekPlans.reserve(FWeekPlans.size() + Source.FWeekPlans.size());

    // Objects first, contents second: the result is the same as copying one object
    // at a time, but the new objects lie side by side in memory, so the usage
    // counts that every copied reference updates stay in cache on large projects.
    // Every walk over the source fetches a few objects ahead, as on projects
    // larger than the cache each would otherwise wait for memory. A day plan's
    // entry array is made with the plan: the walks of Optimize read a plan and
    // then its entries, and find both in one stretch of memory.
    std::vector<TCycle *> Cycles;
    for (size_t C = 0; C < Source.FCycles.size(); ++C) {
        PrefetchNameAhead(Source.FCycles, C);
        const TCycle *From = Source.FCycles[C].get();
        Cycles.push_back(IsEmbeddedCycle(From) ? nullptr : AddCycle(From->Name()));
    }
    for (size_t C = 0; C < Source.FCycles.size(); ++C) {
        PrefetchAhead(Source.FCycles, C);
        if (Cycles[C])
            Cycles[C]->Assign(*Source.FCycles[C]);
    }
    for (size_t P = 0; P < Source.FDayPlans.size(); ++P) {
        PrefetchNameAhead(Source.FDayPlans, P);
        AddDayPlan(Source.FDayPlans[P]->Name())->Reserve(Source.FDayPlans[P]->GetCount());
    }
    CopyDayPlanEntries(Source, CounterpartsOf(Source.FCycles, FCycles));
    CopyWeekPlans(Source, CounterpartsOf(Source.FDayPlans, FDayPlans));
    const auto WeekPlanCopy = CounterpartsOf(Source.FWeekPlans, FWeekPlans);
    const TYearPlan &Year = *Source.FYearPlan;
    for (int I = 0; I < Year.GetCount(); ++I) {
        const TYearPlanItem *Item = Year.GetItem(I);
        FYearPlan->AddItem(CopyOf(WeekPlanCopy, Item->WeekPlan()), Item->Date());
    }
}

void TSemaphoreObject::CopyDayPlanEntries(const TSemaphoreObject &Source,
                                          const TPointerMap<TCycle, TCycle *> &CycleCopy)
{
    // Each plan goes through the stages below on successive steps, so that every
    // fetch has arrived when the step that needs it comes: the plan, its entries,
    // the copy of each entry's cycle, its usage count, and last the copy of the
    // entries.
    const auto &From = Source.FDayPlans;
    const size_t Plans = From.size();
    // The copies are the last Plans plans, made empty (with room for their
    // entries) by Assign.
    const size_t First = FDayPlans.size() - Plans;
    std::vector<TCycle *> Targets[2];
    auto LookUp = [&](size_t P) {
        std::vector<TCycle *> &Out = Targets[P % 2];
        Out.clear();
        for (int I = 0; I < From[P]->GetCount(); ++I) {
            Out.push_back(CopyOf(CycleCopy, From[P]->CycleAt(I)));
            Out.back()->PrefetchUsage();
        }
    };
    for (size_t P = 0; P < Plans; ++P) {
        if (P + 4 < Plans)
            __builtin_prefetch(From[P + 4].get());
        if (P + 3 < Plans)
            From[P + 3]->PrefetchContentList();
        for (size_t Ahead = P == 0 ? 0 : 2; Ahead <= 2 && P + Ahead < Plans; ++Ahead)
            for (int I = 0; I < From[P + Ahead]->GetCount(); ++I)
                CycleCopy.Prefetch(From[P + Ahead]->CycleAt(I));
        if (P == 0)
            LookUp(0);
        if (P + 1 < Plans)
            LookUp(P + 1);
        const std::vector<TCycle *> &Cycles = Targets[P % 2];
        TDayPlan *Plan = FDayPlans[First + P].get();
        for (size_t I = 0; I < Cycles.size(); ++I)
            Plan->AddEntry(Cycles[I], From[P]->TimeAt(static_cast<int>(I)));
    }
}

void TSemaphoreObject::CopyWeekPlans(const TSemaphoreObject &Source,
                                     const TPointerMap<TDayPlan, TDayPlan *> &DayPlanCopy)
{
    const auto &From = Source.FWeekPlans;
    WalkWeekPlans(
        From.size(), [&](size_t W) { return From[W].get(); },
        [&](size_t W) {
            __builtin_prefetch(From[W]->Name().data());
            for (int Day = 0; Day < DaysInWeek; ++Day)
                DayPlanCopy.Prefetch(From[W]->GetDay(Day));
        },
        [&](size_t W, int Day) {
            TDayPlan *Plan = From[W]->GetDay(Day);
            return Plan ? CopyOf(DayPlanCopy, Plan) : nullptr;
        },
        [&](size_t W, const std::array<TDayPlan *, DaysInWeek> &Days) {
            TWeekPlan *Plan = AddWeekPlan(From[W]->Name());
            for (int Day = 0; Day < DaysInWeek; ++Day)
                Plan->SetDay(Day, Days[Day]);
        });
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
// Frees every object for which Dropped(I) holds and closes the gaps. The objects
// to go are fetched ahead, as freeing one reads it all (a plan releases the
// usage of every cycle it names).
template <class T, class TDropped>
void DropWhere(TOwnedList<T> &List, TDropped Dropped, bool &Modified)
{
    std::vector<size_t> Gone;
    for (size_t I = 0; I < List.size(); ++I)
        if (Dropped(I))
            Gone.push_back(I);
    if (Gone.empty())
        return;
    Modified = true;
    for (size_t G = 0; G < Gone.size(); ++G) {
        PrefetchAhead(G, Gone.size(), [&](size_t K) { return List[Gone[K]].get(); });
        List[Gone[G]].reset();
    }
    List.erase(std::remove(List.begin(), List.end(), nullptr), List.end());
}

// Drops every object whose usage count is 0.
template <class T>
void DropUnused(TOwnedList<T> &List, bool &Modified)
{
    // Every object is read for its count: fetched a few ahead.
    constexpr size_t Ahead = 8;
    DropWhere(
        List,
        [&](size_t I) {
            if (I + Ahead < List.size())
                __builtin_prefetch(List[I + Ahead].get());
            return List[I]->UsageCount() == 0;
        },
        Modified);
}

template <class T>
void DropMerged(TOwnedList<T> &List, const std::vector<int> &Survivor, bool &Modified)
{
    DropWhere(List, [&](size_t I) { return Survivor[I] != static_cast<int>(I); }, Modified);
}
} // namespace

std::vector<size_t> TSemaphoreObject::MergeEqualCyclesPackingDayPlans()
{
    auto Survivor = Survivors(FCycles, HashesOf(FCycles));
    auto Into = MergeTargets(FCycles, Survivor);
    // Re-pointing a plan's entries, packing it and hashing it for the next merge
    // touch the same entries: one walk per plan instead of three over the whole
    // project. Each step sees what it would after the whole previous step, since
    // a plan's own entries are all that it depends on. Fetched ahead: the plan,
    // its entries, the map slots of their cycles; not the cycles' usage counts,
    // which only the few entries that move or are packed away need.
    std::vector<size_t> Hashes;
    Hashes.reserve(FDayPlans.size());
    for (size_t P = 0; P < FDayPlans.size(); ++P) {
        TDayPlan *Plan = FDayPlans[P].get();
        if (P + 3 < FDayPlans.size())
            __builtin_prefetch(FDayPlans[P + 3].get());
        if (P + 2 < FDayPlans.size())
            FDayPlans[P + 2]->PrefetchContentList();
        if (!Into.Empty()) {
            if (P + 1 < FDayPlans.size())
                for (int I = 0; I < FDayPlans[P + 1]->GetCount(); ++I)
                    Into.Prefetch(FDayPlans[P + 1]->CycleAt(I));
            // The same as ReplaceCycle for each merged cycle, in one walk.
            Plan->ReplaceCycles([&](const TCycle *Cycle) { return Into.Get(Cycle); });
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
    WalkWeekPlans(
        FWeekPlans.size(), [&](size_t W) { return FWeekPlans[W].get(); },
        [&](size_t W) {
            for (int Day = 0; Day < DaysInWeek; ++Day)
                if (const TDayPlan *Plan = FWeekPlans[W]->GetDay(Day)) {
                    Into.Prefetch(Plan);
                    Plan->PrefetchUsage();
                }
        },
        [&](size_t W, int Day) { return Into.Get(FWeekPlans[W]->GetDay(Day)); },
        [&](size_t W, const std::array<TDayPlan *, DaysInWeek> &Days) {
            for (int Day = 0; Day < DaysInWeek; ++Day)
                if (Days[Day])
                    FWeekPlans[W]->SetDay(Day, Days[Day]);
        });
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
        if (TWeekPlan *Target = Into.Get(Item->WeekPlan()))
            Item->SetWeekPlan(Target);
    }
    DropMerged(FWeekPlans, Survivor, FModified);
}

void TSemaphoreObject::Optimize()
{
    DropUnused(FCycles, FModified);
    DropUnused(FDayPlans, FModified);
    DropUnused(FWeekPlans, FModified);

    for (size_t C = 0; C < FCycles.size(); ++C) {
        PrefetchAhead(FCycles, C);
        FCycles[C]->Pack();
    }
    MergeEqualDayPlans(MergeEqualCyclesPackingDayPlans());
    for (auto &Plan : FWeekPlans)
        Plan->Pack();
    MergeEqualWeekPlans();
    FYearPlan->Pack();
}
