#pragma once
// The legend of a year calendar: a swatch and the name of each week plan the
// calendar shows, and the hatch of the days the programme leaves undefined,
// flowing in rows as wide as the legend is.

#include <QWidget>

#include <utility>
#include <vector>

class TYearCalendarView;

class TCalendarLegend : public QWidget {
    Q_OBJECT

public:
    // Follows Calendar: its rows are read again whenever the calendar is.
    explicit TCalendarLegend(TYearCalendarView &Calendar, QWidget *Parent = nullptr);

    // Per row, the week plan's position (-1: undefined days) and its text.
    const std::vector<std::pair<int, QString>> &Rows() const { return FRows; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int Width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void Read();
    // The width of each row's text in the legend's font.
    void Measure();
    // Where each row's swatch and text stand at Width.
    std::vector<QRectF> Places(int Width) const;

    TYearCalendarView &FCalendar;
    std::vector<std::pair<int, QString>> FRows;
    // Measured once per change of the rows or the font: the layout asks for
    // the legend's height many times a frame, and shaping text is what costs.
    std::vector<double> FAdvances;
};
