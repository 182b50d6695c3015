#pragma once
// Numeric edit boxes: an integer value with a range, committed from the typed
// text on Enter and when the box loses the focus. Characters a number cannot
// hold are refused with the beep, as they are typed or pasted.

#include "ui/edits/qsCustomEdit.h"

#include <functional>

using TqsNotifyEvent = std::function<void(QWidget *Sender)>;
// Called before a different value is stored; may replace NewValue.
using TqsNumValidateEvent = std::function<void(QWidget *Sender, int OldValue, int &NewValue)>;

class TqsNumEdit : public TqsCustomEdit {
    Q_OBJECT
public:
    explicit TqsNumEdit(QWidget *Parent = nullptr);

    int Value() const { return FValue; }
    // Clamps (Max tested first), asks OnValidate, stores, shows, reports a change.
    void SetValue(int Value);
    int Min() const { return FMin; }
    void SetMin(int Value) { FMin = Value; }
    int Max() const { return FMax; }
    void SetMax(int Value) { FMax = Value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    int Digits() const { return FDigits; }
    void SetDigits(int Value);
    QString TextValue() const { return text(); }

    TqsNotifyEvent OnChange;
    TqsNumValidateEvent OnValidate;

    // Parses the typed text into the value; a text that is no number shows
    // the current value again.
    void CommitText();
    // Pastes the clipboard only when every character may be typed.
    void Paste();

protected:
    virtual bool IsValidChar(QChar Ch) const = 0;
    virtual void ValueToText(int Value) = 0;
    virtual bool TextToValue(const QString &Text, int &Value) const = 0;

    void keyPressEvent(QKeyEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    // The first character of Text a number cannot hold (of the printable ones
    // only, for typing); a null QChar when there is none.
    QChar FirstInvalid(const QString &Text, bool PrintableOnly = false) const;
    // Refuses input that holds Ch: the beep, and the reason in the status bar.
    void RefuseCharacter(QChar Ch);

    int FValue = 0;
    int FMin = 0;
    int FMax = 100;
    int FIncrement = 1;
    int FDigits = 0;
};

class TqsIntEdit : public TqsNumEdit {
    Q_OBJECT
public:
    explicit TqsIntEdit(QWidget *Parent = nullptr);

protected:
    bool IsValidChar(QChar Ch) const override;
    void ValueToText(int Value) override;
    bool TextToValue(const QString &Text, int &Value) const override;
};
