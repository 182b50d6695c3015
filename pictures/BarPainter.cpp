/*
 * Lays bars out in rows of equal height, paints them, and finds the bar, segment or segment edge
 * under a point with the same TBarLayout, so clicks and tooltips land on what was drawn. PaintBars
 * walks only the rows the exposed rectangle meets. Each row gets its title, the segments with
 * labels that fit, the outline and highlight, the offset lines and, last, the scale. Every
 * position goes through TBarLayout::X and ValueAt. These map a bar's values linearly onto its
 * BarRect across Span, which is either the shared length or the bar's own.
 */
#include "pictures/BarPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Padding around the whole area; the scale labels may also reach this far past the bar's ends.
constexpr double Margin = 8;
const QColor LineColour(0x30, 0x30, 0x30);
const QColor OffsetColour = OffsetMarkColour();

// Hours between labels on a day's scale, so that labels keep apart.
int HourStep(double Width, double LabelWidth)
{
    // Takes the first step whose spacing is 1.4 label widths. For example, a 480 px bar with 30 px
    // labels gives 20 px an hour: steps of 1 and 2 hours are too close (20 and 40 are under 42),
    // and 3 hours is enough (60).
    for (int Step : {1, 2, 3, 4, 6, 12})
        if (Width / 24 * Step >= LabelWidth * 1.4)
            return Step;
    // Where no step is wide enough, only 00:00 and 24:00 are labelled.
    return 24;
}

// Fills one segment and hatches it if it is carried, then draws the longest label that fits inside
// 3 px of padding on each side.
void PaintSegment(QPainter &Painter, const TSegment &Segment, const QRectF &Rect)
{
    CycleColours::PaintFill(Painter, Rect, Segment.Colour, Segment.Shaded);
    if (Segment.Carried)
        CycleColours::PaintCarriedHatch(Painter, Rect);
    const QFontMetricsF Metrics(Painter.font());
    const QRectF TextRect = Rect.adjusted(3, 0, -3, 0);
    // With less than three average characters of room, no label is tried at all.
    if (TextRect.width() < Metrics.averageCharWidth() * 3)
        return;
    const QString Text = FittingLabel(Segment, Metrics, TextRect.width());
    if (Text.isEmpty())
        return;
    QColor TextColour = CycleColours::Text(Segment.Colour, Segment.Shaded);
    if (Segment.Carried) {
        // A light plate under the text keeps it readable over the hatch.
        const QRectF Plate = Metrics.boundingRect(TextRect, Qt::AlignCenter, Text)
                                 .adjusted(-2, 0, 2, 0);
        Painter.fillRect(Plate, QColor(255, 255, 255, 200));
        TextColour = Qt::black;
    }
    Painter.setPen(TextColour);
    Painter.drawText(TextRect, Qt::AlignCenter, Text);
}

