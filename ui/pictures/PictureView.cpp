/*
 * Holds the bars last read, lays them out for the widget's size and paints them with a drag's
 * guide on top. Refresh reads through the subclass's ReadBars, while ScheduleRefresh defers that
 * through a TLazyRefresh. As a result, programme changes, project resets and moves of the tree's
 * current row cost one read, and none while hidden. Subclasses run drags with GrabAt, HoverEdges,
 * ShowGuide and ShowPreview and end them in CancelDrag, which runs on every document change and on
 * Escape. Tooltips flush a pending read first, so they describe the model as it is.
 */
#include "ui/pictures/PictureView.h"

#include "document/ProjectDocument.h"
#include "ui/pictures/LazyRefresh.h"
#include "ui/pictures/SharedResolver.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>

TPictureView::TPictureView(TProjectDocument &Document, QAbstractItemView *Tree, QWidget *Parent)
    : QWidget(Parent), FDocument(Document), FLazy(new TLazyRefresh(this, [this] { Refresh(); }))
{
    // paintEvent fills the whole exposed rectangle with the base colour, so Qt need not erase it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a pressed button must reach mouseMoveEvent for the hover cursor.
    setMouseTracking(true);
    // Escape ends a drag.
    setFocusPolicy(Qt::ClickFocus);
    // A drag ends with any step of the document; the bars are read again only
    // when the programme changed (an identity edit changes no bar).
    connect(&FDocument, &TProjectDocument::changed, this, [this] { CancelDrag(); });
    connect(&TSharedResolver::Of(FDocument), &TSharedResolver::programmeChanged, this,
            &TPictureView::ScheduleRefresh);
    connect(&FDocument, &TProjectDocument::projectReset, this, [this] {
        // The old project's objects are gone: nothing of them is drawn again.
        CancelDrag();
        FBars.clear();
        ScheduleRefresh();
    });
    if (Tree)
        connect(Tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TPictureView::ScheduleRefresh);
}

void TPictureView::ScheduleRefresh()
{
    FLazy->Request();
}

void TPictureView::SetShowAll(bool Value)
{
    FShowAll = Value;
    Refresh();
}

TBarLayout TPictureView::Layout() const
{
    // A frozen scale wins over ScaleLength; FreezeScale stores at least 1, so 0 keeps meaning not
    // frozen.
    return TBarLayout(rect(), font(), FFrozenScale > 0 ? FFrozenScale : ScaleLength());
}

QSize TPictureView::sizeHint() const
{
    return minimumSizeHint().expandedTo(QSize(400, 200));
}

QSize TPictureView::minimumSizeHint() const
{
    // At least one row's height even with no bars, so the view never collapses.
    const int Rows = std::max<int>(1, static_cast<int>(FBars.size()));
    return QSize(200, static_cast<int>(std::ceil(Layout().Height(Rows))));
}

void TPictureView::Refresh()
{
    // Marking the lazy read done first keeps a queued request from reading a second time.
    FLazy->Done();
    ShowPreview(ReadBars());
}

void TPictureView::FreezeScale(bool Frozen)
{
    FFrozenScale = Frozen ? std::max(ScaleLength(), 1) : 0;
}

TBarHit TPictureView::GrabAt(const QMouseEvent *Event, TEdge Edge) const
{
    // Any button but the left gives an empty hit.
    return Event->button() == Qt::LeftButton ? EdgeAt(Layout(), FBars, Event->position(), Edge)
                                             : TBarHit{};
}

void TPictureView::HoverEdges(const QPointF &Point, TEdge Edge)
{
    if (EdgeAt(Layout(), FBars, Point, Edge).Segment >= 0)
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

void TPictureView::ShowGuide(int Bar, double Value, const QString &Label, bool Refused)
{
    FGuide = {Bar, Value, Label, Refused};
    update();
}

void TPictureView::ShowPreview(std::vector<TBar> Bars)
{
    FGuide = {};
    // minimumSizeHint depends on the bar count, so the geometry is updated only when that count
    // changes.
    const bool Resized = Bars.size() != FBars.size();
    FBars = std::move(Bars);
    if (Resized)
        updateGeometry();
    update();
}

void TPictureView::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    Painter.fillRect(Event->rect(), palette().base());
    Painter.setFont(font());
    const TBarLayout Layout = this->Layout();
    PaintBars(Painter, Layout, FBars, Event->rect());
    // No guide is drawn when none is set (Bar -1) or the bars have since shrunk below its index.
    if (FGuide.Bar < 0 || FGuide.Bar >= static_cast<int>(FBars.size()))
        return;
    // The drag's line through the bar, its label above it.
    const TBar &Bar = FBars[static_cast<size_t>(FGuide.Bar)];
    const QRectF BarRect = Layout.BarRect(FGuide.Bar);
    const double X = Layout.X(Bar, FGuide.Bar, FGuide.Value);
    const QColor Colour = FGuide.Refused ? QColor(0xC0, 0x10, 0x10) : QColor(0x00, 0x55, 0xD0);
    Painter.setPen(QPen(Colour, 3));
    Painter.drawLine(QPointF(X, BarRect.top() - 2), QPointF(X, BarRect.bottom() + 2));
    QFont Bold = font();
    Bold.setBold(true);
    Painter.setFont(Bold);
    const QFontMetricsF Metrics(Bold);
    const double Width = Metrics.horizontalAdvance(FGuide.Label) + 8;
    const QRectF Title = Layout.TitleRect(FGuide.Bar);
    // The label is centred on the line but kept inside the title row, e.g. with X 10, a width of
    // 60 and a title from 0 to 300, the box starts at 0 instead of -20.
    const QRectF Box(std::clamp(X - Width / 2, Title.left(), Title.right() - Width), Title.top(),
                     Width, Title.height());
    Painter.fillRect(Box, Colour);
    Painter.setPen(Qt::white);
    Painter.drawText(Box, Qt::AlignCenter, FGuide.Label);
}

void TPictureView::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape) {
        // Refresh after cancelling drops any preview and guide by reading the bars as the document
        // stands.
        CancelDrag();
        Refresh();
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool TPictureView::event(QEvent *Event)
{
    if (Event->type() != QEvent::ToolTip)
        return QWidget::event(Event);
    // The tips are worded from the model: from bars read after its last change.
    FLazy->Flush();
    ShowBarTip(this, static_cast<QHelpEvent *>(Event), Layout(), FBars);
    // The tooltip event is consumed whether a tip was shown or hidden.
    return true;
}

void ShowBarTip(QWidget *Widget, const QHelpEvent *Help, const TBarLayout &Layout,
                const std::vector<TBar> &Bars)
{
    const QString Tip = TipAt(Layout, Bars, Help->pos());
    // Off the bars TipAt gives an empty string, which hides any tip still shown.
    if (Tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(Help->globalPos(), Tip, Widget);
}
