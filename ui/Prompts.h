#pragma once
// The seam between the editor and the person: questions, error boxes, file
// dialogs and the beep. The editor asks through TPrompts::Instance(); tests
// install their own implementation that answers without a person.

#include <QString>
#include <QStringList>

class QWidget;

enum class TAnswer { Yes, No, Cancel };

class TPrompts {
public:
    virtual ~TPrompts() = default;

    // Yes / No / Cancel with a warning icon.
    virtual TAnswer AskYesNoCancel(QWidget *Parent, const QString &Title, const QString &Text);
    // A question with a button for each of Choices, the first the default and
    // the last the one Escape chooses; returns the index of the one chosen.
    virtual int AskChoice(QWidget *Parent, const QString &Title, const QString &Text,
                          const QStringList &Choices);
    // The application's standard error report: a critical message box.
    virtual void ShowError(QWidget *Parent, const QString &Text);
    // Something done only in part, said with a warning icon.
    virtual void ShowWarning(QWidget *Parent, const QString &Text);
    // Filter in Qt form ("Проекты (*.ypp)"); an empty result means cancelled.
    virtual QString GetOpenFileName(QWidget *Parent, const QString &Filter);
    // Asks before overwriting; DefaultSuffix without the dot ("ypp").
    virtual QString GetSaveFileName(QWidget *Parent, const QString &Filter,
                                    const QString &DefaultSuffix, const QString &Initial);
    // The system's default beep for refused input.
    virtual void Beep();

    static TPrompts &Instance();
    // Installs Prompts (not owned) for the whole program; nullptr restores the default.
    static void SetInstance(TPrompts *Prompts);
};

// The report in the status bar of Where's main window: what the last command
// wrote, or why input was refused. It stays until the next report; a hint
// shown while the mouse passes over a button covers it only for that time.
void ShowReport(QWidget *Where, const QString &Text);
QString ShownReport(const QWidget *Where);

// Refused input: the beep, and Reason as the report, so that the beep does not
// go unexplained.
void RefuseInput(QWidget *Where, const QString &Reason);
