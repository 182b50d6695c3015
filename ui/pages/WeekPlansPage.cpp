#include "ui/pages/WeekPlansPage.h"

#include "model/WeekPlans.h"

// Rows and their editors come with the page itself; until then the page only
// keeps which objects it shows, so that the window can fill and empty it.
void TWeekPlansPage::AddWeekPlanNode(TWeekPlan *Node, bool /*StartEdit*/)
{
    FNodes.push_back(Node);
}

void TWeekPlansPage::Clear()
{
    TPageUpdate Update(*this);
    FNodes.clear();
}
