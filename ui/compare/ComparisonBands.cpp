/*
 * Builds and draws one day of two schedules as two stacked bands, with the windows where they
 * differ framed on both. TRunColours gathers the ordinary cycle runs of both schedules, so an
 * equal run gets the same colour index in either band, while built-in runs get their own look.
 * ComparisonBand asks the resolver for the day's pieces, merges neighbours that resolve alike into
 * one segment each, then puts the clock span in front of every tip. ShowDay rebuilds the bars and
 * windows and asks for a repaint; paintEvent draws the bars first and the frames over them; event
 * passes tooltips to ShowBarTip.
 */
#include "ui/compare/ComparisonBands.h"

#include "model/Effect.h"
#include "model/PlanText.h"
#include "model/Resolver.h"
#include "pictures/BarPainter.h"
#include "translations/QtLanguage.h"
#include "ui/pictures/PictureView.h"

#include <QHelpEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The built-in cycles are one phase of a number no ordinary phase has.
TCycleLook BuiltInLook(const TCycleRun &Run)
{
    // Only a run of exactly one phase can have a built-in look; a run of any other phase count is
    // ordinary.
    if (Run.Phases.size() != 1)
        return TCycleLook::Ordinary;
    switch (Run.Phases.front().PhaseNo) {
    case 0:
        return TCycleLook::Local;
    case 14:
        return TCycleLook::YellowBlink;
    case 15:
        return TCycleLook::Stopped;
    default:
        return TCycleLook::Ordinary;
    }
}

QString Q(const std::string &Text)
{
    return QString::fromStdString(Text);
}

// Colours of the cycles of two programmes, by what the cycles run.
class TRunColours {
public:
    TRunColours(const TSchedule &A, const TSchedule &B);
    TColourKey KeyOf(const TSchedule &Schedule, int Cycle) const;

private:
    TColourKey KeyOf(const TCycleRun &Run) const;
    std::vector<TCycleRun> FRuns; // the ordinary ones, in order of first appearance
};

TRunColours::TRunColours(const TSchedule &A, const TSchedule &B)
{
    // A is walked before B, so indices follow first appearance across both: if A holds two
    // distinct runs and B's second cycle brings a new one, that run gets index 2; a run equal to
    // one already held is not added again.
    for (const TSchedule *Schedule : {&A, &B})
        for (const TScheduleCycle &Cycle : Schedule->Cycles) {
            TCycleRun Run = RunOf(Cycle);
            if (BuiltInLook(Run) == TCycleLook::Ordinary &&
                std::find(FRuns.begin(), FRuns.end(), Run) == FRuns.end())
                FRuns.push_back(std::move(Run));
        }
}

TColourKey TRunColours::KeyOf(const TCycleRun &Run) const
{
    const TCycleLook Look = BuiltInLook(Run);
    if (Look != TCycleLook::Ordinary)
        return {Look, -1};
    // The colour index is the run's position in FRuns, which is why an equal run in A and in B
    // shares one colour.
    const auto Found = std::find(FRuns.begin(), FRuns.end(), Run);
    return {TCycleLook::Ordinary, static_cast<int>(Found - FRuns.begin())};
}

TColourKey TRunColours::KeyOf(const TSchedule &Schedule, int Cycle) const
{
    // A cycle index outside the schedule gets a default-constructed key.
    if (Cycle < 0 || Cycle >= static_cast<int>(Schedule.Cycles.size()))
        return {};
    return KeyOf(RunOf(Schedule.Cycles[static_cast<size_t>(Cycle)]));
}

