// The sections of the programme itself: cycles, day plans, week plans and the
// year plan, each with the window's own pictures.
#include "report/SheetSections.h"

#include "model/Cycles.h"
#include "model/Resolver.h"
#include "model/SemObjs.h"
#include "pictures/BarPainter.h"
#include "pictures/CycleBar.h"
#include "pictures/DayBand.h"
#include "pictures/ResolvedDay.h"
#include "pictures/YearCalendar.h"
#include "report/SheetText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

constexpr int LegendColumns = 3;
// Periods side by side in a day plan's table.
constexpr size_t PeriodGroups = 2;

// Rows bars drawn one below another in one piece: a cycle's, a day plan's, a
// week. Made only as the piece is painted, and dropped after: a sheet of
// thousands of plans never holds all its pictures at once.
TSheetPiece BarsPiece(const TSheetKit &Kit, int Rows, std::function<std::vector<TBar>()> Make,
                      int ScaleLength, const QFont &Font)
{
    TSheetPiece Piece;
    Piece.Height = std::ceil(TBarLayout(QRectF(0, 0, Kit.Width(), 1), Font).Height(Rows));
    Piece.Paint = [Font, Make = std::move(Make), ScaleLength](QPainter &Painter,
                                                              const QRectF &Rect) {
        const TBarLayout Layout(Rect, Font, ScaleLength);
        Painter.setFont(Font);
        PaintBars(Painter, Layout, Make(), Rect);
    };
    return Piece;
}

// «Name», and on an object the year plan never reaches, the mark that says so.
QString NameCell(const std::string &Name, bool Unused)
{
    const QString Text = QuotedName(Name);
    return Unused ? Text + QStringLiteral("\n") + UnusedText() : Text;
}

QString TitleOf(const std::string &Name, bool Unused)
{
    const QString Text = QuotedName(Name);
    return Unused ? Text + QStringLiteral(" — ") + UnusedText() : Text;
}

QString PhasesText(const TCycle &Cycle)
{
    QStringList Phases;
    for (int K = 0; K < Cycle.PhaseCount(); ++K)
        Phases << TimingSheet::tr("%1 %2 с")
                      .arg(QString::fromStdString(PhaseName(Cycle.PhaseNoAt(K))))
                      .arg(Cycle.DurationAt(K));
    return Phases.isEmpty() ? TimingSheet::tr("нет фаз") : Phases.join(QStringLiteral(", "));
}

QString TwoDigits(int Value)
{
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}

// A row of swatches of the week plans' colours with their names.
TSheetPiece LegendRow(const TSheetKit &Kit, const std::vector<std::pair<int, QString>> &Plans)
{
    const QFont Font = Kit.Small();
    const double Line = QFontMetricsF(Font).height() + 4;
    TSheetPiece Piece;
    Piece.Height = Line;
    Piece.Paint = [Font, Line, Plans](QPainter &Painter, const QRectF &Rect) {
        const double Width = Rect.width() / LegendColumns;
        const QFontMetricsF Metrics(Font);
        Painter.setFont(Font);
        for (size_t K = 0; K < Plans.size(); ++K) {
            const double X = Rect.left() + static_cast<double>(K) * Width;
            const QRectF Swatch(X, Rect.top() + 2, LegendSwatchWidth(Line - 4), Line - 4);
            PaintDaySwatch(Painter, Swatch, Plans[K].first, false, true);
            Painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
            Painter.drawRect(Swatch);
            Painter.setPen(Qt::black);
            const QRectF Text(Swatch.right() + 4, Rect.top(), X + Width - Swatch.right() - 8,
                              Line);
            Painter.drawText(Text, Qt::AlignLeft | Qt::AlignVCenter,
                             Metrics.elidedText(Plans[K].second, Qt::ElideRight, Text.width()));
        }
    };
    return Piece;
}

// "06:30"; the end of the day "24:00".
QString MinuteText(int Minute)
{
    return TwoDigits(Minute / 60) + QLatin1Char(':') + TwoDigits(Minute % 60);
}

// A part of a day plan's day, as the resolver runs it.
struct TPeriod {
    int Start = 0;
    int End = 0;
    // The switch point in force; -1 for the hours before the first one,
    // which run what the day before left running.
    int Switch = -1;
    int Cycle = -1;
    // Of a switch point that never runs: a later one of the plan's list has its
    // minute. Switch is that one.
    int Overruled = -1;
};

