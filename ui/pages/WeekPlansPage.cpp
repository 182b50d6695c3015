#include "ui/pages/WeekPlansPage.h"

#include "model/WeekPlans.h"
#include "ui/tree/VirtualTree.h"

// Rows show the names only; texts, pictures and editors of every column come
// with the page itself.
TWeekPlansPage::TWeekPlansPage(TVirtualTree *AView) : TPage(AView)
{
    AView->SetColumns({{QString(), 25}, {QStringLiteral("План/день недели"), 255}, {QStringLiteral("Суточный план"), 200}}, 1);
    AView->OnGetText = [](TVirtualNode *Node, int Column) {
        auto *Object = Node->DataAs<TWeekPlan>();
        return Object && Column == 1 ? QString::fromStdString(Object->Name()) : QString();
    };
}

void TWeekPlansPage::AddWeekPlanNode(TWeekPlan *Item, bool /*StartEdit*/)
{
    View()->AddChild(nullptr, Item);
}

TWeekPlan *TWeekPlansPage::Node(int Index) const
{
    return dynamic_cast<TWeekPlan *>(NodeData(Index));
}
