#pragma once
// The year plan tab: one row per year-plan entry.

#include "ui/pages/Page.h"

#include <cstddef>
#include <vector>

class TYearPlanItem;

class TYearPlanPage : public TPage {
public:
    using TPage::TPage;

    // Appends the row of an existing entry; it becomes the focused and only
    // selected row.
    void AddYearPlanNode(TYearPlanItem *Item);
    void Clear() override;

    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    TYearPlanItem *Node(int Index) const { return FNodes.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TYearPlanItem *> FNodes;
};
