#include "ui/edits/VirtualDTPicker.h"

#include "ui/edits/qsDateTimeEdit.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

QWidget *TVirtualDTPicker::EditControlClass(QWidget *Parent) const
{
    auto *Picker = new TqsDateTimeEdit(Parent);
    Picker->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    return Picker;
}

void TVirtualDTPicker::PrepareControl(TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    TVirtualEditLink::PrepareControl(Tree, Node, Column);
    // A date format drops down a calendar; a time format spins.
    auto *Picker = qobject_cast<QDateTimeEdit *>(EditControl());
    if (!Picker)
        return;
    Picker->setCalendarPopup(Picker->displayedSections() & QDateTimeEdit::DateSections_Mask);
    // A date of the year plan recurs every year: the weekdays, weekends, week
    // numbers and the year 2000 that the calendar would show mean nothing.
    if (Picker->calendarPopup()) {
        QCalendarWidget *Calendar = Picker->calendarWidget();
        Calendar->setLocale(Picker->locale());
        Calendar->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
        Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        QTextCharFormat Plain;
        Plain.setForeground(Calendar->palette().color(QPalette::Text));
        for (Qt::DayOfWeek Day : {Qt::Saturday, Qt::Sunday})
            Calendar->setWeekdayTextFormat(Day, Plain);
        if (auto *Year = Calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_yearbutton")))
            Year->setVisible(false);
    }
}
