#include "ui/check/LiveCheck.h"

#include "document/ProjectDocument.h"

#include <QTimer>

TLiveCheck::TLiveCheck(const TProjectDocument &Document, QObject *Parent)
    : QObject(Parent), FDocument(Document), FPending(new QTimer(this))
{
    FPending->setSingleShot(true);
    FPending->setInterval(0);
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
