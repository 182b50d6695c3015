#pragma once
// Keeps a window's placement in an INI section: Left, Top, Width, Height (the
// normal geometry, also while maximised) and State (0 normal, 1 minimised,
// 2 maximised), and for a main window Docks: which of its panels show, where
// and how large (Qt's saveState, in base64). Restores it when the window is
// first shown, always on a visible screen, and stores it when the window is
// destroyed or when asked. With the placement go the widths of the splitters'
// first panes (Splitter_<name>).

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class QSplitter;
class QWidget;

class TWindowStateKeeper : public QObject {
    Q_OBJECT

public:
    // Becomes a child of Window, so it lives exactly as long as the window.
    TWindowStateKeeper(QWidget *Window, QString IniPath,
                       QString Section = QStringLiteral("Window_Form1"));
    // Stores the placement last seen; a failure is only logged, as nobody can be told.
    ~TWindowStateKeeper() override;

    // Keeps the width of Splitter's first pane, under its object name. The
    // stored width is applied once the splitter first has a width of its own.
    void KeepSplitter(QSplitter *Splitter);

    // Applies the stored placement now; a missing section or key changes nothing.
    void Restore();
    // Writes the current placement; raises EIniFileError "Unable to write to %s".
    // Nothing is written before the window has been shown, so an early end
    // does not overwrite the placement of the previous run.
    void Store();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Remember();
    void Write() const;
    struct TKeptSplitter {
        QPointer<QSplitter> Splitter;
        QString Key;
        int Width = 0;        // last seen or stored; 0: none
        bool Pending = false; // stored width not yet applied
    };
    void RestoreSplitters(const class TIniFile &Ini);
    void ApplyWidth(TKeptSplitter &Kept);
    void RememberWidth(TKeptSplitter &Kept);
    std::vector<TKeptSplitter> FSplitters;

    QPointer<QWidget> FWindow;
    QString FIniPath;
    QString FSection;
    bool FShown = false;
    QRect FNormalGeometry;
    int FState = 0;
};
