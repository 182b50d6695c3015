/*
 * Wraps a QTreeView around a TVirtualTreeModel so that pages work with nodes and callbacks. The
 * model asks OnGetText, OnGetImage and OnGetHint for each cell. The view adds a cell focus (row
 * plus column), a rebuild mode, in-place editing through IVTEditLink, and drag and drop within the
 * same tree. Between BeginRebuild and EndRebuild, focus, selection and expansion live in the
 * Pending fields, and queries read those instead of the view. BeginUpdate and EndUpdate nest by a
 * counter; they turn painting off and defer scrolling to a moved focus. One edit link at a time
 * lives in FEditLink.
 */
#include "ui/tree/VirtualTree.h"

#include "ui/tree/StringEditLink.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every row has this height; setUniformRowHeights lets the view rely on one height for all rows.
constexpr int RowHeight = 22;

// Paints a cell; the focused cell of the highlighted row stands out with a
// deeper highlight and a dotted frame, so the cell focus is always visible.
class TVirtualTreeDelegate : public QStyledItemDelegate {
public:
    // The delegate is a child of the tree and keeps a plain pointer to it to read its current
    // index.
    explicit TVirtualTreeDelegate(TVirtualTree *Tree) : QStyledItemDelegate(Tree), FTree(Tree) {}

    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        // The height is fixed whatever the style suggests; the width stays the style's.
        Size.setHeight(RowHeight);
        return Size;
    }

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option,
               const QModelIndex &Index) const override
    {
        QStyleOptionViewItem Opt(Option);
        // Focus is one cell, the view's current index, while Selected covers the whole row because
        // selection is by rows.
        const bool Focused = Index == FTree->currentIndex();
        const bool Selected = Opt.state & QStyle::State_Selected;
        Opt.state &= ~QStyle::State_HasFocus; // the style's own frame only shows after keys
        // Only the focused cell of a selected row is darkened; darker(125) leaves 80 percent of
        // the brightness.
        if (Focused && Selected) {
            // Both palette groups are changed, so the deeper cell also shows while the tree lacks
            // focus.
            for (auto Group : {QPalette::Active, QPalette::Inactive}) {
                const QColor Deeper = Opt.palette.color(Group, QPalette::Highlight).darker(125);
                Opt.palette.setColor(Group, QPalette::Highlight, Deeper);
            }
        }
        QStyledItemDelegate::paint(Painter, Opt, Index);
        if (Focused) {
            Painter->save();
            // The pen contrasts with what lies beneath: highlighted text on a selected row, plain
            // text otherwise.
            QPen Pen(Opt.palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
            Pen.setStyle(Qt::DotLine);
            Painter->setPen(Pen);
            // The frame is inset by one pixel at the top-left and three at the bottom-right,
            // inside the grid lines drawRow draws on each cell's right and bottom edges.
            Painter->drawRect(Opt.rect.adjusted(1, 1, -3, -3));
            Painter->restore();
        }
    }

private:
    TVirtualTree *FTree;
};

} // namespace

