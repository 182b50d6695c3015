#pragma once
// The cycles page's picture: the phase bar of the focused cycle, or every
// user cycle stacked on one scale when no cycle row is focused. Dragging a
// phase boundary sets the duration of the phase it belongs to (the offset
// stays), within the rule of the duration editor, as one step once the mouse
// is released.

#include "ui/pictures/PictureView.h"

#include <optional>

class TCycle;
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
    void CancelDrag() override { FDrag.reset(); }

    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    struct TDrag {
        int Bar;
        TCycle *Cycle;
        int Phase;
        int At;       // the boundary taken hold of, in seconds of the cycle
        int Sign;     // +1: moving it right lengthens the phase; -1: moving it left
        int Original; // duration
        int Duration;
    };
    // The boundary a press at Point takes hold of, within a few pixels.
    std::optional<TDrag> GripAt(const QPointF &Point) const;
    TCycle *CycleOf(const TObject *Subject) const;

    TCyclesPage &FPage;
    std::optional<TDrag> FDrag;
};
