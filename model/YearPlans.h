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
    // The week plan stops counting the entry, or counts it again.
    void ReleaseReference();
    void CountReference();

    TPlanDate FDate;
    TNotifyEvent FOnDateChange;
    TWeekPlan *FWeekPlan = nullptr;
    // Whether the week plan counts the entry (false while it is out of its plan).
    bool FCounted = true;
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
    // The entry at Index taken out (its week plan's usage drops; the entry
    // reports nothing while out), and an entry put in at exactly Index (its
    // week plan counts it again): the editor's undo moves entries with these.
    // The caller keeps the date order.
    std::unique_ptr<TYearPlanItem> TakeItem(int Index);
    void PutItem(int Index, std::unique_ptr<TYearPlanItem> AItem);

    // Stable: entries with equal dates keep their order.
    void Sort();
    bool Validate() const;
    void Pack();
    void ReplaceWeekPlan(TWeekPlan *OldPlan, TWeekPlan *NewPlan);

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    // Makes the entry report its changes to this plan.
    void Watch(TYearPlanItem &Item);
    void ItemChanged(TObject *Sender);
    void ItemDateChanged(TObject *Sender);
    void Changed() { Fire(FOnChange, this); }

    std::vector<std::unique_ptr<TYearPlanItem>> FItems;
    TNotifyEvent FOnChange;
};