// The day's band of one programme: a segment for each span in which the same
// cycle runs (hatched where it is carried over from the day before).
TBar ComparisonBand(const TResolver &Resolver, const TRunColours &Colours,
                    const TCalendarDay &Day, const QString &Title)
{
    TBar Bar;
    Bar.Title = Title;
    Bar.Tip = Title;
    Bar.Scale = TScale::DayMinutes;
    Bar.Length = MinutesPerDay;
    const TSchedule &Schedule = Resolver.Schedule();
    const std::vector<TDayPiece> Pieces = Resolver.ResolveWholeDay(Day);
    for (size_t K = 0; K < Pieces.size(); ++K) {
        const TResolution &R = Pieces[K].Resolution;
        // Each piece ends where the next begins and the last ends at MinutesPerDay: pieces at 0,
        // 360 and 1320 give the spans 0–360, 360–1320 and 1320 to the day's end.
        const int End = K + 1 < Pieces.size() ? Pieces[K + 1].Minute : MinutesPerDay;
        // Pieces start wherever the answer may change; one span per cycle.
        if (K > 0) {
            const TResolution &Before = Pieces[K - 1].Resolution;
            // A piece that agrees with the one before in the undefined flag, the cycle and the
            // carried flag only moves the last segment's end: pieces of cycle 2 at 0 and 360, then
            // cycle 3 at 600, make the two segments 0–600 and 600 to the day's end.
            if (Before.Undefined == R.Undefined && Before.Cycle == R.Cycle &&
                Before.SwitchCarried == R.SwitchCarried) {
                Bar.Segments.back().End = End;
                continue;
            }
        }
        TSegment Segment;
        Segment.Start = Pieces[K].Minute;
        Segment.End = End;
        // R.Cycle is used as an index into Schedule.Cycles only on this branch, where the
        // resolution is defined.
        if (R.Defined()) {
            const TScheduleCycle &Cycle = Schedule.Cycles[static_cast<size_t>(R.Cycle)];
            Segment.Colour = Colours.KeyOf(Schedule, R.Cycle);
            Segment.Carried = R.SwitchCarried;
            Segment.Label = Q(NamedText(Cycle.Name, R.Cycle));
            Segment.Tip = Segment.Label + QStringLiteral(": ") + CoreText(CycleContentWords(Cycle));
            if (Segment.Carried)
                Segment.Tip += TComparisonBands::tr(", перенесено с предыдущего дня");
        } else {
            Segment.Label = TComparisonBands::tr("не определено");
            Segment.Tip = Segment.Label;
        }
        Bar.Segments.push_back(std::move(Segment));
    }
    // The spans are added only after merging, because a merged segment's End is known only once
    // its last piece has been seen.
    for (TSegment &Segment : Bar.Segments)
        Segment.Tip = ClockText(Segment.Start) + QStringLiteral("–") + ClockText(Segment.End) +
                      QLatin1Char(' ') + Segment.Tip;
    return Bar;
}

} // namespace

TComparisonBands::TComparisonBands(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("ComparisonBands"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TComparisonBands::~TComparisonBands() = default;

void TComparisonBands::ShowDay(const TSchedule &A, const TSchedule &B, const TCalendarDay &Day,
                               const std::vector<TEffectWindow> &Windows, const QString &TitleA,
                               const QString &TitleB)
{
    const TResolver ResolverA(A), ResolverB(B);
    const TRunColours Colours(A, B);
    // Both bands take their keys from the one TRunColours built over A and B, so their colours
    // agree.
    FBars = {ComparisonBand(ResolverA, Colours, Day, TitleA),
             ComparisonBand(ResolverB, Colours, Day, TitleB)};
    FDiffering.clear();
    for (const TEffectWindow &Window : Windows)
        FDiffering.emplace_back(Window.Start, Window.End);
    update();
}

void TComparisonBands::Clear()
{
    FBars.clear();
    FDiffering.clear();
    update();
}

TBarLayout TComparisonBands::Layout() const
{
    return TBarLayout(QRectF(rect()), font(), MinutesPerDay);
}

QSize TComparisonBands::sizeHint() const
{
    // A fixed width of 480 and ample height for two rows; the widget's own height is fixed by its
    // size policy.
    const TBarLayout L(QRectF(0, 0, 480, 1000), font(), MinutesPerDay);
    return QSize(480, static_cast<int>(L.Height(2)));
}

QSize TComparisonBands::minimumSizeHint() const
{
    return QSize(240, sizeHint().height());
}

void TComparisonBands::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    const TBarLayout L = Layout();
    PaintBars(Painter, L, FBars, QRectF(Event->rect()));
    // Drawn over the segments, a frame in the palette's missing red.
    Painter.setPen(QPen(QColor(0xCC, 0x00, 0x00), 2));
    Painter.setBrush(Qt::NoBrush);
    for (int Row = 0; Row < static_cast<int>(FBars.size()); ++Row) {
        const TBar &Bar = FBars[static_cast<size_t>(Row)];
        const QRectF BarRect = L.BarRect(Row);
        // Each window is framed on every row, one pixel beyond the bar's top and bottom, from the
        // x of its start minute to the x of its end minute.
        for (const auto &[Start, End] : FDiffering)
            Painter.drawRect(QRectF(QPointF(L.X(Bar, Row, Start), BarRect.top() - 1),
                                    QPointF(L.X(Bar, Row, End), BarRect.bottom() + 1)));
    }
}

bool TComparisonBands::event(QEvent *Event)
{
    // Only tooltip events are handled here, and returning true marks them as consumed.
    if (Event->type() != QEvent::ToolTip)
        return QWidget::event(Event);
    ShowBarTip(this, static_cast<QHelpEvent *>(Event), Layout(), FBars);
    return true;
}
