/*
 * Runs one edit as the tree drives it. PrepareEdit creates the control hidden over the tree's
 * viewport and lets the page load it. SetBounds places the control, and BeginEdit shows and
 * focuses it. EndEdit or CancelEdit hides it, and only EndEdit calls OnEndEdit. The tree and the
 * control are held through QPointer, so the steps check them before use.
 */
#include "ui/edits/VirtualEditLink.h"

#include "ui/tree/EditEndWatcher.h"
#include "ui/tree/VirtualTree.h"

#include <QCoreApplication>

TVirtualEditLink::~TVirtualEditLink()
{
    // Later: the link may end from inside one of the control's own events.
    if (FEditControl) {
        FEditControl->hide(); // a hidden control no longer ends the edit
        FEditControl->deleteLater();
    }
}

bool TVirtualEditLink::PrepareEdit(TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    FTree = Tree;
    FNode = Node;
    FColumn = Column;
    FEditControl = EditControlClass(Tree->viewport());
    // The control stays hidden until BeginEdit, so OnPrepareEdit fills it unseen.
    FEditControl->hide();
    if (OnPrepareEdit)
        OnPrepareEdit(FEditControl, Tree, Node, Column);
    PrepareControl(Tree, Node, Column);
    return true;
}

void TVirtualEditLink::PrepareControl(TVirtualTree *, TVirtualNode *, int) {}

void TVirtualEditLink::SetBounds(const QRect &Rect)
{
    if (!FEditControl || !FTree)
        return;
    // Example: a column at left 100 with width 150 and a proposed top of 40 give geometry (100,
    // 40, 150, the control's preferred height).
    const QRect Column = FTree->ColumnBounds(FColumn);
    FEditControl->setGeometry(Column.left(), Rect.top(), Column.width(),
                              FEditControl->sizeHint().height());
}

bool TVirtualEditLink::BeginEdit()
{
    if (!FEditControl || !FTree)
        return false;
    FEditControl->show();
    FEditControl->raise();
    FEditControl->setFocus(Qt::OtherFocusReason);
    // One watcher is created per BeginEdit, and no pointer to it is kept here.
    new TEditEndWatcher(FTree, FEditControl);
    return true;
}

bool TVirtualEditLink::EndEdit()
{
    if (!FEditControl)
        return true;
    // Hiding takes the focus away, which commits what was typed into the control.
    ReturnEditorFocus(FEditControl, FTree);
    FEditControl->hide();
    // This runs after the hide, so the page reads a value the control has already committed.
    if (OnEndEdit)
        OnEndEdit(FEditControl, FTree, FNode, FColumn);
    return true;
}

bool TVirtualEditLink::CancelEdit()
{
    if (FEditControl) {
        // A cancel hides the control without OnEndEdit, so nothing is stored back.
        ReturnEditorFocus(FEditControl, FTree);
        FEditControl->hide();
    }
    return true;
}

QRect TVirtualEditLink::GetBounds() const
{
    return FEditControl ? FEditControl->geometry() : QRect();
}

void TVirtualEditLink::ProcessMessage(QEvent *Message)
{
    if (FEditControl)
        QCoreApplication::sendEvent(FEditControl, Message);
}
