/*
 * Turns typed names into stored ones and opens pick-lists under tree cells. Both pick-list helpers
 * place the menu from the cell's display rectangle; PickForCell first moves the tree's focus to
 * the cell.
 */
#include "ui/pages/PageCommon.h"

#include "ui/tree/VirtualTree.h"

#include <QMenu>

namespace {
bool IsBlankOrControl(QChar Ch)
{
    return Ch.isSpace() || Ch.category() == QChar::Other_Control;
}
} // namespace

std::optional<std::string> TrimmedName(const QString &Text)
{
    qsizetype First = 0;
    qsizetype Last = Text.size();
    // Both ends are trimmed by index, so nothing is copied until the end: "  A\t" gives First 2,
    // Last 3 and the name "A".
    while (First < Last && IsBlankOrControl(Text[First]))
        ++First;
    while (Last > First && IsBlankOrControl(Text[Last - 1]))
        --Last;
    if (First == Last)
        return std::nullopt;
    return Text.mid(First, Last - First).toStdString();
}

void PopupUnderCell(QMenu *Menu, TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    QRect Cell = Tree->GetDisplayRect(Node, Column);
    // The cell's rectangle is in viewport coordinates, so one pixel below its bottom-left corner
    // is mapped to the screen from the viewport.
    QPoint At = Tree->viewport()->mapToGlobal(Cell.bottomLeft() + QPoint(0, 1));
    Menu->popup(At);
}

void PickForCell(QMenu *Menu, TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    Tree->CancelDrag();
    if (Tree->FocusedNode() != Node)
        Tree->SetFocusedNode(Node);
    Tree->SetFocusedColumn(Column);
    PopupUnderCell(Menu, Tree, Node, Column);
}
