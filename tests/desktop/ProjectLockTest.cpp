// The lock that marks a project file open in a window: one holder at a time
// (also within one process, and through a link), the holder named to the
// others, a lock left by a crash taken over, and no lock where none can be made.

#include "desktop/ProjectLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

class ProjectLockTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;

    QString MakeFile(const QString &Name)
    {
        const QString Path = FDir.filePath(Name);
        QFile File(Path);
        if (!File.open(QIODevice::WriteOnly))
            return QString();
        File.write("<Project/>");
        return Path;
    }

private slots:
    void oneHolderAtATime()
    {
        const QString FileName = MakeFile(QStringLiteral("crossing.ypp"));
        const QString LockName = FDir.filePath(QStringLiteral(".crossing.ypp.lumivar-lock"));
        QCOMPARE(TProjectLock::LockFileName(FileName), LockName);
        {
            TProjectLock First(FileName);
            QCOMPARE(First.State(), TLockState::Held);
            QVERIFY(QFile::exists(LockName));

            // Another window of this very process is told who holds it.
            TProjectLock Second(FileName);
            QCOMPARE(Second.State(), TLockState::HeldElsewhere);
            QCOMPARE(Second.Holder().Pid, QCoreApplication::applicationPid());
            QCOMPARE(Second.Holder().Host, QSysInfo::machineHostName());
            QCOMPARE(Second.Holder().User, QFileInfo(FileName).owner());

            // A link to the file is the same file.
            const QString Link = FDir.filePath(QStringLiteral("link.ypp"));
            QVERIFY(QFile::link(FileName, Link));
            TProjectLock ThroughLink(Link);
            QCOMPARE(ThroughLink.State(), TLockState::HeldElsewhere);
            QVERIFY(First.Covers(Link));
            QVERIFY(!First.Covers(FDir.filePath(QStringLiteral("other.ypp"))));
        }
        // Let go, the mark is gone and the next window holds the file.
        QVERIFY(!QFile::exists(LockName));
        TProjectLock Next(FileName);
        QCOMPARE(Next.State(), TLockState::Held);
    }

    // A program that ended without letting go (killed, crashed) leaves its
    // lock file behind; its process is gone, so the lock is taken over.
    void lockOfAProcessThatIsGoneIsTakenOver()
    {
        const QString FileName = MakeFile(QStringLiteral("crashed.ypp"));
        const pid_t Child = fork();
        QVERIFY(Child >= 0);
        if (Child == 0) {
            auto *Lock = new TProjectLock(FileName);
            _exit(Lock->State() == TLockState::Held ? 0 : 1); // never let go
        }
        int Status = 0;
        QCOMPARE(waitpid(Child, &Status, 0), Child);
        QVERIFY(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
        QVERIFY(QFile::exists(TProjectLock::LockFileName(FileName)));

        TProjectLock Lock(FileName);
        QCOMPARE(Lock.State(), TLockState::Held);
    }

    // Where no lock file can be made, the file is still to be opened: the
    // lock says it could not be made, and leaves nothing behind.
    void noLockWhereNoneCanBeMade()
    {
        // The lock's name is longer than the file's: too long for the system.
        const QString Long = MakeFile(QString(248, QLatin1Char('n')) + QStringLiteral(".ypp"));
        QVERIFY(!Long.isEmpty());
        TProjectLock Lock(Long);
        QCOMPARE(Lock.State(), TLockState::None);

        if (geteuid() == 0)
            QSKIP("the superuser writes into a read-only folder");
        const QString Folder = FDir.filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(Folder));
        const QString FileName = MakeFile(QStringLiteral("read-only/plan.ypp"));
        QVERIFY(QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            TProjectLock InReadOnly(FileName);
            QCOMPARE(InReadOnly.State(), TLockState::None);
        }
        QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("plan.ypp")});
        QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(ProjectLockTest)
#include "ProjectLockTest.moc"
