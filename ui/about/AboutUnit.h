#pragma once
// The About box: program icon, logo, title and the version lines read from the
// program's version data, and the maker's web address. Not modal; it hides as
// soon as another window of the program becomes active.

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

    QLabel *Image1;
    QLabel *Image2;
    QLabel *lblFileDescription;
    QLabel *lblProductName;
    QLabel *lblProductVersion;
    QLabel *lblRelease;
    QLabel *lblFileVersion;
    QLabel *lblCopyright;
    TqsURLLabel *qsURLLabel1;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void FormCreate();
    void FormDeactivate(QWindow *Active);
    void ShowApplicationIcon();
};
