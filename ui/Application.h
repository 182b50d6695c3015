#pragma once
// The editor's application object. Qt does not allow exceptions to leave an
// event handler, so notify() stops any that a handler lets through and shows
// it in the application's error report.

#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int &Argc, char **Argv);

    bool notify(QObject *Receiver, QEvent *Event) override;
};
