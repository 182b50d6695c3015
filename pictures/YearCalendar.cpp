#include "pictures/YearCalendar.h"

#include "model/Resolver.h"
#include "pictures/CycleColours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QHash>
#include <QPainterPath>
#include <QStaticText>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Tol's "light" palette: pale enough for black day numbers on every colour.
constexpr std::array<QRgb, 8> Palette = {
    0x77AADD, 0xEE8866, 0xEEDD88, 0xFFAABB, 0x99DDFF, 0x44BB99, 0xBBCC33, 0xDDDDDD,
};

// Text centred in Rect in the painter's font. Each text is laid out once and
// kept while the font and the transform stay: laying out the calendar's ~450
// texts anew on every paint costs more than the rest of the picture.
void DrawCentred(QPainter &Painter, const QRectF &Rect, const QString &Text)
{
    static QTransform Transform;
    static std::vector<std::pair<QFont, QHash<QString, QStaticText>>> Laid;
    // A new transform, or fonts of many sizes met while the window was resized.
    if (Painter.transform() != Transform || Laid.size() > 8) {
        Transform = Painter.transform();
        Laid.clear();
    }
    const QFont &Font = Painter.font();
    auto Texts = std::find_if(Laid.begin(), Laid.end(),
                              [&](const auto &Entry) { return Entry.first == Font; });
    if (Texts == Laid.end())
        Texts = Laid.insert(Laid.end(), {Font, {}});
    QStaticText &Static = Texts->second[Text];
    if (Static.text().isEmpty()) {
        Static.setText(Text);
        Static.setTextFormat(Qt::PlainText);
        Static.prepare(Transform, Font);
    }
    const QSizeF Size = Static.size();
    Painter.drawStaticText(Rect.center() - QPointF(Size.width() / 2, Size.height() / 2), Static);
}

constexpr double Gap = 10;
constexpr double MaxCell = 44;
// The smallest cell that carries its week plan's number as well as its day's.
constexpr double MinNumberedCell = 16;

// The entry of the year plan dated Month/Day; the later one wins a tie.
int EntryOn(const TSchedule &S, int Month, int Day)
{
    int Found = -1;
    for (size_t K = 0; K < S.Year.size(); ++K)
        if (S.Year[K].Date.Month() == Month && S.Year[K].Date.Day() == Day)
            Found = static_cast<int>(K);
    return Found;
}

QString MonthName(int Month)
{
    static const char *const Names[12] = {
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Январь"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Февраль"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Март"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Апрель"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Май"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Июнь"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Июль"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Август"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Сентябрь"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Октябрь"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Ноябрь"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Декабрь"),
    };
    return QCoreApplication::translate("TYearCalendarMaker", Names[Month - 1]);
}

} // namespace

QString WeekDayShortText(int Day)
{
    static const char *const Names[7] = {
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Пн"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Вт"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Ср"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Чт"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Пт"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Сб"),
        QT_TRANSLATE_NOOP("TYearCalendarMaker", "Вс"),
    };
    return QCoreApplication::translate("TYearCalendarMaker", Names[Day]);
}

TYearCalendar TYearCalendarMaker::Of(const TResolver &Resolver, int Year)
{
    const TSchedule &S = Resolver.Schedule();
    TYearCalendar Calendar;
    Calendar.Year = Year;
    Calendar.Leap = QDate::isLeapYear(Year);
    const int Count = Calendar.Leap ? 366 : 365;
    Calendar.Days.reserve(static_cast<size_t>(Count));
    int FirstColumn = 0;
    for (QDate Date(Year, 1, 1); Date.year() == Year; Date = Date.addDays(1)) {
        if (Date.day() == 1)
            FirstColumn = Date.dayOfWeek() - 1;
        TCalendarCell Cell;
        Cell.Date = Date;
        Cell.Column = Date.dayOfWeek() - 1;
        Cell.Row = (Date.day() - 1 + FirstColumn) / 7;
        const TCalendarDay Day = TCalendarDay::FromDate(Year, Date.month(), Date.day());
        const TDayLinks Links = Resolver.ResolveDay(Day);
        if (Links.WeekPlan >= 0 && Links.WeekPlan < static_cast<int>(S.WeekPlans.size()))
            Cell.WeekPlan = Links.WeekPlan;
        // A week plan in force does not make the day defined: its slots may all
        // be empty, or nothing may carry into the hours before the first switch.
        Cell.Undefined = !Resolver.WholeDayDefined(Day);
        Cell.Carried = Links.YearCarried;
        Cell.Entry = EntryOn(S, Date.month(), Date.day());
        // Without 29 February its entry starts with 1 March.
        if (!Calendar.Leap && Date.month() == 3 && Date.day() == 1 && Cell.Entry < 0)
            Cell.Entry = EntryOn(S, 2, 29);
        Calendar.Days.push_back(Cell);
    }
    return Calendar;
}