// The periods of every day plan on the sheet, one plan after another: the
// rows of their tables refer to them by position, a few bytes a row on a sheet
// of hundreds of thousands of rows.
struct TPeriodStore {
    const TSheetFacts &Facts;
    std::vector<TPeriod> Periods;
};

// Appends to Periods those of the day plan at Position, then its switch points
// that never run. Pieces: storage reused from plan to plan.
void PeriodsOf(const TResolver &Resolver, int Position, std::vector<TDayPiece> &Pieces,
               std::vector<TPeriod> &Periods)
{
    Resolver.DayPlanPieces(Position, Pieces);
    if (Pieces.empty() || Pieces.front().Minute > 0)
        Periods.push_back({0, Pieces.empty() ? MinutesPerDay : Pieces.front().Minute});
    for (size_t K = 0; K < Pieces.size(); ++K) {
        const TResolution &In = Pieces[K].Resolution;
        Periods.push_back({Pieces[K].Minute,
                           K + 1 < Pieces.size() ? Pieces[K + 1].Minute : MinutesPerDay,
                           In.Switch, In.Cycle});
    }
    const TScheduleDayPlan &Plan = Resolver.Schedule().DayPlans[static_cast<size_t>(Position)];
    std::vector<bool> InForce(Plan.Switches.size());
    for (const TDayPiece &Piece : Pieces)
        InForce[static_cast<size_t>(Piece.Resolution.Switch)] = true;
    for (size_t I = 0; I < Plan.Switches.size(); ++I) {
        if (InForce[I])
            continue;
        const int Minute = Plan.Switches[I].Time.Minutes();
        const auto Winner = std::lower_bound(
            Pieces.begin(), Pieces.end(), Minute,
            [](const TDayPiece &Piece, int M) { return Piece.Minute < M; });
        Periods.push_back({Minute, Minute, static_cast<int>(I), Plan.Switches[I].Cycle,
                           Winner->Resolution.Switch});
    }
}

// "«Утро» (65 с, 10 с)": a cycle as a period runs it, with its length and offset.
QString RunText(const TSemaphoreObject &Project, int Cycle)
{
    if (Cycle < 0 || Cycle >= Project.CycleCount())
        return QStringLiteral("—");
    const TCycle &Run = *Project.GetCycle(Cycle);
    return TimingSheet::tr("%1 (%2 с, %3 с)")
        .arg(QuotedName(Run.Name()))
        .arg(Run.Length())
        .arg(Run.Offset());
}

// №, «с–по», «→ цикл (длина, смещение)».
QStringList PeriodCells(const TSheetFacts &Facts, const TPeriod &Period)
{
    const QString Number = Period.Switch < 0 ? QStringLiteral("—")
                                             : QString::number(Period.Switch + 1);
    if (Period.Overruled >= 0)
        return {Number, MinuteText(Period.Start),
                TimingSheet::tr("%1 — не действует: в ту же минуту действует точка № %2")
                    .arg(RunText(Facts.Project, Period.Cycle))
                    .arg(Period.Overruled + 1)};
    const QString Span = MinuteText(Period.Start) + QChar(0x2013) + MinuteText(Period.End);
    if (Period.Switch < 0)
        return {Number, Span, TimingSheet::tr("→ как в конце предыдущего дня")};
    return {Number, Span, QStringLiteral("→ ") + RunText(Facts.Project, Period.Cycle)};
}

// A section of plans, each under a heading of its position and name, marked
// where the year plan does not reach it; Body adds what each one holds, given
// the plan's position and that heading.
void AddPlans(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts,
              const QString &Heading, const QString &None, const std::vector<bool> &Reached,
              const std::function<const std::string &(int)> &Name,
              const std::function<void(int, const QString &)> &Body)
{
    Pieces.push_back(Kit.Heading(Kit.SectionTitle(Heading)));
    if (Reached.empty())
        Pieces.push_back(Kit.Paragraph(None, Kit.Body()));
    for (int K = 0; K < static_cast<int>(Reached.size()); ++K) {
        if (!Facts.Shown(Reached, K))
            continue;
        const QString Title =
            TimingSheet::tr("%1. %2").arg(K + 1).arg(TitleOf(Name(K), Facts.Unused(Reached, K)));
        Pieces.push_back(Kit.SubHeading(Title));
        Body(K, Title);
    }
}

