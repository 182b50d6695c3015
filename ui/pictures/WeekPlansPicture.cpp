#include "ui/pictures/WeekPlansPicture.h"

#include "document/ProjectDocument.h"
#include "model/Resolver.h"
#include "model/SemObjs.h"
#include "pictures/ResolvedDay.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pictures/SharedResolver.h"
#include "ui/tree/VirtualTree.h"

TWeekPlansPicture::TWeekPlansPicture(TProjectDocument &Document, TWeekPlansPage &Page,
                                     TVirtualTree *Tree, QWidget *Parent)
    : TPictureView(Document, Tree, Parent), FPage(Page)
{
    setObjectName(QStringLiteral("pbWeekPlans"));
}

std::vector<TBar> TWeekPlansPicture::ReadBars() const
{
    const TSemaphoreObject &Project = Document().Project();
    const TWeekPlan *Plan = FPage.FocusedWeekPlan();
    // Without a focused plan, the first one.
    if (!Plan && Project.WeekPlanCount() > 0)
        Plan = Project.GetWeekPlan(0);
    if (!Plan)
        return {};
    const TCycleKeys Keys(Project);
    // The window's one schedule of the project, which the what-runs bar has
    // made for this change already.
    const std::array<TBar, 7> Week = TResolvedDay::WeekOf(
        Keys, TSharedResolver::Of(Document()).Resolver(), Project.IndexOfWeekPlan(Plan));
    std::vector<TBar> Bars(Week.begin(), Week.end());
    // The focused day's row is marked in its title.
    if (const int Day = FPage.FocusedDay(); Day >= 0) {
        QString &Title = Bars[static_cast<size_t>(Day)].Title;
        Title = QStringLiteral("▶ ") + Title;
    }
    return Bars;
}

int TWeekPlansPicture::ScaleLength() const
{
    return MinutesPerDay;
}