QString TYearCalendarMaker::CommonYearNote(const TResolver &Resolver, int Year)
{
    if (QDate::isLeapYear(Year))
        return {};
    QString Note = tr("%1 — не високосный год: 29 февраля нет, за 28 февраля сразу "
                      "следует 1 марта.")
                       .arg(Year);
    const int LeapDay = EntryOn(Resolver.Schedule(), 2, 29);
    if (LeapDay < 0)
        return Note;
    // Whether the entry holds on 1 March is the resolver's to say: an entry of
    // 1 March wins over it.
    const TDayLinks March = Resolver.ResolveDay(TCalendarDay::FromDate(Year, 3, 1));
    if (March.YearEntry == LeapDay && !March.YearCarried)
        Note += QLatin1Char(' ') + tr("Запись годового плана от 29 февраля действует "
                                      "в этом году с 1 марта.");
    else
        Note += QLatin1Char(' ') + tr("Запись годового плана от 29 февраля в этом году не "
                                      "действует: с 1 марта действует запись от 1 марта.");
    return Note;
}

QColor WeekPlanColour(int Position)
{
    if (Position < 0)
        return QColor(Qt::white);
    QColor Colour = QColor::fromRgb(Palette[static_cast<size_t>(Position) % Palette.size()]);
    // After the eighth plan the palette repeats, a shade lighter each round.
    const int Round = Position / static_cast<int>(Palette.size());
    return Round ? Colour.lighter(100 + 12 * std::min(Round, 4)) : Colour;
}

QString WeekPlanNumber(int Position)
{
    return QString::number(Position + 1);
}

void PaintDaySwatch(QPainter &Painter, const QRectF &Rect, int Position, bool Undefined,
                    bool Numbered)
{
    Painter.fillRect(Rect, WeekPlanColour(Position));
    // Plainly not a plan's colour, yet the plan's colour still shows through.
    if (Position < 0 || Undefined)
        Painter.fillRect(Rect, QBrush(QColor(0x70, 0x70, 0x70), Qt::BDiagPattern));
    if (!Numbered || Position < 0)
        return;
    Painter.save();
    QFont Font = Painter.font();
    Font.setBold(true);
    // In the swatch's height, whatever the unit the painter draws in.
    Font.setPointSizeF(Font.pointSizeF() * Rect.height() * 0.8 /
                       QFontMetricsF(Font).height());
    Painter.setFont(Font);
    Painter.setPen(ReadableOn(WeekPlanColour(Position)));
    Painter.drawText(Rect, Qt::AlignCenter, WeekPlanNumber(Position));
    Painter.restore();
}

double LegendSwatchWidth(double Height)
{
    return Height * 1.8;
}

std::vector<int> LegendPlans(const TYearCalendar &Calendar)
{
    std::vector<bool> Shown;
    bool Undefined = false;
    for (const TCalendarCell &Day : Calendar.Days) {
        if (Day.WeekPlan >= 0) {
            if (Shown.size() <= static_cast<size_t>(Day.WeekPlan))
                Shown.resize(static_cast<size_t>(Day.WeekPlan) + 1);
            Shown[static_cast<size_t>(Day.WeekPlan)] = true;
        }
        Undefined = Undefined || Day.WeekPlan < 0 || Day.Undefined;
    }
    std::vector<int> Plans;
    for (size_t K = 0; K < Shown.size(); ++K)
        if (Shown[K])
            Plans.push_back(static_cast<int>(K));
    if (Undefined)
        Plans.push_back(-1);
    return Plans;
}

TCalendarLayout::TCalendarLayout(const QRectF &Area, const QFont &Font)
    : FArea(Area), FFont(Font)
{
    FTitle = QFontMetricsF(Font).height() + 4;
    double Best = -1;
    for (int Columns : {6, 4, 3, 2}) {
        const int Rows = 12 / Columns;
        const double ByWidth = (Area.width() - Gap * (Columns - 1)) / Columns / 7;
        const double ByHeight = (Area.height() - Gap * (Rows - 1)) / Rows - FTitle;
        const double Cell = std::min({ByWidth, ByHeight / 7, MaxCell});
        if (Cell > Best + 0.5) {
            Best = Cell;
            FColumns = Columns;
        }
    }
    FCell = std::max(Best, 8.0);
}

double TCalendarLayout::Height() const
{
    const int Rows = 12 / FColumns;
    return Rows * (FTitle + 7 * FCell) + (Rows - 1) * Gap;
}

QRectF TCalendarLayout::MonthRect(int Month) const
{
    const int Column = (Month - 1) % FColumns;
    const int Row = (Month - 1) / FColumns;
    const double Width = 7 * FCell;
    const double Height = FTitle + 7 * FCell;
    return QRectF(FArea.left() + Column * (Width + Gap), FArea.top() + Row * (Height + Gap),
                  Width, Height);
}

