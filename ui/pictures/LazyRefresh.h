#pragma once
// Reads a picture again once the event loop is free, and only while the
// picture can be seen: a change, or a load that reports once per row, costs
// one read, and the pictures of the pages not shown wait until they are.

#include <QObject>

#include <functional>

class QWidget;

class TLazyRefresh : public QObject {
public:
    TLazyRefresh(QWidget *Widget, std::function<void()> Refresh);

    // Asks for a read; it happens once the event loop runs and Widget shows.
    void Request();
    // A read asked for has not happened yet.
    bool Pending() const { return FPending; }
    // Reads now if a read is pending, hidden or not.
    void Flush();
    // The read is done by other means (a direct refresh).
    void Done() { FPending = false; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void RunIfShown();

    QWidget *FWidget;
    std::function<void()> FRefresh;
    bool FPending = false;
    bool FQueued = false;
};