TVirtualTree::TVirtualTree(QWidget *Parent) : QTreeView(Parent), FModel(new TVirtualTreeModel(this))
{
    // The model's callbacks read the tree's On members at each call, so a page may set them after
    // construction; an unset one yields an empty value.
    FModel->GetText = [this](TVirtualNode *Node, int Column) {
        return OnGetText ? OnGetText(Node, Column) : QString();
    };
    FModel->GetImage = [this](TVirtualNode *Node, int Column) {
        return OnGetImage ? OnGetImage(Node, Column) : QIcon();
    };
    FModel->GetHint = [this](TVirtualNode *Node, int Column) {
        return OnGetHint ? OnGetHint(Node, Column) : QString();
    };
    setModel(FModel);
    setItemDelegate(new TVirtualTreeDelegate(this));
    // Only single row selection is allowed; edit triggers are off because editing goes only
    // through EditNode.
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(DragDrop);
    setDropIndicatorShown(false); // the drop mark is painted in paintEvent
    // During a drag, hovering over a collapsed row expands it after 1000 milliseconds.
    setAutoExpandDelay(1000);
    header()->setSectionsMovable(true);
    // Every column can be reordered, the first one too; the Left and Right keys follow the visual
    // order.
    header()->setFirstSectionMovable(true);
    // There is no automatic stretch; AdjustMainColumn sizes the main column itself to fill the
    // viewport.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // The open editor follows its cell when a column is resized or moved.
    connect(header(), &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
    connect(header(), &QHeaderView::sectionMoved, this, [this] {
        viewport()->update();
        PlaceEditor();
    });
}

TVirtualTree::~TVirtualTree()
{
    // An open edit is cancelled while the tree is still whole: its control
    // must not report the focus it loses while the widgets are torn down.
    CancelEditNode();
    FEditLink.reset();
}

void TVirtualTree::SetColumns(const std::vector<TVirtualColumn> &Columns, int MainColumn)
{
    // Any open edit ends without storing, since its column may not exist afterwards.
    CancelEditNode();
    FModel->SetColumns(Columns);
    // MainColumn is clamped into the column range: with 4 columns and MainColumn 7 it becomes 3,
    // and with no columns it is 0.
    FMainColumn = std::clamp(MainColumn, 0, std::max(0, static_cast<int>(Columns.size()) - 1));
    // The main column carries the tree's branch lines and expand marks.
    setTreePosition(FMainColumn);
    // Neither header nor cells are clipped, whatever the desktop's font.
    const int Margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int Picture = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    for (int i = 0; i < static_cast<int>(Columns.size()); ++i) {
        // Each column gets at least its given width and what its header needs; a Widest sample
        // widens it to the sample's text width, plus an icon and three margins.
        int Width = std::max(Columns[i].Width, header()->sectionSizeHint(i));
        if (!Columns[i].Widest.isEmpty())
            Width = std::max(Width, fontMetrics().horizontalAdvance(Columns[i].Widest) + Picture
                                        + 3 * Margin);
        header()->resizeSection(i, Width);
    }
    // The cell focus starts on the main column.
    FFocusedColumn = FMainColumn;
    AdjustMainColumn();
}

void TVirtualTree::AdjustMainColumn()
{
    // Nothing is done until the columns are set.
    if (FMainColumn >= header()->count())
        return;
    int Others = 0;
    for (int i = 0; i < header()->count(); ++i)
        if (i != FMainColumn && !header()->isSectionHidden(i))
            Others += header()->sectionSize(i);
    // The main column takes the viewport width left by every other shown column, but never less
    // than the header's minimum: a 600-pixel viewport with others of 150 and 200 gives 250.
    const int Width = std::max(viewport()->width() - Others, header()->minimumSectionSize());
    // Resizing only on a change keeps sectionResized, and with it PlaceEditor, from firing for
    // nothing.
    if (header()->sectionSize(FMainColumn) != Width)
        header()->resizeSection(FMainColumn, Width);
}

// --- Structure ---------------------------------------------------------------

TVirtualNode *TVirtualTree::AddChild(TVirtualNode *Parent, TObject *Data)
{
    return FModel->AddChild(Parent, Data);
}

TVirtualNode *TVirtualTree::InsertChild(TVirtualNode *Parent, int Index, TObject *Data)
{
    return FModel->InsertChild(Parent, Index, Data);
}

TVirtualNode *TVirtualTree::InsertNode(TVirtualNode *Sibling, TObject *Data)
{
    return FModel->InsertAfter(Sibling, Data);
}

bool TVirtualTree::InSubtree(const TVirtualNode *Node, const TVirtualNode *Top) const
{
    // True when Top is Node or one of its ancestors; a null Node lies in no subtree.
    for (const TVirtualNode *n = Node; n; n = n->Parent())
        if (n == Top)
            return true;
    return false;
}

void TVirtualTree::DeleteNode(TVirtualNode *Node)
{
    // A null node and the invisible root are refused.
    if (!Node || Node == RootNode())
        return;
    // An edit anywhere under the deleted node is cancelled first, so the link does not keep a
    // deleted node.
    if (FEditLink && InSubtree(FEditNode, Node))
        CancelEditNode();
    // A deleted focused row leaves no row focused (Qt would move the focus on).
    if (!Rebuilding() && InSubtree(FocusedNode(), Node)) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
    // A drop mark inside the deleted subtree is cleared so that paintEvent does not read it.
    if (InSubtree(FDropTarget, Node))
        FDropTarget = nullptr;
    // During a rebuild the pending state is what counts, so nodes that go are removed from it
    // instead of from the selection model.
    if (Rebuilding())
        ForgetPending(Node);
    FModel->DeleteNode(Node);
}

void TVirtualTree::Clear()
{
    CancelEditNode();
    FDropTarget = nullptr;
    if (Rebuilding()) {
        ForgetPending(RootNode()); // the view forgets its state at the reset
    } else {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
    FModel->Clear();
}

void TVirtualTree::MoveTo(TVirtualNode *Node, TVirtualNode *Target, TAttachMode Mode)
{
    FModel->MoveTo(Node, Target, Mode == TAttachMode::After);
}

void TVirtualTree::Sort(TVirtualNode *Parent, int Column)
{
    // Without OnCompareNodes the order stays as it is. Otherwise the children of Parent (the root
    // for null) are sorted by the sign of the comparison, smallest first. The editor is then
    // placed again, since its row may have moved.
    if (!OnCompareNodes)
        return;
    FModel->SortChildren(Parent ? Parent : RootNode(), [&](TVirtualNode *a, TVirtualNode *b) {
        return OnCompareNodes(a, b, Column) < 0;
    });
    PlaceEditor();
}

TVirtualNode *TVirtualTree::NodeParent(TVirtualNode *Node) const
{
    // Top-level rows report no parent, so the invisible root is never handed out here.
    if (!Node || Node->Parent() == FModel->Root())
        return nullptr;
    return Node->Parent();
}

int TVirtualTree::ChildCount(TVirtualNode *Node) const
{
    // A null node stands for the invisible root.
    return (Node ? Node : FModel->Root())->ChildCount();
}

TVirtualNode *TVirtualTree::Child(TVirtualNode *Parent, int Index) const
{
    TVirtualNode *P = Parent ? Parent : FModel->Root();
    // An index out of range gives null instead of reading past the children.
    return Index >= 0 && Index < P->ChildCount() ? P->Child(Index) : nullptr;
}

int TVirtualTree::GetNodeLevel(TVirtualNode *Node) const
{
    // Levels count from 0 for a top-level row; a grandchild of a top-level row is 2, and null or
    // the root gives -1.
    int Level = -1;
    for (TVirtualNode *n = Node; n && n != FModel->Root(); n = n->Parent())
        ++Level;
    return Level;
}

TVirtualNode *TVirtualTree::NodeAt(const QPoint &ViewportPos) const
{
    const QModelIndex Index = indexAt(ViewportPos);
    return Index.isValid() ? FModel->NodeOf(Index) : nullptr;
}

// --- Expansion, selection, focus -----------------------------------------------

bool TVirtualTree::Expanded(TVirtualNode *Node) const
{
    // During a rebuild the view's expansion is stale, so the pending set answers instead.
    if (Rebuilding())
        return FPendingExpanded.count(Node) > 0;
    return isExpanded(FModel->IndexOf(Node));
}

void TVirtualTree::Expand(TVirtualNode *Node, bool Value)
{
    // In a rebuild, expansion is only recorded: the root never enters the set, and a collapse or a
    // null node removes the entry.
    if (!Rebuilding())
        setExpanded(FModel->IndexOf(Node), Value);
    else if (Value && Node && Node != RootNode())
        FPendingExpanded.insert(Node);
    else
        FPendingExpanded.erase(Node);
}

void TVirtualTree::ClearSelection()
{
    if (Rebuilding())
        FPendingSelected = nullptr;
    else
        selectionModel()->clearSelection();
}

bool TVirtualTree::Selected(TVirtualNode *Node) const
{
    if (Rebuilding())
        return Node && Node == FPendingSelected;
    const QModelIndex Index = FModel->IndexOf(Node);
    // Selection is by rows, so the index's row decides, whatever its column.
    return Index.isValid() && selectionModel()->isRowSelected(Index.row(), Index.parent());
}

void TVirtualTree::SetSelected(TVirtualNode *Node, bool Value)
{
    if (Rebuilding()) {
        // Selecting records the node; deselecting clears the record only when it held this node.
        if (Value)
            FPendingSelected = Node;
        else if (FPendingSelected == Node)
            FPendingSelected = nullptr;
        return;
    }
    const QModelIndex Index = FModel->IndexOf(Node);
    if (!Index.isValid())
        return;
    // ClearAndSelect leaves exactly this row selected; deselecting leaves any other row as it is.
    selectionModel()->select(Index, (Value ? QItemSelectionModel::ClearAndSelect
                                           : QItemSelectionModel::Deselect)
                                        | QItemSelectionModel::Rows);
}

TVirtualNode *TVirtualTree::FocusedNode() const
{
    // During a rebuild the focus saved by BeginRebuild, or set since then, is reported.
    if (Rebuilding())
        return FPendingFocus;
    const QModelIndex Current = currentIndex();
    return Current.isValid() ? FModel->NodeOf(Current) : nullptr;
}

void TVirtualTree::SetFocusedNode(TVirtualNode *Node)
{
    if (Rebuilding()) {
        // During a rebuild, focusing a row also selects it, as ClearAndSelect does outside one;
        // the root counts as no focus.
        FPendingFocus = FPendingSelected = Node == RootNode() ? nullptr : Node;
        return;
    }
    // The index is taken in the focused column, so the cell focus keeps its column when the row
    // changes.
    const QModelIndex Index = FModel->IndexOf(Node, FocusedColumn());
    // An unknown node or null clears both the current index and the selection, leaving no row
    // focused.
    if (!Index.isValid()) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(Index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    // Inside a batch the scroll waits for EndUpdate, recorded in FFocusMoved.
    if (FUpdateCount > 0)
        FFocusMoved = true;
    else
        scrollTo(Index);
}

int TVirtualTree::FocusedColumn() const
{
    if (Rebuilding())
        return FFocusedColumn;
    const QModelIndex Current = currentIndex();
    return Current.isValid() ? Current.column() : FFocusedColumn;
}

void TVirtualTree::SetFocusedColumn(int Column)
{
    // Columns out of range are ignored. The column is remembered even with no current row, and the
    // next SetFocusedNode uses it.
    if (Column < 0 || Column >= FModel->columnCount())
        return;
    FFocusedColumn = Column;
    if (Rebuilding())
        return; // the view's current row may be gone already
    const QModelIndex Current = currentIndex();
    if (Current.isValid() && Current.column() != Column)
        selectionModel()->setCurrentIndex(Current.siblingAtColumn(Column),
                                          QItemSelectionModel::NoUpdate);
}

void TVirtualTree::currentChanged(const QModelIndex &Current, const QModelIndex &Previous)
{
    // This keeps FFocusedColumn in step with clicks and keys that move the view's current cell.
    if (Current.isValid())
        FFocusedColumn = Current.column();
    // The view lays out all its rows to scroll to and repaint a new focus; in a
    // batch that would happen for every row added, so the batch's end does it once.
    if (FUpdateCount > 0) {
        FFocusMoved = true;
        return;
    }
    QTreeView::currentChanged(Current, Previous);
}

// --- Painting --------------------------------------------------------------------

void TVirtualTree::BeginUpdate()
{
    // Only the outermost BeginUpdate turns painting off; inner ones only count.
    if (FUpdateCount++ == 0)
        setUpdatesEnabled(false);
}

void TVirtualTree::EndUpdate()
{
    // An unmatched EndUpdate does nothing; only the last matching one turns painting back on.
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    setUpdatesEnabled(true);
    // Scrolling lays out every row: a tree not shown (another page's) does it
    // once it shows, not for every project opened meanwhile.
    if (isVisible())
        ScrollToMovedFocus();
}

void TVirtualTree::ScrollToMovedFocus()
{
    // The flag is cleared whether or not a scroll happens, so one moved focus scrolls at most
    // once.
    if (std::exchange(FFocusMoved, false) && currentIndex().isValid())
        scrollTo(currentIndex());
}

void TVirtualTree::showEvent(QShowEvent *Event)
{
    QTreeView::showEvent(Event);
    // A tree shown during a batch waits for EndUpdate to scroll.
    if (FUpdateCount == 0)
        ScrollToMovedFocus();
}

void TVirtualTree::BeginRebuild()
{
    // Nothing may be painted while the view's rows are stale.
    BeginUpdate();
    // A nested call only calls the model's BeginReset again and keeps the outer call's pending
    // state; its BeginUpdate above is matched by its own EndRebuild.
    if (Rebuilding()) {
        FModel->BeginReset();
        return;
    }
    CancelEditNode();
    FDropTarget = nullptr;
    // The state of the rows that stay, as the view has it now.
    FPendingFocus = FocusedNode();
    FPendingSelected = nullptr;
    // The selected row from the selection itself: asking each of thousands of
    // rows whether it is selected costs more than the rebuild.
    for (const QModelIndex &Index : selectionModel()->selectedIndexes())
        if (selectionModel()->isRowSelected(Index.row(), Index.parent()))
            FPendingSelected = FModel->NodeOf(Index);
    FPendingExpanded.clear();
    // Every node that has children is walked depth first through a stack, and the expanded ones
    // are recorded; leaves are skipped. Rebuilding() is still false at this point, so Expanded
    // asks the view.
    std::vector<TVirtualNode *> Stack{RootNode()};
    while (!Stack.empty()) {
        TVirtualNode *Node = Stack.back();
        Stack.pop_back();
        for (int i = 0; i < Node->ChildCount(); ++i) {
            TVirtualNode *Child = Node->Child(i);
            if (Child->ChildCount() > 0) {
                if (Expanded(Child))
                    FPendingExpanded.insert(Child);
                Stack.push_back(Child);
            }
        }
    }
    // The reset starts only after the state has been read, because the view forgets that state at
    // the reset.
    FModel->BeginReset();
}

void TVirtualTree::EndRebuild()
{
    // An EndRebuild with no rebuild open does nothing, not even EndUpdate.
    if (!Rebuilding())
        return;
    FModel->EndReset();
    // Only the outermost end restores the state; an inner one just closes its reset and its
    // update.
    if (!Rebuilding()) {
        // The reset forgot expansion, selection and focus: give the view the new ones.
        for (const TVirtualNode *Node : FPendingExpanded)
            setExpanded(FModel->IndexOf(Node), true);
        FPendingExpanded.clear();
        TVirtualNode *Focus = std::exchange(FPendingFocus, nullptr);
        TVirtualNode *Chosen = std::exchange(FPendingSelected, nullptr);
        // SetFocusedNode also selects the focused row. If the saved selection was another row or
        // none, the selection is cleared, and that other row is then selected alone; for example,
        // focus on A and selection on B gives current A with B selected.
        if (Focus) {
            SetFocusedNode(Focus);
            if (Chosen != Focus)
                ClearSelection();
        }
        if (Chosen && Chosen != Focus)
            SetSelected(Chosen, true);
    }
    EndUpdate(); // the one BeginRebuild began, once the new state is in
}

void TVirtualTree::ForgetPending(const TVirtualNode *Top)
{
    // Pending focus, selection and expansion inside Top's subtree are dropped, so EndRebuild does
    // not give deleted nodes to the view.
    if (InSubtree(FPendingFocus, Top))
        FPendingFocus = nullptr;
    if (InSubtree(FPendingSelected, Top))
        FPendingSelected = nullptr;
    std::erase_if(FPendingExpanded, [&](const TVirtualNode *Node) { return InSubtree(Node, Top); });
}

void TVirtualTree::RepaintNode(TVirtualNode *Node)
{
    // The model reports the row as changed, and the view repaints it.
    FModel->NodeChanged(Node);
}

QRect TVirtualTree::GetDisplayRect(TVirtualNode *Node, int Column) const
{
    // The rect is in viewport coordinates and is empty when the view does not show the cell.
    return visualRect(FModel->IndexOf(Node, Column));
}

QRect TVirtualTree::GetTextRect(TVirtualNode *Node, int Column) const
{
    QRect Rect = GetDisplayRect(Node, Column);
    const QModelIndex Index = FModel->IndexOf(Node, Column);
    // A cell with no picture, or one not shown, keeps its whole rect.
    if (Rect.isEmpty() || !FModel->data(Index, Qt::DecorationRole).isValid())
        return Rect;
    QStyleOptionViewItem Opt;
    initViewItemOption(&Opt);
    // The item view's own layout: margin, picture, margin, text.
    const int Margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a 16-pixel picture and a focus margin of 2, Margin is 3, and the text starts 16 + 2×3 =
    // 22 pixels into the cell.
    Rect.setLeft(Rect.left() + Opt.decorationSize.width() + 2 * Margin);
    return Rect;
}

QRect TVirtualTree::ColumnBounds(int Column) const
{
    // The rect spans the full viewport height at the column's current place, following scrolling
    // and moved sections.
    return {header()->sectionViewportPosition(Column), 0, header()->sectionSize(Column),
            viewport()->height()};
}

void TVirtualTree::drawRow(QPainter *Painter, const QStyleOptionViewItem &Option,
                           const QModelIndex &Index) const
{
    QTreeView::drawRow(Painter, Option, Index);
    QStyleOptionViewItem Opt(Option);
    // Grid lines use the style's table grid colour: one at the right edge of each shown column,
    // and one along the row's bottom as far as the rightmost of those.
    const QColor Grid =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor,
                                                              &Opt, this)));
    Painter->save();
    Painter->setPen(Grid);
    const QRect &R = Option.rect;
    int Right = 0;
    for (int i = 0; i < header()->count(); ++i) {
        if (header()->isSectionHidden(i))
            continue;
        // X is the section's last pixel, so each line lies inside its own cell.
        const int X = header()->sectionViewportPosition(i) + header()->sectionSize(i) - 1;
        Painter->drawLine(X, R.top(), X, R.bottom());
        Right = std::max(Right, X);
    }
    Painter->drawLine(R.left(), R.bottom(), Right, R.bottom());
    Painter->restore();
}

