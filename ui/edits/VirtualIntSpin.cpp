/*
 * Supplies a TqsSpinEdit as the editor control; PrepareControl only defers to the base step, which
 * does nothing.
 */
#include "ui/edits/VirtualIntSpin.h"

#include "ui/edits/qsSpinEdit.h"

QWidget *TVirtualIntSpin::EditControlClass(QWidget *Parent) const
{
    return new TqsSpinEdit(Parent);
}

void TVirtualIntSpin::PrepareControl(TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    TVirtualEditLink::PrepareControl(Tree, Node, Column);
}
