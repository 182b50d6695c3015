#include "report/TimingSheet.h"

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "model/SemObjs.h"
#include "report/SheetMetadata.h"
#include "report/SheetSections.h"
#include "report/SheetText.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace {

// The sheet is laid out in 1/96 inch, the unit the pictures are drawn in.
constexpr double Unit = 96;
constexpr double HeaderGap = 10;

QString ProjectName(const TSheetOptions &Options)
{
    if (Options.FileName.empty())
        return TimingSheet::tr("Новый проект");
    return QFileInfo(QString::fromStdString(Options.FileName)).completeBaseName();
}

// The header every page carries: the project and its file, the date printed
// and the page's number.
class TPageHeader {
public:
    TPageHeader(const TSheetKit &Kit, const TSheetOptions &Options)
        : FKit(Kit), FName(ProjectName(Options)),
          FFile(QString::fromStdString(Options.FileName)),
          FPrinted(TimingSheet::tr("напечатано %1")
                       .arg(Options.Printed.toString(QStringLiteral("dd.MM.yyyy HH:mm"))))
    {
    }

    double Height() const { return 2 * QFontMetricsF(FKit.Small()).height() + 6 + HeaderGap; }

    void Paint(QPainter &Painter, int Page, int Pages) const
    {
        const QFontMetricsF Metrics(FKit.Small());
        const double Line = Metrics.height();
        const double Width = FKit.Width();
        const QString Number = TimingSheet::tr("стр. %1 из %2").arg(Page).arg(Pages);
        Painter.setPen(QColor(0x30, 0x30, 0x30));
        QFont Bold = FKit.Font(7.5, true);
        Painter.setFont(Bold);
        const double NumberWidth = QFontMetricsF(Bold).horizontalAdvance(Number) + 2;
        Painter.drawText(QRectF(Width - NumberWidth, 0, NumberWidth, Line), Qt::AlignRight,
                         Number);
        Painter.drawText(QRectF(0, 0, Width - NumberWidth - 12, Line), Qt::AlignLeft,
                         QFontMetricsF(Bold).elidedText(FName, Qt::ElideRight,
                                                        Width - NumberWidth - 12));
        Painter.setFont(FKit.Small());
        const double PrintedWidth = Metrics.horizontalAdvance(FPrinted) + 2;
        Painter.drawText(QRectF(Width - PrintedWidth, Line, PrintedWidth, Line), Qt::AlignRight,
                         FPrinted);
        const QString File = FFile.isEmpty() ? TimingSheet::tr("файл не сохранён") : FFile;
        Painter.drawText(QRectF(0, Line, Width - PrintedWidth - 12, Line), Qt::AlignLeft,
                         Metrics.elidedText(File, Qt::ElideMiddle, Width - PrintedWidth - 12));
        Painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
        Painter.drawLine(QPointF(0, 2 * Line + 4), QPointF(Width, 2 * Line + 4));
    }

private:
    const TSheetKit &FKit;
    QString FName, FFile, FPrinted;
};

// A TAtomicFile as a device for QPdfWriter. A failed write is kept by the file,
// whose Commit reports it.
class TAtomicFileDevice : public QIODevice {
public:
    explicit TAtomicFileDevice(TAtomicFile &File) : FFile(File) {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *Data, qint64 Size) override
    {
        return FFile.Write(std::string_view(Data, static_cast<size_t>(Size))) ? Size : -1;
    }

private:
    TAtomicFile &FFile;
};

// What every page of a sheet the export refuses carries: a band under the
// header naming the first error, and DRAFT across the page, so that no page
// taken on its own passes for a programme to load.
class TDraftMark {
public:
    TDraftMark(const TSheetKit &Kit, const QString &Error)
        : FFont(Kit.Font(9, true)), FBig(Kit.Font(72, true)), FWidth(Kit.Width())
    {
        if (Error.isEmpty())
            return;
        FText = TimingSheet::tr("ЧЕРНОВИК: программа не может быть загружена в контроллер, "
                                "экспорт невозможен. Первая ошибка: %1")
                    .arg(Error);
        FHeight = Kit.TextHeight(FFont, FText, FWidth - 2 * Padding) + 2 * Padding + HeaderGap;
    }

