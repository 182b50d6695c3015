#pragma once
// Week plans: one day plan (or none) for each day from Monday to Sunday.

#include "model/DayPlans.h"

#include <array>

// Day index: 0 Monday .. 6 Sunday, as in the project file and the image.
using TWeekDay = int;
constexpr int DaysInWeek = 7;

class EWeekPlanError : public Exception {
public:
    using Exception::Exception;
};

class TWeekPlan : public TObject {
public:
    explicit TWeekPlan(const std::string &AName);
    ~TWeekPlan() override;
    TWeekPlan(const TWeekPlan &) = delete;
    TWeekPlan &operator=(const TWeekPlan &) = delete;

    const std::string &Name() const { return FName; }
    void SetName(const std::string &Value);

    // Index must be 0..6; anything else raises the list-index error.
    TDayPlan *GetDay(TWeekDay Index) const;
    void SetDay(TWeekDay Index, TDayPlan *ADayPlan);

    int GetAssignedCount() const;
    int AssignedCount() const { return GetAssignedCount(); }
    void GetAssigned(int N, TWeekDay &Day, TDayPlan *&DayPlan) const;

    void Assign(const TWeekPlan &Source);
    bool Validate() const;
    bool IsEqual(const TWeekPlan &Other) const;
    void Pack();
    void ReplaceDayPlan(TDayPlan *OldPlan, TDayPlan *NewPlan);

    int UsageCount() const { return FUsageCount; }
    int IncUsage() { return ++FUsageCount; }
    int DecUsage() { return --FUsageCount; }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    friend class TSemaphoreObject;

    void Changed() { Fire(FOnChange, this); }
    // The days stop counting in their day plans, as a day plan's entries do in
    // their cycles (see TDayPlan).
    void ReleaseReferences();
    void CountReferences();
    void Abandon() { FCounted = false; }

    // What walks over whole projects read comes first, in the object's first cache line.
    int FUsageCount = 0;
    // Whether the day plans count the days (false once the plan is out of its project).
    bool FCounted = true;
    std::array<TDayPlan *, DaysInWeek> FDays{};
    std::string FName;
    TNotifyEvent FOnChange;
};
