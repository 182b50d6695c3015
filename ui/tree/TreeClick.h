#pragma once
// The click rule shared by the tree pages: a click inside the focused cell
// asks the tree to edit that cell (the page's editing decision then opens an
// editor, opens a pick-list or refuses). A click first moves the cell focus,
// so one click on a cell starts its edit.

#include <QPoint>

class TVirtualTree;

// Pos in viewport coordinates. True when an editor opened.
bool EditFocusedCellAt(TVirtualTree *Tree, const QPoint &Pos);
