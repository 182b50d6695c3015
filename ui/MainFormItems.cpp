// The five item commands: their states follow the active page and its focused
// row, their execution calls the page operations, and the add-sub-item lists
// offer phases, cycles, day plans or week plans to choose from.

#include "ui/MainForm.h"

#include "model/SemObjs.h"
#include "ui/ErrorReport.h"
#include "ui/ImageLists.h"
#include "ui/ItemCommands.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace {

const QString NoneCaption = QStringLiteral("[Нет]");

QMenu *NewItemMenu(const char *Name, QWidget *Parent)
{
    auto *Menu = new QMenu(Parent);
    Menu->setObjectName(QString::fromLatin1(Name));
    return Menu;
}

// Input that may change the focused row or the model: the commands follow
// it once the queued events are done.
bool MayChangeState(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

void TForm1::CreateItemCommands()
{
    ToolButton7 = qobject_cast<QToolButton *>(ToolBar1->widgetForAction(actAddSubItem));

    for (QAction *Item : popupPhases->actions()) {
        const int PhaseNo = Item->data().toInt();
        connect(Item, &QAction::triggered, this,
                [this, PhaseNo] { RunSubItemChoice([this, PhaseNo] { N121Click(PhaseNo); }); });
    }
    popupCycles = NewItemMenu("popupCycles", this);
    connect(popupCycles, &QMenu::aboutToShow, this, &TForm1::popupCyclesPopup);
    popupDayPlans = NewItemMenu("popupDayPlans", this);
    connect(popupDayPlans, &QMenu::aboutToShow, this, &TForm1::popupDayPlansPopup);
    popupWeekPlans = NewItemMenu("popupWeekPlans", this);
    connect(popupWeekPlans, &QMenu::aboutToShow, this, &TForm1::popupWeekPlansPopup);

    const std::pair<QAction *, void (TForm1::*)()> Executes[] = {
        {actAddItem, &TForm1::actAddItemExecute},
        {actCloneItem, &TForm1::actCloneItemExecute},
        {actDeleteItem, &TForm1::actDeleteItemExecute},
        {actDeleteSubItem, &TForm1::actDeleteSubItemExecute},
    };
    for (const auto &[Action, Execute] : Executes)
        connect(Action, &QAction::triggered, this, [this, Action, Execute] {
            RunItemCommand(Action, [this, Execute] { (this->*Execute)(); });
        });
    // Executing the add-sub-item action itself does nothing: the choice in its list adds.

    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    FIdleUpdate = new QTimer(this);
    FIdleUpdate->setSingleShot(true);
    FIdleUpdate->setInterval(0);
    connect(FIdleUpdate, &QTimer::timeout, this, &TForm1::UpdateItemCommands);
    qApp->installEventFilter(this);
    UpdateItemCommands();
}

TPageKind TForm1::ActivePageKind() const
{
    return PageKindOf(PageControl1->currentIndex());
}

void TForm1::UpdateItemCommand(QAction *Action, TItemCommand Command)
{
    const TPageKind Page = ActivePageKind();
    const TVirtualTree &Tree = *Pages()[static_cast<std::size_t>(Page)]->View();
    const TItemCommandState State = ItemCommandState(Command, Page, Tree, *FProject);
    // Only what differs is set: every change repaints the buttons, and the
    // repaint must not wake another update.
    if (Action->property("ImageIndex").toInt() != State.ImageIndex)
        SetActionImage(Action, State.ImageIndex);
    Action->setText(State.Caption);
    Action->setEnabled(State.Enabled);
    const QString Hint = ItemCommandHint(Command, Page);
    Action->setToolTip(Hint);
    Action->setStatusTip(Hint);
}

void TForm1::UpdateItemCommands()
{
    UpdateItemCommand(actAddItem, TItemCommand::AddItem);
    UpdateItemCommand(actCloneItem, TItemCommand::CloneItem);
    UpdateItemCommand(actDeleteItem, TItemCommand::DeleteItem);
    UpdateItemCommand(actAddSubItem, TItemCommand::AddSubItem);
    UpdateItemCommand(actDeleteSubItem, TItemCommand::DeleteSubItem);

    QMenu *List = nullptr;
    switch (ActivePageKind()) {
    case TPageKind::Cycles:
        List = popupPhases;
        break;
    case TPageKind::DayPlans:
        List = popupCycles;
        break;
    case TPageKind::WeekPlans:
        List = popupDayPlans;
        break;
    case TPageKind::YearPlan:
        List = popupWeekPlans;
        break;
    }
    if (ToolButton7->menu() != List) {
        ToolButton7->setMenu(nullptr);
        ToolButton7->setMenu(List);
    }
}

void TForm1::PageControl1Change()
{
    UpdateItemCommands();
}

bool TForm1::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::ToolTip) {
        auto *Button = qobject_cast<QToolButton *>(Watched);
        QAction *Action = Button ? Button->defaultAction() : nullptr;
        if (Action && Button->window() == this
            && (Action == actAddItem || Action == actCloneItem || Action == actDeleteItem
                || Action == actAddSubItem || Action == actDeleteSubItem)) {
            // The hint follows the page at the moment it shows; an empty one
            // shows no tooltip but still clears the status bar.
            UpdateItemCommands();
            const QString Hint = Action->toolTip();
            statusBar()->showMessage(Hint);
            if (Hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent *>(Event)->globalPos(), Hint, Button);
            return true;
        }
    }
    if (MayChangeState(Event->type()) && FIdleUpdate && !FIdleUpdate->isActive()) {
        auto *Widget = qobject_cast<QWidget *>(Watched);
        if (Widget && (Widget->window() == this || qobject_cast<QMenu *>(Widget)))
            FIdleUpdate->start();
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TForm1::ScheduleItemUpdate()
{
    // A new or reloaded project brings new rows without any input event.
    if (FIdleUpdate)
        FIdleUpdate->start();
}

void TForm1::RunItemCommand(QAction *Action, const std::function<void()> &Command)
{
    // The enabling rule is the guard: a state left from before the last
    // change must not run an operation whose row is gone.
    UpdateItemCommands();
    if (Action->isEnabled())
        RunCommand(this, Command);
    UpdateItemCommands();
}

void TForm1::RunSubItemChoice(const std::function<void()> &Choose)
{
    // The choice runs once its list has closed: the editor it opens must not
    // see the list take the focus away and end at once.
    QMetaObject::invokeMethod(
        this, [this, Choose] { RunItemCommand(actAddSubItem, Choose); }, Qt::QueuedConnection);
}

void TForm1::actAddItemExecute()
{
    switch (ActivePageKind()) {
    case TPageKind::Cycles:
        FCyclesPage->AddCycleNode(FProject->NewCycle(), true);
        break;
    case TPageKind::DayPlans:
        FDayPlansPage->AddDayPlanNode(FProject->NewDayPlan(), true);
        break;
    case TPageKind::WeekPlans:
        FWeekPlansPage->AddWeekPlanNode(FProject->NewWeekPlan(), true);
        break;
    case TPageKind::YearPlan:
        break;
    }
}

void TForm1::actCloneItemExecute()
{
    switch (ActivePageKind()) {
    case TPageKind::Cycles:
        FCyclesPage->CloneFocusedCycle();
        break;
    case TPageKind::DayPlans:
        FDayPlansPage->CloneFocusedDayPlan();
        break;
    case TPageKind::WeekPlans:
        FWeekPlansPage->CloneFocusedWeekPlan();
        break;
    case TPageKind::YearPlan:
        break;
    }
}

void TForm1::actDeleteItemExecute()
{
    switch (ActivePageKind()) {
    case TPageKind::Cycles:
        FCyclesPage->DeleteFocusedCycle();
        break;
    case TPageKind::DayPlans:
        FDayPlansPage->DeleteFocusedDayPlan();
        break;
    case TPageKind::WeekPlans:
        FWeekPlansPage->DeleteFocusedWeekPlan();
        break;
    case TPageKind::YearPlan:
        break;
    }
}

void TForm1::actDeleteSubItemExecute()
{
    switch (ActivePageKind()) {
    case TPageKind::Cycles:
        FCyclesPage->DeleteFocusedPhase();
        break;
    case TPageKind::DayPlans:
        FDayPlansPage->DeleteFocusedSwitchPoint();
        break;
    case TPageKind::WeekPlans:
        FWeekPlansPage->SetFocusedDayPlan(nullptr);
        break;
    case TPageKind::YearPlan:
        FYearPlanPage->DeleteFocusedYearPlanEntry();
        break;
    }
}

void TForm1::N121Click(int PhaseNo)
{
    FCyclesPage->AddPhaseNode(PhaseNo);
}

void TForm1::AddSwitchPointClick(TCycle *Cycle)
{
    FDayPlansPage->AddSwitchPointNode(Cycle);
}

void TForm1::FillSubItemChoices(QMenu *Menu, TPageKind Page)
{
    Menu->clear();
    // A choice runs only while the add-sub-item rule holds when it is made.
    auto AddChoice = [this, Menu](const QIcon &Icon, const QString &Caption,
                                  std::function<void()> Choose) {
        QAction *Item = Menu->addAction(Icon, Caption);
        connect(Item, &QAction::triggered, this,
                [this, Choose = std::move(Choose)] { RunSubItemChoice(Choose); });
        return Item;
    };
    // References are taken as the list is built; it is rebuilt at every opening.
    switch (Page) {
    case TPageKind::Cycles:
        for (int PhaseNo = 1; PhaseNo <= 12; ++PhaseNo)
            AddChoice(FImages->PhaseImages.Icon(0), QStringLiteral("Ф%1").arg(PhaseNo),
                      [this, PhaseNo] { N121Click(PhaseNo); })
                ->setData(PhaseNo);
        break;
    case TPageKind::DayPlans:
        for (int Index = 0; Index < FProject->CycleCount(); ++Index) {
            TCycle *Cycle = FProject->GetCycle(Index);
            AddChoice(FImages->CycleImages.Icon(Cycle->GetImageIndex()),
                      QString::fromStdString(Cycle->Name()),
                      [this, Cycle] { AddSwitchPointClick(Cycle); });
        }
        break;
    case TPageKind::WeekPlans:
        if (FProject->DayPlanCount() == 0)
            Menu->addAction(NoneCaption);
        for (int Index = 0; Index < FProject->DayPlanCount(); ++Index) {
            TDayPlan *DayPlan = FProject->GetDayPlan(Index);
            AddChoice(FImages->DayPlanImages.Icon(0), QString::fromStdString(DayPlan->Name()),
                      [this, DayPlan] { FWeekPlansPage->SetFocusedDayPlan(DayPlan); });
        }
        break;
    case TPageKind::YearPlan:
        if (FProject->WeekPlanCount() == 0)
            Menu->addAction(NoneCaption);
        for (int Index = 0; Index < FProject->WeekPlanCount(); ++Index) {
            TWeekPlan *WeekPlan = FProject->GetWeekPlan(Index);
            AddChoice(FImages->WeekPlanImages.Icon(0), QString::fromStdString(WeekPlan->Name()),
                      [this, WeekPlan] { FYearPlanPage->AddYearPlanEntry(WeekPlan); });
        }
        break;
    }
}

void TForm1::popupCyclesPopup()
{
    FillSubItemChoices(popupCycles, TPageKind::DayPlans);
}

void TForm1::popupDayPlansPopup()
{
    FillSubItemChoices(popupDayPlans, TPageKind::WeekPlans);
}

void TForm1::popupWeekPlansPopup()
{
    FillSubItemChoices(popupWeekPlans, TPageKind::YearPlan);
}
