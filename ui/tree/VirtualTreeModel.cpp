/*
 * Keeps the rows as a tree of TVirtualNode objects, each parent owning its children through a
 * vector of unique_ptr, and keeps each node's FIndex equal to its position among its siblings by
 * calling Renumber after every insert, erase, move and sort. A Qt index carries its node as the
 * internal pointer, so index, parent, NodeOf and IndexOf convert between nodes and indexes without
 * searching, and the root stands for the invalid index. Structure changes send the begin/end row
 * signals, unless BeginReset has a reset open: then the vectors change silently and the single
 * endResetModel in EndReset announces them all. Cell contents are not stored; data() asks the
 * GetText, GetImage and GetHint callbacks each time.
 */
#include "ui/tree/VirtualTreeModel.h"

#include <QMimeData>

#include <algorithm>

const QString TVirtualTreeModel::NodeMimeType = QStringLiteral("application/x-lumivar-tree-node");

TVirtualTreeModel::TVirtualTreeModel(QObject *Parent) : QAbstractItemModel(Parent) {}

TVirtualTreeModel::~TVirtualTreeModel() = default;

void TVirtualTreeModel::SetColumns(const std::vector<TVirtualColumn> &Columns)
{
    beginResetModel();
    FColumns = Columns;
    endResetModel();
}

TVirtualNode *TVirtualTreeModel::NodeOf(const QModelIndex &Index) const
{
    // An invalid index is the root, so top-level rows are children of FRoot.
    if (!Index.isValid())
        return const_cast<TVirtualNode *>(&FRoot);
    return static_cast<TVirtualNode *>(Index.internalPointer());
}

QModelIndex TVirtualTreeModel::IndexOf(const TVirtualNode *Node, int Column) const
{
    // The root and any column out of range map to the invalid index, which is what parent() must
    // return for top-level rows.
    if (!Node || Node == &FRoot || Column < 0 || Column >= columnCount())
        return {};
    return createIndex(Node->FIndex, Column, const_cast<TVirtualNode *>(Node));
}

TVirtualNode *TVirtualTreeModel::Insert(TVirtualNode *Parent, int Row, TObject *Data)
{
    // Qt needs the row announced before the vector changes and closed after it.
    if (!Resetting())
        beginInsertRows(IndexOf(Parent), Row, Row);
    auto Node = std::make_unique<TVirtualNode>();
    Node->Data = Data;
    Node->FParent = Parent;
    TVirtualNode *Result = Node.get();
    Parent->FChildren.insert(Parent->FChildren.begin() + Row, std::move(Node));
    // Only the rows from Row on have moved: inserting at 2 among 5 children shifts the old rows 2
    // to 4 to positions 3 to 5.
    Renumber(Parent, Row);
    if (!Resetting())
        endInsertRows();
    return Result;
}

void TVirtualTreeModel::Renumber(TVirtualNode *Parent, int From)
{
    for (int i = std::max(From, 0); i < Parent->ChildCount(); ++i)
        Parent->FChildren[i]->FIndex = i;
}

TVirtualNode *TVirtualTreeModel::AddChild(TVirtualNode *Parent, TObject *Data)
{
    if (!Parent)
        Parent = &FRoot;
    return Insert(Parent, Parent->ChildCount(), Data);
}

TVirtualNode *TVirtualTreeModel::InsertChild(TVirtualNode *Parent, int Index, TObject *Data)
{
    if (!Parent)
        Parent = &FRoot;
    // An Index of 9 with 3 children appends at 3; a negative Index inserts at 0.
    return Insert(Parent, std::clamp(Index, 0, Parent->ChildCount()), Data);
}

TVirtualNode *TVirtualTreeModel::InsertAfter(TVirtualNode *Sibling, TObject *Data)
{
    // With no usable sibling, the new row is appended at the top level.
    if (!Sibling || Sibling == &FRoot)
        return AddChild(&FRoot, Data);
    return Insert(Sibling->FParent, Sibling->FIndex + 1, Data);
}

