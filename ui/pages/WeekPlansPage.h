#pragma once
// The week plans tab: one row per week plan.

#include "ui/pages/Page.h"

#include <cstddef>
#include <vector>

class TWeekPlan;

class TWeekPlansPage : public TPage {
public:
    using TPage::TPage;

    // Appends the row of an existing week plan of the project.
    void AddWeekPlanNode(TWeekPlan *WeekPlan, bool StartEdit);
    void Clear() override;

    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    TWeekPlan *Node(int Index) const { return FNodes.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TWeekPlan *> FNodes;
};
