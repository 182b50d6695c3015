// The day plans page's editing: which cell gets which editor, what an ended
// edit stores, the cycle pick-list, dragging.

#include "ui/pages/DayPlansPage.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "pictures/ControllerNames.h"
#include "ui/ImageLists.h"
#include "ui/MenuCaption.h"
#include "ui/Prompts.h"
#include "ui/edits/CustomStringEditLink.h"
#include "ui/edits/VirtualDTPicker.h"
#include "ui/pages/PageCommon.h"
#include "ui/pages/PageEvents.h"
#include "ui/tree/VirtualTree.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>

// As on the cycles page, only the handlers that change the document (new text, drop) run inside
// RunPageEvent.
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
    FTree->OnDragAllowed = [](TVirtualNode *) { return true; };
    FTree->OnDragOver = [this](TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld) {
        return vtDayPlansDragOver(Dragged, Target, CtrlHeld);
    };
    FTree->OnDragDrop = [this](TVirtualNode *Target, bool CtrlHeld) {
        RunPageEvent(FTree, [&] { vtDayPlansDragDrop(Target, CtrlHeld); });
    };
}

// A plan row edits only its name; on a switch point row, column 1 pops up the cycle pick-list
// under the cell instead of an editor, and only column 0, the time, gets one.
bool TDayPlansPage::vtDayPlansEditing(TVirtualNode *Node, int Column)
{
    if (Node->DataAs<TDayPlan>())
        return Column == 1;
    if (Node->DataAs<TDayPlanItem>()) {
        if (Column == 1)
            PopupUnderCell(FPopupPickCycle, FTree, Node, Column);
        return Column == 0;
    }
    return false;
}

std::unique_ptr<IVTEditLink> TDayPlansPage::vtDayPlansCreateEditor(TVirtualNode *Node, int)
{
    // Day plan rows get a line edit holding the bare name; every other row edited here is a switch
    // point, which gets a time picker.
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
        // Only hours and minutes are shown, and only they are encoded, so a picked 23:59:59 is
        // stored as 23:59.
        Picker->setTimeRange(QTime(0, 0), QTime(23, 59, 59));
        Picker->setTime(QTime(Time.Hour(), Time.Minute()));
    };
    Link->OnEndEdit = [this](QWidget *Control, TVirtualTree *Tree, TVirtualNode *N, int) {
        RunPageEvent(Tree, [&] {
            const QTime Picked = static_cast<QDateTimeEdit *>(Control)->time();
            const TTimeOfDay Time = TTimeOfDay::Encode(Picked.hour(), Picked.minute());
            TDayPlan *DayPlan = Tree->NodeParent(N)->DataAs<TDayPlan>();
            // The tree is passed as Where, so a refused time is reported against it.
            SetSwitchPointTime(DayPlan, Tree->Index(N), Time, Tree);
        });
    };
    return Link;
}

// Returns the document's answer; on refusal RefuseInput reports the time and plan name.
bool TDayPlansPage::SetSwitchPointTime(TDayPlan *Plan, int Index, TTimeOfDay Time,
                                       QWidget *Where)
{
    // Another switch point of the plan at that time: refused, saying why.
    if (Document().SetSwitchPointTime(Plan, Index, Time))
        return true;
    RefuseInput(Where, tr("Время %1 уже занято в плане «%2»")
                           .arg(QString::fromStdString(Time.ToString()),
                                QString::fromStdString(Plan->Name())));
    return false;
}

void TDayPlansPage::vtDayPlansNewText(TVirtualNode *Node, int /*Column*/, const QString &NewText)
{
    // Only day plan rows are renamed; when TrimmedName yields no name, the plan keeps its old one.
    TDayPlan *DayPlan = Node->DataAs<TDayPlan>();
    if (!DayPlan)
        return;
    if (std::optional<std::string> Name = TrimmedName(NewText))
        Document().RenameDayPlan(DayPlan, *Name);
}

// The target is ignored: any Ctrl-drag of a day plan is accepted, and a switch point is never
// accepted.
bool TDayPlansPage::vtDayPlansDragOver(TVirtualNode *Dragged, TVirtualNode *, bool CtrlHeld) const
{
    return CtrlHeld && Dragged->DataAs<TDayPlan>();
}

void TDayPlansPage::vtDayPlansDragDrop(TVirtualNode *, bool)
{
    // Clones the focused plan whatever the drop target, since drag-over already required a day
    // plan and Ctrl.
    CloneFocusedDayPlan();
}

QMenu *TDayPlansPage::popupPickCycle() const
{
    return FPopupPickCycle;
}

void TDayPlansPage::CreateCyclePickList()
{
    // The built-in cycles' items say what their names stand for.
    FPopupPickCycle->setToolTipsVisible(true);
    QObject::connect(FPopupPickCycle, &QMenu::aboutToShow, FReceiver.get(),
                     [this] { popupPickCyclePopup(); });
}

void TDayPlansPage::popupPickCyclePopup()
{
    // clear removes the previous actions, deleting those the menu owns along with their
    // connections, before the cycles are listed again.
    FPopupPickCycle->clear();
    // The project's order: the built-in cycles first, then the user's.
    for (int Index = 0; Index < Project().CycleCount(); ++Index) {
        TCycle *Cycle = Project().GetCycle(Index);
        QAction *Item = FPopupPickCycle->addAction(
            SteadyIcon(FImages.CycleImages, Cycle->GetImageIndex()), MenuCaption(Cycle->Name()));
        // The cycle is kept as a raw pointer in the action's data and read back by PickCycleClick.
        Item->setData(QVariant::fromValue(static_cast<void *>(Cycle)));
        Item->setToolTip(TControllerNames::OfCycle(*Cycle));
        QObject::connect(Item, &QAction::triggered, FReceiver.get(),
                         [this, Item] { PickCycleClick(Item); });
    }
}

void TDayPlansPage::PickCycleClick(QAction *Item)
{
    RunPageEvent(FTree, [&] {
        TVirtualNode *Node = FTree->FocusedNode();
        // The IndexOfCycle check ignores a pick whose cycle is no longer in the project, and the
        // focused row must still be a switch point.
        auto *Cycle = static_cast<TCycle *>(Item->data().value<void *>());
        // The menu lists the cycles as they were when it opened.
        if (Node && Node->DataAs<TDayPlanItem>() && Project().IndexOfCycle(Cycle) >= 0)
            Document().SetSwitchPointCycle(FTree->NodeParent(Node)->DataAs<TDayPlan>(),
                                           FTree->Index(Node), Cycle);
        // The drag is cancelled whether or not the cycle was set.
        FTree->CancelDrag();
    });
}

