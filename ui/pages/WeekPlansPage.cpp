/*
 * A page of week plans, with one child row per day below each plan. Cell text, icons and hints are
 * read from TWeekPlansModel through CellIndex; a name is edited in place and written back with
 * setData. Days get their day plans from pick-lists, either one day at a time or a whole group
 * from a plan row. Every change goes through TProjectDocument, and the rows then follow through
 * TPage's signal handlers. A Ctrl-drag of a plan row clones that plan.
 */
#include "ui/pages/WeekPlansPage.h"

#include "document/EditTexts.h"
#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/MenuCaption.h"
#include "ui/edits/CustomStringEditLink.h"
#include "ui/models/WeekPlansModel.h"
#include "ui/pages/PageCommon.h"
#include "ui/pages/PageEvents.h"
#include "ui/pages/UsageHint.h"
#include "ui/tree/VirtualTree.h"

#include <QLineEdit>
#include <QMenu>

namespace {

// The tree's columns reuse the model's column numbers, so a tree column and a model column are the
// same number.
enum {
    ColLock = TWeekPlansModel::ColLock,
    ColName = TWeekPlansModel::ColName,
    ColDayPlan = TWeekPlansModel::ColDayPlan
};


} // namespace

TWeekPlansPage::TWeekPlansPage(TVirtualTree *Tree, TProjectDocument &Document,
                               const TImageLists &Images, QMenu *PickList, QMenu *SubItemList)
    : TPage(Tree, Document, SubItemList), FTree(Tree), FImages(Images), FPopupPickDayPlan(PickList)
{
    // One caption list serves both the model and the tree's column headers.
    const QStringList Captions = {QString(), tr("План/день недели"), tr("Суточный план")};
    FModel = std::make_unique<TWeekPlansModel>(Document, Images, Captions);
    View()->SetColumns({{Captions[ColLock], 25, Qt::AlignLeft},
                        {Captions[ColName], 255, Qt::AlignLeft},
                        {Captions[ColDayPlan], 200, Qt::AlignLeft}},
                       ColName);
    // The context menu's commands act on the row focused before the right click.
    View()->SetRightClickSelect(false);
    View()->OnGetText = [this](TVirtualNode *Node, int Column) {
        return Cell(Node, Column, Qt::DisplayRole).toString();
    };
    View()->OnGetImage = [this](TVirtualNode *Node, int Column) {
        return Cell(Node, Column, Qt::DecorationRole).value<QIcon>();
    };
    View()->OnGetHint = [this](TVirtualNode *Node, int Column) {
        return Cell(Node, Column, Qt::ToolTipRole).toString();
    };
    View()->OnEditing = [this](TVirtualNode *Node, int Column) {
        return vtWeekPlansEditing(Node, Column);
    };
    View()->OnCreateEditor = [this](TVirtualNode *Node, int Column) {
        return vtWeekPlansCreateEditor(Node, Column);
    };
    // A rename runs through RunPageEvent, so an exception from the model goes to the error report
    // instead of crossing the tree's event.
    View()->OnNewText = [this](TVirtualNode *Node, int Column, const QString &Text) {
        RunPageEvent(View(), [&] { vtWeekPlansNewText(Node, Column, Text); });
    };
    View()->OnDragAllowed = [this](TVirtualNode *Node) { return vtWeekPlansDragAllowed(Node); };
    View()->OnDragOver = [this](TVirtualNode *Dragged, TVirtualNode *Target, bool Ctrl) {
        return vtWeekPlansDragOver(Dragged, Target, Ctrl);
    };
    View()->OnDragDrop = [this](TVirtualNode *Target, bool Ctrl) {
        vtWeekPlansDragDrop(Target, Ctrl);
    };
    // The day-plan list is refilled each time it opens. The connection is kept so the destructor
    // can remove exactly this page's handler.
    if (FPopupPickDayPlan)
        FPickListFill = QObject::connect(FPopupPickDayPlan, &QMenu::aboutToShow, View(),
                                         [this] { popupPickDayPlanPopup(); });
    // The weekday pick-list has the tree as its parent, so Qt deletes it together with the tree.
    FPopupPickWeekDays = new QMenu(View());
    FPopupPickWeekDays->setObjectName(QStringLiteral("popupPickWeekDays"));
    QObject::connect(FPopupPickWeekDays, &QMenu::aboutToShow, View(),
                     [this] { popupPickWeekDaysPopup(); });
}

