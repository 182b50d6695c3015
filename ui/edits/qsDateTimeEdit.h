#pragma once
// The date-time picker of the editor links: a QDateTimeEdit on which the month
// of a date can also be typed as its number (1 to 12) or as the first letters
// of its Russian name ("ян", "мар"); the calendar pop-up, where one is shown,
// hides the weekdays, which mean nothing for dates that recur every year.

#include <QDateTimeEdit>

class TqsDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TqsDateTimeEdit(QWidget *Parent = nullptr);

    // The month typed so far picks: 1..12, 0 none, -1 several (wait for more).
    static int MonthFor(const QString &Typed);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private:
    void TypeIntoMonth(QChar Ch);

    QString FTyped; // what was typed into the month so far
};
