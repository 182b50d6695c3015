#pragma once
// A tree view in the manner of a virtual string tree: every row holds one
// reference to a model object, texts and pictures are asked for through the
// events below whenever a row is painted, one cell holds the focus while the
// whole row is highlighted, and in-place editors are driven through edit links.
// The pages change rows only through the operations of this class.

#include "ui/tree/EditLink.h"
#include "ui/tree/VirtualTreeModel.h"

#include <QTreeView>

#include <functional>
#include <unordered_set>
#include <memory>

class TVirtualTree : public QTreeView {
    Q_OBJECT
public:
    enum class TAttachMode { Before, After };

    explicit TVirtualTree(QWidget *Parent = nullptr);
    ~TVirtualTree() override;

    // Events (any may be empty).
    std::function<QString(TVirtualNode *Node, int Column)> OnGetText;
    std::function<QIcon(TVirtualNode *Node, int Column)> OnGetImage;
    // The cell's tooltip; empty: none.
    std::function<QString(TVirtualNode *Node, int Column)> OnGetHint;
    // May the cell be edited? Empty: no cell may.
    std::function<bool(TVirtualNode *Node, int Column)> OnEditing;
    // The editor link of the cell; none or empty: the tree's own text editor.
    std::function<std::unique_ptr<IVTEditLink>(TVirtualNode *Node, int Column)> OnCreateEditor;
    // The text editor ended with a changed text.
    std::function<void(TVirtualNode *Node, int Column, const QString &NewText)> OnNewText;
    // An edit ended (not after a cancel).
    std::function<void(TVirtualNode *Node, int Column)> OnEdited;
    // Negative, zero or positive as Node1 sorts before, with or after Node2.
    std::function<int(TVirtualNode *Node1, TVirtualNode *Node2, int Column)> OnCompareNodes;
    // May a drag start from Node? Empty: no drag starts.
    std::function<bool(TVirtualNode *Node)> OnDragAllowed;
    // May the dragged row (the focused one) be dropped on Target (none: empty space)?
    std::function<bool(TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld)> OnDragOver;
    std::function<void(TVirtualNode *Target, bool CtrlHeld)> OnDragDrop;
    // A left click, reported after the click moved the cell focus; see ClickPos.
    std::function<void(TVirtualTree *Sender)> OnClick;

    // Columns; MainColumn carries the tree lines and takes the width left over.
    void SetColumns(const std::vector<TVirtualColumn> &Columns, int MainColumn);
    int MainColumn() const { return FMainColumn; }
    // Right click selects and focuses the row under the mouse (else it changes nothing).
    void SetRightClickSelect(bool Value) { FRightClickSelect = Value; }
    bool RightClickSelect() const { return FRightClickSelect; }

    // Structure.
    TVirtualNode *RootNode() { return FModel->Root(); }
    TVirtualNode *AddChild(TVirtualNode *Parent, TObject *Data = nullptr);
    // A child of Parent (none: the top level) at position Index among its siblings.
    TVirtualNode *InsertChild(TVirtualNode *Parent, int Index, TObject *Data = nullptr);
    TVirtualNode *InsertNode(TVirtualNode *Sibling, TObject *Data = nullptr);
    void DeleteNode(TVirtualNode *Node);
    void Clear();
    void MoveTo(TVirtualNode *Node, TVirtualNode *Target, TAttachMode Mode);
    void Sort(TVirtualNode *Parent, int Column);
    // None for top-level rows.
    TVirtualNode *NodeParent(TVirtualNode *Node) const;
    int Index(TVirtualNode *Node) const { return Node ? Node->Index() : -1; }
    int ChildCount(TVirtualNode *Node) const;
    TVirtualNode *Child(TVirtualNode *Parent, int Index) const;
    int RootNodeCount() const { return FModel->Root()->ChildCount(); }
    // 0 for top-level rows.
    int GetNodeLevel(TVirtualNode *Node) const;

    // Expansion, selection and cell focus.
    bool Expanded(TVirtualNode *Node) const;
    void Expand(TVirtualNode *Node, bool Value = true);
    void ClearSelection();
    bool Selected(TVirtualNode *Node) const;
    void SetSelected(TVirtualNode *Node, bool Value);
    TVirtualNode *FocusedNode() const;
    // Focuses and selects Node (none: no row focused), keeping the focused column.
    void SetFocusedNode(TVirtualNode *Node);
    int FocusedColumn() const;
    void SetFocusedColumn(int Column);

