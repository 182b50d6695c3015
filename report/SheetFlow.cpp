/*
 * Lays out a sheet as a flat list of pieces, each with a height fixed when it is made and a
 * function that paints it into a rectangle of that height. TSheetKit makes the fonts for the paint
 * device, fits and measures text, and builds headings, paragraphs and spaces. TSheetTable appends
 * heads and rows to the same list. PaginatePieces then cuts the list into pages by height. A row
 * keeps the index of its table's head, and the head keeps the index of the table's continuation
 * title, so pagination can paint both again at the top of a page the table runs onto.
 */
#include "report/SheetFlow.h"

#include "report/SheetText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// The inset on each side of a cell; text is fitted and measured at the column's width minus twice
// this.
constexpr double CellPadding = 3;
const QColor RuleColour(0x60, 0x60, 0x60);

// Height of the run of pieces kept together from First on: a heading with
// the piece it heads.
double KeptHeight(const std::vector<TSheetPiece> &Pieces, size_t First)
{
    // The run is every KeepWithNext piece from First onward plus the first piece after them; with
    // a 30-high heading, a 20-high table head and a 15-high row that is 65. OnlyRepeated pieces
    // add no height, since the flow skips them.
    double Height = 0;
    size_t K = First;
    for (; K < Pieces.size() && (Pieces[K].KeepWithNext || Pieces[K].OnlyRepeated); ++K)
        if (!Pieces[K].OnlyRepeated)
            Height += Pieces[K].Height;
    if (K < Pieces.size())
        Height += Pieces[K].Height;
    return Height;
}

// A row's fonts: one for its cells, another for its last cell (the same in
// all but the rows of fingerprints).
struct TRowFonts {
    QFont Cells, Last;
    // The last of Count cells takes the Last font, and every other cell takes Cells.
    const QFont &Of(int Cell, int Count) const { return Cell == Count - 1 ? Last : Cells; }
};

// The pieces painted again above Piece where it opens a page, outermost
// first: the table's head, and above it the table's name when it has one.
std::vector<size_t> RepeatedAbove(const std::vector<TSheetPiece> &Pieces, size_t Piece)
{
    // A negative index, or one not before Piece, means there is nothing to repeat.
    const int Head = Pieces[Piece].Repeat;
    if (Head < 0 || static_cast<size_t>(Head) >= Piece)
        return {};
    const int Title = Pieces[static_cast<size_t>(Head)].RepeatTitle;
    // The title goes above the head, and only if it comes before it in the list.
    if (Title >= 0 && Title < Head)
        return {static_cast<size_t>(Title), static_cast<size_t>(Head)};
    return {static_cast<size_t>(Head)};
}

// Each cell's text fitted to its column, as the row is measured and painted.
QStringList FittedCells(const TSheetKit &Kit, const std::vector<double> &Widths,
                        const QStringList &Texts, const TRowFonts &Fonts)
{
    QStringList Cells;
    // Texts beyond the columns, or columns beyond the texts, are left out.
    const int Count = std::min(static_cast<int>(Texts.size()), static_cast<int>(Widths.size()));
    for (int C = 0; C < Count; ++C)
        Cells << Kit.Fitted(Fonts.Of(C, Count), Texts[C],
                            Widths[static_cast<size_t>(C)] - 2 * CellPadding);
    return Cells;
}

} // namespace

std::vector<TSheetPage> PaginatePieces(const std::vector<TSheetPiece> &Pieces, double Height)
{
    // Pagination starts with one empty page and a running height Y on it.
    std::vector<TSheetPage> Pages(1);
    double Y = 0;
    auto NextPage = [&] {
        Pages.emplace_back();
        Y = 0;
    };
    for (size_t K = 0; K < Pieces.size(); ++K) {
        const TSheetPiece &Piece = Pieces[K];
        // Continuation titles are placed only by RepeatedAbove, never in the flow.
        if (Piece.OnlyRepeated)
            continue;
        // A page break does not leave a blank page when the current page is still empty.
        if (Piece.NewPage && !Pages.back().empty())
            NextPage();
        const double Kept = Piece.KeepWithNext ? KeptHeight(Pieces, K) : Piece.Height;
        // A run that could not fit any page keeps only its first piece whole.
        const double Needed = Kept <= Height ? Kept : Piece.Height;
        // A page that is still empty takes the piece even when it is taller than the page.
        if (Y + Needed > Height && !Pages.back().empty())
            NextPage();
        // At the top of a page, the table's name and head are placed first and their heights added
        // to Y.
        if (Y == 0)
            for (size_t Above : RepeatedAbove(Pieces, K)) {
                Pages.back().push_back({Above, Y});
                Y += Pieces[Above].Height;
            }
        Pages.back().push_back({K, Y});
        Y += Piece.Height;
    }
    return Pages;
}

