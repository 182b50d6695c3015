#include "ui/pages/YearPlanPage.h"

#include "model/YearPlans.h"
#include "ui/tree/VirtualTree.h"

#include <QDate>
#include <QLocale>

// Rows show date and week plan; editors come with the page itself.
TYearPlanPage::TYearPlanPage(TVirtualTree *AView) : TPage(AView)
{
    AView->SetColumns({{QStringLiteral("Дата"), 100}, {QStringLiteral("Недельный план"), 380}}, 1);
    AView->OnGetText = [](TVirtualNode *Node, int Column) {
        auto *Item = Node->DataAs<TYearPlanItem>();
        if (!Item)
            return QString();
        if (Column == 0) {
            const QDate Date(PlanYear, Item->Date().Month(), Item->Date().Day());
            return QLocale().toString(Date, QStringLiteral("dd MMMM"));
        }
        return Item->WeekPlan() ? QString::fromStdString(Item->WeekPlan()->Name()) : QString();
    };
}

void TYearPlanPage::AddYearPlanNode(TYearPlanItem *Item)
{
    TVirtualNode *Node = View()->AddChild(nullptr, Item);
    View()->ClearSelection();
    View()->SetFocusedNode(Node);
}

TYearPlanItem *TYearPlanPage::Node(int Index) const
{
    return dynamic_cast<TYearPlanItem *>(NodeData(Index));
}
