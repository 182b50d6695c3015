// The cover, the findings and what the sections share.
#include "report/SheetSections.h"

#include "files/CheckMessages.h"
#include "files/Flash.h"
#include "files/ImageProof.h"
#include "files/ProgramInfo.h"
#include "files/Sha256.h"
#include "model/Cycles.h"
#include "pictures/BarPainter.h"
#include "pictures/ControllerNames.h"
#include "pictures/CycleColours.h"
#include "pictures/YearCalendar.h"
#include "report/SheetText.h"
#include "translations/QtLanguage.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace {

// Converts text from the core code to QString; QString::fromStdString reads it as UTF-8.
QString Core(const std::string &Text)
{
    return QString::fromStdString(Text);
}

// Passes Value through GroupedNumber and converts the result, for the sizes and limits shown on
// the cover.
QString Grouped(long Value)
{
    return Core(GroupedNumber(Value));
}

// The fixed pattern gives two-digit day and month, a four-digit year and a 24-hour time with
// seconds, whatever the locale.
QString DateTimeText(const QDateTime &Time)
{
    return Time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// Cycles counted as the image counts them, built-in ones included, so that the
// number compares with the capacity's.
QString Composition(const TSemaphoreObject &Project)
{
    // IsEmbeddedCycle's result is added as 0 or 1, so 10 cycles with 2 of them built in print as
    // 10 and 2; CycleCount already includes the built-in ones.
    int BuiltIn = 0;
    for (int K = 0; K < Project.CycleCount(); ++K)
        BuiltIn += IsEmbeddedCycle(Project.GetCycle(K));
    return TimingSheet::tr("рабочих циклов: %1 (из них встроенных: %2), суточных планов: %3, "
                           "недельных планов: %4, записей годового плана: %5")
        .arg(Project.CycleCount())
        .arg(BuiltIn)
        .arg(Project.DayPlanCount())
        .arg(Project.WeekPlanCount())
        .arg(Project.YearPlan()->Count());
}

// The SHA-256 of the project file as it is on disc, which an office compares with
// sha256sum of the archived .ypp; a dash for a project never saved or a file
// that cannot be read.
QString FileSha256(const QString &File)
{
    QFile Project(File);
    // The empty check comes first, so an unsaved project never tries to open an empty path.
    if (File.isEmpty() || !Project.open(QIODevice::ReadOnly))
        return QStringLiteral("—");
    // The whole file is read into memory at once; an existing empty file still gets a hash, of
    // zero bytes.
    const QByteArray Bytes = Project.readAll();
    // The hash is taken over the raw bytes; the qsizetype size is cast because string_view takes
    // size_t.
    return Core(Sha256Hex(std::string_view(Bytes.constData(), static_cast<size_t>(Bytes.size()))));
}

// Three lines to sign, each with its date.
TSheetPiece Signatures(const TSheetKit &Kit)
{
    // One signing row for each role, in this order.
    const QStringList Roles = {TimingSheet::tr("Составил"), TimingSheet::tr("Проверил"),
                               TimingSheet::tr("Утвердил")};
    const QString Name = TimingSheet::tr("должность, фамилия, подпись");
    const QString Date = TimingSheet::tr("дата");
    // Each row is 46 units tall; the piece adds 8 below the frame, so three rows give 3 × 46 + 8 =
    // 146.
    constexpr double Line = 46;
    TSheetPiece Piece;
    Piece.Height = Line * Roles.size() + 8;
    const QFont Bold = Kit.Bold(), Small = Kit.Small();
    // The lambda copies the strings and fonts, so painting does not depend on this call's locals.
    Piece.Paint = [=](QPainter &Painter, const QRectF &Rect) {
        Painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
        Painter.setBrush(Qt::NoBrush);
        // The frame leaves out the 8-unit gap at the bottom that Height reserves.
        Painter.drawRect(Rect.adjusted(0, 0, 0, -8));
        // The role takes 18% of the width and the date starts at 74%; at width 500 the role is 0
        // to 90, the name line runs from 90 to 354 and the date line from 370 to 492.
        const double RoleWidth = Rect.width() * 0.18;
        const double DateLeft = Rect.left() + Rect.width() * 0.74;
        for (int K = 0; K < Roles.size(); ++K) {
            const double Top = Rect.top() + K * Line;
            // The writing line sits 16 above the row's bottom, and the 14-high caption goes just
            // under it.
            const double Base = Top + Line - 16;
            Painter.setPen(Qt::black);
            Painter.setFont(Bold);
            Painter.drawText(QRectF(Rect.left() + 8, Top, RoleWidth, Line - 8),
                             Qt::AlignLeft | Qt::AlignVCenter, Roles[K]);
            Painter.setPen(QPen(Qt::black, 0.6));
            Painter.drawLine(QPointF(Rect.left() + RoleWidth, Base),
                             QPointF(DateLeft - 16, Base));
            Painter.drawLine(QPointF(DateLeft, Base), QPointF(Rect.right() - 8, Base));
            Painter.setFont(Small);
            Painter.setPen(QColor(0x50, 0x50, 0x50));
            // The name caption is centred under the name line, whose span it repeats: from the
            // role column's end to 16 short of the date.
            Painter.drawText(QRectF(Rect.left() + RoleWidth, Base + 1, DateLeft - 16 -
                                    Rect.left() - RoleWidth, 14),
                             Qt::AlignHCenter | Qt::AlignTop, Name);
            Painter.drawText(QRectF(DateLeft, Base + 1, Rect.right() - 8 - DateLeft, 14),
                             Qt::AlignHCenter | Qt::AlignTop, Date);
        }
    };
    return Piece;
}

// In place of the signatures where the export refuses: nobody is to sign a
// programme the controller cannot be given.
TSheetPiece NotLoadable(const TSheetKit &Kit, const QString &Error)
{
    // The title is drawn larger and in DraftColour; the body carries the first export error.
    const QString Title = TimingSheet::tr("Программа не может быть загружена в контроллер");
    const QString Text = TimingSheet::tr("Экспорт невозможен. Первая ошибка: %1\nЛист — "
                                         "черновик, его не подписывают.")
                             .arg(Error);
    constexpr double Padding = 8;
    const QFont Bold = Kit.Font(11, true), Body = Kit.Body();
    // Inner is the text width inside the padding on both sides; both texts are measured at that
    // width.
    const double Inner = Kit.Width() - 2 * Padding;
    const double TitleHeight = Kit.TextHeight(Bold, Title, Inner);
    TSheetPiece Piece;
    // The three paddings are above the title, between title and body, and below the body; the
    // extra 8 is the gap outside the frame, cut off again when the box is drawn.
    Piece.Height = TitleHeight + Kit.TextHeight(Body, Text, Inner) + 3 * Padding + 8;
    Piece.Paint = [=](QPainter &Painter, const QRectF &Rect) {
        const QRectF Box = Rect.adjusted(0, 0, 0, -8);
        Painter.setPen(QPen(DraftColour(), 1.6));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Box);
        const QRectF Inside = Box.adjusted(Padding, Padding, -Padding, -Padding);
        Painter.setFont(Bold);
        Painter.setPen(DraftColour());
        // The title's box is exactly its measured height, so the body starts TitleHeight plus one
        // padding below the inside top.
        Painter.drawText(QRectF(Inside.topLeft(), QSizeF(Inner, TitleHeight)), Title,
                         WrappedText());
        Painter.setFont(Body);
        Painter.setPen(Qt::black);
        Painter.drawText(Inside.adjusted(0, TitleHeight + Padding, 0, 0), Text, WrappedText());
    };
    return Piece;
}

