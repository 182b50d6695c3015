#pragma once
// The cycles tab: one row per user cycle.

#include "ui/pages/Page.h"

#include <cstddef>
#include <vector>

class TCycle;

class TCyclesPage : public TPage {
public:
    using TPage::TPage;

    // Appends the row of an existing cycle of the project.
    void AddCycleNode(TCycle *Cycle, bool StartEdit);
    void Clear() override;

    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    TCycle *Node(int Index) const { return FNodes.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TCycle *> FNodes;
};