void TVirtualTree::paintEvent(QPaintEvent *Event)
{
    QTreeView::paintEvent(Event);
    // The drop mark spans the whole viewport width at the target row, and is drawn only while the
    // target accepts the drop.
    if (!FDropTarget || !FDropAccepted)
        return;
    const QRect Cell = GetDisplayRect(FDropTarget, FMainColumn);
    if (Cell.isEmpty())
        return;
    QPainter Painter(viewport());
    Painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    const QRect Row(0, Cell.top(), viewport()->width(), Cell.height());
    Painter.drawRect(Row.adjusted(1, 1, -1, -1));
}

// --- Keyboard and mouse ------------------------------------------------------------

void TVirtualTree::keyPressEvent(QKeyEvent *Event)
{
    // Keypad keys count as plain, so keypad Enter edits just as Return does.
    const bool Plain = (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Enter on a cell edits it as F2 does; nothing else here uses the key.
    if (Plain && (Event->key() == Qt::Key_F2 || Event->key() == Qt::Key_Return
                  || Event->key() == Qt::Key_Enter)) {
        // The key is taken even when EditNode refuses the edit.
        EditNode(FocusedNode(), FocusedColumn());
        Event->accept();
        return;
    }
    if (Plain && (Event->key() == Qt::Key_Left || Event->key() == Qt::Key_Right)
        && currentIndex().isValid()) {
        // Left and right move the cell focus; at the outer columns they fold and unfold.
        const int Step = (Event->key() == Qt::Key_Right) != isRightToLeft() ? 1 : -1;
        // Hidden columns are skipped; past the outermost shown column the loop ends and the key
        // goes on to QTreeView.
        for (int v = header()->visualIndex(FocusedColumn()) + Step;
             v >= 0 && v < header()->count(); v += Step) {
            const int Logical = header()->logicalIndex(v);
            if (!header()->isSectionHidden(Logical)) {
                SetFocusedColumn(Logical);
                scrollTo(currentIndex());
                Event->accept();
                return;
            }
        }
    }
    QTreeView::keyPressEvent(Event);
}

void TVirtualTree::mousePressEvent(QMouseEvent *Event)
{
    // Unless FRightClickSelect is set, a right click only takes the keyboard focus and moves
    // neither the current row nor the selection.
    if (Event->button() == Qt::RightButton && !FRightClickSelect) {
        setFocus(Qt::MouseFocusReason);
        Event->accept();
        return;
    }
    // Only a left press can become a click in mouseReleaseEvent.
    FPressed = Event->button() == Qt::LeftButton;
    FPressPos = Event->position().toPoint();
    QTreeView::mousePressEvent(Event);
}

void TVirtualTree::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPoint Pos = Event->position().toPoint();
    // A click is a left press and release closer than the drag distance, measured as Manhattan
    // length: a release 2 across and 1 down, with a drag distance of 10, counts.
    const bool Click = FPressed && Event->button() == Qt::LeftButton
                       && (Pos - FPressPos).manhattanLength() < QApplication::startDragDistance();
    FPressed = false;
    // OnClick runs after the base class has handled the release, and FClickPos holds the release
    // point for it.
    QTreeView::mouseReleaseEvent(Event);
    if (Click && OnClick) {
        FClickPos = Pos;
        OnClick(this);
    }
}

