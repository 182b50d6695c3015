#pragma once
// Asked before the programme's timing sheet is printed or written: the year of
// its calendar, whether to leave out what the year plan never reaches, whether
// a summary will do, and, optionally, the earlier version whose changes the
// sheet lists.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

class TSheetOptionsDialog : public QDialog {
    Q_OBJECT

public:
    TSheetOptionsDialog(int Year, bool OnlyReached, QWidget *Parent = nullptr);

    int Year() const;
    bool OnlyReached() const;
    // The earlier version's file (a project or an image); empty for none.
    QString Against() const;
    // The summary of a large programme: tables, calendar and findings by kind.
    void SetSummary(bool Summary);
    bool Summary() const;

private:
    QSpinBox *FYear;
    QCheckBox *FOnlyReached;
    QLineEdit *FAgainst;
    QCheckBox *FSummary;
};
