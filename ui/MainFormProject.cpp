// The project commands: new, open, save, save as, export, and the question
// about unsaved changes that guards them.

#include "ui/MainForm.h"

#include "desktop/RecentList.h"
#include "document/ProjectDocument.h"
#include "files/FileErrors.h"
#include "files/Flash.h"
#include "files/Programme.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/check/CheckPanel.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/compare/ComparisonDialog.h"
#include "ui/pages/YearPlanPage.h"

#include <QFile>
#include <QFileInfo>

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

} // namespace

TAnswer TMainForm::AskSaveChanges()
{
    return TPrompts::Instance().AskYesNoCancel(
        this, tr("Подтверждение"),
        tr("Проект был %1 изменен,\nсохранить изменения?").arg(windowTitle()));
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
    setWindowTitle(Caption);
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
    SetCaption(tr("Новый проект"));
}

void TMainForm::actOpenExecute()
{
    const QString FileName = TPrompts::Instance().GetOpenFileName(this, ProjectFilter());
    if (!FileName.isEmpty())
        LoadProject(FileName);
}

void TMainForm::LoadProject(const QString &FileName)
{
    // Read first: a file that cannot be read changes nothing and asks nothing.
    std::unique_ptr<TSemaphoreObject> NewProject = ReadProject(LocalFileName(FileName));
    bool Saved = false;
    if (!SaveChangesIfNeeded(&Saved))
        return;
    // Saving the changes into the very file being opened makes what was read
    // stale: read it again so the changes are not lost from view.
    if (Saved && QFileInfo(DisplayFileName(Project().FileName())) == QFileInfo(FileName))
        NewProject = ReadProject(LocalFileName(FileName));
    FDocument->Reset(std::move(NewProject));
    SetCaption(FileName);
    FRecentList->Add(FileName);
}

void TMainForm::RecentFileClick(int Tag)
{
    LoadProject(FRecentList->Items(Tag));
}

bool TMainForm::actSaveExecute()
{
    if (Project().FileName().empty())
        return actSaveAsExecute();
    FDocument->Save(Project().FileName());
    ReportSaved();
    return true;
}

bool TMainForm::actSaveAsExecute()
{
    const QString FileName = TPrompts::Instance().GetSaveFileName(
        this, ProjectFilter(), QStringLiteral("ypp"), DisplayFileName(Project().FileName()));
    if (FileName.isEmpty())
        return false;
    FDocument->Save(LocalFileName(FileName));
    ReportSaved();
    return true;
}

void TMainForm::ReportSaved()
{
    ShowReport(this, tr("Проект сохранён в «%1»").arg(DisplayFileName(Project().FileName())));
}

void TMainForm::actExportFlashExecute()
{
    // The name comes first; the export validates, copies and reduces the
    // project without changing it.
    const QString FileName =
        TPrompts::Instance().GetSaveFileName(this, FlashFilter(), QStringLiteral("yp1"), QString());
    if (FileName.isEmpty())
        return;
    std::vector<uint8_t> Image;
    try {
        Image = ExportFlashImage(Project(), LocalFileName(FileName));
    } catch (const EFileError &) {
        throw;
    } catch (...) {
        // A refusal: the panel shows where it is and what else is wrong,
        // beside the message box with the first fault.
        FCheckPanel->ShowFirstError();
        throw;
    }
    // The image always ends with its checksum byte. The bare name: a whole path
    // would push the size and checksum out of the bar of a window of usual width.
    ShowReport(this, tr("Прошивка записана в «%1»: %2 байт, контрольная сумма 0x%3")
                         .arg(QFileInfo(FileName).fileName(), QString::number(Image.size()),
                              QStringLiteral("%1")
                                  .arg(Image.back(), 2, 16, QLatin1Char('0'))
                                  .toUpper()));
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
