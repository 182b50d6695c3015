/*
 * Shows day plans as bars and lets a left-button drag move a switch point's start to another
 * minute. ReadBars gives one bar for the focused plan, with its focused switch point highlighted,
 * unless ShowAll is set or no plan is focused; then it gives one bar per plan. A press on a
 * segment's start edge fills FDrag with the plan, item index and starting minute. Each move
 * recomputes the minute and shows a guide. Release clears the drag, refreshes, and hands a changed
 * minute to the page as one command.
 */
#include "ui/pictures/DayPlansPicture.h"

#include "document/ProjectDocument.h"
#include "model/Resolver.h"
#include "model/SemObjs.h"
#include "pictures/DayBand.h"
#include "ui/ErrorReport.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/tree/VirtualTree.h"

#include <QMouseEvent>

#include <cmath>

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
    // ShowAll() short-circuits the focus lookup, so with it set the focused plan is never asked
    // for and the loop below stacks every plan.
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

// Finds the plan by pointer identity among the project's current plans; a subject that is no
// longer one of them gives null and the press does nothing.
TDayPlan *TDayPlansPicture::PlanOf(const TObject *Subject) const
{
    const TSemaphoreObject &Project = Document().Project();
    for (int Index = 0; Index < Project.DayPlanCount(); ++Index)
        if (Project.GetDayPlan(Index) == Subject)
            return Project.GetDayPlan(Index);
    return nullptr;
}

bool TDayPlansPicture::Taken(const TDrag &Drag, int Minute) const
{
    // The dragged switch point itself is skipped, so dropping it back on its own minute is not
    // refused.
    for (int Index = 0; Index < Drag.Plan->Count(); ++Index)
        if (Index != Drag.Index && Drag.Plan->TimeAt(Index).Minutes() == Minute)
            return true;
    return false;
}

void TDayPlansPicture::mousePressEvent(QMouseEvent *Event)
{
    // Only start edges can be grabbed; a press that takes no edge goes to the base handler.
    const TBarHit Hit = GrabAt(Event, TEdge::Start);
    if (Hit.Segment < 0)
        return TPictureView::mousePressEvent(Event);
    const TBar &Bar = ShownBars()[static_cast<size_t>(Hit.Bar)];
    const TSegment &Segment = Bar.Segments[static_cast<size_t>(Hit.Segment)];
    if (TDayPlan *Plan = PlanOf(Bar.Subject))
        FDrag = TDrag{Hit.Bar, Plan, Segment.Item, Segment.Start, Segment.Start};
}

void TDayPlansPicture::mouseMoveEvent(QMouseEvent *Event)
{
    // Without a drag, a move only updates the resize cursor.
    if (!FDrag)
        return HoverEdges(Event->position(), TEdge::Start);
    const TBar &Bar = ShownBars()[static_cast<size_t>(FDrag->Bar)];
    const double At = Layout().ValueAt(Bar, FDrag->Bar, Event->position().x());
    // Rounded to the nearest minute and pinned to the day, e.g. 37.6 becomes 38, and a drag past
    // the right end stops at MinutesPerDay - 1.
    FDrag->Minute = std::clamp(static_cast<int>(std::lround(At)), 0, MinutesPerDay - 1);
    // Refusal only colours the preview; the release still passes the minute to the page, which
    // refuses it there.
    const bool Refused = Taken(*FDrag, FDrag->Minute);
    ShowGuide(FDrag->Bar, FDrag->Minute,
              Refused ? tr("%1 занято").arg(ClockText(FDrag->Minute)) : ClockText(FDrag->Minute),
              Refused);
}

void TDayPlansPicture::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!FDrag || Event->button() != Qt::LeftButton)
        return TPictureView::mouseReleaseEvent(Event);
    // The drag is copied and cleared before the command changes the document, whose changed signal
    // would cancel it anyway.
    const TDrag Drag = *FDrag;
    FDrag.reset();
    Refresh();
    // An unmoved drag costs no step.
    if (Drag.Minute == Drag.Original)
        return;
    // The one step of the drag, refused as the time editor refuses it.
    RunCommand(this, [&] {
        FPage.SetSwitchPointTime(Drag.Plan, Drag.Index, TTimeOfDay::FromMinutes(Drag.Minute),
                                 this);
    });
}