// Draws the ticks under the bar and their labels. The Label lambda rejects any label that would
// come within 4 px of one placed before it, so the order of calls decides which labels survive.
void PaintScale(QPainter &Painter, const TBarLayout &Layout, const TBar &Bar, int Row)
{
    const QRectF BarRect = Layout.BarRect(Row);
    const QRectF Scale = Layout.ScaleRect(Row);
    const QFontMetricsF Metrics(Painter.font());
    Painter.setPen(LineColour);
    // Where labels stand already, so that none is drawn over another.
    std::vector<std::pair<double, double>> Taken;
    auto Label = [&](double X, const QString &Text, const QColor &Colour = LineColour) {
        const double Width = Metrics.horizontalAdvance(Text);
        // Centred on X but kept within the scale widened by the margin, so the first and last
        // labels shift inward instead of being cut.
        double Left = std::clamp(X - Width / 2, Scale.left() - Margin + 1,
                                 Scale.right() + Margin - 1 - Width);
        for (const auto &[From, To] : Taken)
            if (Left < To + 4 && From < Left + Width + 4)
                return;
        Painter.setPen(Colour);
        Painter.drawText(QRectF(Left, Scale.top() + 4, Width + 1, Metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, Text);
        Taken.emplace_back(Left, Left + Width);
    };
    auto Tick = [&](double X, double Length) {
        Painter.drawLine(QPointF(X, BarRect.bottom()), QPointF(X, BarRect.bottom() + Length));
    };
    if (Bar.Scale == TScale::DayMinutes) {
        const int Step = HourStep(BarRect.width(), Metrics.horizontalAdvance(QStringLiteral("00:00")));
        for (int Hour = 0; Hour <= 24; ++Hour) {
            const double X = Layout.X(Bar, Row, Hour * 60);
            // Labelled hours get a 4 px tick; the others get 2 px.
            Tick(X, Hour % Step ? 2 : 4);
            if (Hour % Step == 0)
                Label(X, ClockText(Hour * 60));
        }
        return;
    }
    // Every boundary ticked; labelled where the labels keep apart: the
    // cycle's end always, as it gives the length, then the offset's second in
    // the offset's colour, then the others from the left.
    std::vector<const TMark *> Boundaries;
    const TMark *Offset = nullptr;
    // Where there are several offset marks, the last one counts.
    for (const TMark &Mark : Bar.Marks) {
        if (Mark.Kind == TMarkKind::Offset)
            Offset = &Mark;
        else
            Boundaries.push_back(&Mark);
    }
    // With no boundary marks, nothing more is drawn, not even the offset's label.
    if (Boundaries.empty())
        return;
    for (const TMark *Mark : Boundaries)
        Tick(Layout.X(Bar, Row, Mark->At), 4);
    const auto LabelOf = [&](const TMark *Mark, const QColor &Colour = LineColour) {
        Label(Layout.X(Bar, Row, Mark->At), Mark->Label, Colour);
    };
    // Placed first, so that no other label can push it out.
    LabelOf(Boundaries.back());
    const TMark *AtOffset = nullptr;
    // The boundary that stands at the offset's second, if there is one, is labelled in the
    // offset's colour.
    for (const TMark *Mark : Boundaries)
        if (Offset && Mark->At == Offset->At)
            AtOffset = Mark;
    // When the offset falls on the cycle's end, that label is already drawn, in the line colour.
    if (AtOffset && AtOffset != Boundaries.back())
        LabelOf(AtOffset, OffsetColour);
    for (size_t Index = 0; Index + 1 < Boundaries.size(); ++Index)
        if (Boundaries[Index] != AtOffset)
            LabelOf(Boundaries[Index]);
}

void PaintOffsets(QPainter &Painter, const TBarLayout &Layout, const TBar &Bar, int Row)
{
    const QRectF BarRect = Layout.BarRect(Row);
    for (const TMark &Mark : Bar.Marks) {
        if (Mark.Kind != TMarkKind::Offset)
            continue;
        // A red line on the boundary where the first phase starts, down to its
        // tick: it stays off the title and off the phases' labels.
        const double X = Layout.X(Bar, Row, Mark.At);
        // Flat caps keep the 2 px line from reaching past its two ends.
        Painter.setPen(QPen(OffsetColour, 2, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(QPointF(X, BarRect.top()), QPointF(X, BarRect.bottom() + 4));
    }
}

// Paints one row, each part over the one before. The order is: the title in bold, elided to fit;
// the light ground; the segments, each with a 1 px line at its left edge; the outline up to
// Bar.Length; the highlight; the offset lines; and the scale.
void PaintBar(QPainter &Painter, const TBarLayout &Layout, const TBar &Bar, int Row)
{
    const QRectF Title = Layout.TitleRect(Row);
    QFont Bold = Layout.Font();
    Bold.setBold(true);
    Painter.setFont(Bold);
    Painter.setPen(Qt::black);
    Painter.drawText(Title, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(Bold).elidedText(Bar.Title, Qt::ElideRight, Title.width()));
    Painter.setFont(Layout.Font());

    const QRectF BarRect = Layout.BarRect(Row);
    Painter.fillRect(BarRect, QColor(0xF4, 0xF4, 0xF4));
    QRectF Highlight;
    for (const TSegment &Segment : Bar.Segments) {
        const double Left = Layout.X(Bar, Row, Segment.Start);
        const double Right = Layout.X(Bar, Row, Segment.End);
        // A segment whose End lies before its Start gets zero width, not a negative one.
        const QRectF Rect(Left, BarRect.top(), std::max(Right - Left, 0.0), BarRect.height());
        PaintSegment(Painter, Segment, Rect);
        Painter.setPen(QPen(LineColour, 1));
        Painter.drawLine(QPointF(Left, BarRect.top()), QPointF(Left, BarRect.bottom()));
        // Only a segment of the highlighted item itself is outlined; a carried part with the same
        // Item is not.
        if (Segment.Item >= 0 && Segment.Item == Bar.Highlight && !Segment.Carried)
            Highlight = Rect;
    }
    Painter.setPen(QPen(LineColour, 1));
    Painter.setBrush(Qt::NoBrush);
    // The outline ends at Length. When the layout's shared length is greater than this bar's, that
    // falls short of the bar's right edge.
    const double End = Layout.X(Bar, Row, Bar.Length);
    Painter.drawRect(QRectF(BarRect.left(), BarRect.top(), End - BarRect.left(),
                            BarRect.height()));
    // Drawn after every segment, so that no later segment's fill covers the outline.
    if (!Highlight.isNull()) {
        Painter.setPen(QPen(QColor(0x00, 0x55, 0xD0), 3));
        Painter.drawRect(Highlight.adjusted(1, 1, -1, -1));
    }
    PaintOffsets(Painter, Layout, Bar, Row);
    PaintScale(Painter, Layout, Bar, Row);
}

}  // namespace

QString FittingLabel(const TSegment &Segment, const QFontMetricsF &Metrics, double Width)
{
    // The whole label, a shorter one, or its first word (the phase, the time),
    // or nothing: a cut word says less than none.
    QStringList Texts{Segment.Label};
    // Without Shorter, the fallback is the text before the first space; for example, a label "P 30
    // s" falls back to "P".
    if (Segment.Shorter.isEmpty())
        Texts << Segment.Label.section(QLatin1Char(' '), 0, 0);
    else
        Texts << Segment.Shorter;
    for (const QString &Text : Texts)
        if (!Text.isEmpty() && Metrics.horizontalAdvance(Text) <= Width)
            return Text;
    return QString();
}

// Heights are rounded up to whole pixels. For example, a 15.2 px font gives a line of 16, a bar of
// max(24, ceil(30.4)) = 31 and a row of 16+4+31+4+16+10 = 81.
TBarLayout::TBarLayout(const QRectF &Area, const QFont &Font, int ScaleLength)
    : FArea(Area), FFont(Font), FScaleLength(ScaleLength)
{
    const QFontMetricsF Metrics(Font);
    FLineHeight = std::ceil(Metrics.height());
    FBarHeight = std::max(24.0, std::ceil(FLineHeight * 1.9));
    // Title, bar, ticks and scale labels, and a gap to the next row.
    FRowHeight = FLineHeight + 4 + FBarHeight + 4 + FLineHeight + 10;
    // Room left and right for the first and last scale label.
    FInset = Metrics.horizontalAdvance(QStringLiteral("00:0"));
}

double TBarLayout::Height(int Rows) const
{
    return 2 * Margin + Rows * FRowHeight;
}

int TBarLayout::RowAt(double Y) const
{
    // Negative above the first row and past the last row below it; callers check the range.
    return static_cast<int>(std::floor((Y - FArea.top() - Margin) / FRowHeight));
}

QRectF TBarLayout::TitleRect(int Row) const
{
    return QRectF(FArea.left() + Margin, FArea.top() + Margin + Row * FRowHeight,
                  FArea.width() - 2 * Margin, FLineHeight);
}

QRectF TBarLayout::BarRect(int Row) const
{
    const QRectF Title = TitleRect(Row);
    // The inset is split evenly between both ends, so a label centred on 0 or on the end has room.
    return QRectF(Title.left() + FInset / 2, Title.bottom() + 4, Title.width() - FInset,
                  FBarHeight);
}

QRectF TBarLayout::ScaleRect(int Row) const
{
    const QRectF Bar = BarRect(Row);
    return QRectF(Bar.left(), Bar.bottom(), Bar.width(), FLineHeight + 4);
}

double TBarLayout::Span(const TBar &Bar) const
{
    // At least 1, so X never divides by zero for an empty bar.
    return std::max(FScaleLength > 0 ? FScaleLength : Bar.Length, 1);
}

double TBarLayout::X(const TBar &Bar, int Row, double Value) const
{
    const QRectF Rect = BarRect(Row);
    // For example, a 600 px bar with a Span of 120 puts value 30 at its left edge plus 150.
    return Rect.left() + Rect.width() * Value / Span(Bar);
}

double TBarLayout::ValueAt(const TBar &Bar, int Row, double X) const
{
    const QRectF Rect = BarRect(Row);
    // The inverse of X; on a bar of no width, every point maps to 0.
    return Rect.width() > 0 ? (X - Rect.left()) / Rect.width() * Span(Bar) : 0;
}

void PaintBars(QPainter &Painter, const TBarLayout &Layout, const std::vector<TBar> &Bars,
               const QRectF &Exposed)
{
    const int Count = static_cast<int>(Bars.size());
    // Rows are clamped to the bars that exist; with no bars, Last is -1 and nothing is painted.
    const int First = std::max(0, Layout.RowAt(Exposed.top()));
    const int Last = std::min(Count - 1, Layout.RowAt(Exposed.bottom()));
    // Saves the painter's pen, brush and font, because PaintBar changes them.
    Painter.save();
    for (int Row = First; Row <= Last; ++Row)
        PaintBar(Painter, Layout, Bars[static_cast<size_t>(Row)], Row);
    Painter.restore();
}

TBarHit HitTest(const TBarLayout &Layout, const std::vector<TBar> &Bars, const QPointF &Point)
{
    const int Row = Layout.RowAt(Point.y());
    if (Row < 0 || Row >= static_cast<int>(Bars.size()))
        return {};
    const TBar &Bar = Bars[static_cast<size_t>(Row)];
    // Inside a row but off its bar, on the title or the scale, the row is returned with no
    // segment.
    if (!Layout.BarRect(Row).contains(Point))
        return {Row, -1};
    const double Value = Layout.ValueAt(Bar, Row, Point.x());
    // The last segment holding the point: a zero-length one before it loses.
    for (int Index = static_cast<int>(Bar.Segments.size()) - 1; Index >= 0; --Index) {
        const TSegment &Segment = Bar.Segments[static_cast<size_t>(Index)];
        if (Value >= Segment.Start && Value < Segment.End)
            return {Row, Index};
    }
    return {Row, -1};
}

QString TipAt(const TBarLayout &Layout, const std::vector<TBar> &Bars, const QPointF &Point)
{
    const TBarHit Hit = HitTest(Layout, Bars, Point);
    if (Hit.Bar < 0)
        return QString();
    const TBar &Bar = Bars[static_cast<size_t>(Hit.Bar)];
    // Off every segment but still on the bar, the bar's own tip is shown.
    return Hit.Segment >= 0 ? TipOf(Bar, Bar.Segments[static_cast<size_t>(Hit.Segment)])
                            : Bar.Tip;
}

QString TipOf(const TBar &Bar, const TSegment &Segment)
{
    // A segment's own Tip wins. SegmentTip is asked only when that is empty, and with neither one
    // the tip is empty.
    if (Segment.Tip.isEmpty() && Bar.SegmentTip)
        return Bar.SegmentTip(Segment);
    return Segment.Tip;
}

TBarHit EdgeAt(const TBarLayout &Layout, const std::vector<TBar> &Bars, const QPointF &Point,
               TEdge Edge, double Slack)
{
    const int Row = Layout.RowAt(Point.y());
    if (Row < 0 || Row >= static_cast<int>(Bars.size()))
        return {};
    // The bar is widened by Slack on every side, so an edge at the bar's end can still be caught
    // just outside it.
    if (!Layout.BarRect(Row).adjusted(-Slack, -Slack, Slack, Slack).contains(Point))
        return {};
    const TBar &Bar = Bars[static_cast<size_t>(Row)];
    TBarHit Best;
    // Starting at Slack, only edges within Slack pixels can win. Because of <=, a later segment at
    // the same distance replaces an earlier one.
    double BestDistance = Slack;
    for (size_t Index = 0; Index < Bar.Segments.size(); ++Index) {
        const TSegment &Segment = Bar.Segments[Index];
        // Segments that stand for no item, and parts carried over, cannot be dragged.
        if (Segment.Item < 0 || Segment.Carried)
            continue;
        const int At = Edge == TEdge::Start ? Segment.Start : Segment.End;
        const double Distance = std::abs(Layout.X(Bar, Row, At) - Point.x());
        if (Distance <= BestDistance) {
            Best = {Row, static_cast<int>(Index)};
            BestDistance = Distance;
        }
    }
    return Best;
}

QColor OffsetMarkColour()
{
    return QColor(0xC0, 0x10, 0x10);
}
