#pragma once
// Day plans: switch points (a time of day and the cycle that starts then), kept sorted.

#include "model/Cycles.h"
#include "model/FixedPool.h"
#include "model/PlanTime.h"

#include <algorithm>

class EDayPlanError : public Exception {
public:
    using Exception::Exception;
};

class TDayPlan;

// A switch point reports its changes straight to the plan that owns it: a plan
// holds tens of thousands of them on large projects, and a pair of general
// callbacks per entry would triple its size.
class TDayPlanItem : public TObject, public TPooled<32> {
public:
    TCycle *Cycle() const { return FCycle; }
    void SetCycle(TCycle *Value);
    TTimeOfDay Time() const { return FTime; }
    // The owning plan moves the entry back into time order, then reports the change.
    void SetTime(TTimeOfDay Value);

private:
    friend class TDayPlan;
    explicit TDayPlanItem(TDayPlan *Owner) : FOwner(Owner) {}

    TDayPlan *FOwner;
    TCycle *FCycle = nullptr;
    TTimeOfDay FTime;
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
    TDayPlanItem *InsertItemAfter(TCycle *ACycle, const TDayPlanItem *AItem);
    void DeleteItem(int Index);
    TDayPlanItem *GetItem(int Index) const;
    int GetCount() const { return static_cast<int>(FItems.size()); }
    int Count() const { return GetCount(); }
    int IndexOf(const TDayPlanItem *AItem) const;
    // Room for Count entries in all, so that adding them moves no memory.
    void Reserve(int Count) { FItems.reserve(static_cast<size_t>(std::max(Count, 0))); }
    // Start fetching the list of entries, and the entries once the list is in
    // cache: walks over many plans ask for them a few plans ahead.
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
        for (auto &Item : FItems) {
            TCycle *New = Item->FCycle ? Target(Item->FCycle) : nullptr;
            if (!New || New == Item->FCycle)
                continue;
            Item->FCycle->DecUsage();
            Item->FCycle = New;
            New->IncUsage();
        }
    }
    bool Validate() const;

    int UsageCount() const { return FUsageCount; }
    int IncUsage() { return ++FUsageCount; }
    int DecUsage() { return --FUsageCount; }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    friend class TDayPlanItem;
    void ItemChanged(TObject *Sender);
    // Puts an entry whose time changed back in time order.
    void ItemTimeChanged(TObject *Sender);
    void Changed() { Fire(FOnChange, this); }

    std::string FName;
    std::vector<std::unique_ptr<TDayPlanItem>> FItems;
    int FUsageCount = 0;
    TNotifyEvent FOnChange;
};
