#pragma once
// The About box: program icon, logo, title and the version lines read from the
// program's version data, and the maker's web address. Not modal; it hides as
// soon as the user makes another window of the program active.

#include <QDialog>

class QLabel;
class QWindow;
class TqsURLLabel;
class TVersionInfo;

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget *Parent = nullptr);

    // Fills the six version labels from the program's own version data, or
    // from Info; what is missing leaves its label empty.
    void ReadVersionInfo();
    void ReadVersionInfo(const TVersionInfo &Info);
    static QString TranslatedInfo(const QString &Value);

    QLabel *imgIcon;
    QLabel *imgLogo;
    QLabel *lblFileDescription;
    QLabel *lblProductName;
    QLabel *lblProductVersion;
    QLabel *lblRelease;
    QLabel *lblFileVersion;
    QLabel *lblCopyright;
    TqsURLLabel *lblWebAddress;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void FormCreate();
    void FormDeactivate(QWindow *Active);
    void ShowApplicationIcon();

    // A click or key press in the program since the box was shown: then any
    // other window's activation is the user's doing, even the first return to
    // the main window, which is otherwise the focus a closing menu hands back.
    bool FUserActed = false;
    bool FFocusHandedBack = false;
};