void TVirtualTree::resizeEvent(QResizeEvent *Event)
{
    QTreeView::resizeEvent(Event);
    // A new viewport width goes to the main column.
    AdjustMainColumn();
}

void TVirtualTree::scrollContentsBy(int Dx, int Dy)
{
    QTreeView::scrollContentsBy(Dx, Dy);
    // The open editor moves with the scrolled cell.
    PlaceEditor();
}

void TVirtualTree::updateGeometries()
{
    QTreeView::updateGeometries();
    // The open editor follows any change to the view's layout.
    PlaceEditor();
}

// --- Editing -------------------------------------------------------------------------

bool TVirtualTree::EditNode(TVirtualNode *Node, int Column)
{
    // Null, the root and columns out of range are refused.
    if (!Node || Node == RootNode() || Column < 0 || Column >= FModel->columnCount())
        return false;
    if (FEditLink) {
        // Asking for the cell already being edited succeeds with no new editor. Another cell first
        // ends the open edit, and if that edit stays open the new one is refused.
        if (FEditNode == Node && FEditColumn == Column)
            return true;
        if (!EndEditNode())
            return false;
    }
    // OnEditing must be set and must agree; otherwise nothing is edited.
    if (!OnEditing || !OnEditing(Node, Column))
        return false;
    // The cell becomes the focused cell and is scrolled into view before the editor's bounds are
    // read.
    if (FocusedNode() != Node)
        SetFocusedNode(Node);
    SetFocusedColumn(Column);
    scrollTo(FModel->IndexOf(Node, Column));

    std::unique_ptr<IVTEditLink> Link;
    if (OnCreateEditor)
        Link = OnCreateEditor(Node, Column);
    // When OnCreateEditor is not set or returns none, the built-in text editor is used.
    if (!Link)
        Link = std::make_unique<TStringEditLink>();
    // Link, node and column are stored before PrepareEdit, since calls back into the tree, such as
    // PlaceEditor or DoNewText, read them.
    FEditLink = std::move(Link);
    FEditNode = Node;
    FEditColumn = Column;
    // Any exception drops the link and is then rethrown.
    try {
        if (!FEditLink->PrepareEdit(this, Node, Column)) {
            ReleaseEdit();
            return false;
        }
        FEditLink->SetBounds(GetDisplayRect(Node, Column));
        FEditLink->BeginEdit();
    } catch (...) {
        ReleaseEdit();
        throw;
    }
    return true;
}

