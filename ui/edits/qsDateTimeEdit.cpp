#include "ui/edits/qsDateTimeEdit.h"

#include "translations/QtLanguage.h"
#include "ui/Prompts.h"

#include <QCalendarWidget>
#include <QKeyEvent>

#include <algorithm>

TqsDateTimeEdit::TqsDateTimeEdit(QWidget *Parent) : QDateTimeEdit(Parent)
{
    setLocale(InterfaceLocale());
}

int TqsDateTimeEdit::MonthFor(const QString &Typed)
{
    if (Typed.isEmpty())
        return -1;
    bool IsNumber = false;
    const int Number = Typed.toInt(&IsNumber);
    if (IsNumber) {
        // "1" is January until a second digit makes it 10, 11 or 12.
        if (Typed == QLatin1String("0"))
            return -1;
        return Number >= 1 && Number <= 12 && Typed.size() <= 2 ? Number : 0;
    }
    // A day's month ("марта") and the month alone ("март") both count.
    const QLocale Names = InterfaceLocale();
    const QString Text = Typed.toLower();
    int Found = 0;
    for (int Month = 1; Month <= 12; ++Month) {
        if (Names.monthName(Month).toLower().startsWith(Text)
            || Names.standaloneMonthName(Month).toLower().startsWith(Text)) {
            if (Found)
                return -1;
            Found = Month;
        }
    }
    return Found;
}

void TqsDateTimeEdit::keyPressEvent(QKeyEvent *Event)
{
    const QString Text = Event->text();
    const bool Plain = !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (Plain && currentSection() == MonthSection && Text.size() == 1
        && Text[0].isLetterOrNumber()) {
        TypeIntoMonth(Text[0]);
        Event->accept();
        return;
    }
    FTyped.clear();
    QDateTimeEdit::keyPressEvent(Event);
}

void TqsDateTimeEdit::focusOutEvent(QFocusEvent *Event)
{
    FTyped.clear();
    QDateTimeEdit::focusOutEvent(Event);
}

void TqsDateTimeEdit::TypeIntoMonth(QChar Ch)
{
    // What does not continue the month typed so far starts a new one.
    QString Typed = FTyped + Ch;
    int Month = MonthFor(Typed);
    if (Month == 0) {
        Typed = Ch;
        Month = MonthFor(Typed);
    }
    if (Month == 0) {
        FTyped.clear();
        RefuseInput(this, tr("Нет месяца «%1»").arg(Typed));
        return;
    }
    FTyped = Typed;
    if (Month < 0)
        return;
    // The day stays where the month has it; 31 becomes the month's last day.
    const QDate Current = date();
    const QDate First(Current.year(), Month, 1);
    setDate(First.addDays(std::min(Current.day(), First.daysInMonth()) - 1));
    setSelectedSection(MonthSection);
}
