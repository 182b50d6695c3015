/*
 * Shows the project's year plan as a flat list with two columns: the date an entry starts from and
 * its week plan. Cell texts and icons are read from a TYearPlanModel each time a row is painted.
 * Only the date column opens an inline editor, a day-and-month picker held to the plan year. The
 * week-plan column instead opens the window's week-plan pick-list, which is rebuilt every time it
 * is shown. All changes go through the project document, and the tree follows the document.
 */
#include "ui/pages/YearPlanPage.h"

#include "document/EditTexts.h"
#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/MenuCaption.h"
#include "ui/Prompts.h"
#include "ui/edits/VirtualDTPicker.h"
#include "ui/models/YearPlanModel.h"
#include "ui/pages/NewEntryRules.h"
#include "ui/pages/PageCommon.h"
#include "ui/pages/PageEvents.h"
#include "ui/tree/VirtualTree.h"

#include <QDateTimeEdit>
#include <QMenu>

namespace {

enum { ColDate = TYearPlanModel::ColDate, ColWeekPlan = TYearPlanModel::ColWeekPlan };

// Where a row's entry is expected in the year plan: the row's own place.
int Near(const TVirtualNode *Node)
{
    return Node ? Node->Index() : -1;
}


QDate ToQDate(TPlanDate Date)
{
    return QDate(PlanYear, Date.Month(), Date.Day());
}

} // namespace

TYearPlanPage::TYearPlanPage(TVirtualTree *Tree, TProjectDocument &Document,
                             const TImageLists &Images, QMenu *PickList, QMenu *SubItemList)
    : TPage(Tree, Document, SubItemList), FTree(Tree), FImages(Images),
      FPopupPickWeekPlan(PickList)
{
    // The same captions go to the model and to the tree's column headers, so both name the columns
    // alike.
    const QStringList Captions = {tr("Дата"), tr("Недельный план")};
    FModel = std::make_unique<TYearPlanModel>(Document, Images, Captions);
    View()->SetColumns({{Captions[ColDate], 100, Qt::AlignLeft,
                         DateText(TPlanDate::Encode(9, 30))},
                        {Captions[ColWeekPlan], 380, Qt::AlignLeft}},
                       ColWeekPlan);
    // A flat list: no room is kept for expand buttons.
    View()->setRootIsDecorated(false);
    // The context menu's commands act on the row focused before the right click.
    View()->SetRightClickSelect(false);
    // A row is found by its entry: while the tree takes a row, the project
    // holds the entries as they are already.
    View()->OnGetText = [this](TVirtualNode *Node, int Column) {
        // A node without data asks for a null item. A cell the model cannot find gives an invalid
        // index, whose data is an empty QVariant, so the row shows an empty text.
        return FModel->IndexOfItem(Node ? Node->Data : nullptr, Column, Near(Node))
            .data()
            .toString();
    };
    View()->OnGetImage = [this](TVirtualNode *Node, int Column) {
        const QModelIndex Cell =
            FModel->IndexOfItem(Node ? Node->Data : nullptr, Column, Near(Node));
        return Cell.data(Qt::DecorationRole).value<QIcon>();
    };
    View()->OnEditing = [this](TVirtualNode *Node, int Column) {
        return vtYearPlanEditing(Node, Column);
    };
    View()->OnCreateEditor = [this](TVirtualNode *Node, int Column) {
        return vtYearPlanCreateEditor(Node, Column);
    };
    // The pick-list is filled only when it opens. The View() context ends the connection once the
    // tree is gone.
    if (FPopupPickWeekPlan)
        FPickListFill = QObject::connect(FPopupPickWeekPlan, &QMenu::aboutToShow, View(),
                                         [this] { popupPickWeekPlanPopup(); });
}

