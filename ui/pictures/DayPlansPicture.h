#pragma once
// The day plans page's picture: the 24-hour band of the focused day plan, or
// every day plan stacked when no plan row is focused. Dragging a switch
// point's left edge moves its time in whole minutes, refused where another
// switch point of the plan stands, as one step once the mouse is released.

#include "ui/pictures/PictureView.h"

#include <optional>

class TDayPlan;
class TDayPlansPage;
class TVirtualTree;

class TDayPlansPicture : public TPictureView {
    Q_OBJECT

public:
    TDayPlansPicture(TProjectDocument &Document, TDayPlansPage &Page, TVirtualTree *Tree,
                     QWidget *Parent = nullptr);

protected:
    std::vector<TBar> ReadBars() const override;
    void CancelDrag() override { FDrag.reset(); }

    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    struct TDrag {
        int Bar;
        TDayPlan *Plan;
        int Index;    // of the switch point
        int Original; // minute of the day
        int Minute;
    };
    TDayPlan *PlanOf(const TObject *Subject) const;
    // Whether another switch point of the dragged one's plan stands at Minute.
    bool Taken(const TDrag &Drag, int Minute) const;

    TDayPlansPage &FPage;
    std::optional<TDrag> FDrag;
};
