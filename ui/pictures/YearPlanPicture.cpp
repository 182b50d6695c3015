/*
 * Builds the year plan page: a year selector row, the year calendar, its legend, a note label and
 * a one-day band below. The spin box drives ShowYear, which moves the calendar to that year, shows
 * the selected day in the band and rereads the note. A click on a calendar day goes straight to
 * the band's SetDate. The band's bar is resolved through the document's shared resolver. Every
 * programmeChanged of that resolver requests a ShowNote through a TLazyRefresh.
 */
#include "ui/pictures/YearPlanPicture.h"

#include "document/ProjectDocument.h"
#include "model/PlanText.h"
#include "model/Resolver.h"
#include "model/SemObjs.h"
#include "pictures/ResolvedDay.h"
#include "translations/QtLanguage.h"
#include "ui/pictures/CalendarLegend.h"
#include "ui/pictures/LazyRefresh.h"
#include "ui/pictures/SharedResolver.h"
#include "ui/pictures/YearCalendarView.h"
#include "ui/pictures/YearSelector.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TDatePicture::TDatePicture(TProjectDocument &Document, QWidget *Parent)
    : TPictureView(Document, nullptr, Parent)
{
    setObjectName(QStringLiteral("pbDayOfYear"));
}

void TDatePicture::SetDate(const QDate &Date)
{
    // Any date is stored, invalid ones too; Refresh then rereads the bars, and ReadBars turns an
    // invalid date into an empty band.
    FDate = Date;
    Refresh();
}

std::vector<TBar> TDatePicture::ReadBars() const
{
    // No selected day (an invalid date) draws no bar at all.
    if (!FDate.isValid())
        return {};
    const TSemaphoreObject &Project = Document().Project();
    const TResolver &Resolver = TSharedResolver::Of(Document()).Resolver();
    const TSchedule &Schedule = Resolver.Schedule();
    const TCalendarDay Day = TCalendarDay::FromDate(FDate.year(), FDate.month(), FDate.day());
    // The bar is the whole day as the resolver resolves it, turned into the band by TResolvedDay
    // with the project's cycle keys.
    TBar Bar = TResolvedDay::Of(TCycleKeys(Project), Resolver, Resolver.ResolveWholeDay(Day));
    // The title reads the date and week day, then the week plan's name, then an arrow with the
    // slot's short day and the day plan's name; each part is added only when its link names a
    // plan.
    Bar.Title = FDate.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", ") +
                CoreText(WeekDayWord(Day.WeekDay));
    const TDayLinks Links = Resolver.ResolveDay(Day);
    // A negative or past-the-end link adds nothing to the title, so the schedule is never indexed
    // out of range.
    if (Links.WeekPlan >= 0 && Links.WeekPlan < static_cast<int>(Schedule.WeekPlans.size()))
        Bar.Title += QStringLiteral(": «%1»").arg(
            QString::fromStdString(Schedule.WeekPlans[Links.WeekPlan].Name));
    if (Links.DayPlan >= 0 && Links.DayPlan < static_cast<int>(Schedule.DayPlans.size()))
        Bar.Title += QStringLiteral(" → %1: «%2»")
                         .arg(CoreText(WeekDayShortWord(Links.SlotDay)),
                              QString::fromStdString(Schedule.DayPlans[Links.DayPlan].Name));
    Bar.Tip = tr("Что контроллер выполняет в этот день, час за часом");
    return {Bar};
}

int TDatePicture::ScaleLength() const
{
    // The scale spans one day in minutes.
    return MinutesPerDay;
}

TYearPlanPicture::TYearPlanPicture(TProjectDocument &Document, QWidget *Parent)
    : QWidget(Parent), FDocument(Document)
{
    setObjectName(QStringLiteral("pnYearPicture"));
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);

    auto *Selector = new TYearSelector(
        QStringLiteral("seCalendarYear"),
        tr("Цвет дня — действующий недельный план; ◤ — с этого дня действует запись "
           "годового плана. Щелчок по дню показывает его сутки и ставит его дату в строку "
           "«Что выполняется»."),
        this);
    Selector->setContentsMargins(6, 4, 6, 0);
    // The page keeps a pointer to the selector's own spin box; the selector remains its parent.
    FYear = &Selector->Year();
    Layout->addWidget(Selector);

    FCalendar = new TYearCalendarView(Document, this);
    Layout->addWidget(FCalendar, 1);
    FLegend = new TCalendarLegend(*FCalendar, this);
    Layout->addWidget(FLegend);
    FNote = new QLabel(this);
    FNote->setObjectName(QStringLiteral("lbCalendarNote"));
    FNote->setWordWrap(true);
    FNote->setContentsMargins(6, 0, 6, 0);
    Layout->addWidget(FNote);
    FDayBand = new TDatePicture(Document, this);
    Layout->addWidget(FDayBand);

    // The value is set before the connection is made, so the start year does not call ShowYear.
    FYear->setValue(FCalendar->Year());
    connect(FYear, &QSpinBox::valueChanged, this, &TYearPlanPicture::ShowYear);
    // A day click moves only the band; the calendar handles its own selection.
    connect(FCalendar, &TYearCalendarView::dayClicked, FDayBand, &TDatePicture::SetDate);
    // Programme changes do not call ShowNote directly; they request it through this TLazyRefresh,
    // which is parented to the page.
    auto *Note = new TLazyRefresh(this, [this] { ShowNote(); });
    connect(&TSharedResolver::Of(FDocument), &TSharedResolver::programmeChanged, Note,
            &TLazyRefresh::Request);
    // The page opens on today, selected in the calendar and shown in the band.
    const QDate Today = QDate::currentDate();
    FCalendar->SetSelected(Today);
    FDayBand->SetDate(Today);
    ShowNote();
}

void TYearPlanPicture::ShowYear(int Year)
{
    FCalendar->SetYear(Year);
    // After SetYear the band follows whatever the calendar now reports as selected; an invalid
    // date empties it.
    FDayBand->SetDate(FCalendar->Selected());
    ShowNote();
}

void TYearPlanPicture::ShowNote()
{
    const TResolver &Resolver = TSharedResolver::Of(FDocument).Resolver();
    const QString Note = TYearCalendarMaker::CommonYearNote(Resolver, FCalendar->Year());
    FNote->setText(Note);
    // An empty note hides the label, so it takes no room under the legend.
    FNote->setVisible(!Note.isEmpty());
}
