#pragma once
// The base of the pictures beside the trees: bars read from the project,
// painted crisp at any size, a tooltip on every element. The bars are read
// again on every change the document reports and whenever the tree's focus
// moves, never from the place that made an edit.

#include "pictures/BarPainter.h"

#include <QWidget>

#include <vector>

class QAbstractItemView;
class QHelpEvent;
class QMouseEvent;
class TLazyRefresh;
class TProjectDocument;

class TPictureView : public QWidget {
    Q_OBJECT

public:
    // Tree, when given: the picture follows its focused row.
    TPictureView(TProjectDocument &Document, QAbstractItemView *Tree, QWidget *Parent = nullptr);

    // The bars as shown now, and their layout in the view.
    const std::vector<TBar> &ShownBars() const { return FBars; }
    TBarLayout Layout() const;
    // The element under Point.
    TBarHit HitAt(const QPointF &Point) const { return HitTest(Layout(), FBars, Point); }

    // Every cycle or plan stacked, whatever row is focused.
    bool ShowAll() const { return FShowAll; }
    void SetShowAll(bool Value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    TProjectDocument &Document() const { return FDocument; }
    // The bars to show, read from the project now.
    virtual std::vector<TBar> ReadBars() const = 0;
    // The length the full width stands for (0: each bar its own).
    virtual int ScaleLength() const { return 0; }
    // Reads the bars again and repaints, now or once the event loop runs and
    // the picture shows.
    void Refresh();
    void ScheduleRefresh();
    // The bars with a change not yet made (a drag in progress); Refresh ends it.
    void ShowPreview(std::vector<TBar> Bars);
    // A drag's line across bar Bar at Value, labelled; red where refused.
    void ShowGuide(int Bar, double Value, const QString &Label, bool Refused);
    // Holds the scale as it is while a drag changes what it would be.
    void FreezeScale(bool Frozen);
    // The edge of an item's segment a press of the left button takes hold of.
    TBarHit GrabAt(const QMouseEvent *Event, TEdge Edge) const;
    // The resize cursor over an edge that a drag would take.
    void HoverEdges(const QPointF &Point, TEdge Edge);
    // Ends a drag without changing anything; the document changed under it.
    virtual void CancelDrag() {}

    void paintEvent(QPaintEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    TProjectDocument &FDocument;
    std::vector<TBar> FBars;
    TLazyRefresh *FLazy;
    bool FShowAll = false;
    int FFrozenScale = 0;
    struct TGuide {
        int Bar = -1;
        double Value = 0;
        QString Label;
        bool Refused = false;
    } FGuide;
};

// The tooltip of Bars at the place of Help over Widget, or none off the bars.
void ShowBarTip(QWidget *Widget, const QHelpEvent *Help, const TBarLayout &Layout,
                const std::vector<TBar> &Bars);
