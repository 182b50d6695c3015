/*
 * Holds the number in FValue, while the text only displays it. ValueToText rebuilds the text, and
 * CommitText reads it back through TextToValue on Enter and on focus loss. Keys, the wheel and
 * commits all store through SetValue, so each gets the clamp, OnValidate and OnChange. Typing, the
 * paste key, the context menu's paste, middle-button selection paste and drops are scanned by
 * FirstInvalid, and one bad character refuses the whole input. TqsIntEdit supplies the integer
 * form: an optional sign and decimal digits, zero-padded to Digits.
 */
#include "ui/edits/qsNumEdit.h"

#include "ui/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <climits>

TqsNumEdit::TqsNumEdit(QWidget *Parent) : TqsCustomEdit(Parent)
{
    SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TqsNumEdit::SetValue(int Value)
{
    // When Min exceeds Max, the else-if gives split results. Example: with Min 10 and Max 5, the
    // value 7 becomes 5 and the value 3 becomes 10.
    if (Value > FMax)
        Value = FMax;
    else if (Value < FMin)
        Value = FMin;
    // OnValidate sees the clamped value and may replace it, and its replacement is not clamped
    // again.
    if (Value != FValue && OnValidate)
        OnValidate(this, FValue, Value);
    const int Old = FValue;
    FValue = Value;
    ValueToText(FValue);
    // OnChange fires only when the stored value differs, so a commit that re-shows the same value
    // stays silent.
    if (FValue != Old && OnChange)
        OnChange(this);
}

void TqsNumEdit::SetDigits(int Value)
{
    FDigits = Value;
    // Re-renders at once, so the new zero padding shows.
    ValueToText(FValue);
}

void TqsNumEdit::CommitText()
{
    int Parsed = 0;
    if (!TextToValue(text(), Parsed)) {
        // Text that does not parse, such as an empty text, a bare sign or an overflow, is replaced
        // by the stored value's text.
        ValueToText(FValue);
        return;
    }
    SetValue(Parsed);
}

QChar TqsNumEdit::FirstInvalid(const QString &Text, bool PrintableOnly) const
{
    for (QChar Ch : Text)
        if ((!PrintableOnly || Ch.isPrint()) && !IsValidChar(Ch))
            return Ch;
    return QChar();
}

void TqsNumEdit::RefuseCharacter(QChar Ch)
{
    // Non-printable characters are shown as a code point; a carriage return (13) shows as U+000d.
    const QString Shown = Ch.isPrint() ? QString(Ch)
                                       : QStringLiteral("U+%1").arg(Ch.unicode(), 4, 16,
                                                                    QLatin1Char('0'));
    RefuseInput(this, tr("Символ «%1» не может входить в число").arg(Shown));
}

void TqsNumEdit::Paste()
{
    if (isReadOnly())
        return;
    // The whole clipboard text is checked, control characters included, and one bad character
    // blocks the entire paste.
    if (const QChar Bad = FirstInvalid(QApplication::clipboard()->text()); !Bad.isNull()) {
        RefuseCharacter(Bad);
        return;
    }
    paste();
}

void TqsNumEdit::keyPressEvent(QKeyEvent *Event)
{
    const auto Mods = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier
                                            | Qt::AltModifier | Qt::MetaModifier);
    if (Event->matches(QKeySequence::Paste)) {
        Paste();
        Event->accept();
        return;
    }
    // Only unmodified keys get this handling; Shift+Enter and the like fall through to the
    // character check.
    if (Mods == Qt::NoModifier) {
        switch (Event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The commit comes before the beep, and the key is not passed on to the base edit.
            CommitText();
            // The Enter character itself is no digit: refused like any other.
            TPrompts::Instance().Beep();
            Event->accept();
            return;
        case Qt::Key_Escape:
            // Escape drops the typed text by redrawing the stored value.
            ValueToText(FValue);
            Event->accept();
            return;
        case Qt::Key_Up:
            // The guard keeps FValue + 1 from overflowing; SetValue then clamps to the range.
            if (FValue < INT_MAX)
                SetValue(FValue + 1);
            Event->accept();
            return;
        case Qt::Key_Down:
            if (FValue > INT_MIN)
                SetValue(FValue - 1);
            Event->accept();
            return;
        default:
            break;
        }
    }
    // Keys that type nothing printable (Delete, Backspace, arrows) are no characters.
    const bool Typing = !(Mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Ctrl, Alt and Meta combinations skip the refusal and go to the base edit unchecked.
    if (const QChar Bad = FirstInvalid(Event->text(), true); Typing && !Bad.isNull()) {
        RefuseCharacter(Bad);
        Event->accept();
        return;
    }
    TqsCustomEdit::keyPressEvent(Event);
}

void TqsNumEdit::wheelEvent(QWheelEvent *Event)
{
    // One step is taken per 120 units of angle delta, and the division truncates. Example: 240
    // gives +2, while a partial delta of 60 gives 0 and is ignored.
    const int Steps = Event->angleDelta().y() / 120;
    if (Steps != 0) {
        // The sum is done in long long and clamped, so a step past INT_MAX cannot overflow before
        // SetValue clamps to the range.
        const long long Next = static_cast<long long>(FValue) + Steps;
        SetValue(static_cast<int>(std::clamp<long long>(Next, INT_MIN, INT_MAX)));
    }
    // The event is accepted even with zero steps, so it does not propagate to a parent.
    Event->accept();
}

void TqsNumEdit::focusOutEvent(QFocusEvent *Event)
{
    // Focus lost to a pop-up, such as this box's context menu, leaves the typed text uncommitted.
    if (Event->reason() != Qt::PopupFocusReason)
        CommitText();
    TqsCustomEdit::focusOutEvent(Event);
}

void TqsNumEdit::contextMenuEvent(QContextMenuEvent *Event)
{
    QMenu *Menu = createStandardContextMenu();
    // popup() returns at once, so the menu deletes itself when it closes.
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard paste would bypass the character check.
    if (QAction *PasteAction = Menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        // All of the action's connections are dropped first, so the standard paste cannot run
        // alongside Paste.
        PasteAction->disconnect();
        connect(PasteAction, &QAction::triggered, this, &TqsNumEdit::Paste);
    }
    Menu->popup(Event->globalPos());
}

void TqsNumEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    // The X11 selection pasted with the middle button obeys the same check.
    if (Event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        const QChar Bad = FirstInvalid(QApplication::clipboard()->text(QClipboard::Selection));
        // Only a refusal is intercepted here; otherwise the base class does the usual selection
        // paste.
        if (!Bad.isNull()) {
            RefuseCharacter(Bad);
            Event->accept();
            return;
        }
    }
    TqsCustomEdit::mouseReleaseEvent(Event);
}

