#pragma once
// The check of the project being edited, kept current: after every change the
// document reports, once the burst of changes is over (a pause of PauseMs), the
// project is checked again and the views of the result (the panel, the
// capacity meter) hear of it.

#include "files/ProjectCheck.h"

#include <QObject>

class QTimer;
class TProjectDocument;

class TLiveCheck : public QObject {
    Q_OBJECT

public:
    static constexpr int PauseMs = 100;

    // Checks Document's project at once, and again after its changes.
    explicit TLiveCheck(const TProjectDocument &Document, QObject *Parent = nullptr);

    const TCheckResult &Result() const { return FResult; }
    // Checks now, whether or not a change is waiting for its check.
    void CheckNow();

signals:
    void checked();

private:
    const TProjectDocument &FDocument;
    // Restarted by every change: a burst of edits is checked once, after it.
    QTimer *FPending;
    TCheckResult FResult;
};
