/*
 * Shows the project's day plans as top rows and each plan's switch points as their children,
 * counted and fetched straight from the project through TopCount, TopData, SubCount and SubData.
 * The constructor sets the two columns, wires text, picture and hint callbacks that read the model
 * at paint time, installs the editing events and prepares the cycle pick-list; the destructor
 * detaches the callbacks. The item commands change the project only through Document() and then
 * focus or edit the affected row, and their enabling follows the focused row's plan.
 */
#include "ui/pages/DayPlansPage.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "pictures/ControllerNames.h"
#include "ui/ImageLists.h"
#include "ui/Prompts.h"
#include "ui/pages/NewEntryRules.h"
#include "ui/pages/PageEvents.h"
#include "ui/pages/UsageHint.h"
#include "ui/tree/VirtualTree.h"

#include <QMenu>

TDayPlansPage::TDayPlansPage(TVirtualTree *ATree, TProjectDocument &Document,
                             const TImageLists &Images, QMenu *PickList, QMenu *SubItemList)
    : TPage(ATree, Document, SubItemList), FTree(ATree), FImages(Images), FPopupPickCycle(PickList)
{
    // Column 0 shows a switch point's time, column 1 the day plan's or the cycle's name.
    FTree->SetColumns({{tr("Время"), 80, Qt::AlignLeft, QStringLiteral("23:59")},
                       {tr("Суточный план/цикл"), 400, Qt::AlignLeft}},
                      1);
    FTree->OnGetText = [this](TVirtualNode *Node, int Column) {
        return vtDayPlansGetText(Node, Column);
    };
    FTree->OnGetImage = [this](TVirtualNode *Node, int Column) {
        return vtDayPlansGetImageIndexEx(Node, Column);
    };
    // The padlock says who keeps the day plan from being deleted; a built-in
    // cycle's name says what it stands for.
    FTree->OnGetHint = [this](TVirtualNode *Node, int Column) {
        // A switch point's hint shows only on its cycle cell and only when it has a cycle; a day
        // plan's shows only in column 0, where the padlock is drawn.
        if (TDayPlanItem *Item = Node->DataAs<TDayPlanItem>())
            return Column == 1 && Item->Cycle() ? TControllerNames::OfCycle(*Item->Cycle())
                                                : QString();
        TDayPlan *DayPlan = Node->DataAs<TDayPlan>();
        return DayPlan && Column == 0 ? TUsageHint::DayPlan(Project(), DayPlan) : QString();
    };
    InstallEvents();
    CreateCyclePickList();
}

TDayPlansPage::~TDayPlansPage()
{
    // The tree may outlive the page for a moment: it must not call back.
    DetachTreeEvents(FTree);
}

// A day plan shows its name in column 1 only; a switch point shows its time in column 0 and its
// cycle's name in column 1, or nothing there when it has no cycle.
QString TDayPlansPage::vtDayPlansGetText(TVirtualNode *Node, int Column) const
{
    if (TDayPlan *DayPlan = Node->DataAs<TDayPlan>())
        return Column == 1 ? QString::fromStdString(DayPlan->Name()) : QString();
    if (TDayPlanItem *Item = Node->DataAs<TDayPlanItem>()) {
        if (Column == 0)
            return QString::fromStdString(Item->Time().ToString());
        if (Column == 1 && Item->Cycle())
            return QString::fromStdString(Item->Cycle()->Name());
    }
    return QString();
}

// The padlock appears only while UsageCount is above zero, matching the usage hint on the same
// cell.
QIcon TDayPlansPage::vtDayPlansGetImageIndexEx(TVirtualNode *Node, int Column) const
{
    if (TDayPlan *DayPlan = Node->DataAs<TDayPlan>()) {
        if (Column == 0)
            return DayPlan->UsageCount() > 0 ? SteadyIcon(FImages.LockImage, 0) : QIcon();
        if (Column == 1)
            return SteadyIcon(FImages.DayPlanImages, 0);
    } else if (TDayPlanItem *Item = Node->DataAs<TDayPlanItem>()) {
        if (Column == 1 && Item->Cycle())
            return SteadyIcon(FImages.CycleImages, Item->Cycle()->GetImageIndex());
    }
    return QIcon();
}

// A level 0 row is a day plan; any other row is taken as a switch point, whose parent row is its
// plan. A null node gives null.
TVirtualNode *TDayPlansPage::DayPlanNodeOf(TVirtualNode *Node) const
{
    if (!Node)
        return nullptr;
    return FTree->GetNodeLevel(Node) == 0 ? Node : FTree->NodeParent(Node);
}

TDayPlan *TDayPlansPage::FocusedDayPlan() const
{
    TVirtualNode *Node = DayPlanNodeOf(FTree->FocusedNode());
    return Node ? Node->DataAs<TDayPlan>() : nullptr;
}

TDayPlanItem *TDayPlansPage::FocusedSwitchPoint() const
{
    TVirtualNode *Node = FTree->FocusedNode();
    return Node ? Node->DataAs<TDayPlanItem>() : nullptr;
}

TDayPlan *TDayPlansPage::Node(int Index) const
{
    return dynamic_cast<TDayPlan *>(NodeData(Index));
}

int TDayPlansPage::TopCount() const
{
    return Project().DayPlanCount();
}

TObject *TDayPlansPage::TopData(int Index) const
{
    return Project().GetDayPlan(Index);
}

int TDayPlansPage::SubCount(const TObject *DayPlan) const
{
    return static_cast<const TDayPlan *>(DayPlan)->Count();
}

TObject *TDayPlansPage::SubData(const TObject *DayPlan, int Index) const
{
    return static_cast<const TDayPlan *>(DayPlan)->GetItem(Index);
}

