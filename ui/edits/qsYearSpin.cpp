/*
 * Extends the year spin box so that input it rejects is announced with a reason built from the
 * typed text and the allowed range. For a single printable key, the resulting text is first worked
 * out on a copy; if QSpinBox then leaves the text unchanged, that worked-out text is reported.
 * Return or Enter, and losing focus, report the current text when it is not acceptable, before
 * QSpinBox handles them.
 */
#include "ui/edits/qsYearSpin.h"

#include "ui/Prompts.h"
#include "ui/edits/qsDateTimeEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

TqsYearSpin::TqsYearSpin(QWidget *Parent) : QSpinBox(Parent) {}

void TqsYearSpin::RefuseYear(const QString &Typed)
{
    RefuseInput(this, MisfitReason(Typed, tr("год — от %1 до %2").arg(minimum()).arg(maximum())));
}

void TqsYearSpin::keyPressEvent(QKeyEvent *Event)
{
    const QString Text = Event->text();
    // Only unmodified or Shift keys count as typing; Ctrl and Alt chords go straight to QSpinBox.
    const bool Plain = !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        // QSpinBox goes back to the last year; this says why.
        if (!hasAcceptableInput())
            RefuseYear(lineEdit()->text());
        QSpinBox::keyPressEvent(Event);
        return;
    }
    if (!(Plain && Text.size() == 1 && Text[0].isPrint())) {
        QSpinBox::keyPressEvent(Event);
        return;
    }
    // What the key would make of the text, for the reason should QSpinBox drop it.
    QString Would = lineEdit()->text();
    // This mirrors QLineEdit: a selection is replaced, otherwise the character goes in at the
    // cursor. For example, 2024 with 24 selected and the key 9 gives 209.
    if (lineEdit()->hasSelectedText())
        Would.replace(lineEdit()->selectionStart(), lineEdit()->selectedText().size(), Text);
    else
        Would.insert(lineEdit()->cursorPosition(), Text);
    const QString Before = lineEdit()->text();
    QSpinBox::keyPressEvent(Event);
    // Would != Before rules out keys that would not have changed the text anyway, so only a
    // dropped change is refused.
    if (lineEdit()->text() == Before && Would != Before)
        RefuseYear(Would);
}

void TqsYearSpin::focusOutEvent(QFocusEvent *Event)
{
    // Losing focus to a popup does not count as leaving the field, so no refusal is shown then.
    if (Event->reason() != Qt::PopupFocusReason && !hasAcceptableInput())
        RefuseYear(lineEdit()->text());
    QSpinBox::focusOutEvent(Event);
}
