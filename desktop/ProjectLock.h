#pragma once
// The mark that a project file is open in a Lumivar window: a lock file beside
// it (hidden), so that windows of other processes and other machines sharing
// the folder see it. It goes when the window lets go of the file; one left by
// a program that ended without letting go (a crash) on this machine is taken
// over as stale.

#include <QLockFile>
#include <QString>

enum class TLockState {
    Held,          // this window holds the file
    HeldElsewhere, // another window holds it: only to be read here
    None,          // no lock could be made (a read-only folder): nobody is told
};

// Who holds a file: what the lock file says of its process, and who made it.
struct TLockHolder {
    qint64 Pid = 0;
    QString Host;
    QString Application;
    QString User;
};

class TProjectLock {
public:
    // Tries at once to lock FileName for this window.
    explicit TProjectLock(const QString &FileName);
    TProjectLock(const TProjectLock &) = delete;
    TProjectLock &operator=(const TProjectLock &) = delete;

    TLockState State() const { return FState; }
    // The file it was made for, as given.
    const QString &FileName() const { return FFileName; }
    // Whether it is made for the same file as FileName (through links too).
    bool Covers(const QString &FileName) const;
    // Held elsewhere: who holds it, as far as the lock file tells.
    const TLockHolder &Holder() const { return FHolder; }

    // The lock file of a project file: beside the file itself where the name is
    // a link, so that every way to the file finds the same lock.
    static QString LockFileName(const QString &FileName);

private:
    QString FFileName;
    QString FLockName;
    QLockFile FLock;
    TLockState FState = TLockState::None;
    TLockHolder FHolder;
};
