/*
 * Implements the default edit link. PrepareEdit creates a hidden QLineEdit on the tree's viewport
 * and fills it from OnGetText. SetBounds lays it over the text part of the cell. BeginEdit shows
 * and focuses it and attaches an end watcher. EndEdit reports a changed text through the tree's
 * DoNewText. The editor is held by a QPointer, so each method checks it before use.
 */
#include "ui/tree/StringEditLink.h"

#include "ui/tree/EditEndWatcher.h"
#include "ui/tree/VirtualTree.h"

#include <QCoreApplication>

TStringEditLink::~TStringEditLink()
{
    // Later: the link may end from inside one of the editor's own events.
    if (FEdit) {
        FEdit->hide(); // a hidden control no longer ends the edit
        FEdit->deleteLater();
    }
}

bool TStringEditLink::PrepareEdit(TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    FTree = Tree;
    FNode = Node;
    FColumn = Column;
    // Parenting to the viewport puts the editor in viewport coordinates, the same as the cell
    // rects the tree passes to SetBounds.
    FEdit = new QLineEdit(Tree->viewport());
    FEdit->hide();
    FEdit->setText(Tree->OnGetText ? Tree->OnGetText(Node, Column) : QString());
    // Horizontal alignment comes from the column in the model; vertically the text is always
    // centred.
    FEdit->setAlignment(Tree->VirtualModel()->Columns()[Column].Alignment | Qt::AlignVCenter);
    return true;
}

void TStringEditLink::SetBounds(const QRect &Rect)
{
    if (!FEdit || !FTree)
        return;
    // The editor covers the text, not the cell's picture.
    QRect R = FTree->GetTextRect(FNode, FColumn);
    // Left and right come from the text rect, past any picture; top and bottom come from the cell
    // as given.
    R.setTop(Rect.top());
    R.setBottom(Rect.bottom());
    FEdit->setGeometry(R);
}

bool TStringEditLink::BeginEdit()
{
    if (!FEdit || !FTree)
        return false;
    // The starting text is recorded here so EndEdit can tell an unchanged edit from a change.
    FStartText = FEdit->text();
    FEdit->show();
    FEdit->raise();
    FEdit->setFocus(Qt::OtherFocusReason);
    FEdit->selectAll();
    // The watcher's parent is the editor, so it is deleted together with the editor.
    new TEditEndWatcher(FTree, FEdit);
    return true;
}

bool TStringEditLink::EndEdit()
{
    if (!FEdit || !FTree)
        return true;
    // Focus goes back to the tree before the hide; the tree's FEditEnding flag, already set by
    // EndEditNode, stops the watcher's focusChanged from starting a second end.
    ReturnEditorFocus(FEdit, FTree);
    FEdit->hide();
    const QString Text = FEdit->text();
    if (Text != FStartText)
        FTree->DoNewText(FNode, FColumn, Text);
    // Always true: this editor never keeps the edit open.
    return true;
}

bool TStringEditLink::CancelEdit()
{
    if (FEdit) {
        ReturnEditorFocus(FEdit, FTree);
        FEdit->hide();
    }
    return true;
}

QRect TStringEditLink::GetBounds() const
{
    return FEdit ? FEdit->geometry() : QRect();
}

void TStringEditLink::ProcessMessage(QEvent *Message)
{
    if (FEdit)
        QCoreApplication::sendEvent(FEdit, Message);
}
