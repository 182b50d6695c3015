#pragma once
// The week plans tab: one row per week plan with its seven days.

#include "ui/pages/Page.h"

class TWeekPlan;

class TWeekPlansPage : public TPage {
public:
    explicit TWeekPlansPage(TVirtualTree *AView);

    // Appends the row of an existing week plan of the project.
    void AddWeekPlanNode(TWeekPlan *Item, bool StartEdit);
    TWeekPlan *Node(int Index) const;
};
