#pragma once
// The year plan page's picture: a year selector, the year calendar, and below
// it the 24-hour band of the day clicked, as the controller runs that day.

#include "ui/pictures/PictureView.h"

#include <QDate>

class QLabel;
class QSpinBox;
class TCalendarLegend;
class TYearCalendarView;

// The band of one date, resolved through the whole programme.
class TDatePicture : public TPictureView {
    Q_OBJECT

public:
    explicit TDatePicture(TProjectDocument &Document, QWidget *Parent = nullptr);
    QDate Date() const { return FDate; }
    void SetDate(const QDate &Date);

protected:
    std::vector<TBar> ReadBars() const override;
    int ScaleLength() const override;

private:
    QDate FDate;
};

class TYearPlanPicture : public QWidget {
    Q_OBJECT

public:
    explicit TYearPlanPicture(TProjectDocument &Document, QWidget *Parent = nullptr);

    TYearCalendarView &Calendar() const { return *FCalendar; }
    TCalendarLegend &Legend() const { return *FLegend; }
    TDatePicture &DayBand() const { return *FDayBand; }
    QSpinBox &YearBox() const { return *FYear; }

private:
    void ShowYear(int Year);
    void ShowNote();

    TProjectDocument &FDocument;
    QSpinBox *FYear;
    TYearCalendarView *FCalendar;
    TCalendarLegend *FLegend;
    QLabel *FNote;
    TDatePicture *FDayBand;
};
