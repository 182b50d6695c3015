#pragma once
// The year plan tab: one row per year-plan entry.

#include "ui/pages/Page.h"

class TYearPlanItem;

class TYearPlanPage : public TPage {
public:
    explicit TYearPlanPage(TVirtualTree *AView);

    // Appends the row of an existing entry; it becomes the focused and only
    // selected row.
    void AddYearPlanNode(TYearPlanItem *Item);
    TYearPlanItem *Node(int Index) const;
};
