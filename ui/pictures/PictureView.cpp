#include "ui/pictures/PictureView.h"

#include "document/ProjectDocument.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include <cmath>

TPictureView::TPictureView(TProjectDocument &Document, QAbstractItemView *Tree, QWidget *Parent)
    : QWidget(Parent), FDocument(Document)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    connect(&FDocument, &TProjectDocument::changed, this, &TPictureView::ScheduleRefresh);
    connect(&FDocument, &TProjectDocument::projectReset, this, [this] {
        // The old project's objects are gone: nothing of them is drawn again.
        FBars.clear();
        ScheduleRefresh();
    });
    if (Tree)
        connect(Tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TPictureView::ScheduleRefresh);
}

void TPictureView::ScheduleRefresh()
{
    // The signals come while an edit or a load is under way, a load once per
    // row: the bars are read once, after it has ended.
    if (FRefreshPending)
        return;
    FRefreshPending = true;
    QMetaObject::invokeMethod(this, &TPictureView::Refresh, Qt::QueuedConnection);
}

void TPictureView::SetShowAll(bool Value)
{
    FShowAll = Value;
    Refresh();
}

TBarLayout TPictureView::Layout() const
{
    return TBarLayout(rect(), font(), ScaleLength());
}

QSize TPictureView::sizeHint() const
{
    return minimumSizeHint().expandedTo(QSize(400, 200));
}

QSize TPictureView::minimumSizeHint() const
{
    const int Rows = std::max<int>(1, static_cast<int>(FBars.size()));
    return QSize(200, static_cast<int>(std::ceil(Layout().Height(Rows))));
}

void TPictureView::Refresh()
{
    FRefreshPending = false;
    ShowPreview(ReadBars());
}

void TPictureView::ShowPreview(std::vector<TBar> Bars)
{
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
    PaintBars(Painter, Layout(), FBars, Event->rect());
}

bool TPictureView::event(QEvent *Event)
{
    if (Event->type() != QEvent::ToolTip)
        return QWidget::event(Event);
    ShowBarTip(this, static_cast<QHelpEvent *>(Event), Layout(), FBars);
    return true;
}

void ShowBarTip(QWidget *Widget, const QHelpEvent *Help, const TBarLayout &Layout,
                const std::vector<TBar> &Bars)
{
    const QString Tip = TipAt(Layout, Bars, Help->pos());
    if (Tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(Help->globalPos(), Tip, Widget);
}
