#pragma once
// Day plans: switch points (a time of day and the cycle that starts then), kept sorted.

#include "model/Cycles.h"
#include "model/PlanTime.h"

class EDayPlanError : public Exception {
public:
    using Exception::Exception;
};

class TDayPlanItem : public TObject {
public:
    TCycle *Cycle() const { return FCycle; }
    void SetCycle(TCycle *Value);
    TTimeOfDay Time() const { return FTime; }
    void SetTime(TTimeOfDay Value);

    void SetOnTimeChange(TNotifyEvent Value) { FOnTimeChange = std::move(Value); }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    friend class TDayPlan;
    TCycle *FCycle = nullptr;
    TTimeOfDay FTime;
    TNotifyEvent FOnTimeChange;
    TNotifyEvent FOnChange;
};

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
    bool Validate() const;

    int UsageCount() const { return FUsageCount; }
    int IncUsage() { return ++FUsageCount; }
    int DecUsage() { return --FUsageCount; }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    void ItemChanged(TObject *Sender);
    // Puts an entry whose time changed back in time order.
    void ItemTimeChanged(TObject *Sender);
    void Changed() { Fire(FOnChange, this); }

    std::string FName;
    std::vector<std::unique_ptr<TDayPlanItem>> FItems;
    int FUsageCount = 0;
    TNotifyEvent FOnChange;
};
