#include "ui/pages/CyclesPage.h"

#include "model/Cycles.h"
#include "ui/tree/VirtualTree.h"

// Rows show the names only; texts, pictures and editors of every column come
// with the page itself.
TCyclesPage::TCyclesPage(TVirtualTree *AView) : TPage(AView)
{
    AView->SetColumns({{QStringLiteral("#"), 25}, {QStringLiteral("Цикл/фаза"), 375}, {QStringLiteral("Смещ./Длит."), 80, Qt::AlignRight}}, 1);
    AView->OnGetText = [](TVirtualNode *Node, int Column) {
        auto *Object = Node->DataAs<TCycle>();
        return Object && Column == 1 ? QString::fromStdString(Object->Name()) : QString();
    };
}

void TCyclesPage::AddCycleNode(TCycle *Item, bool /*StartEdit*/)
{
    View()->AddChild(nullptr, Item);
}

TCycle *TCyclesPage::Node(int Index) const
{
    return dynamic_cast<TCycle *>(NodeData(Index));
}