void TVirtualTree::ReleaseEdit()
{
    // Reset first: the link's destructor may end up in focus handlers.
    std::unique_ptr<IVTEditLink> Link = std::move(FEditLink);
    FEditNode = nullptr;
    FEditColumn = -1;
    FEditEnding = false;
    // The link is destroyed only after the fields are reset, so code reached from its destructor
    // finds no edit open.
    Link.reset();
}

bool TVirtualTree::EndEditNode()
{
    // FEditLink being set and FEditEnding clear are both required; while the link is ending, a
    // focus change reaching here returns false instead of starting a second end.
    if (!FEditLink || FEditEnding)
        return false;
    FEditEnding = true;
    bool Ended = false;
    try {
        Ended = FEditLink->EndEdit();
    } catch (...) {
        ReleaseEdit();
        throw;
    }
    FEditEnding = false;
    // False keeps the link and the edit open; the flag has been cleared so the edit can end later.
    if (!Ended)
        return false;
    // Node and column are copied before the release so OnEdited still receives them.
    TVirtualNode *Node = FEditNode;
    const int Column = FEditColumn;
    ReleaseEdit();
    if (OnEdited)
        OnEdited(Node, Column);
    // A stored value may show in other rows too (a cycle's length above its phase).
    viewport()->update();
    return true;
}

