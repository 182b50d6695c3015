#pragma once
// Day plans: switch points (a time of day and the cycle that starts then), kept sorted.

#include "model/Cycles.h"
#include "model/FixedPool.h"
#include "model/HandleTable.h"
#include "model/PlanTime.h"

#include <algorithm>

class EDayPlanError : public Exception {
public:
    using Exception::Exception;
};

class TDayPlan;

// A switch point taken out of its plan, to be put back. Its cycle does not
// count it while it is out.
struct TSwitchPointValue {
    TCycle *Cycle = nullptr;
    TTimeOfDay Time;
};

// The handle of one switch point, for the editor's rows and commands: made when
// first asked for and kept, at the same address, as long as its entry lives.
// The entry itself (time and cycle) stays in the plan's own array, so walks over
// whole projects and the copy made for export create no object per entry.
class TDayPlanItem final : public TObject, public TPooled<32> {
public:
    TCycle *Cycle() const;
    void SetCycle(TCycle *Value);
    TTimeOfDay Time() const;
    // The owning plan moves the entry back into time order, then reports the change.
    void SetTime(TTimeOfDay Value);

private:
    friend class TDayPlan;
    friend class THandleTable<TDayPlanItem>;
    TDayPlanItem(TDayPlan *Owner, int Index) : FOwner(Owner), FIndex(Index) {}

    TDayPlan *FOwner;
    // Position of the entry in its plan, kept up to date by the plan.
    int FIndex;
};

static_assert(sizeof(TDayPlanItem) <= 32, "switch points no longer fit their pool");

class TDayPlan : public TObject {
public:
    explicit TDayPlan(const std::string &AName);
    ~TDayPlan() override;
    TDayPlan(const TDayPlan &) = delete;
    TDayPlan &operator=(const TDayPlan &) = delete;

    const std::string &Name() const { return FName; }
    void SetName(const std::string &Value);

    TDayPlanItem *AddItem(TCycle *ACycle, TTimeOfDay ATime);
    // As AddItem, without making the entry's handle: for loading and copying.
    void AddEntry(TCycle *ACycle, TTimeOfDay ATime);
    TDayPlanItem *InsertItemAfter(TCycle *ACycle, const TDayPlanItem *AItem);
    void DeleteItem(int Index);
    // The entry at Index taken out (its handle goes, its cycle's usage drops),
    // and an entry put in at exactly Index (its cycle counts it again): the
    // editor's undo moves entries with these. The caller keeps the time order.
    TSwitchPointValue TakeItem(int Index);
    void PutItem(int Index, TSwitchPointValue Item);
    TDayPlanItem *GetItem(int Index) const;
    // The entry at Index read without its handle.
    TCycle *CycleAt(int Index) const;
    TTimeOfDay TimeAt(int Index) const;
    int GetCount() const { return static_cast<int>(FEntries.size()); }
    int Count() const { return GetCount(); }
    int IndexOf(const TDayPlanItem *AItem) const;
    // Room for Count entries in all, so that adding them moves no memory.
    void Reserve(int Count) { FEntries.reserve(static_cast<size_t>(std::max(Count, 0))); }
    // Start fetching the entries, and the usage counts of their cycles once the
    // entries are in cache: walks over many plans ask for them a few plans ahead.
    void PrefetchContentList() const;
    void PrefetchContent() const;

    // Stable: entries with equal times keep their order.
    void Sort();
    void GetTimeRange(const TDayPlanItem *AItem, TTimeOfDay &MinTime, TTimeOfDay &MaxTime) const;
    bool CanInsertAfter(const TDayPlanItem *AItem) const;
    bool IsTimeFree(const TDayPlanItem *AItem, TTimeOfDay ATime) const;
    // The time InsertItemAfter would choose.
    TTimeOfDay TimeAfter(const TDayPlanItem *AItem) const;

    void Assign(const TDayPlan &Source);
    void Pack();
    bool IsEqual(const TDayPlan &Other) const;
    // Re-points entries without notification; usage counts follow.
    void ReplaceCycle(TCycle *OldCycle, TCycle *NewCycle);
    // Re-points every entry whose cycle Target maps to another (nullptr: none),
    // as ReplaceCycle does for one cycle, in a single walk.
    template <class TTarget>
    void ReplaceCycles(TTarget Target)
    {
        for (TEntry &Entry : FEntries) {
            TCycle *New = Entry.Cycle ? Target(Entry.Cycle) : nullptr;
            if (!New || New == Entry.Cycle)
                continue;
            Entry.Cycle->DecUsage();
            Entry.Cycle = New;
            New->IncUsage();
        }
    }
    bool Validate() const;

    int UsageCount() const { return FUsageCount; }
    int IncUsage() { return ++FUsageCount; }
    int DecUsage() { return --FUsageCount; }
    // Starts fetching the usage count, for an IncUsage or DecUsage soon after.
    void PrefetchUsage() const { __builtin_prefetch(&FUsageCount, 1); }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    friend class TDayPlanItem;
    friend class TSemaphoreObject;

    // The entries stop counting in their cycles, for a plan taken out of its
    // project (Release lowers every count now) or torn down with it (Abandon
    // leaves the counts, which die with the cycles); Count counts them again.
    void ReleaseReferences();
    void CountReferences();
    void Abandon() { FCounted = false; }

    struct TEntry {
        TCycle *Cycle;
        TTimeOfDay Time;
        // Slot of the handle in FHandles, made by GetItem on first request.
        mutable int32_t Handle = THandleTable<TDayPlanItem>::None;
    };

    // Where an entry of time ATime goes: behind every entry that is not later.
    size_t PlaceFor(TTimeOfDay ATime) const;
    // Puts the entry in time order, behind entries of equal time; its position.
    size_t InsertEntry(TCycle *ACycle, TTimeOfDay ATime);
    // Puts the entry at Index, counting its cycle.
    void InsertAt(size_t Index, TSwitchPointValue Item);
    void SetEntryCycle(int Index, TCycle *Value);
    void SetEntryTime(int Index, TTimeOfDay Value);
    // Tells the handles of entries From .. To-1 where their entries now are.
    void Renumber(size_t From, size_t To) { FHandles.Renumber(FEntries, From, To); }
    void Changed() { Fire(FOnChange, this); }

    // What walks over whole projects read comes first, in the object's first cache line.
    int FUsageCount = 0;
    // Whether the cycles count the entries (false once the plan is out of its project).
    bool FCounted = true;
    std::vector<TEntry> FEntries;
    std::string FName;
    TNotifyEvent FOnChange;
    mutable THandleTable<TDayPlanItem> FHandles;
};

inline TCycle *TDayPlan::CycleAt(int Index) const
{
    CheckListIndex(Index, GetCount());
    return FEntries[Index].Cycle;
}

inline TTimeOfDay TDayPlan::TimeAt(int Index) const
{
    CheckListIndex(Index, GetCount());
    return FEntries[Index].Time;
}

inline TCycle *TDayPlanItem::Cycle() const { return FOwner->FEntries[FIndex].Cycle; }
inline TTimeOfDay TDayPlanItem::Time() const { return FOwner->FEntries[FIndex].Time; }