// The five fonts are made once for the device and scale; the other methods reuse them.
TSheetKit::TSheetKit(const QPaintDevice &Device, double Scale, double Width)
    : FDevice(Device), FScale(Scale), FWidth(Width)
{
    FBody = Font(9);
    FSmall = Font(7.5);
    FBold = Font(9, true);
    FHeading = Font(13, true);
    FTitle = Font(18, true);
}

// Points are divided by the scale, so at scale 2 a 9-point font is set at 4.5; building the QFont
// for the device gives it the device's resolution.
QFont TSheetKit::Font(double Points, bool Bold) const
{
    QFont Result(QStringLiteral("DejaVu Sans"));
    Result.setStyleHint(QFont::SansSerif);
    // Unhinted, so that the glyphs keep their design widths when scaled.
    Result.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" in a file name stays two letters for whoever copies it.
    Result.setStyleStrategy(QFont::PreferNoShaping);
    Result.setPointSizeF(Points / FScale);
    Result.setBold(Bold);
    return QFont(Result, &FDevice);
}

// A font for one line of Characters characters in Width: body size, reduced in proportion if the
// line is too wide.
QFont TSheetKit::FixedPitch(int Characters, double Width) const
{
    QFont Result(QStringLiteral("DejaVu Sans Mono"));
    Result.setStyleHint(QFont::Monospace);
    Result.setHintingPreference(QFont::PreferNoHinting);
    Result.setStyleStrategy(QFont::PreferNoShaping);
    Result.setPointSizeF(FBody.pointSizeF());
    Result = QFont(Result, &FDevice);
    // Every glyph of a fixed-pitch font is as wide as this one; the 1% spare
    // keeps rounding in the layout from breaking the last character off.
    const double Needed = QFontMetricsF(Result, &FDevice).horizontalAdvance(QLatin1Char('0')) *
                          Characters * 1.01;
    // With an advance of 6 and 64 characters, 6 × 64 × 1.01 ≈ 387.8; for a width of 300 the size
    // is scaled by 300 / 387.8.
    if (Needed > Width)
        Result.setPointSizeF(Result.pointSizeF() * Width / Needed);
    return Result;
}

QTextOption WrappedText()
{
    // A name without spaces wider than its column breaks rather than runs
    // into the next one.
    QTextOption Option;
    Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return Option;
}

// Inserts line separators into any stretch with no line-break opportunity that is wider than
// Width, one grapheme cluster at a time. The layout wraps at those separators exactly, and the
// result is used both to measure and to paint. At width 50 with clusters 10 wide, an unbroken name
// breaks after each fifth cluster.
QString TSheetKit::Fitted(const QFont &Font, const QString &Text, double Width) const
{
    const QFontMetricsF Metrics(Font, &FDevice);
    QTextBoundaryFinder Breaks(QTextBoundaryFinder::Line, Text);
    QTextBoundaryFinder Clusters(QTextBoundaryFinder::Grapheme, Text);
    QString Result;
    Result.reserve(Text.size());
    double Run = 0; // width since the last place where a line may break
    for (qsizetype Start = 0; Start < Text.size();) {
        Clusters.setPosition(Start);
        qsizetype End = Clusters.toNextBoundary();
        // At the text's end the finder reports no next boundary, so the cluster runs to the end.
        if (End < 0)
            End = Text.size();
        Breaks.setPosition(Start);
        // Every break opportunity restarts the width count; wrapping between words is left to the
        // text layout.
        if (Start > 0 && Breaks.isAtBoundary())
            Run = 0;
        const QString Cluster = Text.mid(Start, End - Start);
        const double Advance = Metrics.horizontalAdvance(Cluster);
        // Run > 0 keeps a single cluster wider than Width on its line, rather than placing a
        // separator before it.
        if (Run > 0 && Run + Advance > Width) {
            Result += QChar::LineSeparator;
            Run = 0;
        }
        Result += Cluster;
        Run += Advance;
        Start = End;
    }
    return Result;
}

// Each paragraph between '\n' characters is laid out with the wrapping used to paint, and the
// lines' heights are summed and rounded up to whole units.
double TSheetKit::TextHeight(const QFont &Font, const QString &Text, double Width) const
{
    double Height = 0;
    for (const QString &Paragraph : Text.split(QLatin1Char('\n'))) {
        QTextLayout Layout(Paragraph, Font, &FDevice);
        Layout.setTextOption(WrappedText());
        Layout.beginLayout();
        for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
            Line.setLineWidth(Width);
            Height += Line.height();
        }
        Layout.endLayout();
    }
    return std::ceil(Height);
}

