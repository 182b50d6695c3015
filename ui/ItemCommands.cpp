/*
 * Works out the picture, caption, hint and enabled state of each of the five item commands on each
 * page kind, from the tree's focused row and the project. Rows are read by level: level 0 holds an
 * item (a cycle, day plan or week plan) and level 1 holds its sub-items. The item of a deeper row
 * is found through its parent node. Pictures and captions come from tables indexed first by
 * command and then by page kind, so both enums' orders must match the tables' rows and columns. A
 * -1 picture switches the command off whatever the page rules say. Nothing is cached: each call
 * reads the tree anew.
 */
#include "ui/ItemCommands.h"

#include "model/SemObjs.h"
#include "ui/pages/NewEntryRules.h"
#include "ui/tree/VirtualTree.h"

#include <QCoreApplication>

#include <array>

namespace {

// A tree row and its depth; no focused row gives a null node and level -1.
struct TRow {
    TVirtualNode *Node = nullptr;
    int Level = -1;
};

TRow FocusedRow(const TVirtualTree &Tree)
{
    TVirtualNode *Node = Tree.FocusedNode();
    return {Node, Node ? Tree.GetNodeLevel(Node) : -1};
}

// The item (cycle, day plan, week plan) of a row: its own object on the top
// level, its parent's below.
template <class T>
T *ItemOf(const TVirtualTree &Tree, const TRow &Row)
{
    if (!Row.Node)
        return nullptr;
    // A level-0 row is the item itself; any other row uses its parent node.
    TVirtualNode *Top = Row.Level == 0 ? Row.Node : Tree.NodeParent(Row.Node);
    // When there is no parent node, the result is null.
    return Top ? Top->DataAs<T>() : nullptr;
}

template <class T>
bool UnusedItem(const TVirtualTree &Tree, const TRow &Row)
{
    const T *Item = ItemOf<T>(Tree, Row);
    // An item may be deleted only while nothing uses it, that is, a usage count below one.
    return Item && Item->UsageCount() < 1;
}

bool IsChildRow(const TRow &Row)
{
    return Row.Node && Row.Level == 1;
}

QString Translated(const char *Text)
{
    // An empty table entry gives an empty string without a translation lookup.
    return *Text ? QCoreApplication::translate("TItemCommands", Text) : QString();
}

// Pictures and captions in the order of TPageKind.
struct TLook {
    std::array<int, 4> Images;
    std::array<const char *, 4> Captions;
};

// Rows follow TItemCommand and are indexed by its value; columns follow TPageKind.
const TLook &LookOf(TItemCommand Command)
{
    // The year plan has no item of its own, so its column holds -1 and an empty caption for the
    // three item commands.
    static const TLook Looks[] = {
        {{6, 7, 8, -1},
         {QT_TRANSLATE_NOOP("TItemCommands", "Новый рабочий цикл"),
          QT_TRANSLATE_NOOP("TItemCommands", "Новый суточный план"),
          QT_TRANSLATE_NOOP("TItemCommands", "Новый недельный план"), ""}},
        {{15, 16, 17, -1},
         {QT_TRANSLATE_NOOP("TItemCommands", "Копировать рабочий цикл"),
          QT_TRANSLATE_NOOP("TItemCommands", "Копировать суточный план"),
          QT_TRANSLATE_NOOP("TItemCommands", "Копировать недельный план"), ""}},
        {{9, 10, 11, -1},
         {QT_TRANSLATE_NOOP("TItemCommands", "Исключить рабочий цикл"),
          QT_TRANSLATE_NOOP("TItemCommands", "Исключить суточный план"),
          QT_TRANSLATE_NOOP("TItemCommands", "Исключить недельный план"), ""}},
        {{12, 6, 7, 8},
         {QT_TRANSLATE_NOOP("TItemCommands", "Новая фаза"),
          QT_TRANSLATE_NOOP("TItemCommands", "Новая запись суточного плана"),
          QT_TRANSLATE_NOOP("TItemCommands", "Новая запись недельного плана"),
          QT_TRANSLATE_NOOP("TItemCommands", "Новая запись годового плана")}},
        {{13, 9, 10, 11},
         {QT_TRANSLATE_NOOP("TItemCommands", "Исключить фазу из цикла"),
          QT_TRANSLATE_NOOP("TItemCommands", "Исключить запись суточного плана"),
          QT_TRANSLATE_NOOP("TItemCommands", "Исключить запись недельного плана"),
          QT_TRANSLATE_NOOP("TItemCommands", "Исключить запись годового плана")}},
    };
    return Looks[static_cast<int>(Command)];
}

bool AddSubItemEnabled(TPageKind Page, const TVirtualTree &Tree, const TSemaphoreObject &Project)
{
    const TRow Row = FocusedRow(Tree);
    switch (Page) {
    case TPageKind::Cycles: {
        const TCycle *Cycle = ItemOf<TCycle>(Tree, Row);
        // A cycle takes new phases only while its length is below MaxCycleLength.
        return Cycle && Cycle->Length() < MaxCycleLength;
    }
    case TPageKind::DayPlans: {
        const TDayPlan *DayPlan = ItemOf<TDayPlan>(Tree, Row);
        if (!DayPlan)
            return false;
        // The focused switch point, or null on the plan's own row, is what SwitchPointReference
        // works from.
        const TDayPlanItem *Focused =
            Row.Level == 1 ? Row.Node->DataAs<TDayPlanItem>() : nullptr;
        return CanAddSwitchPoint(*DayPlan, SwitchPointReference(*DayPlan, Focused));
    }
    case TPageKind::WeekPlans:
        // A week plan gets a new entry only when a day row is focused.
        return IsChildRow(Row);
    case TPageKind::YearPlan:
        // The year-plan rule receives the focused entry, or null when no row is focused.
        return CanAddYearPlanEntry(*Project.YearPlan(),
                                   Row.Node ? Row.Node->DataAs<TYearPlanItem>() : nullptr);
    }
    return false;
}

bool DeleteSubItemEnabled(TPageKind Page, const TVirtualTree &Tree)
{
    const TRow Row = FocusedRow(Tree);
    switch (Page) {
    case TPageKind::Cycles: {
        const TPhase *Phase = IsChildRow(Row) ? Row.Node->DataAs<TPhase>() : nullptr;
        // Only a phase row qualifies, and never an embedded phase.
        return Phase && !IsEmbeddedPhase(Phase);
    }
    case TPageKind::DayPlans:
        return IsChildRow(Row) && Row.Node->DataAs<TDayPlanItem>();
    case TPageKind::WeekPlans:
        // A day row, also when no day plan is assigned to it.
        return IsChildRow(Row);
    case TPageKind::YearPlan:
        // Any focused row of the year plan can be deleted.
        return Row.Node != nullptr;
    }
    return false;
}

bool Enabled(TItemCommand Command, TPageKind Page, const TVirtualTree &Tree,
             const TSemaphoreObject &Project)
{
    const TRow Row = FocusedRow(Tree);
    switch (Command) {
    case TItemCommand::AddItem:
        // Adding an item needs no focused row; cloning needs one; the year plan allows neither.
        return Page != TPageKind::YearPlan;
    case TItemCommand::CloneItem:
        return Page != TPageKind::YearPlan && Row.Node;
    case TItemCommand::DeleteItem:
        switch (Page) {
        case TPageKind::Cycles:
            // Delete looks at the row's item, so on a sub-item row it concerns the parent item and
            // is enabled only while that item is unused.
            return UnusedItem<TCycle>(Tree, Row);
        case TPageKind::DayPlans:
            return UnusedItem<TDayPlan>(Tree, Row);
        case TPageKind::WeekPlans:
            return UnusedItem<TWeekPlan>(Tree, Row);
        case TPageKind::YearPlan:
            return false;
        }
        return false;
    case TItemCommand::AddSubItem:
        return AddSubItemEnabled(Page, Tree, Project);
    case TItemCommand::DeleteSubItem:
        return DeleteSubItemEnabled(Page, Tree);
    }
    return false;
}

} // namespace

