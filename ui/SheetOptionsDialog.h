#pragma once
// Asked before the programme's timing sheet is printed or written: the year of
// its calendar, whether to leave out what the year plan never reaches, and,
// optionally, the earlier version whose changes the sheet lists.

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

private:
    QSpinBox *FYear;
    QCheckBox *FOnlyReached;
    QLineEdit *FAgainst;
};