void TVirtualTreeModel::DeleteNode(TVirtualNode *Node)
{
    if (!Node || Node == &FRoot)
        return;
    TVirtualNode *Parent = Node->FParent;
    const int Row = Node->FIndex;
    if (!Resetting())
        beginRemoveRows(IndexOf(Parent), Row, Row);
    // The erase destroys the node and its whole subtree, since the vector owns them; views were
    // told about the removal beforehand.
    Parent->FChildren.erase(Parent->FChildren.begin() + Row);
    Renumber(Parent, Row);
    if (!Resetting())
        endRemoveRows();
}

void TVirtualTreeModel::Clear()
{
    if (FRoot.FChildren.empty())
        return;
    if (!Resetting())
        beginRemoveRows({}, 0, FRoot.ChildCount() - 1);
    FRoot.FChildren.clear();
    if (!Resetting())
        endRemoveRows();
}

void TVirtualTreeModel::MoveTo(TVirtualNode *Node, TVirtualNode *Target, bool After)
{
    if (!Node || !Target || Node == Target || Node == &FRoot || Target == &FRoot)
        return;
    // If Node is an ancestor of Target, the move would place Node inside its own subtree.
    for (TVirtualNode *p = Target->FParent; p; p = p->FParent)
        if (p == Node)
            return; // a row cannot move below itself
    TVirtualNode *Source = Node->FParent;
    TVirtualNode *Dest = Target->FParent;
    const int Row = Node->FIndex;
    const int DestRow = Target->FIndex + (After ? 1 : 0);
    // Under the same parent, a DestRow of Row or Row + 1 leaves the order unchanged: Node at 2
    // placed after row 1 gives DestRow 2, placed before row 3 gives 3.
    if (Source == Dest && (DestRow == Row || DestRow == Row + 1))
        return;
    // beginMoveRows rejects moves that Qt treats as invalid; the tree is then left as it was.
    if (!Resetting() && !beginMoveRows(IndexOf(Source), Row, Row, IndexOf(Dest), DestRow))
        return;
    std::unique_ptr<TVirtualNode> Moved = std::move(Source->FChildren[Row]);
    Source->FChildren.erase(Source->FChildren.begin() + Row);
    // DestRow was counted before the erase: Node at 1 placed after row 3 gives DestRow 4, and the
    // insert goes to 3, just behind the former row 3, which now sits at 2.
    const int InsertAt = (Source == Dest && DestRow > Row) ? DestRow - 1 : DestRow;
    Moved->FParent = Dest;
    Dest->FChildren.insert(Dest->FChildren.begin() + InsertAt, std::move(Moved));
    Renumber(Source, 0);
    Renumber(Dest, 0);
    if (!Resetting())
        endMoveRows();
}

void TVirtualTreeModel::SortChildren(
    TVirtualNode *Parent, const std::function<bool(TVirtualNode *, TVirtualNode *)> &Less)
{
    if (!Parent)
        Parent = &FRoot;
    if (Parent->ChildCount() < 2)
        return;
    const auto SortRows = [&] {
        // stable_sort keeps rows that compare equal in their current order.
        std::stable_sort(Parent->FChildren.begin(), Parent->FChildren.end(),
                         [&](const auto &a, const auto &b) { return Less(a.get(), b.get()); });
        Renumber(Parent, 0);
    };
    // Inside a reset no layout signals are sent; the closing reset covers the new order.
    if (Resetting()) {
        SortRows();
        return;
    }
    const QPersistentModelIndex ParentIndex(IndexOf(Parent));
    emit layoutAboutToBeChanged({ParentIndex}, QAbstractItemModel::VerticalSortHint);
    SortRows();
    // Persistent indexes still hold their old row numbers; each is rebuilt from its node's new
    // FIndex, so selection, current index and expansion stay with their rows.
    const QModelIndexList Old = persistentIndexList();
    QModelIndexList New;
    New.reserve(Old.size());
    for (const QModelIndex &Index : Old) {
        auto *Node = static_cast<TVirtualNode *>(Index.internalPointer());
        New.append(createIndex(Node->FIndex, Index.column(), Node));
    }
    changePersistentIndexList(Old, New);
    emit layoutChanged({ParentIndex}, QAbstractItemModel::VerticalSortHint);
}

