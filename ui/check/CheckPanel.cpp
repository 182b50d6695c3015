#include "ui/check/CheckPanel.h"

#include "ui/check/FindingModel.h"
#include "ui/check/LiveCheck.h"
#include "ui/pictures/LazyRefresh.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

namespace {

// A list that asks for a few lines only, so that the pages keep most of the
// window when the panel first shows.
class TFindingList : public QTreeView {
public:
    using QTreeView::QTreeView;
    QSize sizeHint() const override
    {
        constexpr int Lines = 5;
        return {QTreeView::sizeHint().width(),
                header()->sizeHint().height() + Lines * fontMetrics().height() * 5 / 4 +
                    2 * frameWidth()};
    }
};

} // namespace

TCheckPanel::TCheckPanel(TLiveCheck &Check, const TImageList &Images, QWidget *Parent)
    : QDockWidget(tr("Проверка"), Parent), FCheck(Check), FModel(new TFindingModel(Images, this)),
      FList(new TFindingList(this)), FLazy(new TLazyRefresh(this, [this] { Fill(); }))
{
    setObjectName(QStringLiteral("dkCheck"));
    FList->setObjectName(QStringLiteral("lvFindings"));
    FList->setModel(FModel);
    FList->setRootIsDecorated(false);
    FList->setItemsExpandable(false);
    FList->setUniformRowHeights(true);
    FList->setAllColumnsShowFocus(true);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setTextElideMode(Qt::ElideRight);
    FList->header()->setStretchLastSection(true);
    FList->header()->setSectionResizeMode(TFindingModel::PlaceColumn,
                                          QHeaderView::ResizeToContents);
    setWidget(FList);

    connect(FList, &QTreeView::activated, this, [this](const QModelIndex &Index) {
        const std::vector<TFinding> &Findings = FModel->Findings();
        if (Index.isValid() && Index.row() < static_cast<int>(Findings.size()))
            emit findingActivated(Findings[static_cast<size_t>(Index.row())]);
    });
    // Even worded only as they come into view, the lines cost more than the
    // check itself: a hidden panel waits.
    connect(&FCheck, &TLiveCheck::checked, FLazy, &TLazyRefresh::Request);
    Fill();
}

void TCheckPanel::Fill()
{
    FLazy->Done();
    // The line at the same place stays current, so that mending one finding
    // after another keeps the place in the list.
    const int Current = FList->currentIndex().row();
    const TCheckResult &Result = FCheck.Result();
    setWindowTitle(Result.Findings.empty() ? tr("Проверка")
                                           : tr("Проверка: ошибок %1, предупреждений %2")
                                                 .arg(Result.Errors())
                                                 .arg(Result.Warnings()));
    FModel->SetFindings(Result.Findings);
    if (!Result.Findings.empty() && Current >= 0)
        FList->setCurrentIndex(
            FModel->index(std::min(Current, FModel->rowCount() - 1), TFindingModel::PlaceColumn));
}

bool TCheckPanel::ShowFirstError()
{
    FCheck.CheckNow();
    if (FCheck.Result().Errors() == 0)
        return false;
    show();
    raise();
    // Shown inside a window that is not, it had no show event to fill it.
    FLazy->Flush();
    // Errors come first.
    const QModelIndex First = FModel->index(0, TFindingModel::PlaceColumn);
    FList->setCurrentIndex(First);
    FList->scrollTo(First);
    FList->setFocus();
    return true;
}
