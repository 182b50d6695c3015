#pragma once
// The tree's own in-place text editor: a one-line edit over the cell, filled
// with the cell's displayed text. When it ends with a changed text the tree
// reports the new text (OnNewText); an unchanged text stores nothing.

#include "ui/tree/EditLink.h"

#include <QLineEdit>
#include <QPointer>

class TStringEditLink : public IVTEditLink {
public:
    TStringEditLink() = default;
    ~TStringEditLink() override;
    TStringEditLink(const TStringEditLink &) = delete;
    TStringEditLink &operator=(const TStringEditLink &) = delete;

    bool PrepareEdit(TVirtualTree *Tree, TVirtualNode *Node, int Column) override;
    void SetBounds(const QRect &Rect) override;
    bool BeginEdit() override;
    bool EndEdit() override;
    bool CancelEdit() override;
    QRect GetBounds() const override;
    void ProcessMessage(QEvent *Message) override;

    QLineEdit *Edit() const { return FEdit; }

protected:
    QPointer<TVirtualTree> FTree;
    TVirtualNode *FNode = nullptr;
    int FColumn = -1;

private:
    QPointer<QLineEdit> FEdit;
    QString FStartText;
};
