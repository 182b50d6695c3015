#pragma once
// The row above a year calendar: the year's caption and spin box, and beside
// them the legend of what the calendar marks.

#include <QWidget>

class QSpinBox;

class TYearSelector : public QWidget {
    Q_OBJECT

public:
    // Year: the spin box's name, for the tests and the manual.
    TYearSelector(const QString &YearName, const QString &Legend, QWidget *Parent = nullptr);

    QSpinBox &Year() const { return *FYear; }

private:
    QSpinBox *FYear;
};
