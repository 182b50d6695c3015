#pragma once
// Spin edits: a numeric edit box with up and down buttons at its right. The
// buttons step by Increment, one step per press; the keys and the wheel of
// the inner edit step by one. The spin edit is always as tall as its edit.

#include "ui/edits/qsNumEdit.h"

#include <QWidget>

class QKeyEvent;
class QToolButton;

class TqsBaseSpinEdit : public QWidget {
    Q_OBJECT
public:
    ~TqsBaseSpinEdit() override;

    int Min() const { return FEdit->Min(); }
    void SetMin(int Value) { FEdit->SetMin(Value); }
    int Max() const { return FEdit->Max(); }
    void SetMax(int Value) { FEdit->SetMax(Value); }
    int Increment() const { return FEdit->Increment(); }
    void SetIncrement(int Value) { FEdit->SetIncrement(Value); }
    int Position() const { return FEdit->Value(); }
    void SetPosition(int Value) { FEdit->SetValue(Value); }
    QString Suffix() const { return FEdit->Suffix(); }
    void SetSuffix(const QString &Value) { FEdit->SetSuffix(Value); }
    void SetOnValidate(TqsNumValidateEvent Value) { FEdit->OnValidate = std::move(Value); }
    // The cursor shown over the up and down buttons.
    void SetButtonCursor(const QCursor &Value);

    // Fired whenever the inner edit's value changes.
    TqsNotifyEvent OnChange;
    // Every key pressed in the inner edit, before the edit handles it.
    std::function<void(TqsBaseSpinEdit *Sender, QKeyEvent *Event)> OnKeyDown;

    TqsNumEdit *Edit() const { return FEdit; }
    QToolButton *UpButton() const { return FUp; }
    QToolButton *DownButton() const { return FDown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Edit: the inner edit of the class the concrete spin edit uses.
    TqsBaseSpinEdit(TqsNumEdit *Edit, QWidget *Parent);

    void resizeEvent(QResizeEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Step(int Direction);
    void FitHeight();

    TqsNumEdit *FEdit;
    QToolButton *FUp;
    QToolButton *FDown;
};

class TqsSpinEdit : public TqsBaseSpinEdit {
    Q_OBJECT
public:
    explicit TqsSpinEdit(QWidget *Parent = nullptr);
};