QString DateText(const TPlanDate &Date)
{
    return TwoDigits(Date.Day()) + QLatin1Char('.') + TwoDigits(Date.Month());
}

// Each week plan's runs of days through the year plan, as the resolver gives
// them, «01.03–31.05, 01.09–31.12»; the run that opens the year before the
// first entry is carried over from the year before. Indexed by position;
// ForeignReference and undefined days have no row.
std::vector<QStringList> WeekPlanRuns(const TResolver &Resolver)
{
    std::vector<QStringList> Runs(Resolver.Schedule().WeekPlans.size());
    int Start = 0;
    TDayLinks First = Resolver.ResolveDay({1, 1, 0, true});
    for (int Day = 1; Day <= DaysInPlanYear; ++Day) {
        TDayLinks Links;
        if (Day < DaysInPlanYear) {
            const TPlanDate Date = TPlanDate::FromDayOfYear(Day);
            Links = Resolver.ResolveDay({Date.Month(), Date.Day(), 0, true});
            if (Links.WeekPlan == First.WeekPlan && Links.YearCarried == First.YearCarried)
                continue;
        }
        if (First.WeekPlan >= 0 && static_cast<size_t>(First.WeekPlan) < Runs.size()) {
            QString Run = DateText(TPlanDate::FromDayOfYear(Start)) + QChar(0x2013) +
                          DateText(TPlanDate::FromDayOfYear(Day - 1));
            if (First.YearCarried)
                Run = TimingSheet::tr("%1 (перенесено с прошлого года)").arg(Run);
            Runs[static_cast<size_t>(First.WeekPlan)] << Run;
        }
        Start = Day;
        First = Links;
    }
    return Runs;
}

// The summary's week plans: one row each, its days as the day plans' numbers
// of their section, an empty day as a dash.
void AddWeekPlanTable(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                      const TSheetFacts &Facts)
{
    const TSchedule &Schedule = Facts.Schedule;
    const QString Title = Kit.SectionTitle(TimingSheet::tr("Недельные планы"));
    Pieces.push_back(Kit.Heading(Title));
    if (Schedule.WeekPlans.empty()) {
        Pieces.push_back(Kit.Paragraph(TimingSheet::tr("недельных планов нет"), Kit.Body()));
        return;
    }
    std::vector<double> Widths = {0.5, 3.0};
    QStringList Head = {QStringLiteral("№"), TimingSheet::tr("Название")};
    for (int Day = 0; Day < DaysInWeek; ++Day) {
        Widths.push_back(0.6);
        Head << WeekDayShortText(Day);
    }
    TSheetTable Table(Kit, Widths, Title);
    Table.Head(Pieces, Head);
    const std::vector<bool> &Reached = Facts.Reach.WeekPlans;
    for (int K = 0; K < static_cast<int>(Schedule.WeekPlans.size()); ++K) {
        if (!Facts.Shown(Reached, K))
            continue;
        const bool Unused = Facts.Unused(Reached, K);
        Table.Row(Pieces, [&Facts, K, Unused] {
            const TScheduleWeekPlan &Plan = Facts.Schedule.WeekPlans[static_cast<size_t>(K)];
            QStringList Cells = {QString::number(K + 1), NameCell(Plan.Name, Unused)};
            for (const int DayPlan : Plan.Days)
                Cells << (DayPlan >= 0 ? QString::number(DayPlan + 1) : QStringLiteral("—"));
            return Cells;
        }, Unused);
    }
}

} // namespace

