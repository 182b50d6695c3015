#pragma once
// The day plans tab: one row per day plan with its switch points.

#include "ui/pages/Page.h"

class TDayPlan;

class TDayPlansPage : public TPage {
public:
    explicit TDayPlansPage(TVirtualTree *AView);

    // Appends the row of an existing day plan of the project.
    void AddDayPlanNode(TDayPlan *Item, bool StartEdit);
    TDayPlan *Node(int Index) const;
};
