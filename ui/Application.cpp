/*
 * Delivers each event through QApplication::notify; any exception a handler throws is reported
 * over the active window, and notify returns false.
 */
#include "ui/Application.h"

#include "ui/ErrorReport.h"

TApplication::TApplication(int &Argc, char **Argv) : QApplication(Argc, Argv) {}

bool TApplication::notify(QObject *Receiver, QEvent *Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        // The error is shown over whichever window is active, which may be none.
        ReportError(activeWindow(), std::current_exception());
        return false;
    }
}