void AddCycles(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts)
{
    const TSemaphoreObject &Project = Facts.Project;
    const QString Title = Kit.SectionTitle(TimingSheet::tr("Рабочие циклы"));
    Pieces.push_back(Kit.Heading(Title));
    // Cycles share one scale, so that their lengths compare at a glance.
    int Longest = 1;
    for (int K = 0; K < Project.CycleCount(); ++K)
        if (Facts.Shown(Facts.Reach.Cycles, K))
            Longest = std::max(Longest, Project.GetCycle(K)->Length());
    TSheetTable Table(Kit, {0.5, 2.4, 1.3, 4.8, 1.0}, Title);
    Table.Head(Pieces, {QStringLiteral("№"), TimingSheet::tr("Название"),
                        TimingSheet::tr("Смещение, с"), TimingSheet::tr("Фазы и длительности"),
                        TimingSheet::tr("Длина, с")});
    int Number = 0;
    for (int K = 0; K < Project.CycleCount(); ++K) {
        const TCycle &Cycle = *Project.GetCycle(K);
        const bool BuiltIn = IsEmbeddedCycle(&Cycle);
        if (!BuiltIn)
            ++Number;
        if (!Facts.Shown(Facts.Reach.Cycles, K))
            continue;
        const bool Unused = !BuiltIn && Facts.Unused(Facts.Reach.Cycles, K);
        QString Phases = PhasesText(Cycle);
        if (BuiltIn)
            Phases = TimingSheet::tr("встроенный цикл: %1").arg(Phases);
        Table.Row(Pieces,
                  {BuiltIn ? QStringLiteral("—") : QString::number(Number),
                   NameCell(Cycle.Name(), Unused), QString::number(Cycle.Offset()), Phases,
                   QString::number(Cycle.Length())},
                  Unused, !BuiltIn);
        if (!BuiltIn && !Facts.Options.Summary) {
            const auto Bar = [&Facts, &Cycle] {
                return std::vector{TCycleBar::Of(Facts.Keys, Cycle)};
            };
            Pieces.push_back(BarsPiece(Kit, 1, Bar, Longest, Kit.Small()));
            Pieces.back().Repeat = -1;
        }
    }
}

void AddDayPlans(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                 const TSheetFacts &Facts)
{
    const TSemaphoreObject &Project = Facts.Project;
    std::vector<TDayPiece> Scratch;
    const auto Store = std::make_shared<TPeriodStore>(TPeriodStore{Facts, {}});
    const auto Body = [&](int K, const QString &Title) {
        const TDayPlan &Plan = *Project.GetDayPlan(K);
        if (!Facts.Options.Summary) {
            const auto Band = [&Facts, &Plan] {
                return std::vector{TDayBand::Of(Facts.Keys, Plan)};
            };
            Pieces.push_back(BarsPiece(Kit, 1, Band, MinutesPerDay, Kit.Small()));
            Pieces.back().KeepWithNext = true;
        }
        std::vector<double> Widths;
        QStringList Head;
        for (size_t Group = 0; Group < PeriodGroups; ++Group) {
            Widths.insert(Widths.end(), {0.45, 1.15, 2.9});
            Head << QStringLiteral("№") << TimingSheet::tr("С–по")
                 << TimingSheet::tr("→ цикл (длина, смещение)");
        }
        TSheetTable Table(Kit, Widths, Title);
        Table.Head(Pieces, Head);
        std::vector<TPeriod> &Periods = Store->Periods;
        const size_t Begin = Periods.size();
        PeriodsOf(Facts.Resolver, K, Scratch, Periods);
        // In time order along each row, then down; the cells are made again
        // as the row is painted, from the periods the row points at.
        for (size_t First = Begin; First < Periods.size(); First += PeriodGroups) {
            const auto Count = static_cast<uint32_t>(std::min(PeriodGroups, Periods.size() - First));
            Table.Row(Pieces, [Store = Store.get(), First = static_cast<uint32_t>(First), Count] {
                QStringList Cells;
                for (uint32_t K = First; K < First + Count; ++K)
                    Cells << PeriodCells(Store->Facts, Store->Periods[K]);
                return Cells;
            });
        }
    };
    const size_t Heading = Pieces.size();
    AddPlans(Pieces, Kit, Facts, TimingSheet::tr("Суточные планы"),
             TimingSheet::tr("суточных планов нет"), Facts.Reach.DayPlans,
             [&](int K) -> const std::string & { return Project.GetDayPlan(K)->Name(); }, Body);
    // The section's heading keeps the periods for as long as the pieces live.
    Pieces[Heading].Paint = [Paint = std::move(Pieces[Heading].Paint),
                             Store](QPainter &Painter, const QRectF &Rect) { Paint(Painter, Rect); };
}

