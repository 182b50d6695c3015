/*
 * Keeps a suffix label as a child over the right end of the line edit. SetSuffix sets the label's
 * text and visibility. PlaceSuffix reserves a right text margin as wide as the label and puts the
 * label inside the style's contents rectangle. Resizes and font or style changes repeat the
 * placement, and focus-in selects all when auto-select is on.
 */
#include "ui/edits/qsCustomEdit.h"

#include <QFocusEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {
// QLineEdit keeps this gap between its contents rectangle and the text.
constexpr int LineEditHorizontalMargin = 2;
} // namespace

TqsCustomEdit::TqsCustomEdit(QWidget *Parent) : QLineEdit(Parent), FSuffixLabel(new QLabel(this))
{
    // Clicks pass through the label to the edit beneath it, and the I-beam cursor matches the text
    // area.
    FSuffixLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FSuffixLabel->setCursor(Qt::IBeamCursor);
    FSuffixLabel->setForegroundRole(QPalette::Text);
    FSuffixLabel->hide();
}

QString TqsCustomEdit::Suffix() const
{
    return FSuffixLabel->text();
}

void TqsCustomEdit::SetSuffix(const QString &Value)
{
    FSuffixLabel->setText(Value);
    FSuffixLabel->setVisible(!Value.isEmpty());
    PlaceSuffix();
}

void TqsCustomEdit::SetAlignment(Qt::Alignment Value)
{
    setAlignment(Value);
}

void TqsCustomEdit::PlaceSuffix()
{
    QMargins Margins = textMargins();
    if (FSuffixLabel->text().isEmpty()) {
        // With no suffix the right margin goes back to zero, which also clears any right margin
        // set elsewhere.
        Margins.setRight(0);
        setTextMargins(Margins);
        return;
    }
    const int Width = FSuffixLabel->sizeHint().width();
    Margins.setRight(Width);
    setTextMargins(Margins);
    QStyleOptionFrame Opt;
    initStyleOption(&Opt);
    const QRect Contents = style()->subElementRect(QStyle::SE_LineEditContents, &Opt, this);
    // Example: with the contents' right at 195 and a label 20 wide, x is 195 - 2 - 20 + 1 = 174,
    // so the label spans 174 to 193 and ends at the line edit's text gap.
    FSuffixLabel->setGeometry(Contents.right() - LineEditHorizontalMargin - Width + 1,
                              Contents.top(), Width, Contents.height());
}

void TqsCustomEdit::resizeEvent(QResizeEvent *Event)
{
    QLineEdit::resizeEvent(Event);
    PlaceSuffix();
}

void TqsCustomEdit::changeEvent(QEvent *Event)
{
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) {
        // The label keeps the edit's font, so its width and the reserved margin stay matched.
        FSuffixLabel->setFont(font());
        PlaceSuffix();
    }
}

void TqsCustomEdit::focusInEvent(QFocusEvent *Event)
{
    QLineEdit::focusInEvent(Event);
    // Focus that comes back from a pop-up does not select the text again.
    if (FAutoSelect && Event->reason() != Qt::PopupFocusReason)
        selectAll();
}
