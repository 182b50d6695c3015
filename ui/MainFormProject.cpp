// The project commands: new, open, save, save as, export, and the question
// about unsaved changes that guards them.

#include "ui/MainForm.h"

#include "desktop/DiskWatch.h"
#include "desktop/ProjectLock.h"
#include "desktop/RecentList.h"
#include "document/ProjectDocument.h"
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/Flash.h"
#include "files/ImageProof.h"
#include "files/Programme.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "translations/QtLanguage.h"
#include "ui/check/CheckPanel.h"
#include "ui/ProjectPropertiesDialog.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/compare/ComparisonDialog.h"
#include "ui/pages/YearPlanPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

QString ProjectFilter()
{
    return TMainForm::tr("Проекты (*.ypp)");
}

QString FlashFilter()
{
    return TMainForm::tr("Прошивки (*.yp1)");
}

std::string LocalFileName(const QString &FileName)
{
    return QFile::encodeName(FileName).toStdString();
}

QString DisplayFileName(const std::string &FileName)
{
    return QFile::decodeName(QByteArray::fromStdString(FileName));
}

// The image's name the export suggests: the project's, in its folder, as an
// image; none for a project never saved.
QString FlashFileNameFor(const std::string &ProjectFileName)
{
    if (ProjectFileName.empty())
        return QString();
    const QFileInfo Project(DisplayFileName(ProjectFileName));
    return Project.dir().filePath(Project.completeBaseName() + QStringLiteral(".yp1"));
}

} // namespace

TAnswer TMainForm::AskSaveChanges()
{
    return TPrompts::Instance().AskYesNoCancel(
        this, tr("Подтверждение"),
        tr("Проект был %1 изменен,\nсохранить изменения?").arg(FCaption));
}

// Whether the command that replaces or closes the project may go on. Cancel,
// and a save-as dialog cancelled after Yes, keep the project and its changes.
bool TMainForm::SaveChangesIfNeeded(bool *Saved)
{
    if (!FDocument->Modified())
        return true;
    switch (AskSaveChanges()) {
    case TAnswer::Yes:
        if (!actSaveExecute())
            return false;
        if (Saved)
            *Saved = true;
        return true;
    case TAnswer::No:
        return true;
    case TAnswer::Cancel:
        break;
    }
    return false;
}

void TMainForm::SetCaption(const QString &Caption)
{
    FCaption = Caption;
    // "[*]" is where the window shows its modified mark.
    setWindowTitle(ReadOnly() ? tr("%1[*] (только для чтения)").arg(Caption)
                              : Caption + QStringLiteral("[*]"));
}

std::array<TPage *, 4> TMainForm::Pages() const
{
    return {FCyclesPage.get(), FDayPlansPage.get(), FWeekPlansPage.get(), FYearPlanPage.get()};
}

void TMainForm::ClearPages()
{
    for (TPage *Page : Pages()) {
        TPageUpdate Update(*Page);
        Page->Clear();
    }
    ScheduleItemUpdate();
}

void TMainForm::actNewExecute()
{
    if (!SaveChangesIfNeeded())
        return;
    FDocument->Reset(std::make_unique<TSemaphoreObject>());
    FLock.reset();
    FDiskWatch->Watch(QString(), TFileContent());
    FImportedFrom.clear();
    SetCaption(tr("Новый проект"));
    ShowReport(this, QString());
}

void TMainForm::actOpenExecute()
{
    const QString FileName = TPrompts::Instance().GetOpenFileName(this, OpenFilter());
    if (!FileName.isEmpty())
        LoadProject(FileName);
}

void TMainForm::LoadProject(const QString &FileName)
{
    if (IsImageFile(FileName)) {
        OpenImage(FileName);
        return;
    }
    // Read first: a file that cannot be read changes nothing and asks nothing.
    // The bytes read are the ones the project came from: what the file is
    // compared with before it is written over.
    TFileContent Content;
    const auto ReadFile = [&] {
        const std::string Bytes = ReadWholeFile(LocalFileName(FileName), MaxProjectFileSize);
        Content = TFileContent::Of(Bytes);
        return ReadProjectFileFromMemory(Bytes, LocalFileName(FileName));
    };
    TProjectRead Read = ReadFile();
    // The file open here again (reloaded) keeps its lock, or its being read only.
    std::unique_ptr<TProjectLock> Lock;
    if (!FLock || !FLock->Covers(FileName)) {
        Lock = LockToOpen(FileName);
        if (!Lock)
            return;
    }
    bool Saved = false;
    if (!SaveChangesIfNeeded(&Saved))
        return;
    // Saving the changes into the very file being opened makes what was read
    // stale: read it again so the changes are not lost from view.
    if (Saved && QFileInfo(DisplayFileName(Project().FileName())) == QFileInfo(FileName))
        Read = ReadFile();
    FDocument->Reset(std::move(Read.Project), std::move(Read.Changes));
    if (Lock)
        FLock = std::move(Lock);
    FDiskWatch->Watch(FileName, Content);
    FImportedFrom.clear();
    SetCaption(FileName);
    FRecentList->Add(FileName);
    // What was said about the file before is no news about this one.
    ShowReport(this, LockNote());
}

