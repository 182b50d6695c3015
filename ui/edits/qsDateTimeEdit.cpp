#include "ui/edits/qsDateTimeEdit.h"

#include "translations/QtLanguage.h"
#include "ui/Prompts.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// How many letters of the display format stand for Part ("dd" 2, "yyyy" 4).
int FormatWidth(const QString &Format, QDateTimeEdit::Section Part)
{
    QChar Letter;
    switch (Part) {
    case QDateTimeEdit::DaySection: Letter = QLatin1Char('d'); break;
    case QDateTimeEdit::MonthSection: Letter = QLatin1Char('M'); break;
    case QDateTimeEdit::YearSection: Letter = QLatin1Char('y'); break;
    case QDateTimeEdit::HourSection: Letter = QLatin1Char('H'); break;
    case QDateTimeEdit::MinuteSection: Letter = QLatin1Char('m'); break;
    default: return 0;
    }
    return static_cast<int>(Format.count(Letter));
}

bool IsDigits(const QString &Text)
{
    return !Text.isEmpty()
           && std::all_of(Text.begin(), Text.end(), [](QChar Ch) { return Ch.isDigit(); });
}

} // namespace

QString MisfitReason(const QString &Typed, const QString &Rule)
{
    return QCoreApplication::translate("TqsDateTimeEdit", "«%1» не подходит: %2").arg(Typed, Rule);
}

TqsDateTimeEdit::TqsDateTimeEdit(QWidget *Parent) : QDateTimeEdit(Parent)
{
    setLocale(InterfaceLocale());
    // A value set from outside (the bar's «Сейчас», a page) begins anew.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!FHandlingKey)
            EndEntry();
    });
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

bool TqsDateTimeEdit::ReadDate(const QString &Text, int &Day, int &Month, int &Year) const
{
    // The display format, part by part: numbers as wide as their letters, a
    // month's name as the locale writes it, anything else as it stands.
    const QString Format = displayFormat();
    Day = Month = 0;
    Year = date().year();
    qsizetype At = 0;
    for (qsizetype F = 0; F < Format.size();) {
        const QChar Letter = Format[F];
        qsizetype Width = 1;
        while (F + Width < Format.size() && Format[F + Width] == Letter)
            ++Width;
        F += Width;
        const bool Named = Letter == QLatin1Char('M') && Width >= 3;
        if (Named) {
            qsizetype End = At;
            while (End < Text.size() && Text[End].isLetter())
                ++End;
            const QString Name = Text.mid(At, End - At).toLower();
            At = End;
            for (int M = 1; M <= 12 && !Month; ++M)
                for (const QLocale::FormatType Kind : {QLocale::LongFormat, QLocale::ShortFormat})
                    if (locale().monthName(M, Kind).toLower() == Name
                        || locale().standaloneMonthName(M, Kind).toLower() == Name)
                        Month = M;
            if (!Month)
                return false;
        } else if (QStringLiteral("dMyHhms").contains(Letter)) {
            const QString Digits = Text.mid(At, std::max<qsizetype>(Width, 2));
            qsizetype Count = 0;
            while (Count < Digits.size() && Digits[Count].isDigit())
                ++Count;
            if (Count == 0 || (Width >= 2 && Count != Width))
                return false;
            const int Value = Digits.left(Count).toInt();
            At += Count;
            if (Letter == QLatin1Char('d'))
                Day = Value;
            else if (Letter == QLatin1Char('M'))
                Month = Value;
            else if (Letter == QLatin1Char('y'))
                Year = Value;
        } else {
            for (qsizetype K = 0; K < Width; ++K, ++At)
                if (At >= Text.size() || Text[At] != Letter)
                    return false;
        }
    }
    return At == Text.size() && Day >= 1 && Day <= 31 && Month >= 1 && Month <= 12;
}

QString TqsDateTimeEdit::MissingDate(const QString &Text) const
{
    int Day = 0, Month = 0, Year = 0;
    if (!(displayedSections() & DateSections_Mask) || !ReadDate(Text, Day, Month, Year)
        || QDate::isValid(Year, Month, Day))
        return QString();
    if (Month == 2 && Day == 29)
        return tr("Даты «%1» не существует: %2 год не високосный, в феврале 28 дней")
            .arg(Text)
            .arg(Year);
    if (Month == 2)
        return tr("Даты «%1» не существует: в феврале не больше 29 дней").arg(Text);
    return tr("Даты «%1» не существует: в этом месяце 30 дней").arg(Text);
}

QString TqsDateTimeEdit::SectionRule(Section Part) const
{
    switch (Part) {
    case DaySection:
        return tr("день месяца — от 01 до 31");
    case MonthSection:
        return tr("месяц — от 01 до 12");
    case YearSection:
        return tr("год — от %1 до %2").arg(minimumDate().year()).arg(maximumDate().year());
    case HourSection:
        return tr("часы — от 00 до 23");
    case MinuteSection:
        return tr("минуты — от 00 до 59");
    default:
        return tr("здесь набираются только цифры");
    }
}

void TqsDateTimeEdit::Refuse(const QString &Reason)
{
    // The rest of the refused whole is dropped as it comes, so that it does not
    // begin a date of its own: of a format of numbers, up to its length; with a
    // month's name, up to the next key that types nothing.
    const QString Format = displayFormat();
    int Length = 0;
    for (const Section Part : {DaySection, MonthSection, YearSection, HourSection, MinuteSection})
        if (displayedSections() & Part)
            Length += FormatWidth(Format, Part);
    const bool Named = FormatWidth(Format, MonthSection) >= 3;
    const QDateTime Before = FBefore;
    const int Typed = FEntryKeys;
    EndEntry();
    FDropKeys = Named ? -1 : std::max(0, Length - Typed);
    setDateTime(Before);
    setSelectedSection(sectionAt(0));
    RefuseInput(this, Reason);
}

