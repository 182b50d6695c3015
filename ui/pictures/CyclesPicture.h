#pragma once
// The cycles page's picture: the phase bar of the focused cycle, or every
// user cycle stacked on one scale when no cycle row is focused.

#include "ui/pictures/PictureView.h"

class TCyclesPage;
class TVirtualTree;

class TCyclesPicture : public TPictureView {
    Q_OBJECT

public:
    TCyclesPicture(TProjectDocument &Document, TCyclesPage &Page, TVirtualTree *Tree,
                   QWidget *Parent = nullptr);

protected:
    std::vector<TBar> ReadBars() const override;
    int ScaleLength() const override;

private:
    TCyclesPage &FPage;
};