void TMainForm::RecentFileClick(int Tag)
{
    LoadProject(FRecentList->Items(Tag));
}

bool TMainForm::actSaveExecute()
{
    if (Project().FileName().empty())
        return actSaveAsExecute();
    switch (MayReplaceOpenFile()) {
    case TReplace::Write:
        break;
    case TReplace::SaveAs:
        return actSaveAsExecute();
    case TReplace::Cancel:
        return false;
    }
    WriteProject(DisplayFileName(Project().FileName()));
    return true;
}

bool TMainForm::actSaveAsExecute()
{
    const QString FileName = TPrompts::Instance().GetSaveFileName(
        this, ProjectFilter(), QStringLiteral("ypp"), SuggestedProjectName());
    if (FileName.isEmpty())
        return false;
    CheckNotOverImage(FileName);
    if (FLock && FLock->Covers(FileName))
        return actSaveExecute();
    auto Lock = std::make_unique<TProjectLock>(FileName);
    if (Lock->State() == TLockState::HeldElsewhere)
        throw Exception(tr("Файл «%1» открыт в другом окне Lumivar (%2): сохранить в него нельзя")
                            .arg(FileName, HolderText(*Lock))
                            .toStdString());
    WriteProject(FileName);
    FImportedFrom.clear();
    FLock = std::move(Lock);
    // From now on Save writes this file: the caption and the recent list say so.
    SetCaption(FileName);
    FRecentList->Add(FileName);
    return true;
}

void TMainForm::ReportSaved()
{
    ShowReport(this, tr("Проект сохранён в «%1»").arg(DisplayFileName(Project().FileName())));
}

void TMainForm::actExportFlashExecute()
{
    // A programme the export refuses says so before a name is asked for, which
    // would be asked in vain. The export validates, copies and reduces the
    // project without changing it.
    const auto Export = [this](const std::function<std::vector<uint8_t>()> &Run) {
        try {
            return Run();
        } catch (const EFileError &) {
            throw;
        } catch (...) {
            // A refusal: the panel shows where it is and what else is wrong,
            // beside the message box with the first fault.
            FCheckPanel->ShowFirstError();
            throw;
        }
    };
    Export([this] { return BuildExportImage(Project()); });
    const QString FileName = TPrompts::Instance().GetSaveFileName(
        this, FlashFilter(), QStringLiteral("yp1"), FlashFileNameFor(Project().FileName()));
    if (FileName.isEmpty())
        return;
    const std::vector<uint8_t> Image =
        Export([&] { return ExportFlashImage(Project(), LocalFileName(FileName)); });
    // The bare name and the SHA-256's first digits: a whole path or all 64 digits
    // would push the size and checksum out of the bar of a window of usual width.
    ShowReport(this, tr("Прошивка записана в «%1»: %2")
                         .arg(QFileInfo(FileName).fileName(),
                              CoreText(ImageProofWords(ProofOf(Image), true))));
}

void TMainForm::actCompareExecute()
{
    const QString FileName = TPrompts::Instance().GetOpenFileName(
        this, tr("Проекты и прошивки (*.ypp *.yp1);;Все файлы (*)"));
    if (FileName.isEmpty())
        return;
    // Read first: a file that cannot be read leaves the dialog as it was.
    TProgramme File = ReadProgramme(LocalFileName(FileName));
    File.FileName = FileName.toStdString();
    if (!FComparison)
        FComparison = new TComparisonDialog(*FDocument, this);
    FComparison->SetFile(std::move(File));
    FComparison->show();
    FComparison->raise();
    FComparison->activateWindow();
}

void TMainForm::actProjectPropertiesExecute()
{
    TProjectPropertiesDialog Dialog(Project().Identity(), this);
    if (Dialog.exec() == QDialog::Accepted)
        FDocument->SetIdentity(Dialog.Identity());
}
