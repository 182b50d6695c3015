#include "ui/pictures/DayPlansPicture.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "pictures/DayBand.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/tree/VirtualTree.h"

TDayPlansPicture::TDayPlansPicture(TProjectDocument &Document, TDayPlansPage &Page,
                                   TVirtualTree *Tree, QWidget *Parent)
    : TPictureView(Document, Tree, Parent), FPage(Page)
{
    setObjectName(QStringLiteral("pbDayPlans"));
}

std::vector<TBar> TDayPlansPicture::ReadBars() const
{
    const TSemaphoreObject &Project = Document().Project();
    const TCycleKeys Keys(Project);
    std::vector<TBar> Bars;
    if (const TDayPlan *Plan = ShowAll() ? nullptr : FPage.FocusedDayPlan()) {
        Bars.push_back(TDayBand::Of(Keys, *Plan));
        if (const TDayPlanItem *Item = FPage.FocusedSwitchPoint())
            Bars.back().Highlight = Plan->IndexOf(Item);
        return Bars;
    }
    Bars.reserve(static_cast<size_t>(Project.DayPlanCount()));
    for (int Index = 0; Index < Project.DayPlanCount(); ++Index)
        Bars.push_back(TDayBand::Of(Keys, *Project.GetDayPlan(Index)));
    return Bars;
}
