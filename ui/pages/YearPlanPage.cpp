#include "ui/pages/YearPlanPage.h"

#include "model/YearPlans.h"

// Rows come with the page itself; until then the page only keeps which
// entries it shows, so that the window can fill and empty it.
void TYearPlanPage::AddYearPlanNode(TYearPlanItem *Item)
{
    FNodes.push_back(Item);
}

void TYearPlanPage::Clear()
{
    TPageUpdate Update(*this);
    FNodes.clear();
}