// The 14 extra units hold the 6 above the text, the rule 3 below it and the space under the rule;
// KeepWithNext keeps the heading on the page of what follows.
TSheetPiece TSheetKit::Heading(const QString &Text, bool NewPage) const
{
    const QFont Font = FHeading;
    const QString Shown = Fitted(Font, Text, FWidth);
    const double Height = TextHeight(Font, Shown, FWidth);
    TSheetPiece Piece;
    Piece.Height = Height + 14;
    Piece.KeepWithNext = true;
    Piece.NewPage = NewPage;
    Piece.Paint = [Font, Shown, Height](QPainter &Painter, const QRectF &Rect) {
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        const QRectF Line(Rect.left(), Rect.top() + 6, Rect.width(), Height);
        Painter.drawText(Line, Shown, WrappedText());
        Painter.setPen(QPen(RuleColour, 0.8));
        Painter.drawLine(QPointF(Rect.left(), Line.bottom() + 3),
                         QPointF(Rect.right(), Line.bottom() + 3));
    };
    return Piece;
}

// The counter is advanced on each call, so the first section is titled "1. Name" and the next "2.
// …".
QString TSheetKit::SectionTitle(const QString &Name) const
{
    return QStringLiteral("%1. %2").arg(++FSections).arg(Name);
}

// A bold paragraph moved down 6 units, with the height raised to match.
TSheetPiece TSheetKit::SubHeading(const QString &Text) const
{
    TSheetPiece Piece = Paragraph(Text, FBold);
    Piece.Height += 6;
    const auto Paint = Piece.Paint;
    Piece.Paint = [Paint](QPainter &Painter, const QRectF &Rect) {
        Paint(Painter, Rect.adjusted(0, 6, 0, 0));
    };
    Piece.KeepWithNext = true;
    return Piece;
}

// The 2 extra units separate a paragraph from the next piece.
TSheetPiece TSheetKit::Paragraph(const QString &Text, const QFont &Font, QColor Colour) const
{
    TSheetPiece Piece;
    const QString Shown = Fitted(Font, Text, FWidth);
    Piece.Height = TextHeight(Font, Shown, FWidth) + 2;
    Piece.Paint = [Font, Shown, Colour](QPainter &Painter, const QRectF &Rect) {
        Painter.setFont(Font);
        Painter.setPen(Colour);
        Painter.drawText(Rect, Shown, WrappedText());
    };
    return Piece;
}

// Paints nothing; a space of height 0 carries the cover's page break.
TSheetPiece TSheetKit::Space(double Height) const
{
    TSheetPiece Piece;
    Piece.Height = Height;
    Piece.Paint = [](QPainter &, const QRectF &) {};
    return Piece;
}

// Widths are shares of the kit's width: {1, 2.6} at width 360 gives columns of 100 and 260.
TSheetTable::TSheetTable(const TSheetKit &Kit, const std::vector<double> &Widths,
                         const QString &Name)
    : FKit(Kit), FName(Name)
{
    double Total = 0;
    for (double W : Widths)
        Total += W;
    std::vector<double> Columns;
    for (double W : Widths)
        Columns.push_back(FKit.Width() * W / Total);
    FColumns = std::make_shared<const std::vector<double>>(std::move(Columns));
}

// How a group of rows looks: shared by those rows and kept by their paint functions. Kit is a bare
// pointer, so the kit has to outlive painting.
struct TSheetTable::TLooks {
    const TSheetKit *Kit;
    std::shared_ptr<const std::vector<double>> Columns;
    TRowFonts Fonts;
    QColor Fill;
};

std::shared_ptr<const TSheetTable::TLooks> TSheetTable::Looks(const QFont &Font, QColor Fill,
                                                              const QFont &LastFont) const
{
    return std::make_shared<const TLooks>(TLooks{&FKit, FColumns, {Font, LastFont}, Fill});
}