void TqsDateTimeEdit::EndEntry()
{
    FEntry = false;
    FEntryKeys = 0;
    FTypedDay = 0;
    FTyped.clear();
    FSectionKeys.clear();
    FKeysPart = NoSection;
}

QString TqsDateTimeEdit::TypedText() const
{
    // The day leads both formats of dates ("dd.MM.yyyy", "dd MMMM").
    const QString Shown = text();
    if (!FTypedDay || !displayFormat().startsWith(QLatin1String("dd")))
        return Shown;
    return QStringLiteral("%1").arg(FTypedDay, 2, 10, QLatin1Char('0')) + Shown.mid(2);
}

bool TqsDateTimeEdit::CheckEntry(bool Finished)
{
    if (!FEntry)
        return true;
    // QDateTimeEdit makes a typed day the month's last on the way (29, then 02
    // of the year shown, 2026): the typed day comes back as soon as the month
    // and year have it, and a date that never has it is refused.
    if (FTypedDay && date().day() != FTypedDay && hasAcceptableInput()) {
        const QDate Typed(date().year(), date().month(), FTypedDay);
        if (Typed.isValid()) {
            setDate(Typed);
            setSelectedSection(currentSection());
        }
    }
    // The last part typed whole: nothing more of this entry is to come.
    const Section Last = sectionAt(sectionCount() - 1);
    const bool Whole = FKeysPart == Last && IsDigits(FSectionKeys)
                       && FSectionKeys.size() == FormatWidth(displayFormat(), Last);
    const QString Missing = FTypedDay && date().day() != FTypedDay ? MissingDate(TypedText())
                                                                   : QString();
    if (!Missing.isEmpty() && (Finished || Whole)) {
        Refuse(Missing);
        return false;
    }
    if (Whole && hasAcceptableInput())
        EndEntry();
    if (Finished) {
        if (Missing.isEmpty() && !hasAcceptableInput()) {
            Refuse(tr("«%1» набрано не полностью").arg(text()));
            return false;
        }
        EndEntry();
    }
    return true;
}

void TqsDateTimeEdit::keyPressEvent(QKeyEvent *Event)
{
    const QScopedValueRollback Handling(FHandlingKey, true);
    const QString Text = Event->text();
    const bool Plain = !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool Typed = Plain && Text.size() == 1 && Text[0].isLetterOrNumber();
    if (Typed && FDropKeys != 0) {
        if (FDropKeys > 0)
            --FDropKeys;
        Event->accept();
        return;
    }
    const int Key = Event->key();
    if (!Typed && Key != Qt::Key_Shift && Key != Qt::Key_Control && Key != Qt::Key_Alt
        && Key != Qt::Key_Meta)
        FDropKeys = 0;
    const Section Part = currentSection();
    if (Typed) {
        if (!FEntry) {
            FEntry = true;
            FBefore = dateTime();
            // Clicked into a part, the typing replaces it, as after Tab; else
            // QDateTimeEdit drops every digit while the part is full.
            if (!lineEdit()->hasSelectedText())
                setSelectedSection(Part);
        }
        ++FEntryKeys;
        if (Part != FKeysPart)
            FSectionKeys.clear();
        FKeysPart = Part;
        FSectionKeys += Text;
    }
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The value goes on from here: what was typed is taken or refused first.
        CheckEntry(true);
        break;
    case Qt::Key_Escape:
        EndEntry();
        break;
    default:
        break;
    }
    if (Typed && Part == MonthSection && FormatWidth(displayFormat(), MonthSection) >= 3) {
        TypeIntoMonth(Text[0]);
        Event->accept();
        return;
    }
    FTyped.clear();
    const QString Before = text();
    QDateTimeEdit::keyPressEvent(Event);
    if (!Typed)
        return;
    if (text() == Before) {
        Refuse(MisfitReason(FSectionKeys, SectionRule(Part)));
        return;
    }
    // The keys say which day was typed; the text may show the month's last.
    if (Part == DaySection && IsDigits(FSectionKeys)
        && FSectionKeys.size() == FormatWidth(displayFormat(), DaySection))
        FTypedDay = FSectionKeys.toInt();
    CheckEntry(false);
}

void TqsDateTimeEdit::mousePressEvent(QMouseEvent *Event)
{
    FDropKeys = 0;
    QDateTimeEdit::mousePressEvent(Event);
}

void TqsDateTimeEdit::focusOutEvent(QFocusEvent *Event)
{
    // The calendar's pop-up takes the focus on the way to a date being picked.
    if (Event->reason() != Qt::PopupFocusReason) {
        CheckEntry(true);
        FDropKeys = 0;
    }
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
    // A day typed stays as typed; a day from before follows the month, 31
    // becoming the month's last day.
    const QDate Current = date();
    const QDate First(Current.year(), Month, 1);
    if (FTypedDay && FTypedDay > First.daysInMonth()) {
        QString Shown = TypedText();
        Shown.replace(sectionText(MonthSection), locale().monthName(Month));
        Refuse(MissingDate(Shown));
        return;
    }
    const int Day = FTypedDay ? FTypedDay : std::min(Current.day(), First.daysInMonth());
    setDate(First.addDays(Day - 1));
    setSelectedSection(MonthSection);
}