// A day plan not in the project is ignored; otherwise ShowTopRow returns the row at its project
// index, and column 1 is its name editor.
void TDayPlansPage::AddDayPlanNode(TDayPlan *DayPlan, bool StartEdit)
{
    const int Index = Project().IndexOfDayPlan(DayPlan);
    if (Index < 0)
        return;
    TVirtualNode *Node = ShowTopRow(Index);
    if (StartEdit)
        FTree->EditNode(Node, 1);
}

void TDayPlansPage::AddItem()
{
    AddDayPlanNode(Document().NewDayPlan(), true);
}

// Acts on the plan of the focused row, so it also applies while one of its switch points is
// focused.
void TDayPlansPage::DeleteFocusedDayPlan()
{
    // The document keeps a day plan in use, whose week days would point at nothing.
    if (TDayPlan *DayPlan = FocusedDayPlan())
        Document().DeleteDayPlan(DayPlan);
}

void TDayPlansPage::AddSwitchPointNode(TCycle *Cycle)
{
    // When the plan row itself is focused, SwitchPointReference gets no switch point; otherwise it
    // gets the focused one. The index AddSwitchPoint returns locates the new row, whose time cell
    // is opened at once.
    TVirtualNode *Focused = FTree->FocusedNode();
    TVirtualNode *PlanNode = DayPlanNodeOf(Focused);
    TDayPlan *DayPlan = PlanNode ? PlanNode->DataAs<TDayPlan>() : nullptr;
    if (!DayPlan || !Cycle)
        return;
    const TDayPlanItem *Reference = SwitchPointReference(
        *DayPlan, Focused == PlanNode ? nullptr : Focused->DataAs<TDayPlanItem>());
    // Two switch points at one minute would both reach the controller.
    if (!CanAddSwitchPoint(*DayPlan, Reference)) {
        // With no reference switch point, the time in the message is left empty.
        RefuseInput(FTree, tr("После %1 в плане «%2» нет свободной минуты")
                               .arg(Reference ? QString::fromStdString(Reference->Time().ToString())
                                              : QString(),
                                    QString::fromStdString(DayPlan->Name())));
        return;
    }
    const int Index = Document().AddSwitchPoint(DayPlan, DayPlan->IndexOf(Reference), Cycle);
    FTree->EditNode(FTree->Child(PlanNode, Index), 0);
}

void TDayPlansPage::DeleteFocusedSwitchPoint()
{
    // Needs a focused switch point; its plan is the parent row and its position is the row index.
    TVirtualNode *Node = FTree->FocusedNode();
    if (!Node || !Node->DataAs<TDayPlanItem>())
        return;
    Document().DeleteSwitchPoint(FTree->NodeParent(Node)->DataAs<TDayPlan>(), FTree->Index(Node));
}

void TDayPlansPage::CloneFocusedDayPlan()
{
    if (TDayPlan *Source = FocusedDayPlan())
        AddDayPlanNode(Document().CloneDayPlan(Source), true);
}

QString TDayPlansPage::FocusedItemInUseReason() const
{
    // Empty when no day plan row is focused; otherwise InUseReason joins the plan's name with the
    // same usage hint the padlock shows.
    TDayPlan *DayPlan = FocusedDayPlan();
    return DayPlan ? InUseReason(tr("Суточный план «%1» нельзя исключить. %2"), DayPlan->Name(),
                                 TUsageHint::DayPlan(Project(), DayPlan))
                   : QString();
}

QMenu *TDayPlansPage::PickList() const
{
    return FPopupPickCycle;
}

std::vector<TSubItemChoice> TDayPlansPage::SubItemChoices()
{
    // One choice per project cycle in project order, with its picture; picking one adds a switch
    // point to the focused plan.
    const TSemaphoreObject &P = Project();
    return NamedChoices<TCycle>(
        P.CycleCount(), [&P](int Index) { return P.GetCycle(Index); },
        [this](TCycle *Cycle) { return FImages.CycleImages.Icon(Cycle->GetImageIndex()); },
        [this](TCycle *Cycle) { AddSwitchPointNode(Cycle); });
}

// Built once; the texts are only marked here for translation in the TItemCommands context.
const TPage::TCommandLooks &TDayPlansPage::CommandLooks() const
{
    // The clone hint is the program's text as it has always been.
    static const TCommandLooks Looks = {{
        {7, QT_TRANSLATE_NOOP("TItemCommands", "Новый суточный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать новый суточный план")},
        {16, QT_TRANSLATE_NOOP("TItemCommands", "Копировать суточный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать копию выделенного суточного план")},
        {10, QT_TRANSLATE_NOOP("TItemCommands", "Исключить суточный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенный суточный план")},
        {6, QT_TRANSLATE_NOOP("TItemCommands", "Новая запись суточного плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Включить в выделенный суточный план новую запись")},
        {9, QT_TRANSLATE_NOOP("TItemCommands", "Исключить запись суточного плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенную запись из суточного плана")},
    }};
    return Looks;
}

bool TDayPlansPage::CommandEnabled(TItemCommand Command) const
{
    const TDayPlan *DayPlan = FocusedDayPlan();
    // AddSubItem uses the same free-minute test as AddSwitchPointNode, so the command is off
    // whenever the add would be refused; DeleteSubItem needs a focused switch point.
    if (Command == TItemCommand::AddSubItem)
        return DayPlan
               && CanAddSwitchPoint(*DayPlan, SwitchPointReference(*DayPlan, FocusedSwitchPoint()));
    if (Command == TItemCommand::DeleteSubItem)
        return FocusedSwitchPoint() != nullptr;
    return ItemCommandEnabled(Command, DayPlan);
}
