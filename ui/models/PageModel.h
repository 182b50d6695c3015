#pragma once
// The rows of a page read from the document's project, with no copy kept:
// top-level rows for one list of the project (cycles, day plans, week plans,
// year-plan entries) and, below each, rows for its entries (phases, switch
// points, week days). Rows are found by the positions the document's signals
// name; a subclass answers the cells.
//
// The document tells of an insert once it is made, so until endInsertRows the
// model leaves the new row out: views see the rows as they were while the
// insert is announced, as Qt requires.

#include "document/ItemPlace.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <memory>

class TProjectDocument;
class TSemaphoreObject;

class TPageModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // Captions: the header of each column.
    TPageModel(TProjectDocument &Document, QStringList Captions, QObject *Parent = nullptr);
    ~TPageModel() override;

    // Where the item of Index stands in the document's lists: the top layer
    // with the project as owner, or the sub layer with its item as owner.
    // Layer and position -1 for an invalid index.
    TItemPlace PlaceOf(const QModelIndex &Index) const;
    // The index of the item at Place in Column; invalid when the page has no
    // row for it (a built-in cycle, another page's item).
    QModelIndex IndexOf(const TItemPlace &Place, int Column = 0) const;
    // The index of a top-level row's Item in Column; invalid when it has none.
    // Near: where the caller expects it in the document's list, looked at first,
    // so that a row found again and again costs no search through a long list.
    QModelIndex IndexOfItem(const TObject *Item, int Column = 0, int Near = -1) const;

    QModelIndex index(int Row, int Column, const QModelIndex &Parent = {}) const override;
    QModelIndex parent(const QModelIndex &Child) const override;
    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;

protected:
    TProjectDocument &Document() const { return FDocument; }
    const TSemaphoreObject &Project() const;
    bool IsSubRow(const QModelIndex &Index) const;

    // The page's lists, as the document names them.
    virtual TLayer TopLayer() const = 0;
    // The owner of the top layer's places: the project, or the year plan.
    virtual TObject *TopOwner() const = 0;
    // No entries: the top layer again.
    virtual TLayer SubLayer() const { return TopLayer(); }
    // Position in the document's list of the first item with a row.
    virtual int FirstShown() const { return 0; }
    virtual int TopCount() const = 0;
    virtual const TObject *TopItem(int Index) const = 0;
    // Position of Item in the document's list, or -1.
    virtual int TopIndexOf(const TObject *Item) const = 0;
    virtual int SubCount(const TObject *) const { return 0; }

private:
    bool HasSubRows() const { return SubLayer() != TopLayer(); }
    // The item a row of a sub-row block belongs to; none for the top level.
    const TObject *OwnerOf(const QModelIndex &Parent) const;
    // Rows shown below Owner (none: the top level), as the document counts
    // them less an insert still being announced.
    int ShownCount(const TObject *Owner) const;
    // The position in the document of row Row below Owner, and back.
    int LiveRow(const TObject *Owner, int Row) const;
    int ShownRow(const TObject *Owner, int Live) const;

    void ItemInserted(const TItemPlace &Place);
    void ItemAboutToBeRemoved(const TItemPlace &Place);
    void ItemRemoved(const TItemPlace &Place);
    void ItemChanged(const TItemPlace &Place);
    // Cells of every row (Deep: the sub rows too) may read otherwise.
    void RowsChanged(bool Deep);
    void BlockChanged(const QModelIndex &Parent);

    TProjectDocument &FDocument;
    QStringList FCaptions;
    // The insert being announced: its owner (none: the top level) and row.
    struct TPendingInsert {
        bool Active = false;
        const TObject *Owner = nullptr;
        int Row = -1;
    } FPending;
    bool FRemoving = false;
};