// Texts is called once now to measure and again at each paint, after the same fitting, so the
// painted lines match the measured height: the tallest cell plus padding.
TSheetPiece TSheetTable::Make(std::function<QStringList()> Texts,
                              std::shared_ptr<const TLooks> Looks) const
{
    const std::vector<double> &Widths = *FColumns;
    const TRowFonts &Fonts = Looks->Fonts;
    const QStringList Cells = FittedCells(FKit, Widths, Texts(), Fonts);
    double Height = 0;
    for (int C = 0; C < Cells.size(); ++C)
        Height = std::max(Height, FKit.TextHeight(Fonts.Of(C, static_cast<int>(Cells.size())),
                                                  Cells[C],
                                                  Widths[static_cast<size_t>(C)] - 2 * CellPadding));
    Height += 2 * CellPadding;
    TSheetPiece Piece;
    Piece.Height = Height;
    // Rows are made again to be painted and hold no text in between: a sheet
    // may have hundreds of thousands. The rows of a table share its looks;
    // the kit lives while the sheet is painted.
    Piece.Paint = [Looks = std::move(Looks), Texts = std::move(Texts)](QPainter &Painter,
                                                                       const QRectF &Rect) {
        const std::vector<double> &Widths = *Looks->Columns;
        const TRowFonts &Fonts = Looks->Fonts;
        const QStringList Cells = FittedCells(*Looks->Kit, Widths, Texts(), Fonts);
        // A default QColor is invalid, which plain rows use to mean no fill.
        if (Looks->Fill.isValid())
            Painter.fillRect(Rect, Looks->Fill);
        double X = Rect.left();
        for (size_t C = 0; C < Widths.size(); ++C) {
            const QRectF Cell(X, Rect.top(), Widths[C], Rect.height());
            Painter.setPen(Qt::black);
            // Columns with no text get only their border.
            if (static_cast<int>(C) < Cells.size()) {
                Painter.setFont(Fonts.Of(static_cast<int>(C), static_cast<int>(Cells.size())));
                Painter.drawText(Cell.adjusted(CellPadding, CellPadding, -CellPadding,
                                               -CellPadding),
                                 Cells[static_cast<int>(C)], WrappedText());
            }
            Painter.setPen(QPen(RuleColour, 0.6));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(Cell);
            X += Widths[C];
        }
    };
    return Piece;
}

// The head row is bold on grey and kept with the first row. When the table is named, a
// continuation title goes into the list just before the head. FHead records the head's index, so
// only rows added after Head repeat it.
void TSheetTable::Head(std::vector<TSheetPiece> &Pieces, const QStringList &Cells)
{
    TSheetPiece Piece = Make([Cells] { return Cells; },
                             Looks(FKit.Bold(), QColor(0xE4, 0xE4, 0xE4), FKit.Bold()));
    Piece.KeepWithNext = true;
    if (!FName.isEmpty()) {
        TSheetPiece Title = FKit.SubHeading(
            TimingSheet::tr("%1 (продолжение)").arg(FName));
        Title.OnlyRepeated = true;
        // SubHeading sets KeepWithNext; the title is cleared of it because it is placed only above
        // a repeated head.
        Title.KeepWithNext = false;
        Piece.RepeatTitle = static_cast<int>(Pieces.size());
        Pieces.push_back(std::move(Title));
    }
    FHead = static_cast<int>(Pieces.size());
    Pieces.push_back(std::move(Piece));
}

void TSheetTable::Row(std::vector<TSheetPiece> &Pieces, const QStringList &Cells, bool Shade,
                      bool KeepWithNext)
{
    Row(Pieces, [Cells] { return Cells; }, Shade, KeepWithNext);
}

void TSheetTable::Row(std::vector<TSheetPiece> &Pieces, std::function<QStringList()> Cells,
                      bool Shade, bool KeepWithNext)
{
    // One looks object for each shade, made on first use and shared by every later row of that
    // shade.
    std::shared_ptr<const TLooks> &Shared = Shade ? FShaded : FPlain;
    if (!Shared)
        Shared = Looks(FKit.Body(), Shade ? QColor(0xF2, 0xF2, 0xF2) : QColor(), FKit.Body());
    TSheetPiece Piece = Make(std::move(Cells), Shared);
    Piece.Repeat = FHead;
    Piece.KeepWithNext = KeepWithNext;
    Pieces.push_back(std::move(Piece));
}

void TSheetTable::FixedRow(std::vector<TSheetPiece> &Pieces, const QString &Label,
                           const QString &Value)
{
    // The value is fitted to the last column's inner width in a fixed-pitch font sized by its own
    // length, so a fingerprint stays on one line.
    const double Width = FColumns->back() - 2 * CellPadding;
    TSheetPiece Piece =
        Make([Cells = QStringList{Label, Value}] { return Cells; },
             Looks(FKit.Body(), QColor(), FKit.FixedPitch(static_cast<int>(Value.size()), Width)));
    Piece.Repeat = FHead;
    Pieces.push_back(std::move(Piece));
}
