/*
 * Draws the project's cycles as bars and lets the user drag phase boundaries to change durations.
 * With ShowAll off and a cycle focused on the cycles page, only that cycle is drawn, with its
 * focused phase highlighted; otherwise every cycle that is not embedded gets a bar. A press on a
 * grip starts a drag and freezes the scale. Each move shows a preview with the new duration,
 * clamped to its limits. The release commits the change as one document command, unless the
 * duration came back to its start value.
 */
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
    // Example: a longest bar of 40 gives max(50, 50) = 50, and a longest of 100 gives max(110,
    // 125) = 125, both capped at MaxCycleLength.
    for (const TBar &Bar : ShownBars())
        Longest = std::max(Longest, Bar.Length);
    return std::min(MaxCycleLength, std::max(Longest + 10, Longest * 5 / 4));
}

TCycle *TCyclesPicture::CycleOf(const TObject *Subject) const
{
    const TSemaphoreObject &Project = Document().Project();
    // The bar's Subject is matched to the project's cycle by pointer, giving back a non-const
    // cycle for editing. A subject that is not one of the project's cycles gives null.
    for (int Index = 0; Index < Project.CycleCount(); ++Index)
        if (Project.GetCycle(Index) == Subject)
            return Project.GetCycle(Index);
    return nullptr;
}

std::optional<TCyclesPicture::TDrag> TCyclesPicture::GripAt(const QPointF &Point) const
{
    constexpr double Slack = 5;
    const TBarLayout Layout = this->Layout();
    const int Row = Layout.RowAt(Point.y());
    // A point counts only if it lies within 5 px of the bar's rectangle.
    if (Row < 0 || Row >= static_cast<int>(ShownBars().size()) ||
        !Layout.BarRect(Row).adjusted(-Slack, -Slack, Slack, Slack).contains(Point))
        return std::nullopt;
    const TBar &Bar = ShownBars()[static_cast<size_t>(Row)];
    TCycle *Cycle = CycleOf(Bar.Subject);
    if (!Cycle)
        return std::nullopt;
    std::optional<TDrag> Best;
    double BestDistance = Slack;
    for (const TCycleGrip &Grip : TCycleBar::Grips(*Cycle)) {
        const double Distance = std::abs(Layout.X(Bar, Row, Grip.At) - Point.x());
        // The nearest grip within 5 px wins. Because the test is <=, a tie goes to the later grip.
        if (Distance <= BestDistance) {
            const int Duration = Cycle->DurationAt(Grip.Phase);
            // Original and Duration both start at the phase's current duration, so a release
            // without movement changes nothing.
            Best = TDrag{Row, Cycle, Grip.Phase, Grip.At, Grip.Sign, Duration, Duration};
            BestDistance = Distance;
        }
    }
    return Best;
}

void TCyclesPicture::mousePressEvent(QMouseEvent *Event)
{
    const std::optional<TDrag> Grip =
        Event->button() == Qt::LeftButton ? GripAt(Event->position()) : std::nullopt;
    // Any press that is not a left click on a grip goes to the base view unchanged.
    if (!Grip)
        return TPictureView::mousePressEvent(Event);
    FDrag = Grip;
    FreezeScale(true);
}

void TCyclesPicture::mouseMoveEvent(QMouseEvent *Event)
{
    if (!FDrag) {
        // When no drag is running, moving over a grip only changes the cursor.
        if (GripAt(Event->position()))
            setCursor(Qt::SplitHCursor);
        else
            unsetCursor();
        return;
    }
    const TBar &Bar = ShownBars()[static_cast<size_t>(FDrag->Bar)];
    const double At = Layout().ValueAt(Bar, FDrag->Bar, Event->position().x());
    const int Moved = static_cast<int>(std::lround(At)) - FDrag->At;
    // Example: Original 20, grip at 50, mouse at value 53.6 → Moved 4, giving 24 for Sign +1 and
    // 16 for Sign -1. The result is kept between 1 and the page's maximum for that phase.
    const int Duration = std::clamp(FDrag->Original + FDrag->Sign * Moved, 1,
                                    TCyclesPage::MaxPhaseDuration(*FDrag->Cycle, FDrag->Phase));
    // Skipping unchanged durations avoids rebuilding the preview on moves within one unit.
    if (Duration == FDrag->Duration)
        return;
    FDrag->Duration = Duration;
    std::vector<TBar> Bars = ShownBars();
    TBar &Shown = Bars[static_cast<size_t>(FDrag->Bar)];
    const int Highlight = Shown.Highlight;
    Shown = TCycleBar::Of(TCycleKeys(Document().Project()), *FDrag->Cycle, FDrag->Phase, Duration);
    // The rebuilt bar would lose the focused phase's highlight, so the highlight is copied back
    // onto it.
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
        // Refresh drops the preview and shows the bars as stored again.
        Refresh();
        return;
    }
    // The one step of the drag; the tree and this picture follow the document.
    RunCommand(this, [&] {
        Document().SetPhaseDuration(Drag.Cycle, Drag.Phase, static_cast<uint8_t>(Drag.Duration));
    });
}
