#pragma once
// The spin box of a calendar's year. A year typed out of its range is refused
// with the beep and the reason, where QSpinBox drops the key or goes back to
// the last year without a word.

#include <QSpinBox>

class TqsYearSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit TqsYearSpin(QWidget *Parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private:
    void RefuseYear(const QString &Typed);
};
