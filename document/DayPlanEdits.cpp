// Edits of a day plan's switch points, each named by its day plan and position.

#include "document/EditTexts.h"
#include "document/RowCommands.h"

int TProjectDocument::AddSwitchPoint(TDayPlan *Plan, int After, TCycle *Cycle)
{
    PlaceOf(Plan);
    PlaceOf(Cycle);
    // A negative After skips the check and passes no reference item to InsertItemAfter; otherwise
    // After must be an existing index.
    if (After >= 0)
        CheckListIndex(After, Plan->Count());
    auto *Command = new TSwitchPointCommand(
        *this, {TLayer::SwitchPoints, Plan, -1},
        [Plan, After, Cycle] {
            const TDayPlanItem *Reference = After >= 0 ? Plan->GetItem(After) : nullptr;
            // The new entry's position is looked up with IndexOf rather than taken to be After +
            // 1.
            return Plan->IndexOf(Plan->InsertItemAfter(Cycle, Reference));
        },
        TakeSwitchPoint(Plan), PutSwitchPoint(Plan), true);
    // The description names the time at Command->Index(), the position the command reports, so it
    // is built inside the function given to Push and not beforehand.
    Push(Command, [&] {
        return tr("добавление записи %1 в суточный план %2")
            .arg(TimeText(Plan->TimeAt(Command->Index())), QuotedName(Plan->Name()));
    });
    return Command->Index();
}

void TProjectDocument::DeleteSwitchPoint(TDayPlan *Plan, int Index)
{
    PlaceOf(Plan);
    // The text is built before Push, while the entry at Index still gives its time.
    const QString Text = tr("удаление записи %1 из суточного плана %2")
                             .arg(TimeText(Plan->TimeAt(Index)), QuotedName(Plan->Name()));
    Push(new TSwitchPointCommand(*this, {TLayer::SwitchPoints, Plan, Index},
                                 TakeSwitchPoint(Plan), PutSwitchPoint(Plan), true),
         [&] { return Text; });
}

bool TProjectDocument::SetSwitchPointTime(TDayPlan *Plan, int Index, TTimeOfDay Time)
{
    PlaceOf(Plan);
    const TTimeOfDay Old = Plan->TimeAt(Index);
    // An unchanged time counts as success with no command pushed; a time that IsTimeFree rejects
    // returns false, also with nothing pushed.
    if (Time == Old)
        return true;
    if (!Plan->IsTimeFree(Plan->GetItem(Index), Time))
        return false;
    const QString Text = tr("изменение времени записи %1 суточного плана %2")
                             .arg(TimeText(Old), QuotedName(Plan->Name()));
    // A reorder command, as a new time can give the entry a new position: the apply step returns
    // it through IndexOf, and undo takes the entry from that position, puts back Old and reinserts
    // it at Index.
    Push(new TReorderCommand(
             *this, {TLayer::SwitchPoints, Plan, Index},
             [Plan, Index, Time] {
                 TDayPlanItem *Item = Plan->GetItem(Index);
                 Item->SetTime(Time);
                 return Plan->IndexOf(Item);
             },
             [Plan, Index, Old](int Now) {
                 TSwitchPointValue Item = Plan->TakeItem(Now);
                 Item.Time = Old;
                 Plan->PutItem(Index, Item);
             }),
         [&] { return Text; });
    return true;
}

void TProjectDocument::SetSwitchPointCycle(TDayPlan *Plan, int Index, TCycle *Cycle)
{
    PlaceOf(Plan);
    PlaceOf(Cycle);
    TCycle *Old = Plan->CycleAt(Index);
    if (Cycle == Old)
        return;
    const QString Text = tr("изменение цикла записи %1 суточного плана %2")
                             .arg(TimeText(Plan->TimeAt(Index)), QuotedName(Plan->Name()));
    Push(new TChangeCommand<TCycle *>(
             *this, {TLayer::SwitchPoints, Plan, Index},
             [Plan, Index](TCycle *const &Value) { Plan->GetItem(Index)->SetCycle(Value); }, Old,
             Cycle, true),
         [&] { return Text; });
}

int TProjectDocument::AddSwitchPointAt(TDayPlan *Plan, TTimeOfDay Time, TCycle *Cycle)
{
    PlaceOf(Plan);
    PlaceOf(Cycle);
    // -1 means the time is taken and no command was pushed; otherwise the result is the new
    // entry's position from IndexOf.
    if (!Plan->IsTimeFree(nullptr, Time))
        return -1;
    auto *Command = new TSwitchPointCommand(
        *this, {TLayer::SwitchPoints, Plan, -1},
        [Plan, Time, Cycle] { return Plan->IndexOf(Plan->AddItem(Cycle, Time)); },
        TakeSwitchPoint(Plan), PutSwitchPoint(Plan), true);
    Push(Command, [&] {
        return tr("добавление записи %1 в суточный план %2")
            .arg(TimeText(Time), QuotedName(Plan->Name()));
    });
    return Command->Index();
}
