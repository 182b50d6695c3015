/*
 * Builds a spin edit out of a numeric edit, which the subclass hands in, and two auto-repeating
 * arrow buttons stacked at its right edge. The constructor reparents the edit and relays the
 * edit's change notices as the spin edit's own. It also watches the edit's events through
 * eventFilter, which passes key presses on and refits the fixed height when the font changes.
 * Button clicks go through Step, which moves the edit's value by its increment. Focus and wheel
 * events that reach the container are handed on to the edit.
 */
#include "ui/edits/qsSpinEdit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace {
// Width of the button column. It is added to the edit's size hints and taken off the edit's width
// in resizeEvent.
constexpr int ButtonWidth = 16;

// No focus keeps Tab and typing on the edit. Auto-repeat makes a held button fire clicked again
// and again, so each repeat is one more Step.
QToolButton *MakeButton(Qt::ArrowType Arrow, QWidget *Parent)
{
    auto *Button = new QToolButton(Parent);
    Button->setArrowType(Arrow);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setAutoRepeat(true);
    Button->setIconSize(QSize(8, 8));
    return Button;
}
} // namespace

TqsBaseSpinEdit::TqsBaseSpinEdit(TqsNumEdit *Edit, QWidget *Parent)
    : QWidget(Parent), FEdit(Edit), FUp(MakeButton(Qt::UpArrow, this)),
      FDown(MakeButton(Qt::DownArrow, this))
{
    // Reparenting makes the edit a child of the spin edit, so it is laid out and deleted with it.
    FEdit->setParent(this);
    FEdit->SetAutoSelect(true);
    FEdit->SetValue(0);
    FEdit->SetSuffix(QString());
    // The filter returns the base answer, which never swallows an event, so the edit still handles
    // every key it reports.
    FEdit->installEventFilter(this);
    // Listeners of OnChange get the spin edit as sender, never the inner edit.
    FEdit->OnChange = [this](QWidget *) {
        if (OnChange)
            OnChange(this);
    };
    setFocusPolicy(FEdit->focusPolicy());
    setFocusProxy(FEdit);
    setTabOrder(FEdit, FUp);
    connect(FUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height is fixed from the start; eventFilter refits it after each font change of the
    // edit.
    FitHeight();
}

TqsBaseSpinEdit::~TqsBaseSpinEdit() = default;

void TqsBaseSpinEdit::SetButtonCursor(const QCursor &Value)
{
    FUp->setCursor(Value);
    FDown->setCursor(Value);
}

void TqsBaseSpinEdit::Step(int Direction)
{
    // From the committed value: text typed but not yet committed is dropped.
    const long long Next = static_cast<long long>(FEdit->Value())
                           + static_cast<long long>(Direction) * FEdit->Increment();
    // The sum is taken in long long so a large increment cannot overflow int. For example,
    // 2147483640 plus 100 is 2147483740, which is clamped to INT_MAX before SetValue.
    FEdit->SetValue(static_cast<int>(std::clamp<long long>(Next, INT_MIN, INT_MAX)));
}

QSize TqsBaseSpinEdit::sizeHint() const
{
    const QSize Edit = FEdit->sizeHint();
    return {Edit.width() + ButtonWidth, Edit.height()};
}

QSize TqsBaseSpinEdit::minimumSizeHint() const
{
    const QSize Edit = FEdit->minimumSizeHint();
    // The height is the edit's preferred height, not its minimum, to match the fixed height
    // FitHeight sets.
    return {Edit.width() + ButtonWidth, FEdit->sizeHint().height()};
}

void TqsBaseSpinEdit::FitHeight()
{
    // The edit sizes its height to its font; the spin edit follows, whatever it is given.
    setFixedHeight(FEdit->sizeHint().height());
}

void TqsBaseSpinEdit::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    const int H = height();
    // If the widget is narrower than ButtonWidth, the edit gets width zero rather than a negative
    // one.
    const int EditWidth = std::max(0, width() - ButtonWidth);
    FEdit->setGeometry(0, 0, EditWidth, H);
    // With height 21 the up button gets 10 pixels and the down button 11, so an odd pixel goes to
    // the lower button.
    FUp->setGeometry(EditWidth, 0, ButtonWidth, H / 2);
    FDown->setGeometry(EditWidth, H / 2, ButtonWidth, H - H / 2);
}

void TqsBaseSpinEdit::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    // The reason is passed on so the edit sees the same kind of focus change. Selecting all lets
    // the first key typed replace the value.
    FEdit->setFocus(Event->reason());
    FEdit->selectAll();
}

void TqsBaseSpinEdit::wheelEvent(QWheelEvent *Event)
{
    // The wheel over the buttons steps like the wheel over the edit, instead
    // of scrolling whatever lies beneath.
    QCoreApplication::sendEvent(FEdit, Event);
}

bool TqsBaseSpinEdit::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FEdit) {
        // Key presses are reported only when a handler is set.
        if (Event->type() == QEvent::KeyPress && OnKeyDown)
            OnKeyDown(this, static_cast<QKeyEvent *>(Event));
        else if (Event->type() == QEvent::FontChange)
            FitHeight();
    }
    return QWidget::eventFilter(Watched, Event);
}

TqsSpinEdit::TqsSpinEdit(QWidget *Parent) : TqsBaseSpinEdit(new TqsIntEdit, Parent) {}
