#include "ui/pages/Page.h"

#include "ui/tree/VirtualTree.h"

// The tree keeps the one count, so that the page's batch and the batches of
// its own operations nest instead of ending each other.
void TPage::BeginUpdate()
{
    FView->BeginUpdate();
}

void TPage::EndUpdate()
{
    FView->EndUpdate();
}
