// Edits of the year plan's entries, each named by its position.

#include "document/EditTexts.h"
#include "document/RowCommands.h"

int TProjectDocument::AddYearEntry(int After, TWeekPlan *WeekPlan)
{
    // PlaceOf refuses a week plan that stands in none of the project's lists, before any step is
    // made.
    PlaceOf(WeekPlan);
    TYearPlan *Year = FProject->YearPlan();
    if (After >= 0)
        CheckListIndex(After, Year->Count());
    auto *Command = new TYearEntryCommand(
        *this, {TLayer::YearPlan, Year, -1},
        [Year, After, WeekPlan] {
            // The entry After is looked up by position each time the step runs, so a redo finds it
            // again; with After -1 the reference is null and the plan chooses the date.
            const TYearPlanItem *Reference = After >= 0 ? Year->GetItem(After) : nullptr;
            return Year->IndexOf(Year->InsertItemAfter(WeekPlan, Reference));
        },
        TakeEntry(Year), PutEntry(Year), true);
    // The text is asked only after the step has run, so the entry at Command->Index() exists and
    // carries the date the plan chose.
    Push(Command, [&] {
        return tr("добавление записи годового плана %1")
            .arg(DateText(Year->GetItem(Command->Index())->Date()));
    });
    return Command->Index();
}

void TProjectDocument::DeleteYearEntry(int Index)
{
    TYearPlan *Year = FProject->YearPlan();
    // The text is built before the push, since the step takes the entry at Index out of the plan.
    const QString Text =
        tr("удаление записи годового плана %1").arg(DateText(Year->GetItem(Index)->Date()));
    Push(new TYearEntryCommand(*this, {TLayer::YearPlan, Year, Index}, TakeEntry(Year),
                               PutEntry(Year), true),
         [&] { return Text; });
}

bool TProjectDocument::SetYearEntryDate(int Index, TPlanDate Date)
{
    TYearPlan *Year = FProject->YearPlan();
    TYearPlanItem *Item = Year->GetItem(Index);
    const TPlanDate Old = Item->Date();
    // An unchanged date counts as done, with no step; false only when another entry holds Date.
    if (Date == Old)
        return true;
    if (!Year->IsDateFree(Item, Date))
        return false;
    const QString Text = tr("изменение даты записи годового плана %1").arg(DateText(Old));
    // The redo may move the entry, so it returns where the entry stands after; the undo gets that
    // position as Now, takes the entry from there, restores Old and puts it back at Index.
    Push(new TReorderCommand(
             *this, {TLayer::YearPlan, Year, Index},
             [Year, Index, Date] {
                 TYearPlanItem *Entry = Year->GetItem(Index);
                 Entry->SetDate(Date);
                 return Year->IndexOf(Entry);
             },
             [Year, Index, Old](int Now) {
                 std::unique_ptr<TYearPlanItem> Entry = Year->TakeItem(Now);
                 Entry->SetDate(Old);
                 Year->PutItem(Index, std::move(Entry));
             }),
         [&] { return Text; });
    return true;
}

void TProjectDocument::SetYearEntryWeekPlan(int Index, TWeekPlan *WeekPlan)
{
    PlaceOf(WeekPlan);
    TYearPlan *Year = FProject->YearPlan();
    TWeekPlan *Old = Year->GetItem(Index)->WeekPlan();
    if (WeekPlan == Old)
        return;
    const QString Text = tr("изменение недельного плана записи годового плана %1")
                             .arg(DateText(Year->GetItem(Index)->Date()));
    // The setter looks the entry up by Index on each do, undo and redo rather than keeping its
    // pointer.
    Push(new TChangeCommand<TWeekPlan *>(
             *this, {TLayer::YearPlan, Year, Index},
             [Year, Index](TWeekPlan *const &Value) { Year->GetItem(Index)->SetWeekPlan(Value); },
             Old, WeekPlan, true),
         [&] { return Text; });
}