// Tabs 0 to 2 map to cycles, day plans and week plans; every other index, negative ones included,
// maps to the year plan.
TPageKind PageKindOf(int TabIndex)
{
    switch (TabIndex) {
    case 0:
        return TPageKind::Cycles;
    case 1:
        return TPageKind::DayPlans;
    case 2:
        return TPageKind::WeekPlans;
    default:
        return TPageKind::YearPlan;
    }
}

TItemCommandState ItemCommandState(TItemCommand Command, TPageKind Page,
                                   const TVirtualTree &Tree, const TSemaphoreObject &Project)
{
    const TLook &Look = LookOf(Command);
    // The page's value indexes the tables' columns, so TPageKind values must stay within 0 to 3.
    const auto Index = static_cast<std::size_t>(Page);
    TItemCommandState State;
    State.ImageIndex = Look.Images[Index];
    State.Caption = Translated(Look.Captions[Index]);
    State.Enabled = Enabled(Command, Page, Tree, Project);
    // A command without a picture means nothing on this page.
    if (State.ImageIndex == -1)
        State.Enabled = false;
    return State;
}

QString ItemCommandHint(TItemCommand Command, TPageKind Page)
{
    // The clone hint of the day plans page is the program's text as it has always been.
    static const std::array<std::array<const char *, 4>, 5> Hints = {{
        {QT_TRANSLATE_NOOP("TItemCommands", "Создать новый рабочий цикл"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать новый суточный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать новый недельный план"), ""},
        {QT_TRANSLATE_NOOP("TItemCommands", "Создать копию выделенного рабочего цикла"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать копию выделенного суточного план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать копию выделенного недельного плана"), ""},
        {QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенный рабочий цикл"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенный суточный план"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенный недельный план"), ""},
        {QT_TRANSLATE_NOOP("TItemCommands", "Включить в выделенный рабочий цикл фазу из списка"),
         QT_TRANSLATE_NOOP("TItemCommands", "Включить в выделенный суточный план новую запись"),
         QT_TRANSLATE_NOOP("TItemCommands", "Включить в выделенный недельный план новую запись"),
         QT_TRANSLATE_NOOP("TItemCommands", "Включить в годовой план новую запись")},
        {QT_TRANSLATE_NOOP("TItemCommands", "Удалить фазу из выделенного рабочего цикла"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенную запись из суточного плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенную запись из недельного плана"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенную запись годового плана")},
    }};
    // Same layout as the look table, with the command as row and the page as column; an empty hint
    // stays empty.
    return Translated(Hints[static_cast<std::size_t>(Command)][static_cast<std::size_t>(Page)]);
}