    // The band's height, gap below included; 0 for a sheet that is no draft.
    double Height() const { return FHeight; }

    void Paint(QPainter &Painter, double Top, double PageHeight) const
    {
        if (FText.isEmpty())
            return;
        const QRectF Band(0, Top, FWidth, FHeight - HeaderGap);
        Painter.fillRect(Band, QColor(0xFB, 0xE9, 0xE9));
        Painter.setPen(QPen(DraftColour(), 1.2));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Band);
        Painter.setFont(FFont);
        Painter.drawText(Band.adjusted(Padding, Padding, -Padding, -Padding), FText,
                         WrappedText());
        // Under what the page holds, pale and opaque (an archival PDF allows no
        // transparency), and as outlines, not text, so that it stays out of the
        // page's text when copied or searched.
        QPainterPath Word;
        Word.addText(0, 0, FBig, TimingSheet::tr("ЧЕРНОВИК"));
        const QRectF Bounds = Word.boundingRect();
        Painter.save();
        Painter.translate(FWidth / 2, (Top + PageHeight) / 2);
        Painter.rotate(-55);
        Painter.translate(-Bounds.center());
        Painter.fillPath(Word, QColor(0xF4, 0xD0, 0xD0));
        Painter.restore();
    }

private:
    static constexpr double Padding = 5;
    QFont FFont, FBig;
    double FWidth;
    QString FText;
    double FHeight = 0;
};

} // namespace

int PaintTimingSheet(const TSemaphoreObject &Project, const TSheetOptions &Options,
                     QPagedPaintDevice &Device)
{
    Device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 12, 12, 12), QPageLayout::Millimeter));
    const double Scale = Device.logicalDpiX() / Unit;
    const double Width = Device.width() / Scale;
    const double Height = Device.height() / Scale;
    const TSheetKit Kit(Device, Scale, Width);
    const TPageHeader Header(Kit, Options);

    const TSheetFacts Facts(Project, Options);
    const TDraftMark Draft(Kit, Facts.Image ? QString() : Facts.ExportError);
    const double Top = Header.Height() + Draft.Height();
    std::vector<TSheetPiece> Pieces;
    AddCover(Pieces, Kit, Facts);
    AddCycles(Pieces, Kit, Facts);
    AddDayPlans(Pieces, Kit, Facts);
    AddWeekPlans(Pieces, Kit, Facts);
    AddYearPlan(Pieces, Kit, Facts);
    AddFindings(Pieces, Kit, Facts);
    AddChanges(Pieces, Kit, Facts);
    const std::vector<TSheetPage> Pages = PaginatePieces(Pieces, Height - Top);

    QPainter Painter(&Device);
    Painter.setRenderHint(QPainter::Antialiasing);
    const int Count = static_cast<int>(Pages.size());
    for (int Page = 0; Page < Count; ++Page) {
        if (Page > 0)
            Device.newPage();
        Painter.resetTransform();
        Painter.scale(Scale, Scale);
        Header.Paint(Painter, Page + 1, Count);
        Draft.Paint(Painter, Header.Height(), Height);
        for (const TPlacedPiece &Placed : Pages[static_cast<size_t>(Page)]) {
            const TSheetPiece &Piece = Pieces[Placed.Piece];
            const QRectF Rect(0, Top + Placed.Top, Width, Piece.Height);
            Painter.save();
            Piece.Paint(Painter, Rect);
            Painter.restore();
        }
    }
    Painter.end();
    return Count;
}

int WriteTimingSheetPdf(const TSemaphoreObject &Project, const TSheetOptions &Options,
                        const std::string &Path)
{
    TAtomicFile File(Path, Project.FileName());
    return WriteTimingSheetPdf(Project, Options, File);
}

int WriteTimingSheetPdf(const TSemaphoreObject &Project, const TSheetOptions &Options,
                        TAtomicFile &File)
{
    int Pages = 0;
    {
        // Page after page into the file: a sheet of thousands of pages is never
        // held in memory as a whole.
        TAtomicFileDevice Device(File);
        Device.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Device);
        DescribeSheetPdf(Writer, Project,
                         TimingSheet::tr("Лист режимов: %1").arg(ProjectName(Options)));
        Pages = PaintTimingSheet(Project, Options, Writer);
    }
    File.Commit();
    return Pages;
}
