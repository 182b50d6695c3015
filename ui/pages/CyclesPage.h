#pragma once
// The cycles tab: one row per user cycle with its phases.

#include "ui/pages/Page.h"

class TCycle;

class TCyclesPage : public TPage {
public:
    explicit TCyclesPage(TVirtualTree *AView);

    // Appends the row of an existing cycle of the project.
    void AddCycleNode(TCycle *Item, bool StartEdit);
    TCycle *Node(int Index) const;
};
