#pragma once
// The year plan: dated entries (day and month) from which a week plan applies.

#include "model/WeekPlans.h"

class EYearPlanError : public Exception {
public:
    using Exception::Exception;
};

class TYearPlanItem : public TObject {
public:
    ~TYearPlanItem() override;

    TPlanDate Date() const { return FDate; }
    void SetDate(TPlanDate Value);
    TWeekPlan *WeekPlan() const { return FWeekPlan; }
    void SetWeekPlan(TWeekPlan *Value);

    void SetOnDateChange(TNotifyEvent Value) { FOnDateChange = std::move(Value); }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    friend class TYearPlan;
    TPlanDate FDate;
    TNotifyEvent FOnDateChange;
    TWeekPlan *FWeekPlan = nullptr;
    TNotifyEvent FOnChange;
};

class TYearPlan : public TObject {
public:
    TYearPlan() = default;
    TYearPlan(const TYearPlan &) = delete;
    TYearPlan &operator=(const TYearPlan &) = delete;

    TYearPlanItem *AddItem(TWeekPlan *AWeekPlan, TPlanDate ADate);
    TYearPlanItem *InsertItemAfter(TWeekPlan *AWeekPlan, const TYearPlanItem *AItem);
    bool CanInsertAfter(const TYearPlanItem *AItem) const;
    bool IsDateFree(const TYearPlanItem *AItem, TPlanDate ADate) const;
    // The date InsertItemAfter would choose.
    TPlanDate DateAfter(const TYearPlanItem *AItem) const;

    int GetCount() const { return static_cast<int>(FItems.size()); }
    int Count() const { return GetCount(); }
    TYearPlanItem *GetItem(int Index) const;
    int IndexOf(const TYearPlanItem *AItem) const;
    void DeleteItem(int Index);
    int RemoveItem(TYearPlanItem *AItem);

    // Stable: entries with equal dates keep their order.
    void Sort();
    bool Validate() const;
    void Pack();
    void ReplaceWeekPlan(TWeekPlan *OldPlan, TWeekPlan *NewPlan);

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    void ItemChanged(TObject *Sender);
    void ItemDateChanged(TObject *Sender);
    void Changed() { Fire(FOnChange, this); }

    std::vector<std::unique_ptr<TYearPlanItem>> FItems;
    TNotifyEvent FOnChange;
};