// The menu connections use View() as their context but capture this page, so they are cut here,
// and the shared list's actions are cleared. The tree's events are emptied for the same reason.
TWeekPlansPage::~TWeekPlansPage()
{
    if (FPopupPickWeekDays)
        QObject::disconnect(FPopupPickWeekDays, nullptr, View(), nullptr);
    if (FPopupPickDayPlan) {
        QObject::disconnect(FPickListFill);
        FPopupPickDayPlan->clear();
    }
    if (FTree) {
        FTree->CancelEditNode();
        DetachTreeEvents(FTree);
    }
}

// --- Rows ----------------------------------------------------------------------------

bool TWeekPlansPage::IsDayRow(TVirtualNode *Node) const
{
    // Plan rows are at level 0 and day rows at level 1; a null node counts as no day row.
    return Node && View()->GetNodeLevel(Node) == 1;
}

TVirtualNode *TWeekPlansPage::WeekPlanNodeOf(TVirtualNode *Node) const
{
    if (!Node)
        return nullptr;
    return IsDayRow(Node) ? View()->NodeParent(Node) : Node;
}

TWeekPlan *TWeekPlansPage::WeekPlanOf(TVirtualNode *Node) const
{
    TVirtualNode *PlanNode = WeekPlanNodeOf(Node);
    return PlanNode ? PlanNode->DataAs<TWeekPlan>() : nullptr;
}

TWeekPlan *TWeekPlansPage::FocusedWeekPlan() const
{
    return WeekPlanOf(View()->FocusedNode());
}

int TWeekPlansPage::FocusedDay() const
{
    TVirtualNode *Node = View()->FocusedNode();
    // A day row's position below its plan is its day number, the one SubData passes to GetDay. No
    // focus, or a plan row, gives -1.
    return IsDayRow(Node) ? View()->Index(Node) : -1;
}

TWeekPlan *TWeekPlansPage::Node(int Index) const
{
    // Null when row Index does not exist or its data is not a week plan.
    return dynamic_cast<TWeekPlan *>(NodeData(Index));
}

int TWeekPlansPage::TopCount() const
{
    return Project().WeekPlanCount();
}

TObject *TWeekPlansPage::TopData(int Index) const
{
    return Project().GetWeekPlan(Index);
}

TObject *TWeekPlansPage::SubData(const TObject *WeekPlan, int Day) const
{
    // The day's assigned day plan, which may be null, since a pick-list can set it to none.
    // WeekPlan must be a week plan.
    return static_cast<const TWeekPlan *>(WeekPlan)->GetDay(Day);
}

// --- Page operations ---------------------------------------------------------------------

void TWeekPlansPage::AddWeekPlanNode(TWeekPlan *WeekPlan, bool StartEdit)
{
    // A plan not found in the project gets no row. Otherwise ShowTopRow makes its row if missing
    // and focuses it, so the name editor opens on that row.
    const int Index = Project().IndexOfWeekPlan(WeekPlan);
    if (Index < 0)
        return;
    TVirtualNode *Node = ShowTopRow(Index);
    if (StartEdit)
        View()->EditNode(Node, ColName);
}

void TWeekPlansPage::AddItem()
{
    AddWeekPlanNode(Document().NewWeekPlan(), true);
}

void TWeekPlansPage::DeleteFocusedWeekPlan()
{
    // The document keeps a week plan in use: a year-plan entry must never be
    // left pointing at a freed one.
    if (TWeekPlan *WeekPlan = FocusedWeekPlan())
        Document().DeleteWeekPlan(WeekPlan);
}

void TWeekPlansPage::AssignDay(TVirtualNode *Node, TDayPlan *DayPlan)
{
    // Only day rows take a day plan; on a plan row nothing changes.
    if (TWeekPlan *WeekPlan = WeekPlanOf(Node); IsDayRow(Node) && WeekPlan)
        Document().SetWeekDay(WeekPlan, View()->Index(Node), DayPlan);
}

void TWeekPlansPage::SetFocusedDayPlan(TDayPlan *DayPlan)
{
    AssignDay(View()->FocusedNode(), DayPlan);
}

void TWeekPlansPage::CloneFocusedWeekPlan()
{
    // The copy gets its row focused and its name editor opened, as a new plan does.
    if (TWeekPlan *Source = FocusedWeekPlan())
        AddWeekPlanNode(Document().CloneWeekPlan(Source), true);
}

QString TWeekPlansPage::FocusedItemInUseReason() const
{
    TWeekPlan *WeekPlan = FocusedWeekPlan();
    // Empty when no row is focused; otherwise the plan's name plus the year-plan dates that use
    // it.
    return WeekPlan ? InUseReason(tr("Недельный план «%1» нельзя исключить. %2"),
                                  WeekPlan->Name(), TUsageHint::WeekPlan(Project(), WeekPlan))
                    : QString();
}

