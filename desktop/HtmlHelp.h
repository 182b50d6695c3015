#pragma once
// The help launcher: while it exists it is the application's help hook and
// serves help requests from a compiled HTML Help file in the program's own
// help window. "Available" here means that chmlib can open the help file.

#include "desktop/ApplicationHelp.h"

#include <QObject>
#include <QPointer>

class THelpViewer;
class QWidget;

class TqsHtmlHelp : public QObject {
    Q_OBJECT
public:
    // MainWindow owns the help window that later requests reuse.
    explicit TqsHtmlHelp(QWidget *MainWindow = nullptr);
    ~TqsHtmlHelp() override;

    // The application's help file as it was before this launcher last changed it.
    QString HelpFile() const { return FHelpFile; }
    // Makes FileName the application's help file, if it can be opened;
    // otherwise nothing changes.
    void SetHelpFile(const QString &FileName);

    // The default topic, or the topic mapped to Context. False when the
    // application's help file cannot be opened (nothing is shown then).
    bool ShowHelp();
    bool ShowHelpContext(int Context);

    bool HelpHook(quint16 Command, qintptr Data, bool &CallHelp);

    static bool IsAvailable(const QString &FileName);
    // The help window, once a request has opened it.
    THelpViewer *Viewer() const { return FViewer; }

private:
    THelpViewer *ViewerFor(const QString &FileName);

    QPointer<QWidget> FMainWindow;
    QString FHelpFile;
    THelpEvent FOldOnHelp;
    QPointer<THelpViewer> FViewer;
};
