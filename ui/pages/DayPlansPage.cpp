#include "ui/pages/DayPlansPage.h"

#include "model/DayPlans.h"

// Rows and their editors come with the page itself; until then the page only
// keeps which objects it shows, so that the window can fill and empty it.
void TDayPlansPage::AddDayPlanNode(TDayPlan *Node, bool /*StartEdit*/)
{
    FNodes.push_back(Node);
}

void TDayPlansPage::Clear()
{
    TPageUpdate Update(*this);
    FNodes.clear();
}
