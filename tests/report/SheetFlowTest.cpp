// Laying the sheet's pieces out into pages: nothing cut, headings kept with
// what they head, a table's head repeated where the table goes on; and text
// measured as it wraps.
#include "report/SheetFlow.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TSheetPiece Piece(double Height, bool KeepWithNext = false, int Repeat = -1, bool NewPage = false)
{
    TSheetPiece Result;
    Result.Height = Height;
    Result.KeepWithNext = KeepWithNext;
    Result.Repeat = Repeat;
    Result.NewPage = NewPage;
    return Result;
}

// A table's name, painted only above its head where the table goes on.
TSheetPiece Title(double Height)
{
    TSheetPiece Result = Piece(Height);
    Result.OnlyRepeated = true;
    return Result;
}

TSheetPiece Head(double Height, int Title)
{
    TSheetPiece Result = Piece(Height, true);
    Result.RepeatTitle = Title;
    return Result;
}

// "0@0 1@30 | 2@0": each page's pieces with their tops.
std::string Layout(const std::vector<TSheetPage> &Pages)
{
    std::string Text;
    for (const TSheetPage &Page : Pages) {
        if (!Text.empty())
            Text += " | ";
        std::string Line;
        for (const TPlacedPiece &Placed : Page)
            Line += (Line.empty() ? "" : " ") + std::to_string(Placed.Piece) + "@" +
                    std::to_string(static_cast<int>(Placed.Top));
        Text += Line;
    }
    return Text;
}

} // namespace

TEST(SheetFlow, PiecesAreNeverCutAndKeepTheirOrder)
{
    struct Case {
        const char *What;
        std::vector<TSheetPiece> Pieces;
        std::string Expected;
    };
    const Case Cases[] = {
        {"fits exactly", {Piece(40), Piece(60)}, "0@0 1@40"},
        {"one too many", {Piece(40), Piece(40), Piece(21)}, "0@0 1@40 | 2@0"},
        {"taller than a page", {Piece(10), Piece(250), Piece(10)}, "0@0 | 1@0 | 2@0"},
        {"heading moves with its piece", {Piece(70), Piece(10, true), Piece(25)},
         "0@0 | 1@0 2@10"},
        {"a chain of headings moves whole",
         {Piece(60), Piece(10, true), Piece(10, true), Piece(25)}, "0@0 | 1@0 2@10 3@20"},
        {"a chain taller than a page keeps only its first piece whole",
         {Piece(50), Piece(30, true), Piece(90)}, "0@0 1@50 | 2@0"},
        {"a section starts a page", {Piece(10), Piece(10, true, -1, true), Piece(10)},
         "0@0 | 1@0 2@10"},
        {"no empty page before a first section", {Piece(10, false, -1, true)}, "0@0"},
        {"a table's head above its rows on the next page",
         {Piece(20), Piece(10, true), Piece(30, false, 1), Piece(30, false, 1),
          Piece(30, false, 1)},
         "0@0 1@20 2@30 3@60 | 1@0 4@10"},
        {"a named table's name above its head only where it goes on",
         {Piece(20), Title(5), Head(10, 1), Piece(30, false, 2), Piece(30, false, 2),
          Piece(30, false, 2)},
         "0@0 2@20 3@30 4@60 | 1@0 2@5 5@15"},
        {"a heading kept with a named table's head and first row",
         {Piece(50), Piece(10, true), Title(5), Head(10, 2), Piece(45, false, 3)},
         "0@0 | 1@0 3@10 4@20"},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(Layout(PaginatePieces(C.Pieces, 100)), C.Expected) << C.What;
}

namespace {

// Measuring text needs fonts, and fonts an application; no display.
class SheetText : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int Argc = 1;
        static char Name[] = "report_tests";
        static char *Argv[] = {Name, nullptr};
        App = new QGuiApplication(Argc, Argv);
    }
    static void TearDownTestSuite()
    {
        delete App;
        App = nullptr;
    }
    static QGuiApplication *App;
};

QGuiApplication *SheetText::App = nullptr;

} // namespace

// A cell is as tall as its text wraps, a word too long for the column
// included: the row's height is measured the way the row is painted.
TEST_F(SheetText, HeightsFollowTheWrapping)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    const double Scale = Writer.logicalDpiX() / 96.0;
    const TSheetKit Kit(Writer, Scale, 600);
    const QFont &Font = Kit.Body();
    const double Line = Kit.TextHeight(Font, QStringLiteral("Ж"), 100);
    EXPECT_GT(Line, 8);
    EXPECT_LT(Line, 20);
    struct Case {
        QString Text;
        int MinLines, MaxLines;
    };
    const Case Cases[] = {
        {QStringLiteral("Цикл"), 1, 1},
        {QStringLiteral("Первая\nвторая"), 2, 2},
        {QString(40, QChar(0x0416)), 4, 9},
        {QStringLiteral("слово ").repeated(20), 8, 12},
    };
    for (const Case &C : Cases) {
        const double Height = Kit.TextHeight(Font, C.Text, 100);
        EXPECT_GE(Height, C.MinLines * Line - 1) << C.Text.toStdString();
        EXPECT_LE(Height, C.MaxLines * Line + 1) << C.Text.toStdString();
    }
}

// A word wider than its column is cut where the width is full, by forced line
// breaks only: the text stays as it was, every piece fits, and the height is
// the one Qt gives when it breaks the word itself.
TEST_F(SheetText, AWordTooWideIsCutIntoLinesThatFit)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    const TSheetKit Kit(Writer, Writer.logicalDpiX() / 96.0, 600);
    const QFont &Font = Kit.Body();
    const QFontMetricsF Metrics(Font, &Writer);
    const QString Word = QStringLiteral("ЖфЩ").repeated(300);
    const QString Named = QStringLiteral("«") + Word + QStringLiteral("» не используется");
    for (const QString &Text : {Word, Named}) {
        const QString Shown = Kit.Fitted(Font, Text, 100);
        QString Restored = Shown;
        Restored.remove(QChar::LineSeparator);
        EXPECT_EQ(Restored, Text);
        for (const QString &Piece : Shown.split(QChar::LineSeparator))
            for (const QString &Part : Piece.split(QLatin1Char(' ')))
                EXPECT_LE(Metrics.horizontalAdvance(Part), 100);
        EXPECT_NEAR(Kit.TextHeight(Font, Shown, 100), Kit.TextHeight(Font, Text, 100),
                    Kit.TextHeight(Font, QStringLiteral("Ж"), 100) + 1);
    }
    const QString Plain = QStringLiteral("слово ").repeated(20);
    EXPECT_EQ(Kit.Fitted(Font, Plain, 100), Plain);
}

// A checksum is copied and compared digit by digit: its row keeps all 64 on
// one line whatever the digits and however narrow the sheet, where the body
// font broke the widest ones over two.
TEST_F(SheetText, AFingerprintStaysOnOneLine)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    const double Scale = Writer.logicalDpiX() / 96.0;
    for (const double Width : {600.0, 300.0}) {
        const TSheetKit Kit(Writer, Scale, Width);
        for (const QString &Value : {QString(64, QLatin1Char('0')), QString(64, QLatin1Char('d')),
                                     QStringLiteral("—")}) {
            TSheetTable Table(Kit, {1, 2.6});
            std::vector<TSheetPiece> Pieces;
            Table.Row(Pieces, {QStringLiteral("x"), QStringLiteral("0")});
            Table.FixedRow(Pieces, QStringLiteral("x"), Value);
            EXPECT_LE(Pieces[1].Height, Pieces[0].Height) << Width << " " << Value.toStdString();
        }
    }
}
