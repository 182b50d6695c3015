// The open file as other windows and programs see it: the lock that tells a
// second window the file is open here, and the watch that keeps Save from
// writing over what another program wrote.

#include "ui/MainForm.h"

#include "desktop/DiskWatch.h"
#include "desktop/ProjectLock.h"
#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/ErrorReport.h"

#include <QFile>
#include <QSignalBlocker>

// A new project has no lock and is writable. So is a file whose lock could not be created; only a
// lock held by another window makes the file read-only.
bool TMainForm::ReadOnly() const
{
    return FLock && FLock->State() == TLockState::HeldElsewhere;
}

// Lists only what is known about the holder. For example, an empty user name, a host H and Pid 412
// give "компьютер H, процесс 412". A Pid of 0 or less counts as unknown, and with nothing known
// the text is «неизвестно кто».
QString TMainForm::HolderText(const TProjectLock &Lock) const
{
    const TLockHolder &Holder = Lock.Holder();
    QStringList Parts;
    if (!Holder.User.isEmpty())
        Parts << tr("пользователь %1").arg(Holder.User);
    if (!Holder.Host.isEmpty())
        Parts << tr("компьютер %1").arg(Holder.Host);
    if (Holder.Pid > 0)
        Parts << tr("процесс %1").arg(Holder.Pid);
    return Parts.isEmpty() ? tr("неизвестно кто") : Parts.join(QStringLiteral(", "));
}

// The lock is returned as it is unless another window holds it. In that case, choosing to open
// read-only returns the lock still in the HeldElsewhere state, so ReadOnly is true afterwards; any
// other answer returns null.
std::unique_ptr<TProjectLock> TMainForm::LockToOpen(const QString &FileName)
{
    auto Lock = std::make_unique<TProjectLock>(FileName);
    if (Lock->State() != TLockState::HeldElsewhere)
        return Lock;
    const int Choice = TPrompts::Instance().AskChoice(
        this, tr("Файл уже открыт"),
        tr("Файл «%1» уже открыт в Lumivar (%2).\nОткрыть его только для чтения?")
            .arg(FileName, HolderText(*Lock)),
        {tr("Открыть только для чтения"), tr("Не открывать")});
    if (Choice != 0)
        return nullptr;
    return Lock;
}

// Returns an empty string for a new project or a lock held here. None means the lock file could
// not be created beside the project.
QString TMainForm::LockNote() const
{
    if (!FLock)
        return QString();
    switch (FLock->State()) {
    case TLockState::Held:
        break;
    case TLockState::HeldElsewhere:
        return tr("Файл «%1» открыт только для чтения: он открыт в другом окне (%2)")
            .arg(FLock->FileName(), HolderText(*FLock));
    case TLockState::None:
        return tr("Другие окна Lumivar не узнают, что файл «%1» открыт здесь: в его папке "
                  "нельзя создать файл блокировки")
            .arg(FLock->FileName());
    }
    return QString();
}

// The read-only case is checked first, so a file another window holds is never compared or
// overwritten. Only a Changed result from the disk watch leads to a question; answer 0 writes,
// answer 1 saves as, and anything else cancels.
TMainForm::TReplace TMainForm::MayReplaceOpenFile()
{
    const QString FileName = FDiskWatch->FileName();
    if (ReadOnly()) {
        const int Choice = TPrompts::Instance().AskChoice(
            this, tr("Только для чтения"),
            tr("Файл «%1» открыт только для чтения: он открыт в другом окне Lumivar (%2).\n"
               "Сохранить проект в другой файл?")
                .arg(FileName, HolderText(*FLock)),
            {tr("Сохранить как..."), tr("Отмена")});
        return Choice == 0 ? TReplace::SaveAs : TReplace::Cancel;
    }
    if (FDiskWatch->Compare() != TDiskState::Changed)
        return TReplace::Write;
    const int Choice = TPrompts::Instance().AskChoice(
        this, tr("Файл изменён"),
        tr("Файл «%1» изменён на диске после того, как был прочитан или сохранён здесь.\n"
           "Заменить его проектом из этого окна?")
            .arg(FileName),
        {tr("Заменить"), tr("Сохранить как..."), tr("Отмена")});
    return Choice == 0 ? TReplace::Write : Choice == 1 ? TReplace::SaveAs : TReplace::Cancel;
}

void TMainForm::WriteProject(const QString &FileName)
{
    // Hashes the bytes as the save produces them. The watch's baseline is then exactly this save's
    // content, and a later Compare reports only writes made by others.
    TContentHasher Written;
    FDocument->Save(QFile::encodeName(FileName).toStdString(),
                    [&Written](std::string_view Piece) { Written.Add(Piece); });
    FDiskWatch->Watch(FileName, Written.Result());
    ReportSaved();
}

// The prompt is skipped when the project has unsaved changes. Otherwise the reload runs through
// RunCommand, so a file that no longer loads is reported instead of escaping.
void TMainForm::DiskFileChanged()
{
    const QString FileName = FDiskWatch->FileName();
    // Unsaved changes are not thrown away by a question: Save asks instead.
    if (FDocument->Modified()) {
        ShowReport(this, tr("Файл «%1» изменён на диске другой программой; сохранение "
                            "спросит, заменять ли его")
                             .arg(FileName));
        return;
    }
    // Whatever comes while the question is open is read by the reload, or
    // compared by the next save.
    const QSignalBlocker Asking(FDiskWatch);
    const int Choice = TPrompts::Instance().AskChoice(
        this, tr("Файл изменён"),
        tr("Файл «%1» изменён на диске другой программой.\nПеречитать его?").arg(FileName),
        {tr("Перечитать"), tr("Оставить как есть")});
    if (Choice == 0)
        RunCommand(this, [&] { LoadProject(FileName); });
}
