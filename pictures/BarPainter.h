#pragma once
// Draws bars one below another: a title, the bar of coloured segments, and
// its scale. The layout is shared by painting and by finding what lies under
// a point, so that both agree to the pixel.

#include "pictures/BarGeometry.h"

#include <QFont>
#include <QRectF>

class QFontMetricsF;
class QPainter;

class TBarLayout {
public:
    // ScaleLength: the length the full bar width stands for (0: each bar its own).
    TBarLayout(const QRectF &Area, const QFont &Font, int ScaleLength = 0);

    double RowHeight() const { return FRowHeight; }
    // Height of Rows rows with the margins.
    double Height(int Rows) const;
    // The row at Y; may be out of range.
    int RowAt(double Y) const;
    QRectF TitleRect(int Row) const;
    QRectF BarRect(int Row) const;
    QRectF ScaleRect(int Row) const;
    double X(const TBar &Bar, int Row, double Value) const;
    double ValueAt(const TBar &Bar, int Row, double X) const;
    const QFont &Font() const { return FFont; }

private:
    double Span(const TBar &Bar) const;

    QRectF FArea;
    QFont FFont;
    int FScaleLength;
    double FLineHeight;
    double FBarHeight;
    double FRowHeight;
    double FInset;
};

struct TBarHit {
    int Bar = -1;
    int Segment = -1; // position in the bar's segments; -1 on the title or scale
};

// The label drawn inside Segment where Width is free for it; empty for none.
QString FittingLabel(const TSegment &Segment, const QFontMetricsF &Metrics, double Width);

// The colour of the cycle offset's mark, a line across the bar with its second.
QColor OffsetMarkColour();

// Paints the bars whose rows meet Exposed.
void PaintBars(QPainter &Painter, const TBarLayout &Layout, const std::vector<TBar> &Bars,
               const QRectF &Exposed);
TBarHit HitTest(const TBarLayout &Layout, const std::vector<TBar> &Bars, const QPointF &Point);
// The tooltip at Point: the segment's, else the bar's; empty off the bars.
QString TipAt(const TBarLayout &Layout, const std::vector<TBar> &Bars, const QPointF &Point);

enum class TEdge { Start, End };
// The segment whose Edge lies nearest to Point, within Slack pixels, in the
// bar at Point: what a drag takes hold of. Only segments that stand for an
// item count, not a part carried over.
TBarHit EdgeAt(const TBarLayout &Layout, const std::vector<TBar> &Bars, const QPointF &Point,
               TEdge Edge, double Slack = 5);
