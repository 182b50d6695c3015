// Opening a controller image: read back into a new project that no file holds
// yet, for a controller whose project file is lost.

#include "ui/MainForm.h"

#include "desktop/DiskWatch.h"
#include "desktop/ProjectLock.h"
#include "document/ProjectDocument.h"
#include "files/AtomicFile.h"
#include "files/ImageImport.h"
#include "files/ImageNames.h"
#include "files/Programme.h"
#include "files/ProjectFile.h"
#include "translations/QtLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>

namespace {

std::string LocalName(const QString &FileName)
{
    return QFile::encodeName(FileName).toStdString();
}

// The names an image does not carry, in the window's language.
TImportNames NamesInLanguage()
{
    const auto Say = [](TTemplate Name) {
        return QCoreApplication::translate(Name.Context, Name.Text).toStdString();
    };
    return {Say(CycleNameTemplate), Say(DayPlanNameTemplate), Say(WeekPlanNameTemplate)};
}

} // namespace

QString TMainForm::OpenFilter()
{
    return tr("Проекты (*.ypp)") + QStringLiteral(";;") + tr("Прошивка контроллера (*.yp1)");
}

bool TMainForm::IsImageFile(const QString &FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    return LooksLikeImage(File.read(4).toStdString());
}

void TMainForm::OpenImage(const QString &FileName)
{
    // Read first: an image that cannot be read changes nothing and asks nothing.
    std::vector<uint8_t> Bytes = ReadFlashImageFile(LocalName(FileName));
    TImportedImage Imported;
    try {
        Imported = ImportFlashImage(Bytes, NamesInLanguage());
    } catch (const EImageError &E) {
        throw EImageError(TText(LUMIVAR_TEXT("Programme", "Файл «%1»: %2"),
                                {LocalName(FileName), E.Message()}));
    }
    const QString Shown = QFileInfo(FileName).fileName();
    switch (TPrompts::Instance().AskYesNoCancel(
        this, tr("Имена из проекта"),
        tr("В прошивке «%1» нет имён циклов и планов.\nВзять имена из более раннего проекта "
           "этого перекрёстка?")
            .arg(Shown))) {
    case TAnswer::Cancel:
        return;
    case TAnswer::Yes: {
        const QString Hint = TPrompts::Instance().GetOpenFileName(this, tr("Проекты (*.ypp)"));
        if (Hint.isEmpty())
            return;
        TakeNamesByContent(*Imported.Project, *ReadProject(LocalName(Hint)));
        break;
    }
    case TAnswer::No:
        break;
    }
    if (!SaveChangesIfNeeded())
        return;
    FDocument->ResetUnsaved(std::move(Imported.Project));
    // No file holds the project: nothing to lock or to watch until it is saved.
    FLock.reset();
    FDiskWatch->Watch(QString(), TFileContent());
    FImportedFrom = FileName;
    SetCaption(tr("Новый проект из прошивки «%1»").arg(Shown));
    ShowReport(this, tr("Прошивка «%1» прочитана в новый проект; сохраните его как проект (.ypp)")
                         .arg(Shown));
    if (!Imported.Warnings.empty()) {
        QStringList Lines;
        for (const TText &Warning : Imported.Warnings)
            Lines << CoreText(Warning);
        TPrompts::Instance().ShowWarning(
            this, tr("Проект передаёт прошивку «%1» не точно:\n%2").arg(Shown, Lines.join('\n')));
    }
}

// A project read from an image is saved beside it under its name, never over it.
QString TMainForm::SuggestedProjectName() const
{
    if (!Project().FileName().empty() || FImportedFrom.isEmpty())
        return QFile::decodeName(QByteArray::fromStdString(Project().FileName()));
    const QFileInfo Image(FImportedFrom);
    return Image.dir().filePath(Image.completeBaseName() + QStringLiteral(".ypp"));
}

void TMainForm::CheckNotOverImage(const QString &FileName) const
{
    if (!FImportedFrom.isEmpty())
        CheckNotImageFile(LocalName(FImportedFrom), LocalName(FileName));
}
