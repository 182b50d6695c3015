#include "desktop/ProjectLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file a name leads to; for a file yet to be made, the name within the
// folder it leads to.
QString Target(const QString &FileName)
{
    const QFileInfo Info(FileName);
    const QString Canonical = Info.canonicalFilePath();
    if (!Canonical.isEmpty())
        return Canonical;
    const QString Folder = QFileInfo(Info.absolutePath()).canonicalFilePath();
    return Folder.isEmpty() ? Info.absoluteFilePath() : QDir(Folder).filePath(Info.fileName());
}

} // namespace

QString TProjectLock::LockFileName(const QString &FileName)
{
    const QFileInfo Info(Target(FileName));
    return Info.dir().filePath(QLatin1Char('.') + Info.fileName() + QStringLiteral(".lumivar-lock"));
}

TProjectLock::TProjectLock(const QString &FileName)
    : FFileName(FileName), FLockName(LockFileName(FileName)), FLock(FLockName)
{
    // Held for as long as the window is open: never stale by age, only when
    // its process is gone.
    FLock.setStaleLockTime(0);
    if (FLock.tryLock(0)) {
        FState = TLockState::Held;
        return;
    }
    if (FLock.error() != QLockFile::LockFailedError)
        return;
    FState = TLockState::HeldElsewhere;
    FLock.getLockInfo(&FHolder.Pid, &FHolder.Host, &FHolder.Application);
    FHolder.User = QFileInfo(FLockName).owner();
}

bool TProjectLock::Covers(const QString &FileName) const
{
    return LockFileName(FileName) == FLockName;
}
