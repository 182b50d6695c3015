// The day plans page's editing: which cell gets which editor, what an ended
// edit stores, re-sorting after a time edit, the cycle pick-list, dragging.

#include "ui/pages/DayPlansPage.h"

#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/Prompts.h"
#include "ui/edits/CustomStringEditLink.h"
#include "ui/edits/VirtualDTPicker.h"
#include "ui/pages/PageCommon.h"
#include "ui/pages/PageEvents.h"
#include "ui/tree/VirtualTree.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>

void TDayPlansPage::InstallEvents()
{
    FTree->OnEditing = [this](TVirtualNode *Node, int Column) {
        return vtDayPlansEditing(Node, Column);
    };
    FTree->OnCreateEditor = [this](TVirtualNode *Node, int Column) {
        return vtDayPlansCreateEditor(Node, Column);
    };
    FTree->OnNewText = [this](TVirtualNode *Node, int Column, const QString &NewText) {
        RunPageEvent(FTree, [&] { vtDayPlansNewText(Node, Column, NewText); });
    };
    FTree->OnEdited = [this](TVirtualNode *Node, int Column) {
        RunPageEvent(FTree, [&] { vtDayPlansEdited(Node, Column); });
    };
    FTree->OnCompareNodes = [this](TVirtualNode *Node1, TVirtualNode *Node2, int Column) {
        return vtDayPlansCompareNodes(Node1, Node2, Column);
    };
    FTree->OnDragAllowed = [](TVirtualNode *) { return true; };
    FTree->OnDragOver = [this](TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld) {
        return vtDayPlansDragOver(Dragged, Target, CtrlHeld);
    };
    FTree->OnDragDrop = [this](TVirtualNode *Target, bool CtrlHeld) {
        RunPageEvent(FTree, [&] { vtDayPlansDragDrop(Target, CtrlHeld); });
    };
}

bool TDayPlansPage::vtDayPlansEditing(TVirtualNode *Node, int Column)
{
    if (Node->DataAs<TDayPlan>())
        return Column == 1;
    if (Node->DataAs<TDayPlanItem>()) {
        if (Column == 1)
            PopupUnderCell(FPopupCycles1, FTree, Node, Column);
        return Column == 0;
    }
    return false;
}

std::unique_ptr<IVTEditLink> TDayPlansPage::vtDayPlansCreateEditor(TVirtualNode *Node, int)
{
    if (Node->DataAs<TDayPlan>()) {
        auto Link = std::make_unique<TCustomStringEditLink>();
        Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
            static_cast<QLineEdit *>(Control)->setText(
                QString::fromStdString(N->DataAs<TDayPlan>()->Name()));
        };
        return Link;
    }
    auto Link = std::make_unique<TVirtualDTPicker>();
    Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
        auto *Picker = static_cast<QDateTimeEdit *>(Control);
        const TTimeOfDay Time = N->DataAs<TDayPlanItem>()->Time();
        Picker->setDisplayFormat(QStringLiteral("HH:mm"));
        Picker->setTimeRange(QTime(0, 0), QTime(23, 59, 59));
        Picker->setTime(QTime(Time.Hour(), Time.Minute()));
    };
    Link->OnEndEdit = [](QWidget *Control, TVirtualTree *Tree, TVirtualNode *N, int) {
        RunPageEvent(Tree, [&] {
            auto *Item = N->DataAs<TDayPlanItem>();
            const TDayPlan *DayPlan = Tree->NodeParent(N)->DataAs<TDayPlan>();
            const QTime Picked = static_cast<QDateTimeEdit *>(Control)->time();
            const TTimeOfDay Time = TTimeOfDay::Encode(Picked.hour(), Picked.minute());
            if (DayPlan->IsTimeFree(Item, Time))
                Item->SetTime(Time);
            else
                TPrompts::Instance().Beep();
        });
    };
    return Link;
}

void TDayPlansPage::vtDayPlansNewText(TVirtualNode *Node, int /*Column*/, const QString &NewText)
{
    TDayPlan *DayPlan = Node->DataAs<TDayPlan>();
    if (!DayPlan)
        return;
    if (std::optional<std::string> Name = TrimmedName(NewText))
        DayPlan->SetName(*Name);
}

void TDayPlansPage::vtDayPlansEdited(TVirtualNode *Node, int Column)
{
    if (Column == 0 && Node->DataAs<TDayPlanItem>()) {
        TTreeUpdateGuard Update(FTree);
        FTree->Sort(FTree->NodeParent(Node), 0);
    }
}

// Later times sort later. Equal times (only from a file) keep the day plan's
// own order, so that the rows always stand as the entries do.
int TDayPlansPage::vtDayPlansCompareNodes(TVirtualNode *Node1, TVirtualNode *Node2,
                                          int Column) const
{
    auto *Item1 = Node1->DataAs<TDayPlanItem>();
    auto *Item2 = Node2->DataAs<TDayPlanItem>();
    if (Column != 0 || !Item1 || !Item2)
        return 0;
    if (Item1->Time() != Item2->Time())
        return Item1->Time() < Item2->Time() ? -1 : 1;
    const TDayPlan *DayPlan = FTree->NodeParent(Node1)->DataAs<TDayPlan>();
    return DayPlan->IndexOf(Item1) - DayPlan->IndexOf(Item2);
}

bool TDayPlansPage::vtDayPlansDragOver(TVirtualNode *Dragged, TVirtualNode *, bool CtrlHeld) const
{
    return CtrlHeld && Dragged->DataAs<TDayPlan>();
}

void TDayPlansPage::vtDayPlansDragDrop(TVirtualNode *, bool)
{
    CloneFocusedDayPlan();
}

QMenu *TDayPlansPage::popupCycles1() const
{
    return FPopupCycles1;
}

void TDayPlansPage::CreateCyclePickList()
{
    QObject::connect(FPopupCycles1, &QMenu::aboutToShow, FReceiver.get(),
                     [this] { popupCycles1Popup(); });
}

void TDayPlansPage::popupCycles1Popup()
{
    FPopupCycles1->clear();
    const TSemaphoreObject &Project = FProject();
    // The project's order: the built-in cycles first, then the user's.
    for (int Index = 0; Index < Project.CycleCount(); ++Index) {
        TCycle *Cycle = Project.GetCycle(Index);
        QAction *Item = FPopupCycles1->addAction(
            SteadyIcon(FImages.CycleImages, Cycle->GetImageIndex()),
            QString::fromStdString(Cycle->Name()).replace(QLatin1Char('&'), QLatin1String("&&")));
        Item->setData(QVariant::fromValue(static_cast<void *>(Cycle)));
        QObject::connect(Item, &QAction::triggered, FReceiver.get(),
                         [this, Item] { PickCycleClick(Item); });
    }
}

void TDayPlansPage::PickCycleClick(QAction *Item)
{
    RunPageEvent(FTree, [&] {
        TVirtualNode *Node = FTree->FocusedNode();
        TDayPlanItem *Entry = Node ? Node->DataAs<TDayPlanItem>() : nullptr;
        auto *Cycle = static_cast<TCycle *>(Item->data().value<void *>());
        // The menu lists the cycles as they were when it opened.
        if (Entry && Cycle && FProject().IndexOfCycle(Cycle) >= 0) {
            Entry->SetCycle(Cycle);
            FTree->RepaintNode(Node);
        }
        FTree->CancelDrag();
    });
}