void AddWeekPlans(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                  const TSheetFacts &Facts)
{
    const TSemaphoreObject &Project = Facts.Project;
    if (Facts.Options.Summary) {
        AddWeekPlanTable(Pieces, Kit, Facts);
        return;
    }
    // A size smaller than the rest keeps two weeks to a page.
    const QFont Font = Kit.Font(7);
    const auto Body = [&](int K, const QString &) {
        Pieces.push_back(BarsPiece(
            Kit, DaysInWeek,
            [&Facts, K] {
                const std::array<TBar, 7> Week =
                    TResolvedDay::WeekOf(Facts.Keys, Facts.Resolver, K);
                return std::vector<TBar>(Week.begin(), Week.end());
            },
            MinutesPerDay, Font));
    };
    AddPlans(Pieces, Kit, Facts, TimingSheet::tr("Недельные планы"),
             TimingSheet::tr("недельных планов нет"), Facts.Reach.WeekPlans,
             [&](int K) -> const std::string & { return Project.GetWeekPlan(K)->Name(); }, Body);
}

void AddYearPlan(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                 const TSheetFacts &Facts)
{
    const TSemaphoreObject &Project = Facts.Project;
    const TYearPlan &Year = *Project.YearPlan();
    const QString Title = Kit.SectionTitle(TimingSheet::tr("Годовой план"));
    Pieces.push_back(Kit.Heading(Title));
    TSheetTable Table(Kit, {0.5, 1.2, 6.3}, Title);
    Table.Head(Pieces, {QStringLiteral("№"), TimingSheet::tr("С даты"),
                        TimingSheet::tr("Недельный план")});
    if (Year.Count() == 0)
        Table.Row(Pieces, {QString(), QString(), TimingSheet::tr("записей нет")}, true);
    for (int K = 0; K < Year.Count(); ++K) {
        const TYearPlanItem &Item = *Year.GetItem(K);
        const TPlanDate Date = Item.Date();
        Table.Row(Pieces, {QString::number(K + 1), DateText(Date),
                           Item.WeekPlan() ? QuotedName(Item.WeekPlan()->Name())
                                           : QStringLiteral("—")});
    }

    const TResolver &Resolver = Facts.Resolver;
    if (Year.Count() > 0) {
        const QString Periods = TimingSheet::tr("Периоды недельных планов");
        Pieces.push_back(Kit.SubHeading(Periods));
        TSheetTable Runs(Kit, {0.5, 2.4, 5.1}, Title + QStringLiteral(": ") + Periods);
        Runs.Head(Pieces, {QStringLiteral("№"), TimingSheet::tr("Недельный план"),
                           TimingSheet::tr("Действует")});
        const std::vector<QStringList> ByPlan = WeekPlanRuns(Resolver);
        for (size_t K = 0; K < ByPlan.size(); ++K)
            if (!ByPlan[K].isEmpty())
                Runs.Row(Pieces, {QString::number(K + 1),
                                  QuotedName(Project.GetWeekPlan(static_cast<int>(K))->Name()),
                                  ByPlan[K].join(QStringLiteral(", "))});
    }
    const TYearCalendar Calendar = TYearCalendarMaker::Of(Resolver, Facts.Options.Year);
    Pieces.push_back(Kit.SubHeading(
        TimingSheet::tr("Календарь на %1 год").arg(Facts.Options.Year)));
    const QFont Font = Kit.Small();
    const QRectF Area(0, 0, Kit.Width(), Kit.Width() * 0.95);
    TSheetPiece Picture;
    Picture.Height = std::ceil(TCalendarLayout(Area, Font).Height()) + 6;
    Picture.KeepWithNext = true;
    Picture.Paint = [Font, Calendar, Area](QPainter &Painter, const QRectF &Rect) {
        PaintYearCalendar(Painter, TCalendarLayout(Area.translated(Rect.topLeft()), Font),
                          Calendar, -1);
    };
    Pieces.push_back(std::move(Picture));

    // The colours of the week plans the calendar shows, in the order of the list.
    std::vector<std::pair<int, QString>> Legend;
    for (int K : LegendPlans(Calendar))
        Legend.emplace_back(K, K >= 0 ? QuotedName(Project.GetWeekPlan(K)->Name())
                                      : TimingSheet::tr("не определено"));
    for (size_t First = 0; First < Legend.size(); First += LegendColumns) {
        const auto Begin = Legend.begin() + static_cast<long>(First);
        Pieces.push_back(LegendRow(
            Kit, {Begin, Begin + static_cast<long>(std::min<size_t>(LegendColumns,
                                                                    Legend.size() - First))}));
    }
    const QString Note = TYearCalendarMaker::CommonYearNote(Resolver, Facts.Options.Year);
    if (!Note.isEmpty())
        Pieces.push_back(Kit.Paragraph(Note, Kit.Small()));
}
