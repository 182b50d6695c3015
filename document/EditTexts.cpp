/*
 * Turns model values into the short pieces that undo-step texts are built from: quoted names,
 * phase labels, times, dates and weekday abbreviations. The quote marks and the weekdays go
 * through translation, and dates go through the interface locale.
 */
#include "document/EditTexts.h"

#include "document/ProjectDocument.h"
#include "model/Cycles.h"
#include "translations/QtLanguage.h"

#include <QDate>

QString QuotedName(const std::string &Name)
{
    return TProjectDocument::tr("«%1»").arg(QString::fromStdString(Name));
}

QString PhaseText(int PhaseNo)
{
    return QString::fromStdString(PhaseName(PhaseNo));
}

QString TimeText(TTimeOfDay Time)
{
    return QString::fromStdString(Time.ToString());
}

QString DateText(TPlanDate Date)
{
    // As the year-plan page shows it; Russian month names in the genitive.
    return InterfaceLocale().toString(QDate(PlanYear, Date.Month(), Date.Day()), QStringLiteral("dd MMMM"));
}

QString DayText(int Day)
{
    const char *const Days[] = {
        QT_TRANSLATE_NOOP("TProjectDocument", "Пн"), QT_TRANSLATE_NOOP("TProjectDocument", "Вт"),
        QT_TRANSLATE_NOOP("TProjectDocument", "Ср"), QT_TRANSLATE_NOOP("TProjectDocument", "Чт"),
        QT_TRANSLATE_NOOP("TProjectDocument", "Пт"), QT_TRANSLATE_NOOP("TProjectDocument", "Сб"),
        QT_TRANSLATE_NOOP("TProjectDocument", "Вс"),
    };
    // Outside 0..6 the plain number comes back, so Day 9 gives "9".
    return Day >= 0 && Day < 7 ? TProjectDocument::tr(Days[Day]) : QString::number(Day);
}
