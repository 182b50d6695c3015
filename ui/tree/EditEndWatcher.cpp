/*
 * Ends or cancels a tree's in-place edit from the editor control's side. An event filter on the
 * control, and on each child it has at construction, catches plain Enter, Return and Escape. The
 * application's focusChanged ends the edit when focus moves from inside the control to outside it.
 * The watcher is a child of the control, so it is destroyed with the editor.
 */
#include "ui/tree/EditEndWatcher.h"

#include "ui/tree/VirtualTree.h"

#include <QApplication>
#include <QKeyEvent>

TEditEndWatcher::TEditEndWatcher(TVirtualTree *Tree, QWidget *Control)
    : QObject(Control), FTree(Tree), FControl(Control)
{
    Control->installEventFilter(this);
    // Only children present now are filtered; widgets added to the control later do not get the
    // keys checked here.
    for (QWidget *Child : Control->findChildren<QWidget *>())
        Child->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TEditEndWatcher::FocusChanged);
}

bool TEditEndWatcher::Contains(const QWidget *Widget) const
{
    // Walks past window boundaries: a calendar pop-up belongs to its picker.
    for (const QWidget *w = Widget; w; w = w->parentWidget())
        if (w == FControl)
            return true;
    return false;
}

bool TEditEndWatcher::eventFilter(QObject *Watched, QEvent *Event)
{
    // isNull(): a tree being torn down must not be cast back to its class.
    if (Event->type() != QEvent::KeyPress || FTree.isNull() || FControl.isNull()
        || !FControl->isVisible())
        return QObject::eventFilter(Watched, Event);
    auto *Key = static_cast<QKeyEvent *>(Event);
    // Any of Shift, Control, Alt or Meta lets the key pass to the control untouched; the keypad
    // modifier is not in the mask, so keypad Enter still ends the edit.
    const auto Mods = Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier
                                          | Qt::AltModifier | Qt::MetaModifier);
    if (Mods != Qt::NoModifier)
        return false;
    if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) {
        FTree->EndEditNode();
        // Returning true consumes the key, so neither the control nor the tree's own Enter
        // handling sees it as well.
        return true;
    }
    if (Key->key() == Qt::Key_Escape) {
        FTree->CancelEditNode();
        return true;
    }
    return false;
}

void TEditEndWatcher::FocusChanged(QWidget *Old, QWidget *Now)
{
    if (FTree.isNull() || FControl.isNull() || !FControl->isVisible())
        return;
    // Focus moving within the control, or into one of its pop-ups, ends nothing; only leaving the
    // control does.
    if (Contains(Old) && !Contains(Now))
        FTree->EndEditNode();
}

void ReturnEditorFocus(QWidget *Control, QWidget *Tree)
{
    QWidget *Focus = QApplication::focusWidget();
    // Focus goes back to the tree only when the control, or a widget inside it, holds it; focus
    // elsewhere is left alone.
    if (Control && Tree && Focus && (Focus == Control || Control->isAncestorOf(Focus)))
        Tree->setFocus(Qt::OtherFocusReason);
}
