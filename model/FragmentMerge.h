#pragma once
// Puts a fragment's objects into a project: each object the pasted ones refer to
// is mapped to an equal one already there (the same content; among several,
// the one of the same name) or added; the pasted objects themselves are always
// added. An added object whose name the project has already gets «Name (2)».

#include "model/Fragment.h"

#include <map>
#include <string>
#include <vector>

enum class TMergedLayer { Cycle, DayPlan, WeekPlan };

struct TMergedObject {
    TMergedLayer Layer = TMergedLayer::Cycle;
    std::string Name; // as it stands in the project
    bool operator==(const TMergedObject &) const = default;
};

// What a merge added, in the order added, and what it found there already.
struct TMergeSummary {
    std::vector<TMergedObject> Added;
    std::vector<TMergedObject> Reused;
};

class TFragmentMerge {
public:
    // Decides every object's fate; changes nothing. The fragment must outlive
    // this merge, the project must not change before Apply.
    TFragmentMerge(const TSemaphoreObject &Target, const TFragment &Fragment);

    // Adds what is to be added to Target (the project given above) at the ends
    // of its lists, cycles first; the rows a fragment of rows carries are left
    // to the caller, who finds their references with the functions below.
    void Apply(TSemaphoreObject &Target);
    // Apply one object at a time, in the order Apply makes them: the K-th of
    // NewCycles() (then of the day plans, the week plans), at the list's end.
    // An object is made only once all it refers to has been.
    TCycle *MakeCycle(TSemaphoreObject &Target, int K);
    TDayPlan *MakeDayPlan(TSemaphoreObject &Target, int K);
    TWeekPlan *MakeWeekPlan(TSemaphoreObject &Target, int K);

    const TMergeSummary &Summary() const { return FSummary; }
    // How many objects Apply adds to each list.
    int NewCycles() const { return static_cast<int>(FCycleOrder.size()); }
    int NewDayPlans() const { return static_cast<int>(FDayPlanOrder.size()); }
    int NewWeekPlans() const { return static_cast<int>(FWeekPlanOrder.size()); }

    // The target's object for a fragment's object (after Apply for an added one).
    TCycle *CycleFor(const TCycle *FragmentCycle) const;
    TDayPlan *DayPlanFor(const TDayPlan *FragmentPlan) const;
    TWeekPlan *WeekPlanFor(const TWeekPlan *FragmentPlan) const;

private:
    // A fragment object's fate: the target's equal one, or null and a new name.
    template <class T>
    struct TFate {
        T *Existing = nullptr;
        std::string NewName;
        T *Made = nullptr;
    };

    // A list of the project, as its count and its getter.
    template <class T>
    struct TLayerLists {
        int (TSemaphoreObject::*Count)() const;
        T *(TSemaphoreObject::*At)(int) const;
    };
    // Each reached object of one list: the target's one Existing gives, or a
    // new name and a place in Order.
    template <class T, class TExisting>
    void PlanLayer(const TSemaphoreObject &Target, TLayerLists<T> Lists, TMergedLayer Layer,
                   std::map<const T *, TFate<T>> &Fates, std::vector<const T *> &Order,
                   TExisting Existing);
    void PlanCycles(const TSemaphoreObject &Target);
    void PlanDayPlans(const TSemaphoreObject &Target);
    void PlanWeekPlans(const TSemaphoreObject &Target);
    // The target's day plan equal to Plan under the cycles' fates, or null.
    TDayPlan *EqualDayPlan(const TSemaphoreObject &Target, const TDayPlan &Plan) const;
    TWeekPlan *EqualWeekPlan(const TSemaphoreObject &Target, const TWeekPlan &Plan) const;
    // The target's existing object a fragment object maps to; null when added.
    TCycle *ExistingCycle(const TCycle *C) const;
    TDayPlan *ExistingDayPlan(const TDayPlan *D) const;
    std::string FreeName(const std::string &Name, std::vector<std::string> &Taken) const;

    const TFragment &FFragment;
    std::map<const TCycle *, TFate<TCycle>> FCycles;
    std::map<const TDayPlan *, TFate<TDayPlan>> FDayPlans;
    std::map<const TWeekPlan *, TFate<TWeekPlan>> FWeekPlans;
    // In the order added.
    std::vector<const TCycle *> FCycleOrder;
    std::vector<const TDayPlan *> FDayPlanOrder;
    std::vector<const TWeekPlan *> FWeekPlanOrder;
    TMergeSummary FSummary;
};
