#include "ui/pages/CyclesPage.h"

#include "model/Cycles.h"

// Rows and their editors come with the page itself; until then the page only
// keeps which objects it shows, so that the window can fill and empty it.
void TCyclesPage::AddCycleNode(TCycle *Node, bool /*StartEdit*/)
{
    FNodes.push_back(Node);
}

void TCyclesPage::Clear()
{
    TPageUpdate Update(*this);
    FNodes.clear();
}
