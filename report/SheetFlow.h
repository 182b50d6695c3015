#pragma once
// The sheet as a flow of pieces that are never cut (a table row, a picture, a
// heading kept with what follows it), laid out into pages before anything is
// painted, so that every page knows how many there are.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextOption;

// How the sheet wraps its text.
QTextOption WrappedText();

struct TSheetPiece {
    double Height = 0;
    std::function<void(QPainter &Painter, const QRectF &Rect)> Paint;
    // The piece painted again above this one when it opens a page (the head
    // of the table it is a row of); -1 for none.
    int Repeat = -1;
    // Painted above this piece where it is painted again as a Repeat (the
    // name of what goes on, with «(продолжение)»); -1 for none.
    int RepeatTitle = -1;
    // A heading or a table's head: moves to the next page with what follows.
    // (The flags last: a sheet holds a piece for every row of its tables.)
    bool KeepWithNext = false;
    // A section that starts on a page of its own.
    bool NewPage = false;
    // Painted only as a RepeatTitle, never in the flow.
    bool OnlyRepeated = false;
};

// Where a piece lands: its position in the flow and its top on the page.
struct TPlacedPiece {
    size_t Piece = 0;
    double Top = 0;
};
using TSheetPage = std::vector<TPlacedPiece>;

// Fills pages of Height one after another; a piece taller than a page gets a
// page of its own.
std::vector<TSheetPage> PaginatePieces(const std::vector<TSheetPiece> &Pieces, double Height);

// The fonts and the width the pieces are measured in. Lengths are in
// 1/96 inch, as the pictures are drawn on screen; the painter is scaled to
// the device, and the fonts are made so that they come out in points on paper.
class TSheetKit {
public:
    TSheetKit(const QPaintDevice &Device, double Scale, double Width);

    double Width() const { return FWidth; }
    // Body text, small print, bold and headings.
    const QFont &Body() const { return FBody; }
    const QFont &Small() const { return FSmall; }
    const QFont &Bold() const { return FBold; }
    const QFont &Heading() const { return FHeading; }
    const QFont &Title() const { return FTitle; }
    QFont Font(double Points, bool Bold = false) const;
    // A fixed-pitch font at the body's size, made smaller where Characters
    // would not fit Width on one line.
    QFont FixedPitch(int Characters, double Width) const;

    // Text as the pieces lay it out into Width: a word wider than Width is cut
    // by forced line breaks where the width is full. Qt would break it there
    // too, but lays the rest of the word out again for every line it fills, at
    // a cost that grows with the square of the word's length.
    QString Fitted(const QFont &Font, const QString &Text, double Width) const;
    // Height of Text wrapped into Width, as the pieces paint it: at word
    // boundaries, or anywhere in a word too long for the width.
    double TextHeight(const QFont &Font, const QString &Text, double Width) const;

    // A heading (kept with what follows), optionally on a new page.
    TSheetPiece Heading(const QString &Text, bool NewPage = false) const;
    // "N. Name": the title of the sheet's next section, numbered from 1 in
    // the order the sections are made.
    QString SectionTitle(const QString &Name) const;
    TSheetPiece SubHeading(const QString &Text) const;
    TSheetPiece Paragraph(const QString &Text, const QFont &Font, QColor Colour = Qt::black) const;
    TSheetPiece Space(double Height) const;

private:
    const QPaintDevice &FDevice;
    double FScale;
    double FWidth;
    // Sections made so far: the kit is made once for a sheet, and the
    // sections number themselves in the order they are added to its flow.
    mutable int FSections = 0;
    QFont FBody, FSmall, FBold, FHeading, FTitle;
};

// A table: columns of relative widths, a head row and rows of wrapped text,
// each row a piece of its own, the head repeated on every page the table
// continues on, under the table's Name with «(продолжение)» where it has one.
class TSheetTable {
public:
    TSheetTable(const TSheetKit &Kit, const std::vector<double> &Widths,
                const QString &Name = QString());
    // The head row; added to Pieces, with every following row pointing at it.
    void Head(std::vector<TSheetPiece> &Pieces, const QStringList &Cells);
    // One row; Shade: a light background (an unused object).
    void Row(std::vector<TSheetPiece> &Pieces, const QStringList &Cells, bool Shade = false,
             bool KeepWithNext = false);
    // The same, with cells made by Cells as the row is measured and again as it
    // is painted, for the long tables: what it refers to must outlive the painting.
    void Row(std::vector<TSheetPiece> &Pieces, std::function<QStringList()> Cells,
             bool Shade = false, bool KeepWithNext = false);

    // A label and a value that is copied character by character (a checksum
    // compared with sha256sum's): set in a fixed-pitch font that keeps it on
    // one line in the last column.
    void FixedRow(std::vector<TSheetPiece> &Pieces, const QString &Label, const QString &Value);

    // How a row is painted: what its rows share.
    struct TLooks;

private:
    std::shared_ptr<const TLooks> Looks(const QFont &Font, QColor Fill, const QFont &LastFont) const;
    TSheetPiece Make(std::function<QStringList()> Cells, std::shared_ptr<const TLooks> Looks) const;

    const TSheetKit &FKit;
    QString FName;
    // The columns' widths on the sheet.
    std::shared_ptr<const std::vector<double>> FColumns;
    // The looks of plain and of shaded rows, made once per table: a row keeps
    // only a pointer to them, a sheet may have hundreds of thousands.
    std::shared_ptr<const TLooks> FPlain, FShaded;
    int FHead = -1;
};
