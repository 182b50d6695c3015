/*
 * Maps the document's lists onto a two-level Qt item model without copying them. Top rows stand
 * for the subclass's list from FirstShown on, and when the sub layer differs from the top layer
 * each top row heads a block of sub rows. A sub row's index carries its owner item as internal
 * pointer and a top row's carries none. Document signals drive the begin and end calls for inserts
 * and removes. FPending hides a just-inserted row while beginInsertRows runs, and LiveRow and
 * ShownRow convert between view rows and document positions around it. FRemoving pairs each
 * beginRemoveRows with its endRemoveRows.
 */
#include "ui/models/PageModel.h"

#include "document/ProjectDocument.h"

TPageModel::TPageModel(TProjectDocument &Document, QStringList Captions, QObject *Parent)
    : QAbstractItemModel(Parent), FDocument(Document), FCaptions(std::move(Captions))
{
    using D = TProjectDocument;
    // Each signal passes a place, which its lambda forwards to the matching private handler.
    connect(&FDocument, &D::itemInserted, this, [this](auto &P) { ItemInserted(P); });
    connect(&FDocument, &D::itemAboutToBeRemoved, this,
            [this](auto &P) { ItemAboutToBeRemoved(P); });
    connect(&FDocument, &D::itemRemoved, this, [this](auto &P) { ItemRemoved(P); });
    connect(&FDocument, &D::itemChanged, this, [this](auto &P) { ItemChanged(P); });
    // A new order keeps the count: the cells of the owner's rows read anew.
    connect(&FDocument, &D::entriesChanged, this, [this](TLayer Layer, TObject *Owner) {
        if (Layer == TopLayer())
            RowsChanged(false);
        else if (Layer == SubLayer())
            BlockChanged(IndexOfItem(Owner));
    });
    // Padlocks.
    connect(&FDocument, &D::usageChanged, this, [this] { RowsChanged(false); });
    // A reset project invalidates every position and owner pointer, so the whole model is reset.
    connect(&FDocument, &D::projectReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

TPageModel::~TPageModel() = default;

const TSemaphoreObject &TPageModel::Project() const
{
    return FDocument.Project();
}

// --- Rows ------------------------------------------------------------------------------------

int TPageModel::ShownCount(const TObject *Owner) const
{
    // The top level counts only from FirstShown: 10 items with FirstShown 2 give 8 rows. The count
    // is one less while an insert under the same owner is being announced, and never below zero.
    const int Live = Owner ? SubCount(Owner) : TopCount() - FirstShown();
    const bool Hidden = FPending.Active && FPending.Owner == Owner;
    return std::max(Live - (Hidden ? 1 : 0), 0);
}

int TPageModel::LiveRow(const TObject *Owner, int Row) const
{
    // With an insert pending at top-level row 3 and FirstShown 2, view row 3 maps to position 6
    // and view row 2 to position 4.
    const bool Shifted = FPending.Active && FPending.Owner == Owner && Row >= FPending.Row;
    return Row + (Shifted ? 1 : 0) + (Owner ? 0 : FirstShown());
}

int TPageModel::ShownRow(const TObject *Owner, int Live) const
{
    // This inverts LiveRow. The pending row has no view row yet, so it gives -1, and rows after it
    // move up one.
    const int Row = Live - (Owner ? 0 : FirstShown());
    if (FPending.Active && FPending.Owner == Owner) {
        if (Row == FPending.Row)
            return -1;
        if (Row > FPending.Row)
            return Row - 1;
    }
    return Row;
}

const TObject *TPageModel::OwnerOf(const QModelIndex &Parent) const
{
    // Sub rows and pages without sub rows have no owner to give. Otherwise the owner is the top
    // item behind the parent's view row.
    if (!Parent.isValid() || !HasSubRows() || IsSubRow(Parent))
        return nullptr;
    return TopItem(LiveRow(nullptr, Parent.row()));
}

bool TPageModel::IsSubRow(const QModelIndex &Index) const
{
    // Top rows are created with a null internal pointer and sub rows with their owner, so the
    // pointer alone tells the level.
    return Index.isValid() && Index.constInternalPointer() != nullptr;
}

QModelIndex TPageModel::index(int Row, int Column, const QModelIndex &Parent) const
{
    // A sub row never has children, so no index exists below one.
    if (Row < 0 || Column < 0 || Column >= columnCount() || IsSubRow(Parent))
        return {};
    if (Parent.isValid() && !HasSubRows())
        return {};
    const TObject *Owner = OwnerOf(Parent);
    if (Row >= ShownCount(Owner))
        return {};
    // A sub row carries its owner; a top-level row nothing.
    return createIndex(Row, Column, Owner);
}

QModelIndex TPageModel::parent(const QModelIndex &Child) const
{
    if (!IsSubRow(Child))
        return {};
    // The owner is looked up again through IndexOfItem without a hint, so TopIndexOf runs on each
    // call.
    return IndexOfItem(static_cast<const TObject *>(Child.constInternalPointer()));
}

int TPageModel::rowCount(const QModelIndex &Parent) const
{
    // Only column 0 of a parent has children.
    if (Parent.column() > 0 || IsSubRow(Parent) || (Parent.isValid() && !HasSubRows()))
        return 0;
    return ShownCount(OwnerOf(Parent));
}

int TPageModel::columnCount(const QModelIndex &) const
{
    return static_cast<int>(FCaptions.size());
}

QVariant TPageModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        Section >= FCaptions.size())
        return {};
    return FCaptions.at(Section);
}

Qt::ItemFlags TPageModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Top rows of a page with sub rows may expand; every other row is marked as never having
    // children.
    if (!IsSubRow(Index) && HasSubRows())
        return Flags;
    return Flags | Qt::ItemNeverHasChildren;
}

