#pragma once
// The one item model behind every TVirtualTree. It holds only the structure;
// texts and pictures are asked for through GetText/GetImage on every data()
// call, so a row always shows the current state of its model object.

#include "ui/tree/VirtualNode.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <functional>
#include <utility>
#include <vector>

struct TVirtualColumn {
    TVirtualColumn(QString AText, int AWidth = 100, Qt::Alignment AAlignment = Qt::AlignLeft,
                   QString AWidest = QString())
        : Text(std::move(AText)), Width(AWidth), Alignment(AAlignment), Widest(std::move(AWidest))
    {
    }
    QString Text;
    int Width;     // at least; wider where the header or Widest needs it
    Qt::Alignment Alignment;
    QString Widest; // the longest text a cell of the column shows, with a picture
};

class TVirtualTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TVirtualTreeModel(QObject *Parent = nullptr);
    ~TVirtualTreeModel() override;

    std::function<QString(TVirtualNode *Node, int Column)> GetText;
    std::function<QIcon(TVirtualNode *Node, int Column)> GetImage;
    std::function<QString(TVirtualNode *Node, int Column)> GetHint;

    void SetColumns(const std::vector<TVirtualColumn> &Columns);
    const std::vector<TVirtualColumn> &Columns() const { return FColumns; }

    TVirtualNode *Root() { return &FRoot; }
    // The node of an index; the root for an invalid index.
    TVirtualNode *NodeOf(const QModelIndex &Index) const;
    QModelIndex IndexOf(const TVirtualNode *Node, int Column = 0) const;

    TVirtualNode *AddChild(TVirtualNode *Parent, TObject *Data);
    // Index is clamped to the children there are.
    TVirtualNode *InsertChild(TVirtualNode *Parent, int Index, TObject *Data);
    TVirtualNode *InsertAfter(TVirtualNode *Sibling, TObject *Data);
    void DeleteNode(TVirtualNode *Node);
    void Clear();
    // Moves Node next to Target (before or after it), under Target's parent.
    void MoveTo(TVirtualNode *Node, TVirtualNode *Target, bool After);
    // Stable sort of Parent's children; Less answers "first before second".
    void SortChildren(TVirtualNode *Parent,
                      const std::function<bool(TVirtualNode *, TVirtualNode *)> &Less);
    void NodeChanged(TVirtualNode *Node);

    // Between these, structure changes are announced as one model reset at the
    // end instead of one by one (nested calls are counted).
    void BeginReset();
    void EndReset();
    bool Resetting() const { return FResetCount > 0; }

    static const QString NodeMimeType;

    QModelIndex index(int Row, int Column, const QModelIndex &Parent = {}) const override;
    QModelIndex parent(const QModelIndex &Child) const override;
    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &Indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    // The identity a drag carries, so that a tree accepts only its own rows.
    QByteArray DragIdentity() const;

private:
    TVirtualNode *Insert(TVirtualNode *Parent, int Row, TObject *Data);
    static void Renumber(TVirtualNode *Parent, int From);

    TVirtualNode FRoot;
    std::vector<TVirtualColumn> FColumns;
    int FResetCount = 0;
};
