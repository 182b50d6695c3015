/*
 * Runs the tree's own edit preparation, and calls OnPrepareEdit with the text editor only when
 * that preparation succeeds and a hook is set.
 */
#include "ui/edits/CustomStringEditLink.h"

bool TCustomStringEditLink::PrepareEdit(TVirtualTree *Tree, TVirtualNode *Node, int Column)
{
    const bool Result = TStringEditLink::PrepareEdit(Tree, Node, Column);
    if (Result && OnPrepareEdit)
        OnPrepareEdit(Edit(), Tree, Node, Column);
    return Result;
}
