#include "ui/pages/YearPlanPage.h"

#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/Prompts.h"
#include "ui/edits/VirtualDTPicker.h"
#include "ui/pages/PageCommon.h"
#include "ui/pages/PageEvents.h"
#include "ui/tree/VirtualTree.h"

#include <QDateTimeEdit>
#include <QLocale>
#include <QMenu>

namespace {

enum { ColDate = 0, ColWeekPlan = 1 };

const QString NoneCaption = QStringLiteral("[Нет]");

QString MenuCaption(const std::string &Name)
{
    return QString::fromStdString(Name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QDate ToQDate(TPlanDate Date)
{
    return QDate(PlanYear, Date.Month(), Date.Day());
}

// The date editor. A cancelled edit stores nothing, but the rows are sorted
// all the same: a new entry's row may stand where the model does not keep it.
class TEntryDatePicker : public TVirtualDTPicker {
public:
    std::function<void()> OnCancel;

    bool CancelEdit() override
    {
        const bool Result = TVirtualDTPicker::CancelEdit();
        if (OnCancel)
            OnCancel();
        return Result;
    }
};

} // namespace

TYearPlanPage::TYearPlanPage(TVirtualTree *Tree, std::function<TSemaphoreObject &()> Project,
                             const TImageLists &Images, QMenu *PickList)
    : TPage(Tree), FTree(Tree), FProject(std::move(Project)), FImages(Images),
      popupWeekPlans1(PickList)
{
    View()->SetColumns({{QStringLiteral("Дата"), 100, Qt::AlignLeft},
                        {QStringLiteral("Недельный план"), 380, Qt::AlignLeft}},
                       ColWeekPlan);
    // A flat list: no room is kept for expand buttons.
    View()->setRootIsDecorated(false);
    // The context menu's commands act on the row focused before the right click.
    View()->SetRightClickSelect(false);
    View()->OnGetText = [this](TVirtualNode *Node, int Column) {
        return vtYearPlanGetText(Node, Column);
    };
    View()->OnGetImage = [this](TVirtualNode *Node, int Column) {
        return vtYearPlanGetImageIndex(Node, Column);
    };
    View()->OnEditing = [this](TVirtualNode *Node, int Column) {
        return vtYearPlanEditing(Node, Column);
    };
    View()->OnCreateEditor = [this](TVirtualNode *Node, int Column) {
        return vtYearPlanCreateEditor(Node, Column);
    };
    View()->OnEdited = [this](TVirtualNode *Node, int Column) { vtYearPlanEdited(Node, Column); };
    View()->OnCompareNodes = [this](TVirtualNode *Node1, TVirtualNode *Node2, int Column) {
        return vtYearPlanCompareNodes(Node1, Node2, Column);
    };
    if (popupWeekPlans1)
        FPickListFill = QObject::connect(popupWeekPlans1, &QMenu::aboutToShow, View(),
                                         [this] { popupWeekPlans1Popup(); });
}

TYearPlanPage::~TYearPlanPage()
{
    if (popupWeekPlans1) {
        QObject::disconnect(FPickListFill);
        popupWeekPlans1->clear();
    }
    if (FTree) {
        FTree->CancelEditNode();
        DetachTreeEvents(FTree);
    }
}

TYearPlanItem *TYearPlanPage::FocusedEntry() const
{
    TVirtualNode *Node = View()->FocusedNode();
    return Node ? Node->DataAs<TYearPlanItem>() : nullptr;
}

TYearPlanItem *TYearPlanPage::Node(int Index) const
{
    return dynamic_cast<TYearPlanItem *>(NodeData(Index));
}

// --- Page operations ---------------------------------------------------------------------

void TYearPlanPage::AddYearPlanNode(TYearPlanItem *Item)
{
    if (!Item)
        return;
    TTreeUpdateGuard Update(View());
    View()->ClearSelection();
    View()->SetFocusedNode(View()->AddChild(nullptr, Item));
}

void TYearPlanPage::AddYearPlanEntry(TWeekPlan *WeekPlan)
{
    if (!WeekPlan)
        return;
    TYearPlan *YearPlan = FProject().YearPlan();
    TVirtualNode *Focused = View()->FocusedNode();
    TYearPlanItem *Reference = Focused ? Focused->DataAs<TYearPlanItem>() : nullptr;
    // No free day after the focused entry: the new entry would share its date.
    if (Reference && !YearPlan->CanInsertAfter(Reference)) {
        TPrompts::Instance().Beep();
        return;
    }
    TVirtualNode *Node = nullptr;
    {
        TTreeUpdateGuard Update(View());
        View()->ClearSelection();
        TYearPlanItem *Item = YearPlan->InsertItemAfter(WeekPlan, Reference);
        Node = Focused ? View()->InsertNode(Focused, Item) : View()->AddChild(nullptr, Item);
        View()->SetFocusedNode(Node);
    }
    View()->EditNode(Node, ColDate);
}

void TYearPlanPage::DeleteFocusedYearPlanEntry()
{
    TVirtualNode *Node = View()->FocusedNode();
    TYearPlanItem *Item = Node ? Node->DataAs<TYearPlanItem>() : nullptr;
    if (!Item)
        return;
    TTreeUpdateGuard Update(View());
    // The row goes first: it must never show a freed entry.
    View()->DeleteNode(Node);
    FProject().YearPlan()->RemoveItem(Item);
}

void TYearPlanPage::ApplyEntryDate(QWidget *Control, TVirtualTree *, TVirtualNode *Node, int)
{
    auto *Picker = qobject_cast<QDateTimeEdit *>(Control);
    TYearPlanItem *Item = Node ? Node->DataAs<TYearPlanItem>() : nullptr;
    if (!Picker || !Item)
        return;
    const QDate Picked = Picker->date();
    // Only day and month count; the year is always the plan year.
    const TPlanDate Date = TPlanDate::Encode(Picked.month(), Picked.day());
    if (FProject().YearPlan()->IsDateFree(Item, Date))
        Item->SetDate(Date);
    else
        TPrompts::Instance().Beep();
}

void TYearPlanPage::SortRows()
{
    View()->Sort(nullptr, ColDate);
}

// --- Tree events -----------------------------------------------------------------------------

QString TYearPlanPage::vtYearPlanGetText(TVirtualNode *Node, int Column) const
{
    TYearPlanItem *Item = Node ? Node->DataAs<TYearPlanItem>() : nullptr;
    if (!Item)
        return QString();
    if (Column == ColDate)
        // Russian month names in the genitive, as after a day: "16 декабря".
        return QLocale(QLocale::Russian, QLocale::Russia)
            .toString(ToQDate(Item->Date()), QStringLiteral("dd MMMM"));
    if (Column == ColWeekPlan && Item->WeekPlan())
        return QString::fromStdString(Item->WeekPlan()->Name());
    return QString();
}

QIcon TYearPlanPage::vtYearPlanGetImageIndex(TVirtualNode *, int Column) const
{
    return Column == ColWeekPlan ? SteadyIcon(FImages.WeekPlanImages, 0) : QIcon();
}

bool TYearPlanPage::vtYearPlanEditing(TVirtualNode *Node, int Column)
{
    if (!Node)
        return false;
    if (Column == ColWeekPlan && popupWeekPlans1) {
        // A reference is picked from a list, not typed. The choice goes to the
        // focused row, so the row asked about gets the focus first.
        View()->CancelDrag();
        if (View()->FocusedNode() != Node)
            View()->SetFocusedNode(Node);
        View()->SetFocusedColumn(Column);
        PopupUnderCell(popupWeekPlans1, View(), Node, Column);
    }
    return Column == ColDate;
}

std::unique_ptr<IVTEditLink> TYearPlanPage::vtYearPlanCreateEditor(TVirtualNode *, int)
{
    auto Link = std::make_unique<TEntryDatePicker>();
    Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *Node, int) {
        auto *Picker = static_cast<QDateTimeEdit *>(Control);
        Picker->setDisplayFormat(QStringLiteral("dd MMMM"));
        Picker->setMinimumDate(QDate(PlanYear, 1, 1));
        Picker->setMaximumDate(QDate(PlanYear, 12, 31));
        if (auto *Item = Node->DataAs<TYearPlanItem>())
            Picker->setDate(ToQDate(Item->Date()));
    };
    Link->OnEndEdit = [this](QWidget *Control, TVirtualTree *Tree, TVirtualNode *Node,
                             int Column) {
        RunPageEvent(View(), [&] { ApplyEntryDate(Control, Tree, Node, Column); });
    };
    Link->OnCancel = [this] { SortRows(); };
    return Link;
}

void TYearPlanPage::vtYearPlanEdited(TVirtualNode *Node, int Column)
{
    // Also after a refused date: the rows always end in date order.
    if (Column == ColDate && View()->GetNodeLevel(Node) == 0)
        SortRows();
}

int TYearPlanPage::vtYearPlanCompareNodes(TVirtualNode *Node1, TVirtualNode *Node2, int) const
{
    const TYearPlanItem *Item1 = Node1->DataAs<TYearPlanItem>();
    const TYearPlanItem *Item2 = Node2->DataAs<TYearPlanItem>();
    if (!Item1 || !Item2)
        return 0;
    const auto Order = Item1->Date() <=> Item2->Date();
    return Order < 0 ? -1 : Order > 0 ? 1 : 0;
}

// --- Pick-list -------------------------------------------------------------------------------

void TYearPlanPage::popupWeekPlans1Popup()
{
    popupWeekPlans1->clear();
    TSemaphoreObject &Project = FProject();
    if (Project.WeekPlanCount() == 0) {
        // Inert: an entry always needs a week plan, and there is none.
        popupWeekPlans1->addAction(NoneCaption);
        return;
    }
    for (int Index = 0; Index < Project.WeekPlanCount(); ++Index) {
        TWeekPlan *WeekPlan = Project.GetWeekPlan(Index);
        QAction *Item = popupWeekPlans1->addAction(FImages.WeekPlanImages.Icon(0),
                                                   MenuCaption(WeekPlan->Name()));
        QObject::connect(Item, &QAction::triggered, View(), [this, WeekPlan] {
            RunPageEvent(View(), [this, WeekPlan] { PickWeekPlanClick(WeekPlan); });
        });
    }
}

void TYearPlanPage::PickWeekPlanClick(TWeekPlan *WeekPlan)
{
    TVirtualNode *Node = View()->FocusedNode();
    TYearPlanItem *Item = Node ? Node->DataAs<TYearPlanItem>() : nullptr;
    if (Item && WeekPlan) {
        Item->SetWeekPlan(WeekPlan);
        View()->RepaintNode(Node);
    }
    // The click that opened the list may have begun a drag of the row.
    View()->CancelDrag();
}