// The key's first column, of 8.
constexpr double KeyShare = 1.2;

// A row of the key: a sample of the mark as the pictures draw it, then what it
// means. Drawn as the key's text rows are, so that the table reads as one.
TSheetPiece KeyRow(const TSheetKit &Kit, void (*Sample)(QPainter &, const QRectF &),
                   const QString &Meaning)
{
    constexpr double Padding = 3;
    // The first column is KeyShare eighths of the width, the same split as the key table built on
    // the cover, so these rows line up with its text rows; at width 480 that is 72 and 408.
    const double Left = Kit.Width() * KeyShare / 8;
    const double Right = Kit.Width() - Left;
    const QFont Font = Kit.Body(), Small = Kit.Small();
    const QString Shown = Kit.Fitted(Font, Meaning, Right - 2 * Padding);
    TSheetPiece Piece;
    // A row is at least 14 high, room for the sample, plus padding above and below; a one-line
    // meaning 11 high still gives 14 + 6 = 20.
    Piece.Height = std::max(Kit.TextHeight(Font, Shown, Right - 2 * Padding), 14.0) + 2 * Padding;
    Piece.Paint = [=](QPainter &Painter, const QRectF &Rect) {
        const QRectF First(Rect.left(), Rect.top(), Left, Rect.height());
        const QRectF Second(First.right(), Rect.top(), Right, Rect.height());
        // The sample's side is capped at 14 and shrinks only if the row is lower than that plus
        // padding.
        const double Side = std::min(First.height() - 2 * Padding, 14.0);
        // The sample sets its own pens, brushes and font; save and restore keep them from reaching
        // the text drawn after it.
        Painter.save();
        Painter.setFont(Small);
        // The sample is 1.6 swatch widths wide, so it has room beside the swatch, but never wider
        // than the first column minus its padding.
        Sample(Painter, QRectF(First.left() + Padding, First.center().y() - Side / 2,
                               std::min(LegendSwatchWidth(Side) * 1.6, Left - 2 * Padding), Side));
        Painter.restore();
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        Painter.drawText(Second.adjusted(Padding, Padding, -Padding, -Padding), Shown,
                         WrappedText());
        // The borders are drawn after the contents, so they stay on top of the sample's fill.
        Painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(First);
        Painter.drawRect(Second);
    };
    return Piece;
}

