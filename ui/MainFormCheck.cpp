// The check of the project as it is edited: the «Проверка» panel under the
// pages with its tool-bar button, the capacity meter in the status bar, and
// the way from a finding to the row it names.

#include "ui/MainForm.h"

#include "ui/ErrorReport.h"
#include "ui/ImageLists.h"
#include "ui/check/CapacityMeter.h"
#include "ui/check/CheckPanel.h"
#include "ui/check/LiveCheck.h"
#include "ui/pages/Page.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// The tabs in the order CreatePages makes them.
enum { CyclesTab, DayPlansTab, WeekPlansTab, YearPlanTab };

} // namespace

void TMainForm::CreateCheck()
{
    FLiveCheck = new TLiveCheck(*FDocument, this);
    FCheckPanel = new TCheckPanel(*FLiveCheck, FImages->FindingImages, this);
    FCheckPanel->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, FCheckPanel);
    // Shown when asked for; the window's stored state may show it at start.
    FCheckPanel->hide();
    connect(FCheckPanel, &TCheckPanel::findingActivated, this, [this](const TFinding &Finding) {
        RunCommand(this, [&] { ShowFinding(Finding); });
    });

    actCheck->setChecked(false);
    connect(actCheck, &QAction::triggered, FCheckPanel, &QWidget::setVisible);
    // The panel's own close button and the stored state hide and show it too.
    connect(FCheckPanel->toggleViewAction(), &QAction::toggled, actCheck, &QAction::setChecked);

    auto *Meter = new TCapacityMeter(*FLiveCheck, statusBar());
    statusBar()->addPermanentWidget(Meter);
}

void TMainForm::ShowFinding(const TFinding &Finding)
{
    switch (Finding.Object) {
    case TFindingObject::Cycle:
        ShowItem(CyclesTab, Finding.Index, Finding.Item);
        break;
    case TFindingObject::DayPlan:
        ShowItem(DayPlansTab, Finding.Index, Finding.Item);
        break;
    case TFindingObject::WeekPlan:
        ShowItem(WeekPlansTab, Finding.Index, Finding.Item);
        break;
    case TFindingObject::YearPlan:
        // The year plan's rows are its entries.
        ShowItem(YearPlanTab, Finding.Item, -1);
        break;
    case TFindingObject::Image:
        // Too many cycles is a matter of the cycles page; the size of none.
        if (Finding.Kind == TFindingKind::TooManyCycles)
            ShowItem(CyclesTab, -1, -1);
        break;
    }
}

void TMainForm::ShowItem(int Tab, int Index, int Entry)
{
    pgcPages->setCurrentIndex(Tab);
    TPage *Page = Pages()[static_cast<size_t>(Tab)];
    Page->FocusItem(Index, Entry);
    Page->View()->setFocus();
    UpdateItemCommands();
}
