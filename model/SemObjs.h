#pragma once
// The traffic-light object: the root of one project.

#include "model/PointerMap.h"
#include "model/ProjectIdentity.h"
#include "model/YearPlans.h"

class TSemaphoreObject : public TObject {
public:
    explicit TSemaphoreObject(const std::string &AFileName = std::string());
    ~TSemaphoreObject() override;
    TSemaphoreObject(const TSemaphoreObject &) = delete;
    TSemaphoreObject &operator=(const TSemaphoreObject &) = delete;

    TCycle *NewCycle();
    TDayPlan *NewDayPlan();
    TWeekPlan *NewWeekPlan();

    int RemoveCycle(TCycle *ACycle);
    int RemoveDayPlan(TDayPlan *ADayPlan);
    int RemoveWeekPlan(TWeekPlan *AWeekPlan);

    // The object at Index taken out of its list, and an object put in at
    // Index: the editor's undo moves whole objects with these. What a taken
    // object refers to no longer counts it, and counts it again once it is
    // back; the caller owns it meanwhile. Nothing checks that no one uses it,
    // nor spares the built-in cycles: the editor takes out only unused objects.
    std::unique_ptr<TCycle> TakeCycle(int Index);
    void PutCycle(int Index, std::unique_ptr<TCycle> Cycle);
    std::unique_ptr<TDayPlan> TakeDayPlan(int Index);
    void PutDayPlan(int Index, std::unique_ptr<TDayPlan> Plan);
    std::unique_ptr<TWeekPlan> TakeWeekPlan(int Index);
    void PutWeekPlan(int Index, std::unique_ptr<TWeekPlan> Plan);

    TCycle *GetCycle(int Index) const;
    TDayPlan *GetDayPlan(int Index) const;
    TWeekPlan *GetWeekPlan(int Index) const;
    int CycleCount() const { return static_cast<int>(FCycles.size()); }
    int DayPlanCount() const { return static_cast<int>(FDayPlans.size()); }
    int WeekPlanCount() const { return static_cast<int>(FWeekPlans.size()); }
    int IndexOfCycle(const TCycle *ACycle) const;
    int IndexOfDayPlan(const TDayPlan *ADayPlan) const;
    int IndexOfWeekPlan(const TWeekPlan *AWeekPlan) const;

    TYearPlan *YearPlan() const { return FYearPlan.get(); }

    const std::string &FileName() const { return FFileName; }
    void SetFileName(const std::string &Value) { FFileName = Value; }
    bool Modified() const { return FModified; }

    const TProjectIdentity &Identity() const { return FIdentity; }
    // Marks the project modified when the identity really differs.
    void SetIdentity(const TProjectIdentity &Value);
    void SetModified(bool Value) { FModified = Value; }

    void ObjectChanged(TObject *Sender);
    bool Validate() const;
    // Copies Source into this freshly created project, by list positions.
    void Assign(const TSemaphoreObject &Source);
    // Reduces the project to a minimal equivalent; used on the export copy only.
    void Optimize();
    void ReplaceCycle(TCycle *OldCycle, TCycle *NewCycle);
    void ReplaceDayPlan(TDayPlan *OldPlan, TDayPlan *NewPlan);

private:
    TNotifyEvent Handler();
    // NewCycle and the others with the name given, as copies are made.
    TCycle *AddCycle(const std::string &Name);
    TDayPlan *AddDayPlan(const std::string &Name);
    TWeekPlan *AddWeekPlan(const std::string &Name);
    // Parts of Assign: the entries of every day plan (made already, empty, as the
    // last plans of the list), then the week plans.
    void CopyDayPlanEntries(const TSemaphoreObject &Source,
                            const TPointerMap<TCycle, TCycle *> &CycleCopy);
    void CopyWeekPlans(const TSemaphoreObject &Source,
                       const TPointerMap<TDayPlan, TDayPlan *> &DayPlanCopy);
    // Merges equal cycles and packs every day plan; returns the plans' content hashes.
    std::vector<size_t> MergeEqualCyclesPackingDayPlans();
    void MergeEqualDayPlans(const std::vector<size_t> &Hashes);
    void MergeEqualWeekPlans();

    std::string FFileName;
    std::vector<std::unique_ptr<TCycle>> FCycles;
    int FCycleCounter = 0;
    std::vector<std::unique_ptr<TDayPlan>> FDayPlans;
    int FDayPlanCounter = 0;
    std::vector<std::unique_ptr<TWeekPlan>> FWeekPlans;
    int FWeekPlanCounter = 0;
    std::unique_ptr<TYearPlan> FYearPlan;
    TProjectIdentity FIdentity;
    bool FModified = false;
};
