#pragma once
// The lines of the «Проверка» panel as a model: one line a finding (its
// severity's picture, where it is, what is wrong), or one line saying there is
// none. A line is worded only when the list asks for it, that is when it comes
// into view: a long list has a finding at nearly every item, hundreds of
// thousands of lines no one scrolls through at once.

#include "files/ProjectCheck.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <vector>

class TImageList;

class TFindingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum { PlaceColumn, MessageColumn, ColumnCount };

    explicit TFindingModel(const TImageList &Images, QObject *Parent = nullptr);

    void SetFindings(std::vector<TFinding> Findings);
    const std::vector<TFinding> &Findings() const { return FFindings; }

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;

private:
    QIcon IconOf(TSeverity Severity) const;

    const TImageList &FImages;
    std::vector<TFinding> FFindings;
    // One icon per severity (by its value), shared by its lines.
    std::array<QIcon, 2> FIcons;
};