bool TVirtualTree::CancelEditNode()
{
    if (!FEditLink || FEditEnding)
        return false;
    FEditEnding = true;
    try {
        FEditLink->CancelEdit();
    } catch (...) {
        ReleaseEdit();
        throw;
    }
    // A cancel always releases the link, whatever CancelEdit returned.
    ReleaseEdit();
    return true;
}

void TVirtualTree::DoNewText(TVirtualNode *Node, int Column, const QString &Text)
{
    if (OnNewText)
        OnNewText(Node, Column, Text);
}

void TVirtualTree::PlaceEditor()
{
    // The editor is not moved while the edit is ending, since the link may be hiding it.
    if (FEditLink && !FEditEnding)
        FEditLink->SetBounds(GetDisplayRect(FEditNode, FEditColumn));
}

// --- Dragging ------------------------------------------------------------------------

void TVirtualTree::startDrag(Qt::DropActions)
{
    // A drag never counts as a click, so mouseReleaseEvent will not call OnClick.
    FPressed = false;
    TVirtualNode *Node = FocusedNode();
    // Only the focused node is dragged, and only when OnDragAllowed agrees.
    if (!Node || !OnDragAllowed || !OnDragAllowed(Node))
        return;
    auto *Drag = new QDrag(this);
    // The mime data holds the current index alone.
    Drag->setMimeData(FModel->mimeData({currentIndex()}));
    // Move is the default action; DragAccepted sets copy when Ctrl is held.
    Drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // The drop mark is cleared whatever the drag's outcome.
    EndDrag();
}

