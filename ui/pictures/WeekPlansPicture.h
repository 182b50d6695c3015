#pragma once
// The week plans page's picture: the focused week plan as seven 24-hour bands,
// Пн … Вс, each day as the controller runs it; empty days say which day they
// carry over.

#include "ui/pictures/PictureView.h"

class TWeekPlansPage;
class TVirtualTree;

class TWeekPlansPicture : public TPictureView {
    Q_OBJECT

public:
    TWeekPlansPicture(TProjectDocument &Document, TWeekPlansPage &Page, TVirtualTree *Tree,
                      QWidget *Parent = nullptr);

protected:
    std::vector<TBar> ReadBars() const override;
    int ScaleLength() const override;

private:
    TWeekPlansPage &FPage;
};