TItemPlace TPageModel::PlaceOf(const QModelIndex &Index) const
{
    // An index from another model gives position -1 rather than being read against this model's
    // lists.
    if (!Index.isValid() || Index.model() != this)
        return {TopLayer(), nullptr, -1};
    if (!IsSubRow(Index))
        return {TopLayer(), TopOwner(), LiveRow(nullptr, Index.row())};
    const auto *Owner = static_cast<const TObject *>(Index.constInternalPointer());
    // The document names its items by writable owners; the model only reads them.
    return {SubLayer(), const_cast<TObject *>(Owner), LiveRow(Owner, Index.row())};
}

QModelIndex TPageModel::IndexOf(const TItemPlace &Place, int Column) const
{
    if (Column < 0 || Column >= columnCount())
        return {};
    if (Place.Layer == TopLayer()) {
        // Items before FirstShown and positions past the list have no row.
        if (Place.Index < FirstShown() || Place.Index >= TopCount())
            return {};
        const int Row = ShownRow(nullptr, Place.Index);
        return Row < 0 ? QModelIndex() : createIndex(Row, Column);
    }
    // An entry has a row only if its owner has a visible top row.
    if (Place.Layer != SubLayer() || !HasSubRows() || !IndexOfItem(Place.Owner).isValid())
        return {};
    if (Place.Index < 0 || Place.Index >= SubCount(Place.Owner))
        return {};
    const int Row = ShownRow(Place.Owner, Place.Index);
    return Row < 0 ? QModelIndex() : createIndex(Row, Column, Place.Owner);
}

QModelIndex TPageModel::IndexOfItem(const TObject *Item, int Column, int Near) const
{
    if (!Item)
        return {};
    // The hint is used only if the item really sits at Near; otherwise TopIndexOf finds the
    // position.
    const bool Expected = Near >= 0 && Near < TopCount() && TopItem(Near) == Item;
    const int Live = Expected ? Near : TopIndexOf(Item);
    return Live < 0 ? QModelIndex() : IndexOf({TopLayer(), TopOwner(), Live}, Column);
}

// --- Following the document -----------------------------------------------------------------

void TPageModel::ItemInserted(const TItemPlace &Place)
{
    QModelIndex Parent;
    const TObject *Owner = nullptr;
    if (Place.Layer == TopLayer()) {
        if (Place.Index < FirstShown())
            return;
    } else if (Place.Layer == SubLayer()) {
        Parent = IndexOfItem(Place.Owner);
        if (!Parent.isValid())
            return;
        Owner = Place.Owner;
    } else {
        // A name of another page's object may show here.
        RowsChanged(true);
        return;
    }
    // The document position becomes a view row: position 5 with FirstShown 2 is row 3.
    const int Row = Place.Index - (Owner ? 0 : FirstShown());
    // FPending is set before beginInsertRows so views querying the model during the announcement
    // still see the old rows. It is cleared before endInsertRows so the new row counts from then
    // on.
    FPending = {true, Owner, Row};
    beginInsertRows(Parent, Row, Row);
    FPending = {};
    endInsertRows();
    // The owner's own cells are read again after one of its entries appears.
    if (Owner)
        emit dataChanged(Parent, Parent.siblingAtColumn(columnCount() - 1));
}

void TPageModel::ItemAboutToBeRemoved(const TItemPlace &Place)
{
    // Places without a row return before FRemoving is set, so ItemRemoved knows that no removal
    // was begun.
    const QModelIndex Index = IndexOf(Place);
    if (!Index.isValid())
        return;
    FRemoving = true;
    beginRemoveRows(Index.parent(), Index.row(), Index.row());
}

void TPageModel::ItemRemoved(const TItemPlace &Place)
{
    // With no removal begun the place had no row, but an item of another layer may show by name in
    // cells, so every row is read again.
    if (!std::exchange(FRemoving, false)) {
        if (Place.Layer != TopLayer() && Place.Layer != SubLayer())
            RowsChanged(true);
        return;
    }
    endRemoveRows();
    // After an entry goes, its owner's row is refreshed; the owner may already have no row, in
    // which case nothing is emitted.
    if (Place.Layer == SubLayer() && HasSubRows()) {
        const QModelIndex Parent = IndexOfItem(Place.Owner);
        if (Parent.isValid())
            emit dataChanged(Parent, Parent.siblingAtColumn(columnCount() - 1));
    }
}

void TPageModel::ItemChanged(const TItemPlace &Place)
{
    const QModelIndex Index = IndexOf(Place);
    // The place has no row on this page.
    if (!Index.isValid()) {
        // A name of another page's object may show here.
        RowsChanged(true);
        return;
    }
    emit dataChanged(Index, Index.siblingAtColumn(columnCount() - 1));
    // An item's row may sum up its entries.
    if (const QModelIndex Parent = Index.parent(); Parent.isValid())
        emit dataChanged(Parent, Parent.siblingAtColumn(columnCount() - 1));
}

void TPageModel::BlockChanged(const QModelIndex &Parent)
{
    // Nothing is emitted for an empty block, where index(Count - 1, …) would be invalid.
    const int Count = rowCount(Parent);
    if (Count > 0)
        emit dataChanged(index(0, 0, Parent), index(Count - 1, columnCount() - 1, Parent));
}

void TPageModel::RowsChanged(bool Deep)
{
    BlockChanged(QModelIndex());
    if (!Deep || !HasSubRows())
        return;
    // Each top row's block of sub rows is refreshed in turn.
    for (int Row = 0; Row < rowCount(); ++Row)
        BlockChanged(index(Row, 0));
}
