#include "ui/pages/DayPlansPage.h"

#include "model/DayPlans.h"
#include "ui/tree/VirtualTree.h"

// Rows show the names only; texts, pictures and editors of every column come
// with the page itself.
TDayPlansPage::TDayPlansPage(TVirtualTree *AView) : TPage(AView)
{
    AView->SetColumns({{QStringLiteral("Время"), 80}, {QStringLiteral("Суточный план/цикл"), 400}}, 1);
    AView->OnGetText = [](TVirtualNode *Node, int Column) {
        auto *Object = Node->DataAs<TDayPlan>();
        return Object && Column == 1 ? QString::fromStdString(Object->Name()) : QString();
    };
}

void TDayPlansPage::AddDayPlanNode(TDayPlan *Item, bool /*StartEdit*/)
{
    View()->AddChild(nullptr, Item);
}

TDayPlan *TDayPlansPage::Node(int Index) const
{
    return dynamic_cast<TDayPlan *>(NodeData(Index));
}
