/*
 * Draws the legend under a year calendar: one colour swatch and one name per week plan the
 * calendar shows, plus a hatched swatch for undefined days. Rows are read again on each
 * calendarRead signal. Text widths are measured only when the rows or the font change. Places lays
 * out the entries from those widths, flowing them into lines at a given width. heightForWidth,
 * resizing and painting all reuse that same layout.
 */
#include "ui/pictures/CalendarLegend.h"

#include "pictures/YearCalendar.h"
#include "ui/pictures/YearCalendarView.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Spacing = 14;
constexpr double Margin = 6;

} // namespace

TCalendarLegend::TCalendarLegend(TYearCalendarView &Calendar, QWidget *Parent)
    : QWidget(Parent), FCalendar(Calendar)
{
    setObjectName(QStringLiteral("pbCalendarLegend"));
    QSizePolicy Policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Policy.setHeightForWidth(true);
    setSizePolicy(Policy);
    connect(&FCalendar, &TYearCalendarView::calendarRead, this, &TCalendarLegend::Read);
    Read();
}

void TCalendarLegend::Read()
{
    std::vector<std::pair<int, QString>> Rows;
    for (int Position : LegendPlans(FCalendar.Calendar()))
        Rows.emplace_back(Position, Position >= 0 ? FCalendar.WeekPlanName(Position)
                                                  : tr("не определено"));
    setToolTip(Rows.empty() ? QString()
                            : tr("Цвета и номера недельных планов в календаре; штриховка — "
                                 "дни, в которые программа не определяет, что выполнять"));
    // Most edits leave the legend as it was: no new layout, nothing to paint.
    if (Rows == FRows && FAdvances.size() == FRows.size())
        return;
    FRows = std::move(Rows);
    Measure();
}

void TCalendarLegend::Measure()
{
    const QFontMetricsF Metrics(font());
    FAdvances.clear();
    for (const auto &Row : FRows)
        FAdvances.push_back(Metrics.horizontalAdvance(Row.second));
    updateGeometry();
    update();
}

void TCalendarLegend::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        Measure();
}

std::vector<QRectF> TCalendarLegend::Places(int Width) const
{
    const QFontMetricsF Metrics(font());
    const double Line = Metrics.height() + 4;
    // The right edge never comes closer than one line height past the left margin, so very narrow
    // widths still leave room that is not negative.
    const double Right = std::max(Width - Margin, Margin + Line);
    std::vector<QRectF> Places;
    double X = Margin, Y = 0;
    for (const double Advance : FAdvances) {
        const double Wanted = LegendSwatchWidth(Line - 4) + 8 + Advance;
        const double Room = Right - Margin;
        // An entry wraps only if it is not first on its line. Example: at Width 200, Right is 194;
        // a first entry 100 wide sits at X=6, the next X is 120, and a second entry 100 wide
        // (120+100 > 194) moves to X=6 on the next line.
        if (X > Margin && X + Wanted > Right) {
            X = Margin;
            Y += Line;
        }
        // An entry wider than the whole line is cut to the line's width, and paintEvent then
        // elides its name.
        Places.emplace_back(X, Y, std::min(Wanted, Room), Line);
        X += Wanted + Spacing;
    }
    return Places;
}

int TCalendarLegend::heightForWidth(int Width) const
{
    const std::vector<QRectF> Places = this->Places(Width);
    // No rows give height 0, so an empty legend takes no room.
    return Places.empty() ? 0 : static_cast<int>(std::ceil(Places.back().bottom()));
}

QSize TCalendarLegend::sizeHint() const
{
    return QSize(400, heightForWidth(400));
}

QSize TCalendarLegend::minimumSizeHint() const
{
    // Before the widget has a width, the 400 of sizeHint is used.
    return QSize(100, heightForWidth(width() > 0 ? width() : 400));
}

void TCalendarLegend::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    // A narrower legend may need another row.
    if (heightForWidth(width()) != height())
        updateGeometry();
}

void TCalendarLegend::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    const QFontMetricsF Metrics(font());
    const std::vector<QRectF> Places = this->Places(width());
    for (size_t K = 0; K < FRows.size(); ++K) {
        const QRectF &Place = Places[K];
        // The swatch sits 2 px inside the top and bottom of its line, with a width taken from its
        // height, matching the width Places reserved.
        const QRectF Swatch(Place.left(), Place.top() + 2, LegendSwatchWidth(Place.height() - 4),
                            Place.height() - 4);
        PaintDaySwatch(Painter, Swatch, FRows[K].first, false, true);
        Painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        Painter.drawRect(Swatch);
        Painter.setPen(palette().color(QPalette::WindowText));
        const QRectF Text(Swatch.right() + 4, Place.top(), Place.right() - Swatch.right() - 4,
                          Place.height());
        // Only a name wider than the legend is shortened.
        const QString &Name = FRows[K].second;
        Painter.drawText(Text, Qt::AlignLeft | Qt::AlignVCenter,
                         FAdvances[K] <= Text.width()
                             ? Name
                             : Metrics.elidedText(Name, Qt::ElideRight, Text.width()));
    }
}
