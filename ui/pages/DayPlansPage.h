#pragma once
// The day plans tab: one row per day plan.

#include "ui/pages/Page.h"

#include <cstddef>
#include <vector>

class TDayPlan;

class TDayPlansPage : public TPage {
public:
    using TPage::TPage;

    // Appends the row of an existing day plan of the project.
    void AddDayPlanNode(TDayPlan *DayPlan, bool StartEdit);
    void Clear() override;

    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    TDayPlan *Node(int Index) const { return FNodes.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TDayPlan *> FNodes;
};
