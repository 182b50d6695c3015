#pragma once
// The edit-link interface through which a TVirtualTree drives an in-place
// editor: the tree owns the link for one edit and destroys it afterwards.

#include <QRect>

class QEvent;
class TVirtualTree;
class TVirtualNode;

class IVTEditLink {
public:
    virtual ~IVTEditLink() = default;

    // Creates the editor for the cell and loads its value; false refuses the edit.
    virtual bool PrepareEdit(TVirtualTree *Tree, TVirtualNode *Node, int Column) = 0;
    // Rect: the cell as displayed, in viewport coordinates.
    virtual void SetBounds(const QRect &Rect) = 0;
    // Shows the editor and gives it the keyboard focus.
    virtual bool BeginEdit() = 0;
    // Hides the editor, then stores its value; false keeps the edit open.
    virtual bool EndEdit() = 0;
    // Hides the editor and stores nothing.
    virtual bool CancelEdit() = 0;
    virtual QRect GetBounds() const = 0;
    // Hands an event the tree received on to the editor.
    virtual void ProcessMessage(QEvent *Message) = 0;
};
