#include "ui/check/FindingModel.h"

#include "files/CheckMessages.h"
#include "translations/QtLanguage.h"
#include "ui/ImageLists.h"

#include <QCoreApplication>

namespace {

// The panel's words, in the panel's context of the translations (marked where used).
QString PanelText(const char *Text)
{
    return QCoreApplication::translate("TCheckPanel", Text);
}

} // namespace

TFindingModel::TFindingModel(const TImageList &Images, QObject *Parent)
    : QAbstractTableModel(Parent), FImages(Images)
{
}

void TFindingModel::SetFindings(std::vector<TFinding> Findings)
{
    beginResetModel();
    FFindings = std::move(Findings);
    // Made here, not as the lines are drawn: the pictures may have come since
    // the last time, and a line may be drawn while the window that owns them
    // is being taken down.
    FIcons = {IconOf(TSeverity::Error), IconOf(TSeverity::Warning)};
    endResetModel();
}

int TFindingModel::rowCount(const QModelIndex &Parent) const
{
    if (Parent.isValid())
        return 0;
    // With nothing found, one line says so.
    return FFindings.empty() ? 1 : static_cast<int>(FFindings.size());
}

int TFindingModel::columnCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QIcon TFindingModel::IconOf(TSeverity Severity) const
{
    const int Mark = static_cast<int>(Severity);
    QIcon Icon = FImages.Icon(Mark);
    // The mark keeps its colours on the selected line.
    FImages.AddToIcon(Icon, Mark, QIcon::Selected);
    return Icon;
}

QVariant TFindingModel::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid())
        return {};
    if (FFindings.empty())
        return Role == Qt::DisplayRole && Index.column() == PlaceColumn
                   ? QVariant(PanelText(QT_TRANSLATE_NOOP("TCheckPanel", "замечаний нет")))
                   : QVariant();
    const TFinding &Finding = FFindings[static_cast<size_t>(Index.row())];
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (Index.column() == MessageColumn)
            return CoreText(Finding.Text());
        if (Role == Qt::DisplayRole)
            return CoreText(FindingPlaceText(Finding));
        break;
    case Qt::DecorationRole:
        if (Index.column() == PlaceColumn)
            return FIcons[static_cast<size_t>(Finding.Severity)];
        break;
    default:
        break;
    }
    return {};
}

QVariant TFindingModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
        return {};
    return Section == PlaceColumn ? PanelText(QT_TRANSLATE_NOOP("TCheckPanel", "Где"))
                                  : PanelText(QT_TRANSLATE_NOOP("TCheckPanel", "Что не так"));
}

Qt::ItemFlags TFindingModel::flags(const QModelIndex &Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    if (FFindings.empty())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
