#pragma once
// The tree's own text editor link with a prepare hook: the page may replace
// the displayed text (a name followed by a length) by the bare value.

#include "ui/edits/VirtualEditLink.h"
#include "ui/tree/StringEditLink.h"

class TCustomStringEditLink : public TStringEditLink {
public:
    // Called with the link's text editor as the control.
    TVirtualEditEvent OnPrepareEdit;

    bool PrepareEdit(TVirtualTree *Tree, TVirtualNode *Node, int Column) override;
};
