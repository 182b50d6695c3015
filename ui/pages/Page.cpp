#include "ui/pages/Page.h"

#include <QTreeView>

void TPage::BeginUpdate()
{
    if (FUpdateCount++ == 0)
        FView->setUpdatesEnabled(false);
}

void TPage::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        FView->setUpdatesEnabled(true);
}
