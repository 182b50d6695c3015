#pragma once
// Shared by the widget tests: a prompt seam that counts beeps and fails the
// running test on any message box, and typing that works for every character.

#include "ui/Prompts.h"

#include <QTest>

class TTestPrompts : public TPrompts {
public:
    TTestPrompts() { TPrompts::SetInstance(this); }
    ~TTestPrompts() override { TPrompts::SetInstance(nullptr); }

    int Beeps = 0;

    void Beep() override { ++Beeps; }
    TAnswer AskYesNoCancel(QWidget *, const QString &, const QString &Text) override
    {
        QTest::qFail(qPrintable("unexpected question: " + Text), __FILE__, __LINE__);
        return TAnswer::Cancel;
    }
    void ShowError(QWidget *, const QString &Text) override
    {
        QTest::qFail(qPrintable("unexpected error: " + Text), __FILE__, __LINE__);
    }
};

// QTest::keyClicks asserts on non-Latin-1 text: one key event per character.
inline void TypeText(QWidget *Widget, const QString &Text)
{
    for (QChar Ch : Text)
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, QString(Ch), Qt::NoModifier);
}