void TqsNumEdit::dropEvent(QDropEvent *Event)
{
    // A drop without mime data is passed on unchecked.
    if (const QChar Bad = Event->mimeData() ? FirstInvalid(Event->mimeData()->text()) : QChar();
        !Bad.isNull()) {
        RefuseCharacter(Bad);
        // The drop is ignored, so the drag source sees it rejected.
        Event->ignore();
        return;
    }
    TqsCustomEdit::dropEvent(Event);
}

TqsIntEdit::TqsIntEdit(QWidget *Parent) : TqsNumEdit(Parent)
{
    // Shows the initial value at once, because the base constructor cannot call ValueToText, which
    // is pure virtual there.
    ValueToText(Value());
}

bool TqsIntEdit::IsValidChar(QChar Ch) const
{
    if (Ch == QLatin1Char('+') || Ch == QLatin1Char('-'))
        return true;
    if (Ch >= QLatin1Char('0') && Ch <= QLatin1Char('9'))
        return true;
    // Control characters other than CR count as valid, so pasted text holding a CR is refused.
    return Ch.unicode() < 32 && Ch != QLatin1Char('\r');
}

void TqsIntEdit::ValueToText(int Value)
{
    // Zeros go between the sign and the digits, so the text parses back.
    const QString Number = QString::number(Value < 0 ? -static_cast<long long>(Value)
                                                     : static_cast<long long>(Value));
    // The minus sign counts toward Digits. Example: with Digits 4, -7 gives width 3 and shows
    // "-007", while 7 shows "0007".
    const int Width = std::max(0, Digits() - (Value < 0 ? 1 : 0));
    const QString Text = (Value < 0 ? QStringLiteral("-") : QString())
                         + Number.rightJustified(Width, QLatin1Char('0'));
    // Setting the text only when it differs avoids resetting the cursor and selection for an
    // identical text.
    if (text() != Text)
        setText(Text);
}

bool TqsIntEdit::TextToValue(const QString &Text, int &Value) const
{
    int i = 0;
    if (i < Text.size() && (Text[i] == QLatin1Char('+') || Text[i] == QLatin1Char('-')))
        ++i;
    // An empty text or a bare sign is not a number.
    if (i == Text.size())
        return false;
    for (int j = i; j < Text.size(); ++j)
        if (Text[j] < QLatin1Char('0') || Text[j] > QLatin1Char('9'))
            return false;
    bool Ok = false;
    const long long Number = Text.toLongLong(&Ok, 10);
    // The range check after parsing as long long refuses "3000000000" instead of letting it wrap,
    // and longer digit strings fail through Ok.
    if (!Ok || Number < INT_MIN || Number > INT_MAX)
        return false;
    Value = static_cast<int>(Number);
    return true;
}
