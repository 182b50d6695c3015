#include "ui/pictures/CyclesPicture.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "pictures/CycleBar.h"
#include "ui/ErrorReport.h"
#include "ui/pages/CyclesPage.h"
#include "ui/tree/VirtualTree.h"

#include <QMouseEvent>

#include <cmath>

TCyclesPicture::TCyclesPicture(TProjectDocument &Document, TCyclesPage &Page, TVirtualTree *Tree,
                               QWidget *Parent)
    : TPictureView(Document, Tree, Parent), FPage(Page)
{
    setObjectName(QStringLiteral("pbCycles"));
}

std::vector<TBar> TCyclesPicture::ReadBars() const
{
    const TSemaphoreObject &Project = Document().Project();
    const TCycleKeys Keys(Project);
    std::vector<TBar> Bars;
    if (const TCycle *Cycle = ShowAll() ? nullptr : FPage.FocusedCycle()) {
        Bars.push_back(TCycleBar::Of(Keys, *Cycle));
        if (const TPhase *Phase = FPage.FocusedPhase())
            Bars.back().Highlight = Cycle->IndexOfPhase(Phase);
        return Bars;
    }
    for (int Index = 0; Index < Project.CycleCount(); ++Index)
        if (const TCycle *Cycle = Project.GetCycle(Index); !IsEmbeddedCycle(Cycle))
            Bars.push_back(TCycleBar::Of(Keys, *Cycle));
    return Bars;
}

int TCyclesPicture::ScaleLength() const
{
    // Stacked cycles share one scale, so that their lengths compare at a
    // glance; room is left on the right for a phase to grow into.
    int Longest = 0;
    for (const TBar &Bar : ShownBars())
        Longest = std::max(Longest, Bar.Length);
    return std::min(MaxCycleLength, std::max(Longest + 10, Longest * 5 / 4));
}

TCycle *TCyclesPicture::CycleOf(const TObject *Subject) const
{
    const TSemaphoreObject &Project = Document().Project();
    for (int Index = 0; Index < Project.CycleCount(); ++Index)
        if (Project.GetCycle(Index) == Subject)
            return Project.GetCycle(Index);
    return nullptr;
}

void TCyclesPicture::mousePressEvent(QMouseEvent *Event)
{
    const TBarHit Hit = GrabAt(Event, TEdge::End);
    if (Hit.Segment < 0)
        return TPictureView::mousePressEvent(Event);
    const TBar &Bar = ShownBars()[static_cast<size_t>(Hit.Bar)];
    const TSegment &Segment = Bar.Segments[static_cast<size_t>(Hit.Segment)];
    TCycle *Cycle = CycleOf(Bar.Subject);
    if (!Cycle)
        return;
    const int Duration = Segment.End - Segment.Start;
    FDrag = TDrag{Hit.Bar, Cycle, Segment.Item, Segment.Start, Duration, Duration};
    FreezeScale(true);
}

void TCyclesPicture::mouseMoveEvent(QMouseEvent *Event)
{
    if (!FDrag)
        return HoverEdges(Event->position(), TEdge::End);
    const TBar &Bar = ShownBars()[static_cast<size_t>(FDrag->Bar)];
    const double End = Layout().ValueAt(Bar, FDrag->Bar, Event->position().x());
    const int Duration =
        std::clamp(static_cast<int>(std::lround(End)) - FDrag->Start, 1,
                   TCyclesPage::MaxPhaseDuration(*FDrag->Cycle, FDrag->Phase));
    if (Duration == FDrag->Duration)
        return;
    FDrag->Duration = Duration;
    std::vector<TBar> Bars = ShownBars();
    TBar &Shown = Bars[static_cast<size_t>(FDrag->Bar)];
    const int Highlight = Shown.Highlight;
    Shown = TCycleBar::Of(TCycleKeys(Document().Project()), *FDrag->Cycle, FDrag->Phase, Duration);
    Shown.Highlight = Highlight;
    ShowPreview(std::move(Bars));
}

void TCyclesPicture::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!FDrag || Event->button() != Qt::LeftButton)
        return TPictureView::mouseReleaseEvent(Event);
    const TDrag Drag = *FDrag;
    FDrag.reset();
    FreezeScale(false);
    if (Drag.Duration == Drag.Original) {
        Refresh();
        return;
    }
    // The one step of the drag; the tree and this picture follow the document.
    RunCommand(this, [&] {
        Document().SetPhaseDuration(Drag.Cycle, Drag.Phase, static_cast<uint8_t>(Drag.Duration));
    });
}