bool TVirtualTree::IsOwnDrag(const QDropEvent *Event) const
{
    const QMimeData *Mime = Event->mimeData();
    // A drag whose data differs from this model's DragIdentity is not treated as this tree's drag.
    return Mime && Mime->hasFormat(TVirtualTreeModel::NodeMimeType)
           && Mime->data(TVirtualTreeModel::NodeMimeType) == FModel->DragIdentity();
}

bool TVirtualTree::DragAccepted(QDropEvent *Event)
{
    // The target may be null, such as empty space below the rows; OnDragOver decides whether that
    // is a valid drop.
    FDropTarget = NodeAt(Event->position().toPoint());
    // Ctrl held means copy instead of move.
    FDragCtrl = Event->modifiers() & Qt::ControlModifier;
    TVirtualNode *Dragged = FocusedNode();
    FDropAccepted = Dragged && OnDragOver && OnDragOver(Dragged, FDropTarget, FDragCtrl);
    if (FDropAccepted) {
        Event->setDropAction(FDragCtrl ? Qt::CopyAction : Qt::MoveAction);
        Event->accept();
    } else {
        Event->ignore();
    }
    viewport()->update();
    return FDropAccepted;
}

void TVirtualTree::dragEnterEvent(QDragEnterEvent *Event)
{
    if (!IsOwnDrag(Event)) {
        Event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(Event);
    DragAccepted(Event);
    // Moves must keep coming even where the first position is refused.
    Event->accept();
}

void TVirtualTree::dragMoveEvent(QDragMoveEvent *Event)
{
    if (!IsOwnDrag(Event)) {
        Event->ignore();
        return;
    }
    QTreeView::dragMoveEvent(Event); // auto-scroll and expanding a hovered row
    DragAccepted(Event);
}

void TVirtualTree::dragLeaveEvent(QDragLeaveEvent *Event)
{
    QTreeView::dragLeaveEvent(Event);
    EndDrag();
}

void TVirtualTree::dropEvent(QDropEvent *Event)
{
    if (!IsOwnDrag(Event)) {
        Event->ignore();
        return;
    }
    const bool Accepted = DragAccepted(Event);
    // The base dropEvent is not called; auto-scroll and the drag state are stopped here by hand.
    stopAutoScroll();
    setState(NoState);
    // This guard clears the drop state even when OnDragDrop throws.
    struct TDragEnd {
        TVirtualTree *Tree;
        ~TDragEnd() { Tree->EndDrag(); }
    } DragEnd{this};
    // OnDragDrop gets the target and copy flag from the DragAccepted call just above.
    if (Accepted && OnDragDrop)
        OnDragDrop(FDropTarget, FDragCtrl);
    viewport()->update();
}

void TVirtualTree::EndDrag()
{
    FDropTarget = nullptr;
    FDropAccepted = false;
    FDragCtrl = false;
    viewport()->update();
}

void TVirtualTree::CancelDrag()
{
    FPressed = false;
    // The view leaves its dragging state, so no drag goes on after the cancel.
    if (state() == DraggingState)
        setState(NoState);
    EndDrag();
}
