#pragma once
// Dragging the focused row of a tree in widget tests: the events a mouse drag
// delivers to the viewport, sent directly (no drag loop runs headless).

#include "ui/tree/VirtualTree.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include <memory>

// The centre of Target's row in the main column; none: empty space below the rows.
inline QPoint DropPoint(TVirtualTree *Tree, TVirtualNode *Target)
{
    return Target ? Tree->GetDisplayRect(Target, Tree->MainColumn()).center()
                  : QPoint(5, Tree->viewport()->height() - 5);
}

// Drags the focused row to Pos (viewport coordinates) and, with Drop, drops it
// there, even where the move was refused (the tree must then refuse the drop
// too). Answers whether the move (and the drop) were accepted.
inline bool SendDrag(TVirtualTree *Tree, const QPoint &Pos, bool Ctrl, bool Drop = true)
{
    std::unique_ptr<QMimeData> Mime(Tree->model()->mimeData({Tree->currentIndex()}));
    const Qt::KeyboardModifiers Mods = Ctrl ? Qt::ControlModifier : Qt::NoModifier;
    const Qt::DropActions Actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent Enter(Pos, Actions, Mime.get(), Qt::LeftButton, Mods);
    QApplication::sendEvent(Tree->viewport(), &Enter);
    if (!Enter.isAccepted())
        return false;
    QDragMoveEvent Move(Pos, Actions, Mime.get(), Qt::LeftButton, Mods);
    QApplication::sendEvent(Tree->viewport(), &Move);
    if (!Drop) {
        QDragLeaveEvent Leave;
        QApplication::sendEvent(Tree->viewport(), &Leave);
        return Move.isAccepted();
    }
    QDropEvent DropEvent(Pos, Actions, Mime.get(), Qt::LeftButton, Mods);
    QApplication::sendEvent(Tree->viewport(), &DropEvent);
    return Move.isAccepted() && DropEvent.isAccepted();
}

// Drags the focused row over Target's row (none: empty space below the rows)
// and drops it there; answers whether the drop was accepted.
inline bool DragFocusedTo(TVirtualTree *Tree, TVirtualNode *Target, bool Ctrl)
{
    return SendDrag(Tree, DropPoint(Tree, Target), Ctrl);
}
