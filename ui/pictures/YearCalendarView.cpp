/*
 * Paints one year as a grid of day cells built from the shared resolver. A left click selects a
 * day and emits dayClicked, and a tooltip explains each cell. Refresh rebuilds FCalendar for FYear
 * with TYearCalendarMaker and reapplies the highlight colours. It also caches week plan names and
 * entry dates that the tooltips index by cell. It repaints only when the days differ, then always
 * emits calendarRead. Programme changes reach Refresh through a TLazyRefresh, so a hidden calendar
 * waits until shown; highlights and the selection only change cell marks or repaint.
 */
#include "ui/pictures/YearCalendarView.h"

#include "document/ProjectDocument.h"
#include "model/PlanText.h"
#include "model/Resolver.h"
#include "translations/QtLanguage.h"
#include "ui/pictures/LazyRefresh.h"
#include "ui/pictures/SharedResolver.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Pixels kept free on each side of the grid.
constexpr int Margin = 6;

// Whether two calendars paint the same days (the frames of highlights aside).
bool SameDays(const TYearCalendar &A, const TYearCalendar &B)
{
    // Year and size are compared first, so the three-iterator std::equal never reads past the end
    // of B.
    return A.Year == B.Year && A.Days.size() == B.Days.size() &&
           std::equal(A.Days.begin(), A.Days.end(), B.Days.begin(),
                      [](const TCalendarCell &X, const TCalendarCell &Y) {
                          // Highlight is left out, since MarkHighlights sets it apart from any
                          // read.
                          return X.Date == Y.Date && X.WeekPlan == Y.WeekPlan &&
                                 X.Entry == Y.Entry && X.Carried == Y.Carried;
                      });
}

} // namespace

TYearCalendarView::TYearCalendarView(TProjectDocument &Document, QWidget *Parent)
    : QWidget(Parent), FDocument(Document), FYear(QDate::currentDate().year()),
      FLazy(new TLazyRefresh(this, [this] { Refresh(); }))
{
    setObjectName(QStringLiteral("pbYearCalendar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A new project is a change of the programme too.
    connect(&TSharedResolver::Of(FDocument), &TSharedResolver::programmeChanged, this,
            &TYearCalendarView::ScheduleRefresh);
    // Read at once, not lazily, so the calendar has cells before it is first shown or clicked.
    Refresh();
}

void TYearCalendarView::SetYear(int Year)
{
    if (Year == FYear)
        return;
    FYear = Year;
    // The same day and month in the new year, 28 February for a lost 29th.
    if (FSelected.isValid()) {
        // e.g. 29 February 2024 moved to 2025 is not a valid date, so the selection becomes 28
        // February 2025.
        QDate Moved(Year, FSelected.month(), FSelected.day());
        FSelected = Moved.isValid() ? Moved : QDate(Year, 2, 28);
    }
    Refresh();
}

void TYearCalendarView::SetSelected(const QDate &Date)
{
    FSelected = Date;
    // The selection comes from no read, so a repaint is enough.
    update();
}

void TYearCalendarView::SetHighlight(const QDate &Date, const QColor &Colour)
{
    // An invalid colour removes the date's highlight instead of storing it.
    if (Colour.isValid())
        FHighlights.insert(Date, Colour);
    else
        FHighlights.remove(Date);
    MarkHighlights();
}

void TYearCalendarView::SetHighlights(const QHash<QDate, QColor> &Highlights)
{
    FHighlights = Highlights;
    MarkHighlights();
}

void TYearCalendarView::ClearHighlights()
{
    FHighlights.clear();
    MarkHighlights();
}

// Frames change nothing the calendar was read from: only the cells' marks.
void TYearCalendarView::MarkHighlights()
{
    for (TCalendarCell &Cell : FCalendar.Days)
        Cell.Highlight = FHighlights.value(Cell.Date);
    update();
}

void TYearCalendarView::ScheduleRefresh()
{
    FLazy->Request();
}

void TYearCalendarView::Refresh()
{
    FLazy->Done();
    const TResolver &Resolver = TSharedResolver::Of(FDocument).Resolver();
    const TSchedule &Schedule = Resolver.Schedule();
    TYearCalendar Made = TYearCalendarMaker::Of(Resolver, FYear);
    // Most edits (a phase, a switch point) leave every day as it was: the
    // picture is painted again only where it shows something new.
    const bool Same = SameDays(Made, FCalendar);
    FCalendar = std::move(Made);
    // The new cells take their marks from FHighlights, as MarkHighlights does.
    for (TCalendarCell &Cell : FCalendar.Days)
        Cell.Highlight = FHighlights.value(Cell.Date);
    FWeekPlanNames.clear();
    // Built in the order of Schedule.WeekPlans, so a cell's WeekPlan index picks its name in
    // TipFor.
    for (const TScheduleWeekPlan &Plan : Schedule.WeekPlans)
        FWeekPlanNames.push_back(QStringLiteral("«%1»").arg(QString::fromStdString(Plan.Name)));
    FEntryDates.clear();
    // Built in the order of Schedule.Year, so a cell's Entry index picks the date of its entry.
    for (const TScheduleEntry &Entry : Schedule.Year)
        FEntryDates.push_back(
            CoreText(DateWords(Entry.Date.Day(), Entry.Date.Month())));
    // Names and dates are renewed above even when the days are the same, because tooltips read
    // them.
    if (!Same) {
        updateGeometry();
        update();
    }
    // Sent after every read, whether or not anything was repainted.
    emit calendarRead();
}

TCalendarLayout TYearCalendarView::Layout() const
{
    return TCalendarLayout(QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin), font());
}

QDate TYearCalendarView::DateAt(const QPointF &Point) const
{
    const int Day = Layout().DayAt(FCalendar, Point);
    // A point off the cells gives an invalid date.
    return Day < 0 ? QDate() : FCalendar.Days[static_cast<size_t>(Day)].Date;
}

QSize TYearCalendarView::sizeHint() const
{
    return QSize(560, 440);
}

QSize TYearCalendarView::minimumSizeHint() const
{
    return QSize(240, 200);
}

void TYearCalendarView::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), palette().base());
    const TCalendarLayout L = Layout();
    int Selected = -1;
    if (FSelected.isValid() && FSelected.year() == FYear)
        Selected = FSelected.dayOfYear() - 1;
    PaintYearCalendar(Painter, L, FCalendar, Selected);
}