QRectF TCalendarLayout::TitleRect(int Month) const
{
    const QRectF Block = MonthRect(Month);
    return QRectF(Block.left(), Block.top(), Block.width(), FTitle);
}

QRectF TCalendarLayout::HeaderCell(int Month, int Column) const
{
    const QRectF Block = MonthRect(Month);
    return QRectF(Block.left() + Column * FCell, Block.top() + FTitle, FCell, FCell);
}

QRectF TCalendarLayout::CellRect(const TCalendarCell &Cell) const
{
    const QRectF Block = MonthRect(Cell.Date.month());
    return QRectF(Block.left() + Cell.Column * FCell,
                  Block.top() + FTitle + (Cell.Row + 1) * FCell, FCell, FCell);
}

int TCalendarLayout::DayAt(const TYearCalendar &Calendar, const QPointF &Point) const
{
    for (int Month = 1; Month <= 12; ++Month) {
        if (!MonthRect(Month).contains(Point))
            continue;
        for (size_t K = 0; K < Calendar.Days.size(); ++K)
            if (Calendar.Days[K].Date.month() == Month && CellRect(Calendar.Days[K]).contains(Point))
                return static_cast<int>(K);
    }
    return -1;
}

void PaintYearCalendar(QPainter &Painter, const TCalendarLayout &Layout,
                       const TYearCalendar &Calendar, int Selected)
{
    Painter.save();
    QFont Font = Layout.Font();
    QFont Bold = Font;
    Bold.setBold(true);
    // Day numbers fit their cell however small it gets. Measured against the
    // font's own line height, not in points, so that the numbers keep their
    // proportion on paper, where a point is a different number of units.
    const double Cell = Layout.CellSize();
    const double Line = QFontMetricsF(Font).height();
    QFont Small = Font;
    Small.setPointSizeF(Font.pointSizeF() * std::clamp(Cell / Line * 0.65, 0.56, 1.0));
    QFont SmallBold = Small;
    SmallBold.setBold(true);
    QFont Tiny = Small;
    Tiny.setPointSizeF(Font.pointSizeF() * std::clamp(Cell / Line * 0.36, 0.4, 0.62));
    const QColor Weekend(0xA0, 0x10, 0x10);
    for (int Month = 1; Month <= 12; ++Month) {
        Painter.setFont(Bold);
        Painter.setPen(Qt::black);
        DrawCentred(Painter, Layout.TitleRect(Month), MonthName(Month));
        Painter.setFont(Small);
        for (int Column = 0; Column < 7; ++Column) {
            Painter.setPen(Column >= 5 ? Weekend : QColor(0x40, 0x40, 0x40));
            DrawCentred(Painter, Layout.HeaderCell(Month, Column), WeekDayShortText(Column));
        }
    }
    for (size_t K = 0; K < Calendar.Days.size(); ++K) {
        const TCalendarCell &Day = Calendar.Days[K];
        const QRectF Rect = Layout.CellRect(Day).adjusted(0.5, 0.5, -0.5, -0.5);
        PaintDaySwatch(Painter, Rect, Day.WeekPlan, Day.Undefined);
        if (Day.Entry >= 0) {
            QPainterPath Corner;
            const double Size = Cell * 0.38;
            Corner.moveTo(Rect.topLeft());
            Corner.lineTo(Rect.left() + Size, Rect.top());
            Corner.lineTo(Rect.left(), Rect.top() + Size);
            Corner.closeSubpath();
            Painter.fillPath(Corner, Qt::black);
        }
        // The plan's number in the lower right corner where the cell has room
        // for it, the day's above it; each in a colour that reads on the cell.
        const QColor Fill = WeekPlanColour(Day.WeekPlan);
        const bool Numbered = Day.WeekPlan >= 0 && Cell >= MinNumberedCell;
        Painter.setFont(Day.Entry >= 0 ? SmallBold : Small);
        Painter.setPen(ReadableOn(Fill, Day.Column >= 5 ? Weekend : QColor(Qt::black)));
        DrawCentred(Painter, Numbered ? Rect.adjusted(0, 0, -Cell * 0.12, -Cell * 0.22) : Rect,
                    QString::number(Day.Date.day()));
        if (Numbered) {
            Painter.setFont(Tiny);
            Painter.setPen(ReadableOn(Fill));
            DrawCentred(Painter,
                        QRectF(Rect.right() - Cell * 0.42, Rect.bottom() - Cell * 0.36,
                               Cell * 0.4, Cell * 0.34),
                        WeekPlanNumber(Day.WeekPlan));
        }
        if (Day.Highlight.isValid()) {
            Painter.setPen(QPen(Day.Highlight, std::max(2.0, Cell / 10)));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(Rect.adjusted(1.5, 1.5, -1.5, -1.5));
        }
        if (static_cast<int>(K) == Selected) {
            Painter.setPen(QPen(Qt::black, 2));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(Rect.adjusted(1, 1, -1, -1));
        }
    }
    Painter.restore();
}