void TVirtualTreeModel::NodeChanged(TVirtualNode *Node)
{
    if (!Node || Node == &FRoot || FColumns.empty() || Resetting())
        return;
    // One signal across all columns of the row makes views ask the callbacks again.
    emit dataChanged(IndexOf(Node, 0), IndexOf(Node, columnCount() - 1));
}

void TVirtualTreeModel::BeginReset()
{
    // Only the outermost call starts the reset; nested calls only count.
    if (FResetCount++ == 0)
        beginResetModel();
}

void TVirtualTreeModel::EndReset()
{
    // An EndReset without a matching BeginReset does nothing.
    if (FResetCount > 0 && --FResetCount == 0)
        endResetModel();
}

QModelIndex TVirtualTreeModel::index(int Row, int Column, const QModelIndex &Parent) const
{
    if (!hasIndex(Row, Column, Parent))
        return {};
    return createIndex(Row, Column, NodeOf(Parent)->Child(Row));
}

QModelIndex TVirtualTreeModel::parent(const QModelIndex &Child) const
{
    if (!Child.isValid())
        return {};
    return IndexOf(NodeOf(Child)->FParent);
}

int TVirtualTreeModel::rowCount(const QModelIndex &Parent) const
{
    // Only column 0 has children, the usual convention for Qt tree models.
    if (Parent.isValid() && Parent.column() != 0)
        return 0;
    return NodeOf(Parent)->ChildCount();
}

int TVirtualTreeModel::columnCount(const QModelIndex &) const
{
    return static_cast<int>(FColumns.size());
}

QVariant TVirtualTreeModel::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid())
        return {};
    TVirtualNode *Node = NodeOf(Index);
    switch (Role) {
    case Qt::DisplayRole:
        return GetText ? GetText(Node, Index.column()) : QString();
    case Qt::DecorationRole: {
        QIcon Icon = GetImage ? GetImage(Node, Index.column()) : QIcon();
        // A null icon is returned as no decoration at all.
        return Icon.isNull() ? QVariant() : QVariant(Icon);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(FColumns[Index.column()].Alignment | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        const QString Hint = GetHint ? GetHint(Node, Index.column()) : QString();
        return Hint.isEmpty() ? QVariant() : QVariant(Hint);
    }
    default:
        return {};
    }
}

QVariant TVirtualTreeModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= columnCount())
        return {};
    if (Role == Qt::DisplayRole)
        return FColumns[Section].Text;
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(FColumns[Section].Alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TVirtualTreeModel::flags(const QModelIndex &Index) const
{
    // The invalid index accepts drops, so a row can be dropped on the empty space below the rows.
    if (!Index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
           | Qt::ItemIsDropEnabled;
}

QStringList TVirtualTreeModel::mimeTypes() const
{
    return {NodeMimeType};
}

QByteArray TVirtualTreeModel::DragIdentity() const
{
    // The model's address as decimal text; a drop handler compares it with its own model's
    // identity, and the dragged rows themselves are not encoded.
    return QByteArray::number(reinterpret_cast<quintptr>(this));
}

QMimeData *TVirtualTreeModel::mimeData(const QModelIndexList &) const
{
    // The payload holds only this identity, whichever indexes are passed in.
    auto *Mime = new QMimeData;
    Mime->setData(NodeMimeType, DragIdentity());
    return Mime;
}

Qt::DropActions TVirtualTreeModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions TVirtualTreeModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}
