#pragma once
// The day plans page's picture: the 24-hour band of the focused day plan, or
// every day plan stacked when no plan row is focused.

#include "ui/pictures/PictureView.h"

class TDayPlansPage;
class TVirtualTree;

class TDayPlansPicture : public TPictureView {
    Q_OBJECT

public:
    TDayPlansPicture(TProjectDocument &Document, TDayPlansPage &Page, TVirtualTree *Tree,
                     QWidget *Parent = nullptr);

protected:
    std::vector<TBar> ReadBars() const override;

private:
    TDayPlansPage &FPage;
};
