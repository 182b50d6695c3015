#pragma once
// Editor links: place an editor control over a tree cell for one edit. The
// page loads the value into the control (OnPrepareEdit) and stores it back
// (OnEndEdit); the tree drives the link and destroys it after the edit.

#include "ui/tree/VirtualTree.h"

#include <QPointer>
#include <QWidget>

#include <functional>


using TVirtualEditEvent =
    std::function<void(QWidget *Control, TVirtualTree *Tree, TVirtualNode *Node, int Column)>;

class TVirtualEditLink : public IVTEditLink {
public:
    TVirtualEditLink() = default;
    ~TVirtualEditLink() override;
    TVirtualEditLink(const TVirtualEditLink &) = delete;
    TVirtualEditLink &operator=(const TVirtualEditLink &) = delete;

    TVirtualEditEvent OnPrepareEdit;
    TVirtualEditEvent OnEndEdit;

    bool PrepareEdit(TVirtualTree *Tree, TVirtualNode *Node, int Column) override;
    // Keeps the proposed top, spans the whole column, takes the control's own height.
    void SetBounds(const QRect &Rect) override;
    bool BeginEdit() override;
    bool EndEdit() override;
    bool CancelEdit() override;
    QRect GetBounds() const override;
    void ProcessMessage(QEvent *Message) override;

    QWidget *EditControl() const { return FEditControl; }
    TVirtualTree *Tree() const { return FTree; }
    TVirtualNode *Node() const { return FNode; }
    int Column() const { return FColumn; }

protected:
    // Creates the editor control of this link's class.
    virtual QWidget *EditControlClass(QWidget *Parent) const = 0;
    // The last step of PrepareEdit.
    virtual void PrepareControl(TVirtualTree *Tree, TVirtualNode *Node, int Column);

private:
    QPointer<TVirtualTree> FTree;
    TVirtualNode *FNode = nullptr;
    int FColumn = -1;
    QPointer<QWidget> FEditControl;
};
