/*
 * Coalesces refresh requests: Request marks a read pending and queues at most one run while the
 * widget is visible; that run, a Show event or Flush reads once.
 */
#include "ui/pictures/LazyRefresh.h"

#include <QEvent>
#include <QWidget>

TLazyRefresh::TLazyRefresh(QWidget *Widget, std::function<void()> Refresh)
    : QObject(Widget), FWidget(Widget), FRefresh(std::move(Refresh))
{
    Widget->installEventFilter(this);
}

void TLazyRefresh::Request()
{
    FPending = true;
    // A hidden widget queues nothing; its next Show event flushes instead.
    if (FQueued || !FWidget->isVisible())
        return;
    FQueued = true;
    QMetaObject::invokeMethod(this, &TLazyRefresh::RunIfShown, Qt::QueuedConnection);
}

void TLazyRefresh::RunIfShown()
{
    FQueued = false;
    if (FWidget->isVisible())
        Flush();
}

void TLazyRefresh::Flush()
{
    if (!FPending)
        return;
    FPending = false;
    FRefresh();
}

bool TLazyRefresh::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FWidget && Event->type() == QEvent::Show)
        Flush();
    return QObject::eventFilter(Watched, Event);
}
