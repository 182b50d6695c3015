#pragma once
// The year calendar: twelve month blocks of a given year, each day coloured by
// the week plan in force and marked where a year-plan entry starts. The days
// are computed here as plain values, the blocks laid out and painted from
// them, so that painting and finding the day under the mouse agree.

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QRectF>

#include <vector>

class QPainter;
class TResolver;

struct TCalendarCell {
    QDate Date;
    int Row = 0;    // week of its month block, 0 .. 5
    int Column = 0; // weekday, 0 Monday .. 6 Sunday
    int WeekPlan = -1; // position of the week plan in force; -1 none
    int Entry = -1;    // position of the year-plan entry that starts this day; -1 none
    bool Carried = false; // before the year's first entry: its last one still holds
    bool Undefined = false; // at some moment of the day the programme defines nothing to run
    QColor Highlight;     // invalid: none
};

struct TYearCalendar {
    int Year = 0;
    bool Leap = false;
    std::vector<TCalendarCell> Days; // every day of the year in order
};

class TYearCalendarMaker {
    Q_DECLARE_TR_FUNCTIONS(TYearCalendarMaker)

public:
    static TYearCalendar Of(const TResolver &Resolver, int Year);
    // What the programme does with 29 February in a year without it; empty for
    // a leap year.
    static QString CommonYearNote(const TResolver &Resolver, int Year);
};

// "Пн" .. "Вс" for 0 Monday .. 6 Sunday, in the interface's language.
QString WeekDayShortText(int Day);

// One colour per week plan, by its position.
QColor WeekPlanColour(int Position);

// The week plan's short number, its position counted from 1, which the
// calendar's days and the legends carry beside its colour: told apart in
// greyscale and by every eye.
QString WeekPlanNumber(int Position);

// Rect as a day of the week plan at Position is drawn (-1: none), hatched where
// the programme leaves the day undefined. The legends draw their swatches so,
// Numbered: with the plan's short number in the middle.
void PaintDaySwatch(QPainter &Painter, const QRectF &Rect, int Position, bool Undefined,
                    bool Numbered = false);

// The width of a legend's numbered swatch of Height: room for three digits.
double LegendSwatchWidth(double Height);

// The rows of a legend of Calendar: the positions of the week plans it shows, in
// the order of the list, then -1 where it has undefined days.
std::vector<int> LegendPlans(const TYearCalendar &Calendar);

class TCalendarLayout {
public:
    TCalendarLayout(const QRectF &Area, const QFont &Font);

    int Columns() const { return FColumns; }
    double CellSize() const { return FCell; }
    // The height all twelve blocks need at this width.
    double Height() const;
    QRectF MonthRect(int Month) const;  // 1 .. 12: the whole block
    QRectF TitleRect(int Month) const;
    QRectF HeaderCell(int Month, int Column) const;
    QRectF CellRect(const TCalendarCell &Cell) const;
    // Position in Calendar.Days of the day at Point; -1 for none.
    int DayAt(const TYearCalendar &Calendar, const QPointF &Point) const;
    const QFont &Font() const { return FFont; }

private:
    QRectF FArea;
    QFont FFont;
    int FColumns = 4;
    double FCell = 10;
    double FTitle = 14;
};

// Selected: position in Calendar.Days drawn framed; -1 for none.
void PaintYearCalendar(QPainter &Painter, const TCalendarLayout &Layout,
                       const TYearCalendar &Calendar, int Selected);
