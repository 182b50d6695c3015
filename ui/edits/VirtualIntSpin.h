#pragma once
// Editor link with an integer spin edit (TqsSpinEdit). The page sets the
// range before the value: a fresh spin edit allows only 0 to 100.

#include "ui/edits/VirtualEditLink.h"

class TVirtualIntSpin : public TVirtualEditLink {
protected:
    QWidget *EditControlClass(QWidget *Parent) const override;
    void PrepareControl(TVirtualTree *Tree, TVirtualNode *Node, int Column) override;
};
