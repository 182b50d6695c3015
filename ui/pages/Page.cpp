#include "ui/pages/Page.h"

#include "ui/tree/VirtualTree.h"

void TPage::BeginUpdate()
{
    FView->BeginUpdate();
}

void TPage::EndUpdate()
{
    FView->EndUpdate();
}

void TPage::Clear()
{
    TPageUpdate Update(*this);
    FView->Clear();
}

int TPage::NodeCount() const
{
    return FView->RootNodeCount();
}

TObject *TPage::NodeData(int Index) const
{
    TVirtualNode *Node = FView->Child(nullptr, Index);
    return Node ? Node->Data : nullptr;
}
