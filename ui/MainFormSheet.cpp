// The programme's timing sheet from the window: printed through the print
// preview, or written as a PDF. Both show the project as it is being edited,
// unsaved changes included.

#include "ui/MainForm.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "report/TimingSheet.h"
#include "ui/ErrorReport.h"
#include "ui/SheetOptionsDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

bool TMainForm::AskSheetOptions(TSheetOptions &Options)
{
    TSheetOptionsDialog Dialog(FSheetYear ? FSheetYear : Options.Year, FSheetOnlyReached, this);
    Dialog.SetSummary(FSheetSummary);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    // The next sheet of this session starts from the same choice.
    FSheetYear = Options.Year = Dialog.Year();
    FSheetOnlyReached = Options.OnlyReached = Dialog.OnlyReached();
    FSheetSummary = Options.Summary = Dialog.Summary();
    Options.FileName = Project().FileName();
    Options.ReadChanges = FDocument->ReadChanges().Values();
    // Read now, so that a file that cannot be read stops the command before
    // anything is asked or written; the error names it.
    if (const QString Against = Dialog.Against(); !Against.isEmpty()) {
        Options.Against = ReadProgramme(QFile::encodeName(Against).toStdString());
        Options.Against->FileName = QFileInfo(Against).absoluteFilePath().toStdString();
    }
    return true;
}

void TMainForm::actPrintExecute()
{
    TSheetOptions Options;
    if (!AskSheetOptions(Options))
        return;
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setPageSize(QPageSize(QPageSize::A4));
    Printer.setPageOrientation(QPageLayout::Portrait);
    const QString Name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(Options.FileName)))
                             .completeBaseName();
    Printer.setDocName(Name.isEmpty() ? FCaption : Name);
    QPrintPreviewDialog Preview(&Printer, this);
    Preview.setObjectName(QStringLiteral("PrintPreview"));
    Preview.setWindowTitle(tr("Печать листа режимов"));
    // The preview paints again as its pages or printer change; an error must
    // not leave through its event loop.
    connect(&Preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &Options](QPrinter *Device) {
                RunCommand(this, [&] { PaintTimingSheet(Project(), Options, *Device); });
            });
    // Large enough to read a page, within the screen the window is on.
    const QRect Screen = screen()->availableGeometry();
    Preview.resize(std::min(900, Screen.width() * 9 / 10), Screen.height() * 9 / 10);
    if (Preview.exec() == QDialog::Accepted)
        ShowReport(this, tr("Лист режимов отправлен на печать"));
}

void TMainForm::actExportPdfExecute()
{
    TSheetOptions Options;
    if (!AskSheetOptions(Options))
        return;
    // Offered: the project's name with .pdf, beside it.
    QString Initial;
    if (!Options.FileName.empty()) {
        const QFileInfo File(QFile::decodeName(QByteArray::fromStdString(Options.FileName)));
        Initial = File.dir().filePath(File.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString FileName = TPrompts::Instance().GetSaveFileName(
        this, tr("Документы PDF (*.pdf)"), QStringLiteral("pdf"), Initial);
    if (FileName.isEmpty())
        return;
    const int Pages =
        WriteTimingSheetPdf(Project(), Options, QFile::encodeName(FileName).toStdString());
    ShowReport(this, tr("Лист режимов записан в «%1»: %2 стр.")
                         .arg(QFileInfo(FileName).fileName())
                         .arg(Pages));
}