// A part of a cycle's bar with the offset's line, and its second beside it in
// the line's colour, as the cycles' scales show it.
void OffsetSample(QPainter &Painter, const QRectF &Rect)
{
    // The bar takes 60% of the sample, and the rest holds the second's number.
    const QRectF Bar(Rect.topLeft(), QSizeF(Rect.width() * 0.6, Rect.height()));
    CycleColours::PaintFill(Painter, Bar, {TCycleLook::Ordinary, 3});
    // The offset line sits one third into the bar.
    const double X = Bar.left() + Bar.width() / 3;
    Painter.setPen(QPen(OffsetMarkColour(), 2, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(QPointF(X, Bar.top()), QPointF(X, Bar.bottom()));
    Painter.drawText(QRectF(Bar.right() + 3, Rect.top(), Rect.right() - Bar.right(), Rect.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("10"));
}

// A part of a day's band carried over from the day before.
void CarriedSample(QPainter &Painter, const QRectF &Rect)
{
    CycleColours::PaintFill(Painter, Rect, {TCycleLook::Ordinary, 3});
    CycleColours::PaintCarriedHatch(Painter, Rect);
}

// A calendar day on which an entry of the year plan starts.
void EntrySample(QPainter &Painter, const QRectF &Rect)
{
    // The day is a square as tall as the sample.
    const QRectF Day(Rect.topLeft(), QSizeF(Rect.height(), Rect.height()));
    Painter.fillRect(Day, Qt::white);
    // A black triangle whose sides are 38% of the day's side marks its top-left corner.
    QPainterPath Corner;
    Corner.moveTo(Day.topLeft());
    Corner.lineTo(Day.left() + Day.width() * 0.38, Day.top());
    Corner.lineTo(Day.left(), Day.top() + Day.height() * 0.38);
    Corner.closeSubpath();
    Painter.fillPath(Corner, Qt::black);
    Painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
    Painter.drawRect(Day);
    Painter.setPen(Qt::black);
    Painter.drawText(QRectF(Day.right() + 4, Rect.top(), Rect.right() - Day.right(), Rect.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("◤"));
}

// What a kind of finding is about, as the summary counts them.
QString KindText(TFindingKind Kind)
{
    // Each enumerator has its own text; a value outside the enumeration falls through to an empty
    // string.
    switch (Kind) {
    case TFindingKind::NoYearEntries: return TimingSheet::tr("в годовом плане нет записей");
    case TFindingKind::NoAssignedDays: return TimingSheet::tr("недельный план без назначенных дней");
    case TFindingKind::NoSwitchPoints: return TimingSheet::tr("суточный план без переключений");
    case TFindingKind::NoPhases: return TimingSheet::tr("рабочий цикл без фаз");
    case TFindingKind::CycleTooLong: return TimingSheet::tr("рабочий цикл длиннее предела");
    case TFindingKind::TooManyYearEntries: return TimingSheet::tr("записей годового плана больше предела");
    case TFindingKind::TooManySwitchPoints: return TimingSheet::tr("переключений в суточном плане больше предела");
    case TFindingKind::TooManyCycles: return TimingSheet::tr("рабочих циклов больше предела");
    case TFindingKind::TooManyPhases: return TimingSheet::tr("фаз в цикле больше предела");
    case TFindingKind::ImageTooLarge: return TimingSheet::tr("прошивка больше предела");
    case TFindingKind::ChangedByReading: return TimingSheet::tr("значение изменено при чтении файла");
    case TFindingKind::PhaseNoOutOfRange: return TimingSheet::tr("номер фазы вне Ф1…Ф12");
    case TFindingKind::ZeroDuration: return TimingSheet::tr("фаза нулевой длительности");
    case TFindingKind::RepeatedPhase: return TimingSheet::tr("фаза повторяется подряд");
    case TFindingKind::LongCycle: return TimingSheet::tr("очень длинный рабочий цикл");
    case TFindingKind::Unreached: return TimingSheet::tr("не используется годовым планом");
    case TFindingKind::CarriedDayStart: return TimingSheet::tr("начало суток от предыдущего дня");
    case TFindingKind::SameMinute: return TimingSheet::tr("переключения в одну минуту");
    case TFindingKind::UnassignedDays: return TimingSheet::tr("дни недели без суточного плана");
    case TFindingKind::CarriedYearStart: return TimingSheet::tr("начало года от прошлого года");
    case TFindingKind::SameDate: return TimingSheet::tr("записи годового плана на одну дату");
    }
    return QString();
}

// The summary's findings: one row a kind, errors first, with how many there
// are and the first of them in full.
void AddFindingKinds(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                     const TCheckResult &Check, const QString &Title)
{
    // The first finding of a kind, in the order of Check.Findings, and how many findings of that
    // kind there are.
    struct TKind {
        const TFinding *First = nullptr;
        int Count = 0;
    };
    // One slot for each kind, indexed by the enumeration's value, from zero up to SameDate.
    std::vector<TKind> Kinds(static_cast<size_t>(TFindingKind::SameDate) + 1);
    for (const TFinding &Finding : Check.Findings) {
        TKind &Kind = Kinds[static_cast<size_t>(Finding.Kind)];
        if (!Kind.First)
            Kind.First = &Finding;
        ++Kind.Count;
    }
    TSheetTable Table(Kit, {2.0, 2.4, 0.7, 4.5}, Title);
    Table.Head(Pieces, {TimingSheet::tr("Вид"), TimingSheet::tr("О чём"), TimingSheet::tr("Число"),
                        TimingSheet::tr("Первое")});
    // Two passes: every error kind first, then every warning kind, and within each pass the
    // enumeration's order.
    for (const TSeverity Severity : {TSeverity::Error, TSeverity::Warning})
        for (size_t K = 0; K < Kinds.size(); ++K) {
            const TKind &Kind = Kinds[K];
            // A kind's severity is read from its first finding, and its count covers every finding
            // of the kind.
            if (!Kind.First || Kind.First->Severity != Severity)
                continue;
            const bool Error = Severity == TSeverity::Error;
            // Error rows are shaded, as in the full list of findings.
            Table.Row(Pieces,
                      {Error ? TimingSheet::tr("ошибка") : TimingSheet::tr("предупреждение"),
                       KindText(static_cast<TFindingKind>(K)), QString::number(Kind.Count),
                       CoreText(FindingPlaceText(*Kind.First)) + QStringLiteral(": ") +
                           CoreText(Kind.First->Text())},
                      Error);
        }
}

} // namespace

// The red used for the frame and title of the sheet that cannot be signed.
QColor DraftColour()
{
    return QColor(0xB0, 0x10, 0x10);
}

QString UnusedText()
{
    return TimingSheet::tr("не используется");
}

// The check and the schedule are computed once here; every section reads them from this object.
TSheetFacts::TSheetFacts(const TSemaphoreObject &AProject, const TSheetOptions &AOptions)
    : Project(AProject), Options(AOptions), Check(CheckProject(AProject, AOptions.ReadChanges)),
      Schedule(ScheduleOf(AProject)), Resolver(Schedule), Keys(AProject)
{
    // Reach is filled from the project for the sections that show whether each item is reached.
    ReachedScheduleOf(Project, &Reach);
    // A failing export does not stop the sheet: the error's message is kept for the cover, and
    // Image stays as it was constructed, which the cover reads as no image.
    try {
        Image = BuildExportImage(Project);
    } catch (...) {
        ExportError = ErrorMessage(std::current_exception());
    }
}

// With OnlyReached off every position is shown; with it on, only those marked reached. Position
// must index into Reached.
bool TSheetFacts::Shown(const std::vector<bool> &Reached, int Position) const
{
    return !Options.OnlyReached || Reached[static_cast<size_t>(Position)];
}

// Unlike Shown, this ignores the options: it is true for every position not reached.
bool TSheetFacts::Unused(const std::vector<bool> &Reached, int Position) const
{
    return !Reached[static_cast<size_t>(Position)];
}

// Builds the cover in order: the titles, the identity and file table, capacity, the key and the
// signatures, then a page break.
void AddCover(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts)
{
    Pieces.push_back(Kit.Space(40));
    Pieces.push_back(Kit.Paragraph(TimingSheet::tr("Программа светофорного объекта"), Kit.Title()));
    Pieces.push_back(Kit.Paragraph(TimingSheet::tr("Лист режимов работы контроллера"),
                                   Kit.Heading()));
    Pieces.push_back(Kit.Space(24));

    // The file name is empty for a project never saved, which the rows below show as such.
    const QString File = Core(Facts.Options.FileName);
    const QFileInfo Info(File);
    TSheetTable Table(Kit, {1, 2.6});
    // Which intersection and which revision, first: what a signed sheet is filed by.
    for (const TIdentityField &Field : IdentityFields) {
        // Each entry of IdentityFields names a member of the identity through a pointer to member;
        // an empty member gets no row.
        QString Value = Core(Facts.Project.Identity().*Field.Value);
        if (Value.isEmpty())
            continue;
        // The notes' own lines, which a text layout breaks only at this character.
        Value.replace(QLatin1Char('\n'), QChar::LineSeparator);
        Table.Row(Pieces, {CoreText(TText(Field.Caption)), Value});
    }
    Table.Row(Pieces, {TimingSheet::tr("Файл проекта"),
                       File.isEmpty() ? TimingSheet::tr("не сохранён") : File});
    Table.Row(Pieces, {TimingSheet::tr("Файл изменён"),
                       !File.isEmpty() && Info.exists() ? DateTimeText(Info.lastModified())
                                                        : QStringLiteral("—")});
    // FixedRow sets the hash in a fixed-pitch font shrunk to fit its column.
    Table.FixedRow(Pieces, TimingSheet::tr("SHA-256 файла проекта"), FileSha256(File));
    // The file's date and hash describe the file on disc, so unsaved changes are stated here.
    if (Facts.Project.Modified())
        Table.Row(Pieces, {TimingSheet::tr("Внимание"),
                           TimingSheet::tr("в проекте есть несохранённые изменения; лист "
                                           "показывает проект, как он открыт, а не файл")});
    Table.Row(Pieces, {TimingSheet::tr("Состав"), Composition(Facts.Project)});
    // Only a built image has a size, checksum and hash; without one, two shaded rows give the
    // refusal and its first error.
    if (Facts.Image) {
        // The image the export would write now: what the controller is given
        // matches the signed sheet when sha256sum of the .yp1 says the same.
        const TImageProof Proof = ProofOf(*Facts.Image);
        const QString Size = Grouped(static_cast<long>(Proof.Size));
        Table.Row(Pieces, {TimingSheet::tr("Размер прошивки"), TimingSheet::tr("%1 байт").arg(Size)});
        Table.Row(Pieces,
                  {TimingSheet::tr("Контрольная сумма"), Core(ChecksumText(Proof.Checksum))});
        Table.FixedRow(Pieces, TimingSheet::tr("SHA-256 прошивки"), Core(Proof.Sha256));
    } else {
        Table.Row(Pieces, {TimingSheet::tr("Прошивка"), TimingSheet::tr("экспорт невозможен")},
                  true);
        Table.Row(Pieces, {TimingSheet::tr("Первая ошибка"), Facts.ExportError}, true);
    }

    Table.Row(Pieces, {TimingSheet::tr("Версия программы"),
                       QStringLiteral("Lumivar ") + Core(ProgramInfo::ProductVersion)});

    Pieces.push_back(Kit.SubHeading(TimingSheet::tr("Заполнение прошивки (после сокращения)")));
    TSheetTable Capacity(Kit, {2.2, 1, 1, 2.6});
    Capacity.Head(Pieces, {TimingSheet::tr("Что"), TimingSheet::tr("Занято"),
                           TimingSheet::tr("Предел"), TimingSheet::tr("Самый полный")});
    // Without an image nothing is filled: what a reduced copy would take is
    // no image's measure.
    const QString None = QStringLiteral("—");
    // When the image was built, a row is shaded if Used exceeds Limit, and the fullest item is
    // named only when Row.Index is at least 0.
    for (const TCapacityRow &Row : CapacityRows(Facts.Check.Capacity)) {
        const std::string Name = CapacityRowName(Facts.Project, Row);
        const QString Label = QCoreApplication::translate(Row.Label.Context, Row.Label.Text);
        if (!Facts.Image)
            Capacity.Row(Pieces, {Label, None, Grouped(Row.Limit), None});
        else
            Capacity.Row(Pieces, {Label, Grouped(Row.Used), Grouped(Row.Limit),
                                  Row.Index >= 0 ? QuotedName(Name) : QString()},
                         Row.Used > Row.Limit);
    }

    // The controller's names stay as it writes them in every language: the one
    // key of the sheet says what they and the calendar's marks stand for, ahead
    // of the sections that use them.
    Pieces.push_back(Kit.SubHeading(TimingSheet::tr("Обозначения")));
    // The same split as KeyRow, so the text rows and the sample rows form one table.
    TSheetTable Key(Kit, {KeyShare, 8 - KeyShare});
    for (const auto &[Name, Meaning] : TControllerNames::Key())
        Key.Row(Pieces, {Name, Meaning});
    Pieces.push_back(KeyRow(Kit, OffsetSample,
                            TimingSheet::tr("на полосе цикла: смещение цикла — секунда цикла "
                                            "контроллера, с которой начинается первая фаза")));
    Pieces.push_back(KeyRow(Kit, CarriedSample,
                            TimingSheet::tr("на полосе суток: часть дня до его первого "
                                            "переключения, в которой действует последнее "
                                            "переключение предыдущего дня")));
    // A lambda with no captures converts to the function pointer KeyRow takes.
    Pieces.push_back(KeyRow(
        Kit, [](QPainter &Painter, const QRectF &Rect) { PaintDaySwatch(Painter, Rect, 0, false, true); },
        TimingSheet::tr("в календаре годового плана: действующий недельный план, цветом и "
                        "номером; номера и цвета названы под календарём")));
    Pieces.push_back(KeyRow(Kit, EntrySample,
                            TimingSheet::tr("в календаре годового плана: с этого дня действует "
                                            "запись годового плана")));
    Pieces.push_back(KeyRow(
        Kit, [](QPainter &Painter, const QRectF &Rect) { PaintDaySwatch(Painter, Rect, -1, true); },
        TimingSheet::tr("в календаре годового плана: день, в который программа не всё время "
                        "определяет, что выполнять")));

    Pieces.push_back(Kit.SubHeading(TimingSheet::tr("Подписи")));
    Pieces.push_back(Kit.Space(4));
    // Lines to sign only when the export built an image; otherwise the box saying the draft is not
    // signed.
    Pieces.push_back(Facts.Image ? Signatures(Kit) : NotLoadable(Kit, Facts.ExportError));
    // The cover is signed: what follows starts on the next page.
    TSheetPiece Break = Kit.Space(0);
    Break.NewPage = true;
    Pieces.push_back(std::move(Break));
}

// Lists the check's findings under a numbered heading: one line when there are none, otherwise the
// counts, then either the summary by kind or every finding.
void AddFindings(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts)
{
    const TCheckResult &Check = Facts.Check;
    // SectionTitle advances the kit's section counter, so each section is numbered in the order it
    // is added.
    const QString Title = Kit.SectionTitle(TimingSheet::tr("Замечания проверки"));
    Pieces.push_back(Kit.Heading(Title));
    if (Check.Findings.empty()) {
        Pieces.push_back(Kit.Paragraph(TimingSheet::tr("замечаний нет"), Kit.Body()));
        return;
    }
    Pieces.push_back(Kit.Paragraph(TimingSheet::tr("Ошибок: %1, предупреждений: %2")
                                       .arg(Check.Errors())
                                       .arg(Check.Warnings()),
                                   Kit.Body()));
    Pieces.push_back(Kit.Space(4));
    // The summary replaces the full list.
    if (Facts.Options.Summary) {
        AddFindingKinds(Pieces, Kit, Check, Title);
        return;
    }
    // The table is named after the section, so a page it runs onto opens with the name and the
    // head again.
    TSheetTable Table(Kit, {0.45, 1.75, 2.2, 5.2}, Title);
    Table.Head(Pieces, {QStringLiteral("№"), TimingSheet::tr("Вид"), TimingSheet::tr("Где"),
                        TimingSheet::tr("Что не так")});
    int Number = 0;
    // Findings keep the check's order and are numbered from 1; errors are shaded.
    for (const TFinding &Finding : Check.Findings) {
        const bool Error = Finding.Severity == TSeverity::Error;
        Table.Row(Pieces, {QString::number(++Number),
                           Error ? TimingSheet::tr("ошибка") : TimingSheet::tr("предупреждение"),
                           CoreText(FindingPlaceText(Finding)), CoreText(Finding.Text())},
                  Error);
    }
}
