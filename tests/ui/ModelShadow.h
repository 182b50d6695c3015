#pragma once
// What a view learns of a page's item model: rows read whole where rows come,
// read again where data changes, and never otherwise. Compared with a fresh
// read, it shows whether the model announced every change.

#include <QAbstractItemModel>
#include <QIcon>
#include <QStringList>

#include <vector>

namespace ModelShadow {

// What a cell shows: text, picture and tooltip, in one comparable string.
inline QString CellOf(const QAbstractItemModel &Model, const QModelIndex &Index)
{
    const QIcon Icon = Model.data(Index, Qt::DecorationRole).value<QIcon>();
    return Model.data(Index).toString() + u'|' +
           (Icon.isNull() ? QString() : QString::number(Icon.cacheKey())) + u'|' +
           Model.data(Index, Qt::ToolTipRole).toString();
}

inline QStringList RowOf(const QAbstractItemModel &Model, const QModelIndex &First)
{
    QStringList Cells;
    for (int Column = 0; Column < Model.columnCount(); ++Column)
        Cells << CellOf(Model, First.siblingAtColumn(Column));
    return Cells;
}

// The rows as a view learns them: read whole where rows come, read again
// where data changes, and never otherwise.
class TShadow {
public:
    struct TRow {
        QStringList Cells;
        std::vector<QStringList> Subs;
        bool operator==(const TRow &) const = default;
    };

    explicit TShadow(QAbstractItemModel &Model) : FModel(Model)
    {
        ReadAll();
        using M = QAbstractItemModel;
        QObject::connect(&Model, &M::modelReset, &FContext, [this] { ReadAll(); });
        QObject::connect(&Model, &M::rowsInserted, &FContext,
                         [this](const QModelIndex &P, int F, int L) { Inserted(P, F, L); });
        QObject::connect(&Model, &M::rowsRemoved, &FContext,
                         [this](const QModelIndex &P, int F, int L) { Removed(P, F, L); });
        QObject::connect(&Model, &M::dataChanged, &FContext,
                         [this](const QModelIndex &A, const QModelIndex &B) { Changed(A, B); });
        // No page model moves rows yet; a move would need reading anew here.
        QObject::connect(&Model, &M::layoutChanged, &FContext, [this] { ReadAll(); });
    }

    // Whether what the shadow was told is what the model shows now.
    bool InStep() const { return FRows == Fresh(); }

private:
    std::vector<QStringList> &Subs(const QModelIndex &Parent)
    {
        return FRows[size_t(Parent.row())].Subs;
    }

    void Inserted(const QModelIndex &Parent, int First, int Last)
    {
        for (int Row = First; Row <= Last; ++Row) {
            const QModelIndex Index = FModel.index(Row, 0, Parent);
            if (Parent.isValid())
                Subs(Parent).insert(Subs(Parent).begin() + Row, RowOf(FModel, Index));
            else
                FRows.insert(FRows.begin() + Row, Read(Index));
        }
    }

    void Removed(const QModelIndex &Parent, int First, int Last)
    {
        if (Parent.isValid())
            Subs(Parent).erase(Subs(Parent).begin() + First, Subs(Parent).begin() + Last + 1);
        else
            FRows.erase(FRows.begin() + First, FRows.begin() + Last + 1);
    }

    void Changed(const QModelIndex &TopLeft, const QModelIndex &BottomRight)
    {
        const QModelIndex Parent = TopLeft.parent();
        for (int Row = TopLeft.row(); Row <= BottomRight.row(); ++Row) {
            const QStringList Cells = RowOf(FModel, FModel.index(Row, 0, Parent));
            (Parent.isValid() ? Subs(Parent)[size_t(Row)] : FRows[size_t(Row)].Cells) = Cells;
        }
    }

    TRow Read(const QModelIndex &Top) const
    {
        TRow Row{RowOf(FModel, Top), {}};
        for (int Sub = 0; Sub < FModel.rowCount(Top); ++Sub)
            Row.Subs.push_back(RowOf(FModel, FModel.index(Sub, 0, Top)));
        return Row;
    }
    std::vector<TRow> Fresh() const
    {
        std::vector<TRow> Rows;
        for (int Top = 0; Top < FModel.rowCount(); ++Top)
            Rows.push_back(Read(FModel.index(Top, 0)));
        return Rows;
    }
    void ReadAll() { FRows = Fresh(); }

    QAbstractItemModel &FModel;
    QObject FContext;
    std::vector<TRow> FRows;
};

} // namespace ModelShadow

using ModelShadow::TShadow;
