#include "ui/check/CheckPanel.h"

#include "files/CheckMessages.h"
#include "translations/QtLanguage.h"
#include "ui/ImageLists.h"
#include "ui/check/LiveCheck.h"
#include "ui/pictures/LazyRefresh.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace {

enum { PlaceColumn, MessageColumn };

// A list that asks for a few lines only, so that the pages keep most of the
// window when the panel first shows.
class TFindingList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    QSize sizeHint() const override
    {
        constexpr int Lines = 5;
        return {QTreeWidget::sizeHint().width(),
                header()->sizeHint().height() + Lines * fontMetrics().height() * 5 / 4 +
                    2 * frameWidth()};
    }
};

} // namespace

TCheckPanel::TCheckPanel(TLiveCheck &Check, const TImageList &Images, QWidget *Parent)
    : QDockWidget(tr("Проверка"), Parent), FCheck(Check), FImages(Images),
      FList(new TFindingList(this)), FLazy(new TLazyRefresh(this, [this] { Fill(); }))
{
    setObjectName(QStringLiteral("dkCheck"));
    FList->setObjectName(QStringLiteral("lvFindings"));
    FList->setColumnCount(2);
    FList->setHeaderLabels({tr("Где"), tr("Что не так")});
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setAllColumnsShowFocus(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setTextElideMode(Qt::ElideRight);
    FList->header()->setStretchLastSection(true);
    FList->header()->setSectionResizeMode(PlaceColumn, QHeaderView::ResizeToContents);
    setWidget(FList);

    connect(FList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *Item) {
        const int Index = FList->indexOfTopLevelItem(Item);
        if (Index >= 0 && Index < static_cast<int>(FFindings.size()))
            emit findingActivated(FFindings[static_cast<size_t>(Index)]);
    });
    // Hundreds of lines cost more than the check itself: a hidden panel waits.
    connect(&FCheck, &TLiveCheck::checked, FLazy, &TLazyRefresh::Request);
    Fill();
}

void TCheckPanel::Fill()
{
    FLazy->Done();
    // The line at the same place stays current, so that mending one finding
    // after another keeps the place in the list.
    const int Current = FList->indexOfTopLevelItem(FList->currentItem());
    const TCheckResult &Result = FCheck.Result();
    FFindings = Result.Findings;
    setWindowTitle(FFindings.empty() ? tr("Проверка")
                                     : tr("Проверка: ошибок %1, предупреждений %2")
                                           .arg(Result.Errors())
                                           .arg(Result.Warnings()));
    FList->clear();
    QList<QTreeWidgetItem *> Lines;
    // One icon per kind of finding, shared by its lines: composing one for
    // each of hundreds of lines costs as much as the rest of the list.
    std::map<int, QIcon> Icons;
    for (const TFinding &Finding : FFindings) {
        auto *Line = new QTreeWidgetItem;
        const int Mark = static_cast<int>(Finding.Severity);
        auto [Icon, Made] = Icons.try_emplace(Mark);
        if (Made) {
            // The mark keeps its colours on the selected line.
            Icon->second = FImages.Icon(Mark);
            FImages.AddToIcon(Icon->second, Mark, QIcon::Selected);
        }
        Line->setIcon(PlaceColumn, Icon->second);
        const QString Message = CoreText(Finding.Text);
        Line->setText(PlaceColumn, CoreText(FindingPlaceText(Finding)));
        Line->setText(MessageColumn, Message);
        Line->setToolTip(MessageColumn, Message);
        Lines.append(Line);
    }
    if (Lines.isEmpty()) {
        auto *Line = new QTreeWidgetItem({tr("замечаний нет")});
        Line->setFlags(Qt::ItemIsEnabled);
        Lines.append(Line);
    }
    FList->addTopLevelItems(Lines);
    if (!FFindings.empty() && Current >= 0)
        FList->setCurrentItem(FList->topLevelItem(std::min<qsizetype>(Current, Lines.size() - 1)));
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
    QTreeWidgetItem *First = FList->topLevelItem(0);
    FList->setCurrentItem(First);
    FList->scrollToItem(First);
    FList->setFocus();
    return true;
}
