#pragma once
// Asked before the programme's timing sheet is printed or written: the year of
// its calendar, and whether to leave out what the year plan never reaches.

#include <QDialog>

class QCheckBox;
class QSpinBox;

class TSheetOptionsDialog : public QDialog {
    Q_OBJECT

public:
    TSheetOptionsDialog(int Year, bool OnlyReached, QWidget *Parent = nullptr);

    int Year() const;
    bool OnlyReached() const;

private:
    QSpinBox *FYear;
    QCheckBox *FOnlyReached;
};
