/*
 * Starts editing the tree's focused cell when Pos lies inside that cell's display rect; with no
 * tree, no focused node, or a point outside, the function returns false without asking.
 */
#include "ui/tree/TreeClick.h"

#include "ui/tree/VirtualTree.h"

bool EditFocusedCellAt(TVirtualTree *Tree, const QPoint &Pos)
{
    TVirtualNode *Node = Tree ? Tree->FocusedNode() : nullptr;
    if (!Node)
        return false;
    const int Column = Tree->FocusedColumn();
    if (!Tree->GetDisplayRect(Node, Column).contains(Pos))
        return false;
    return Tree->EditNode(Node, Column);
}
