#pragma once
// The year calendar as a widget: twelve month blocks of the chosen year, each
// day in the colour of its week plan, entry starts marked; a click selects a
// day and says which. Other views (a comparison) may frame days in a colour.

#include "pictures/YearCalendar.h"

#include <QHash>
#include <QWidget>

class TLazyRefresh;
class TProjectDocument;

class TYearCalendarView : public QWidget {
    Q_OBJECT

public:
    explicit TYearCalendarView(TProjectDocument &Document, QWidget *Parent = nullptr);

    int Year() const { return FYear; }
    void SetYear(int Year);
    // The selected day; invalid for none.
    QDate Selected() const { return FSelected; }
    void SetSelected(const QDate &Date);
    // A frame of Colour around Date; an invalid colour removes it.
    void SetHighlight(const QDate &Date, const QColor &Colour);
    // Every frame at once, read once: Highlights replaces those there were.
    void SetHighlights(const QHash<QDate, QColor> &Highlights);
    void ClearHighlights();
    QColor Highlight(const QDate &Date) const { return FHighlights.value(Date); }

    const TYearCalendar &Calendar() const { return FCalendar; }
    // «Name» of the week plan at Position, as read with the calendar.
    QString WeekPlanName(int Position) const
    {
        return FWeekPlanNames.at(static_cast<size_t>(Position));
    }
    TCalendarLayout Layout() const;
    // The day at Point; invalid for none.
    QDate DateAt(const QPointF &Point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dayClicked(const QDate &Date);
    // The days were read again from the project (a change, another year).
    void calendarRead();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    void Refresh();
    void ScheduleRefresh();
    void MarkHighlights();
    QString TipFor(const TCalendarCell &Cell) const;

    TProjectDocument &FDocument;
    int FYear;
    QDate FSelected;
    QHash<QDate, QColor> FHighlights;
    TYearCalendar FCalendar;
    // What the tooltips name, read with the calendar.
    std::vector<QString> FWeekPlanNames, FEntryDates;
    TLazyRefresh *FLazy;
};
