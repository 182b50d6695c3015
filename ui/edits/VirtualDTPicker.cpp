#include "ui/edits/VirtualDTPicker.h"

#include <QDateTimeEdit>

QWidget *TVirtualDTPicker::EditControlClass(QWidget *Parent) const
{
    auto *Picker = new QDateTimeEdit(Parent);
    Picker->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    Picker->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    return Picker;
}

void TVirtualDTPicker::PrepareControl(TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    TVirtualEditLink::PrepareControl(Tree, Node, Column);
    // A date format drops down a calendar; a time format spins.
    if (auto *Picker = qobject_cast<QDateTimeEdit *>(EditControl()))
        Picker->setCalendarPopup(Picker->displayedSections() & QDateTimeEdit::DateSections_Mask);
}
