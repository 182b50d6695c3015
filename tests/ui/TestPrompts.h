#pragma once
// A TPrompts for tests: answers questions and file dialogs from queues and
// records what the editor asked and reported. A question or dialog nobody
// queued an answer for counts as unexpected; Verify() fails the test on it and
// on any error report the test did not take.

#include "ui/Prompts.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <utility>

class TTestPrompts : public TPrompts {
public:
    TTestPrompts() { TPrompts::SetInstance(this); }
    ~TTestPrompts() override { TPrompts::SetInstance(nullptr); }

    QList<TAnswer> Answers;   // for AskYesNoCancel, in order
    QList<int> Choices;       // for AskChoice, in order: the index of the button
    QStringList FileNames;    // for the file dialogs, in order; "" cancels
    QStringList Questions;    // "title|text" of every question asked
    QStringList Dialogs;      // "filter|suffix|initial" of every file dialog
    QStringList Errors;       // every error shown
    QStringList Warnings;     // every warning shown
    QStringList Unexpected;   // questions or dialogs without a queued answer
    int Beeps = 0;

    TAnswer AskYesNoCancel(QWidget *, const QString &Title, const QString &Text) override
    {
        Questions << Title + QLatin1Char('|') + Text;
        if (Answers.isEmpty()) {
            Unexpected << QStringLiteral("question: ") + Text;
            return TAnswer::Cancel;
        }
        return Answers.takeFirst();
    }
    // Recorded as "title|text|first choice/second choice/...".
    int AskChoice(QWidget *, const QString &Title, const QString &Text,
                  const QStringList &Offered) override
    {
        Questions << Title + QLatin1Char('|') + Text + QLatin1Char('|')
                         + Offered.join(QLatin1Char('/'));
        if (Choices.isEmpty()) {
            Unexpected << QStringLiteral("choice: ") + Text;
            return static_cast<int>(Offered.size()) - 1;
        }
        return Choices.takeFirst();
    }
    void ShowError(QWidget *, const QString &Text) override { Errors << Text; }
    void ShowWarning(QWidget *, const QString &Text) override { Warnings << Text; }
    QString GetOpenFileName(QWidget *, const QString &Filter) override
    {
        return NextFileName(Filter + QStringLiteral("||"));
    }
    QString GetSaveFileName(QWidget *, const QString &Filter, const QString &DefaultSuffix,
                            const QString &Initial) override
    {
        return NextFileName(Filter + QLatin1Char('|') + DefaultSuffix + QLatin1Char('|') + Initial);
    }
    void Beep() override { ++Beeps; }

    QStringList TakeErrors() { return std::exchange(Errors, {}); }

    void Reset()
    {
        Answers.clear();
        Choices.clear();
        FileNames.clear();
        Questions.clear();
        Dialogs.clear();
        Errors.clear();
        Warnings.clear();
        Unexpected.clear();
        Beeps = 0;
    }

    // Call from cleanup(): nothing unexpected happened and every queued answer was used.
    void Verify()
    {
        QCOMPARE(Errors, QStringList());
        QCOMPARE(Unexpected, QStringList());
        QCOMPARE(Answers.size(), 0);
        QCOMPARE(Choices.size(), 0);
        QCOMPARE(FileNames, QStringList());
    }

private:
    QString NextFileName(const QString &Dialog)
    {
        Dialogs << Dialog;
        if (FileNames.isEmpty()) {
            Unexpected << QStringLiteral("file dialog: ") + Dialog;
            return QString();
        }
        return FileNames.takeFirst();
    }
};