TYearPlanPage::~TYearPlanPage()
{
    // The connection is dropped and the menu is cleared first, because the menu's actions capture
    // this page and would outlive it.
    if (FPopupPickWeekPlan) {
        QObject::disconnect(FPickListFill);
        FPopupPickWeekPlan->clear();
    }
    if (FTree) {
        // An open date editor's end step calls back into this page, so the edit is cancelled
        // before the page's tree events are detached.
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

int TYearPlanPage::TopCount() const
{
    return Project().YearPlan()->Count();
}

TObject *TYearPlanPage::TopData(int Index) const
{
    return Project().YearPlan()->GetItem(Index);
}

// --- Page operations ---------------------------------------------------------------------

void TYearPlanPage::AddYearPlanNode(int Index)
{
    ShowTopRow(Index);
}

void TYearPlanPage::AddYearPlanEntry(TWeekPlan *WeekPlan)
{
    if (!WeekPlan)
        return;
    const TYearPlan *YearPlan = Project().YearPlan();
    TVirtualNode *Focused = View()->FocusedNode();
    // No focused row gives After = -1 and no reference entry, which leaves the place and date of
    // the new entry to the document.
    const int After = Focused ? View()->Index(Focused) : -1;
    const TYearPlanItem *Reference = Focused ? YearPlan->GetItem(After) : nullptr;
    // Two entries on one date would both reach the controller.
    if (!CanAddYearPlanEntry(*YearPlan, Reference)) {
        RefuseInput(View(), Reference ? tr("После %1 в годовом плане нет свободной даты")
                                            .arg(DateText(Reference->Date()))
                                      : tr("Дата %1 уже занята в годовом плане")
                                            .arg(DateText(YearPlan->DateAfter(nullptr))));
        return;
    }
    // The document returns the row where the entry landed, and that row's date editor opens
    // straight away.
    const int Index = Document().AddYearEntry(After, WeekPlan);
    View()->EditNode(View()->Child(nullptr, Index), ColDate);
}

void TYearPlanPage::DeleteFocusedYearPlanEntry()
{
    if (TVirtualNode *Node = View()->FocusedNode())
        Document().DeleteYearEntry(View()->Index(Node));
}

void TYearPlanPage::ApplyEntryDate(QWidget *Control, TVirtualTree *, TVirtualNode *Node, int)
{
    auto *Picker = qobject_cast<QDateTimeEdit *>(Control);
    if (!Picker || !Node)
        return;
    const QDate Picked = Picker->date();
    // Only day and month count; the year is always the plan year. Another
    // entry with that day: refused, saying why.
    const TPlanDate Date = TPlanDate::Encode(Picked.month(), Picked.day());
    // The row's index in the tree is used as the entry's index in the year plan, so rows and
    // entries must stay in the same order.
    if (!Document().SetYearEntryDate(View()->Index(Node), Date))
        RefuseInput(View(), tr("Дата %1 уже занята в годовом плане").arg(DateText(Date)));
}

QMenu *TYearPlanPage::PickList() const
{
    return FPopupPickWeekPlan;
}

std::vector<TSubItemChoice> TYearPlanPage::SubItemChoices()
{
    const TSemaphoreObject &P = Project();
    // The count and getter read the project's week plans. Every choice shows the same week-plan
    // icon, and choosing one adds an entry for that week plan after the focused row.
    return NamedChoices<TWeekPlan>(
        P.WeekPlanCount(), [&P](int Index) { return P.GetWeekPlan(Index); },
        [this](TWeekPlan *) { return FImages.WeekPlanImages.Icon(0); },
        [this](TWeekPlan *WeekPlan) { AddYearPlanEntry(WeekPlan); });
}


// --- Tree events -----------------------------------------------------------------------------

bool TYearPlanPage::vtYearPlanEditing(TVirtualNode *Node, int Column)
{
    if (!Node)
        return false;
    // The week-plan column never gets an inline editor. The pick-list opens at that cell instead,
    // and the false return keeps the tree from starting an edit.
    if (Column == ColWeekPlan && FPopupPickWeekPlan)
        PickForCell(FPopupPickWeekPlan, View(), Node, Column);
    return Column == ColDate;
}

std::unique_ptr<IVTEditLink> TYearPlanPage::vtYearPlanCreateEditor(TVirtualNode *, int)
{
    // Editing is only allowed in the date column, so every editor made here is a date picker and
    // the node and column are not needed.
    auto Link = std::make_unique<TVirtualDTPicker>();
    Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *Node, int) {
        auto *Picker = static_cast<QDateTimeEdit *>(Control);
        Picker->setDisplayFormat(QStringLiteral("dd MMMM"));
        // Limiting the picker to the plan year keeps the user from picking another year, since
        // only day and month are stored.
        Picker->setMinimumDate(QDate(PlanYear, 1, 1));
        Picker->setMaximumDate(QDate(PlanYear, 12, 31));
        if (auto *Item = Node->DataAs<TYearPlanItem>())
            Picker->setDate(ToQDate(Item->Date()));
    };
    Link->OnEndEdit = [this](QWidget *Control, TVirtualTree *Tree, TVirtualNode *Node,
                             int Column) {
        // The date is stored through RunPageEvent, like the pick-list clicks.
        RunPageEvent(View(), [&] { ApplyEntryDate(Control, Tree, Node, Column); });
    };
    return Link;
}

// --- Pick-list -------------------------------------------------------------------------------

void TYearPlanPage::popupPickWeekPlanPopup()
{
    // Actions from the last opening are removed, so week plans added, renamed or deleted since
    // then show correctly.
    FPopupPickWeekPlan->clear();
    const TSemaphoreObject &Project = this->Project();
    if (Project.WeekPlanCount() == 0) {
        // Inert: an entry always needs a week plan, and there is none.
        FPopupPickWeekPlan->addAction(NoneCaption());
        return;
    }
    for (int Index = 0; Index < Project.WeekPlanCount(); ++Index) {
        TWeekPlan *WeekPlan = Project.GetWeekPlan(Index);
        QAction *Item = FPopupPickWeekPlan->addAction(FImages.WeekPlanImages.Icon(0),
                                                   MenuCaption(WeekPlan->Name()));
        // Each action keeps the week plan it was built for. The menu is rebuilt on every opening,
        // so a stale pointer is never offered again.
        QObject::connect(Item, &QAction::triggered, View(), [this, WeekPlan] {
            RunPageEvent(View(), [this, WeekPlan] { PickWeekPlanClick(WeekPlan); });
        });
    }
}

void TYearPlanPage::PickWeekPlanClick(TWeekPlan *WeekPlan)
{
    TVirtualNode *Node = View()->FocusedNode();
    // A null week plan (or no focused row) changes nothing, but the drag is still cancelled.
    if (Node && WeekPlan)
        Document().SetYearEntryWeekPlan(View()->Index(Node), WeekPlan);
    // The click that opened the list may have begun a drag of the row.
    View()->CancelDrag();
}

const TPage::TCommandLooks &TYearPlanPage::CommandLooks() const
{
    // The year plan is one: it is neither added, copied nor removed.
    static const TCommandLooks Looks = {{
        {},
        {},
        {},
        {8, QT_TRANSLATE_NOOP("TItemCommands", "Новая запись годового плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Включить в годовой план новую запись")},
        {11, QT_TRANSLATE_NOOP("TItemCommands", "Исключить запись годового плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенную запись годового плана")},
    }};
    return Looks;
}

bool TYearPlanPage::CommandEnabled(TItemCommand Command) const
{
    // Adding uses the same rule as AddYearPlanEntry with the focused entry as reference. Deleting
    // needs only a focused row. Every other command stays disabled.
    switch (Command) {
    case TItemCommand::AddSubItem:
        return CanAddYearPlanEntry(*Project().YearPlan(), FocusedEntry());
    case TItemCommand::DeleteSubItem:
        return HasFocusedRow();
    default:
        return false;
    }
}