QMenu *TWeekPlansPage::PickList() const
{
    return FPopupPickDayPlan;
}

std::vector<TSubItemChoice> TWeekPlansPage::SubItemChoices()
{
    const TSemaphoreObject &P = Project();
    // Zero day plans yield the single inert choice. Each choice assigns its plan to the focused
    // day row and does nothing on a plan row.
    return NamedChoices<TDayPlan>(
        P.DayPlanCount(), [&P](int Index) { return P.GetDayPlan(Index); },
        [this](TDayPlan *) { return FImages.DayPlanImages.Icon(0); },
        [this](TDayPlan *DayPlan) { SetFocusedDayPlan(DayPlan); });
}


// --- Tree events -----------------------------------------------------------------------------

QModelIndex TWeekPlansPage::CellIndex(TVirtualNode *Node, int Column) const
{
    // A row is found by its week plan: while the tree takes a row, the project
    // holds the week plans as they are already.
    TWeekPlan *WeekPlan = WeekPlanOf(Node);
    // A plan row is looked up by its plan and its top-level position. A day row is the model's
    // child at the day's position, below the index of its parent plan's row.
    if (!IsDayRow(Node))
        return FModel->IndexOfItem(WeekPlan, Column, View()->Index(Node));
    return FModel->index(View()->Index(Node), Column,
                         FModel->IndexOfItem(WeekPlan, 0, View()->Index(Node->Parent())));
}

QVariant TWeekPlansPage::Cell(TVirtualNode *Node, int Column, int Role) const
{
    return FModel->data(CellIndex(Node, Column), Role);
}

bool TWeekPlansPage::vtWeekPlansEditing(TVirtualNode *Node, int Column)
{
    if (!Node)
        return false;
    // On a plan row the day-plan column opens the weekday-group list, and only the name column
    // opens the inline editor. On a day row only the list can change the cell, so editing is
    // always refused.
    if (!IsDayRow(Node)) {
        if (Column == ColDayPlan && FPopupPickWeekDays)
            PickForCell(FPopupPickWeekDays, View(), Node, Column);
        return Column == ColName;
    }
    if (Column == ColDayPlan && FPopupPickDayPlan)
        PickForCell(FPopupPickDayPlan, View(), Node, Column);
    return false;
}

std::unique_ptr<IVTEditLink> TWeekPlansPage::vtWeekPlansCreateEditor(TVirtualNode *, int)
{
    auto Link = std::make_unique<TCustomStringEditLink>();
    Link->OnPrepareEdit = [this](QWidget *Control, TVirtualTree *, TVirtualNode *Node, int) {
        // The editor starts from the stored name rather than the text shown in the cell; the
        // control must be a QLineEdit.
        if (TWeekPlan *WeekPlan = WeekPlanOf(Node))
            static_cast<QLineEdit *>(Control)->setText(QString::fromStdString(WeekPlan->Name()));
    };
    return Link;
}

void TWeekPlansPage::vtWeekPlansNewText(TVirtualNode *Node, int Column, const QString &NewText)
{
    FModel->setData(CellIndex(Node, Column), NewText);
}

bool TWeekPlansPage::vtWeekPlansDragAllowed(TVirtualNode *) const
{
    // Any row may start a drag; whether it may drop is decided in vtWeekPlansDragOver.
    return true;
}

bool TWeekPlansPage::vtWeekPlansDragOver(TVirtualNode *, TVirtualNode *, bool CtrlHeld) const
{
    TVirtualNode *Focused = View()->FocusedNode();
    // A drop is accepted only with Ctrl held and a plan row focused; the dragged row and the
    // target are ignored.
    return CtrlHeld && Focused && View()->GetNodeLevel(Focused) == 0;
}

void TWeekPlansPage::vtWeekPlansDragDrop(TVirtualNode *, bool)
{
    // Where the row lands does not matter: a Ctrl-drop copies it.
    RunPageEvent(View(), [this] { CloneFocusedWeekPlan(); });
}

// --- Pick-list -------------------------------------------------------------------------------