void TYearCalendarView::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(Event);
    const QDate Date = DateAt(Event->position());
    // A click off the cells neither selects nor emits.
    if (!Date.isValid())
        return;
    SetSelected(Date);
    emit dayClicked(Date);
}

QString TYearCalendarView::TipFor(const TCalendarCell &Cell) const
{
    const TCalendarDay Day =
        TCalendarDay::FromDate(Cell.Date.year(), Cell.Date.month(), Cell.Date.day());
    QString Tip = Cell.Date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", ") +
                  CoreText(WeekDayWord(Day.WeekDay)) + QStringLiteral(": ");
    // A negative WeekPlan means the day has no week plan; the tip ends there.
    if (Cell.WeekPlan < 0)
        return Tip + tr("недельный план не определён");
    Tip += tr("недельный план %1").arg(FWeekPlanNames[static_cast<size_t>(Cell.WeekPlan)]);
    if (Cell.Carried)
        Tip += QLatin1Char(' ') + tr("(последняя запись года, перенесено с прошлого года)");
    if (Cell.Undefined)
        Tip += QLatin1Char('\n') +
               tr("В эти сутки есть часы, для которых программа не определяет, что выполнять");
    if (Cell.Entry >= 0)
        Tip += QLatin1Char('\n') +
               tr("С этого дня действует запись от %1")
                   .arg(FEntryDates[static_cast<size_t>(Cell.Entry)]);
    return Tip;
}

bool TYearCalendarView::event(QEvent *Event)
{
    if (Event->type() == QEvent::ToolTip) {
        const auto *Help = static_cast<QHelpEvent *>(Event);
        const int Day = Layout().DayAt(FCalendar, Help->pos());
        if (Day < 0) {
            QToolTip::hideText();
            // Off the cells the tip is hidden and the event ignored, yet still reported as
            // handled.
            Event->ignore();
        } else {
            QToolTip::showText(Help->globalPos(),
                               TipFor(FCalendar.Days[static_cast<size_t>(Day)]), this);
        }
        return true;
    }
    return QWidget::event(Event);
}
