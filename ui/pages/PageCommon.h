#pragma once
// Small rules the tree pages share.

#include <QString>

#include <optional>
#include <string>

class QMenu;
class TVirtualNode;
class TVirtualTree;

// A typed name trimmed of leading and trailing blanks and control characters,
// in UTF-8; no value when nothing is left (an empty rename keeps the old name).
// Names stay Unicode: the project file keeps what its code page cannot hold.
std::optional<std::string> TrimmedName(const QString &Text);

// Opens a pick-list with its top-left corner at the bottom-left corner of the
// cell as displayed, in screen coordinates. The menu's own opening handler
// (aboutToShow) fills it first. Returns at once; choosing runs its actions.
void PopupUnderCell(QMenu *Menu, TVirtualTree *Tree, TVirtualNode *Node, int Column);

// The pick-list of a cell whose edit was asked for: a reference is picked
// from a list, not typed, and the choice goes to the focused row, so the cell
// gets the focus first; a drag the click may have begun is forgotten.
void PickForCell(QMenu *Menu, TVirtualTree *Tree, TVirtualNode *Node, int Column);