    // Painting.
    void BeginUpdate();
    void EndUpdate();
    // Replacing most rows at once (opening a project): inside, rows come and go
    // without the view following each, and expansion, selection and focus set
    // meanwhile are read back as set but take effect at the end. Holds repaints
    // as BeginUpdate does; no editor may be opened inside. Nested calls are counted.
    void BeginRebuild();
    void EndRebuild();
    void RepaintNode(TVirtualNode *Node);
    // The cell as displayed (right of the tree lines in the main column), in
    // viewport coordinates; empty when the row is hidden.
    QRect GetDisplayRect(TVirtualNode *Node, int Column) const;
    // The part of the cell right of its picture, where the text stands.
    QRect GetTextRect(TVirtualNode *Node, int Column) const;
    // Left and right edge of a column, in viewport coordinates.
    QRect ColumnBounds(int Column) const;

    // Editing.
    bool EditNode(TVirtualNode *Node, int Column);
    bool IsEditing() const { return FEditLink != nullptr; }
    TVirtualNode *EditedNode() const { return FEditNode; }
    int EditedColumn() const { return FEditColumn; }
    bool EndEditNode();
    bool CancelEditNode();
    // Called by the text editor link when its text changed.
    void DoNewText(TVirtualNode *Node, int Column, const QString &Text);

    // Mouse position of the click being reported to OnClick, viewport coordinates.
    QPoint ClickPos() const { return FClickPos; }

    // Dragging.
    TVirtualNode *DropTargetNode() const { return FDropTarget; }
    bool DragCtrlHeld() const { return FDragCtrl; }
    // Forgets a drag a click may have begun (a pick-list opened by the click).
    void CancelDrag();

    TVirtualTreeModel *VirtualModel() const { return FModel; }
    TVirtualNode *NodeAt(const QPoint &ViewportPos) const;

protected:
    void currentChanged(const QModelIndex &Current, const QModelIndex &Previous) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void updateGeometries() override;
    void drawRow(QPainter *Painter, const QStyleOptionViewItem &Option,
                 const QModelIndex &Index) const override;
    void paintEvent(QPaintEvent *Event) override;
    void startDrag(Qt::DropActions SupportedActions) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dragLeaveEvent(QDragLeaveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    void AdjustMainColumn();
    void PlaceEditor();
    bool IsOwnDrag(const QDropEvent *Event) const;
    bool DragAccepted(QDropEvent *Event);
    void EndDrag();
    void ReleaseEdit();
    bool InSubtree(const TVirtualNode *Node, const TVirtualNode *Top) const;
    bool Rebuilding() const { return FModel->Resetting(); }
    void ForgetPending(const TVirtualNode *Top);
    void ScrollToMovedFocus();

    TVirtualTreeModel *FModel;
    int FMainColumn = 0;
    int FFocusedColumn = 0;
    bool FRightClickSelect = true;
    int FUpdateCount = 0;
    bool FFocusMoved = false; // inside a batch or hidden, still to be scrolled to

    // Inside a rebuild: the state the view takes at its end.
    std::unordered_set<const TVirtualNode *> FPendingExpanded;
    TVirtualNode *FPendingFocus = nullptr;
    TVirtualNode *FPendingSelected = nullptr;

    std::unique_ptr<IVTEditLink> FEditLink;
    TVirtualNode *FEditNode = nullptr;
    int FEditColumn = -1;
    bool FEditEnding = false;

    QPoint FPressPos;
    bool FPressed = false;
    QPoint FClickPos;

    TVirtualNode *FDropTarget = nullptr;
    bool FDropAccepted = false;
    bool FDragCtrl = false;
};

// Batch update of a tree, ended on every path.
class TTreeUpdateGuard {
public:
    explicit TTreeUpdateGuard(TVirtualTree *Tree) : FTree(Tree) { FTree->BeginUpdate(); }
    ~TTreeUpdateGuard() { FTree->EndUpdate(); }
    TTreeUpdateGuard(const TTreeUpdateGuard &) = delete;
    TTreeUpdateGuard &operator=(const TTreeUpdateGuard &) = delete;

private:
    TVirtualTree *FTree;
};