void TWeekPlansPage::FillDayPlanChoices(QMenu *Menu,
                                        const std::function<void(TDayPlan *)> &Choose)
{
    // The menu is rebuilt at each opening, so it shows the day plans as they are at that moment.
    // With none, its one action has no handler.
    Menu->clear();
    const TSemaphoreObject &Project = this->Project();
    if (Project.DayPlanCount() == 0) {
        // Inert: nothing to choose from.
        Menu->addAction(NoneCaption());
        return;
    }
    auto AddItem = [&](const QIcon &Icon, const QString &Caption, TDayPlan *DayPlan) {
        QAction *Item = Menu->addAction(Icon, Caption);
        // DayPlan is captured by value, and the tree is the context, so the connection ends with
        // the tree. A thrown model error goes to the report.
        QObject::connect(Item, &QAction::triggered, View(), [this, Choose, DayPlan] {
            RunPageEvent(View(), [&] { Choose(DayPlan); });
        });
    };
    // The first choice passes null, which clears the day's assignment.
    AddItem(QIcon(), NoneCaption(), nullptr);
    for (int Index = 0; Index < Project.DayPlanCount(); ++Index) {
        TDayPlan *DayPlan = Project.GetDayPlan(Index);
        AddItem(FImages.DayPlanImages.Icon(0), MenuCaption(DayPlan->Name()), DayPlan);
    }
}

void TWeekPlansPage::popupPickDayPlanPopup()
{
    FillDayPlanChoices(FPopupPickDayPlan,
                       [this](TDayPlan *DayPlan) { PickDayPlanClick(DayPlan); });
}

QMenu *TWeekPlansPage::popupPickWeekDays() const
{
    return FPopupPickWeekDays;
}

void TWeekPlansPage::popupPickWeekDaysPopup()
{
    FPopupPickWeekDays->clear();
    // With no day plans an inert entry stands in for the three submenus, which would all be empty.
    if (Project().DayPlanCount() == 0) {
        FPopupPickWeekDays->addAction(NoneCaption());
        return;
    }
    struct TGroup {
        int First, Last;
    };
    // Three groups of day numbers, 0..4, 5..6 and 0..6. Each submenu is captioned with the DayText
    // of its first and last day, for example DayText(5)–DayText(6), and holds the full day-plan
    // choice list.
    for (const TGroup Group : {TGroup{0, 4}, TGroup{5, 6}, TGroup{0, 6}}) {
        const QString Caption = tr("%1–%2").arg(DayText(Group.First), DayText(Group.Last));
        QMenu *Days = FPopupPickWeekDays->addMenu(Caption);
        FillDayPlanChoices(Days, [this, Group](TDayPlan *DayPlan) {
            PickDaysClick(Group.First, Group.Last, DayPlan);
        });
    }
}

void TWeekPlansPage::PickDaysClick(int First, int Last, TDayPlan *DayPlan)
{
    // The group goes to the focused plan, even when a day row is focused, because FocusedWeekPlan
    // maps a day row to its parent.
    if (TWeekPlan *WeekPlan = FocusedWeekPlan())
        Document().SetWeekDays(WeekPlan, First, Last, DayPlan);
    View()->CancelDrag();
}

void TWeekPlansPage::PickDayPlanClick(TDayPlan *DayPlan)
{
    AssignDay(View()->FocusedNode(), DayPlan);
    // The click that opened the list may have begun a drag of the row.
    View()->CancelDrag();
}

const TPage::TCommandLooks &TWeekPlansPage::CommandLooks() const
{
    // Pictures index the tool bar's list. The texts are only marked here for the "TItemCommands"
    // context and are translated in CommandState.
    static const TCommandLooks Looks = {{
        {8, QT_TRANSLATE_NOOP("TItemCommands", "Новый недельный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать новый недельный план")},
        {17, QT_TRANSLATE_NOOP("TItemCommands", "Копировать недельный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать копию выделенного недельного плана")},
        {11, QT_TRANSLATE_NOOP("TItemCommands", "Исключить недельный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенный недельный план")},
        {7, QT_TRANSLATE_NOOP("TItemCommands", "Новая запись недельного плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Включить в выделенный недельный план новую запись")},
        {10, QT_TRANSLATE_NOOP("TItemCommands", "Исключить запись недельного плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенную запись из недельного плана")},
    }};
    return Looks;
}

bool TWeekPlansPage::CommandEnabled(TItemCommand Command) const
{
    // Days are added and removed on a day row, also when no day plan is
    // assigned to it.
    if (Command == TItemCommand::AddSubItem || Command == TItemCommand::DeleteSubItem)
        return FocusedDay() >= 0;
    // On a day row FocusedWeekPlan returns the parent plan, so copying and deleting act on that
    // plan from any of its rows. Deleting is allowed only while its UsageCount is below 1.
    return ItemCommandEnabled(Command, FocusedWeekPlan());
}
