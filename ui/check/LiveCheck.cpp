#include "ui/check/LiveCheck.h"

#include "document/ProjectDocument.h"

#include <QTimer>

TLiveCheck::TLiveCheck(const TProjectDocument &Document, QObject *Parent)
    : QObject(Parent), FDocument(Document), FPending(new QTimer(this))
{
    FPending->setSingleShot(true);
    // The check reads the whole project and costs more than an edit's frame:
    // it waits for a pause in the edits, so that the frame of each edit is
    // drawn first and a burst of edits (typing, held Ctrl+Z) is checked once.
    FPending->setInterval(PauseMs);
    connect(FPending, &QTimer::timeout, this, &TLiveCheck::CheckNow);
    connect(&Document, &TProjectDocument::changed, FPending, qOverload<>(&QTimer::start));
    FResult = CheckProject(FDocument.Project(), FDocument.ReadChanges().Values());
}

void TLiveCheck::CheckNow()
{
    FPending->stop();
    FResult = CheckProject(FDocument.Project(), FDocument.ReadChanges().Values());
    emit checked();
}
