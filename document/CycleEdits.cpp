// Edits of a cycle's offset and phases. A phase is named by its cycle and
// position; the built-in cycles are never edited.

#include "document/EditTexts.h"
#include "document/RowCommands.h"

void TProjectDocument::SetCycleOffset(TCycle *Cycle, uint8_t Offset)
{
    const TItemPlace Place = PlaceOf(Cycle);
    // An embedded cycle or an unchanged offset pushes no command.
    if (IsEmbeddedCycle(Cycle) || Offset == Cycle->Offset())
        return;
    const QString Text = tr("изменение смещения цикла %1").arg(QuotedName(Cycle->Name()));
    Push(new TChangeCommand<uint8_t>(
             *this, Place, [Cycle](const uint8_t &Value) { Cycle->SetOffset(Value); },
             Cycle->Offset(), Offset, false),
         [&] { return Text; });
}

bool TProjectDocument::AddPhase(TCycle *Cycle, int Index, uint8_t PhaseNo, uint8_t Duration)
{
    PlaceOf(Cycle);
    // Index may equal PhaseCount, which appends. The range is checked before the other conditions,
    // so a bad index throws even for an embedded cycle, while the refusals below only return
    // false.
    if (Index < 0 || Index > Cycle->PhaseCount())
        throw EListError(Index);
    // Refused: an embedded cycle, a zero duration, or a phase that would take the cycle's length
    // past MaxCycleLength.
    if (IsEmbeddedCycle(Cycle) || Duration == 0 || Cycle->Length() + Duration > MaxCycleLength)
        return false;
    const QString Text =
        tr("добавление фазы %1 в цикл %2").arg(PhaseText(PhaseNo), QuotedName(Cycle->Name()));
    Push(new TPhaseCommand(
             *this, {TLayer::Phases, Cycle, -1},
             [Cycle, Index, PhaseNo, Duration] {
                 Cycle->PutPhase(Index, {PhaseNo, Duration});
                 return Index;
             },
             TakePhase(Cycle), PutPhase(Cycle), false),
         [&] { return Text; });
    return true;
}

void TProjectDocument::DeletePhase(TCycle *Cycle, int Index)
{
    PlaceOf(Cycle);
    const uint8_t PhaseNo = Cycle->PhaseNoAt(Index);
    if (IsEmbeddedCycle(Cycle))
        return;
    const QString Text =
        tr("удаление фазы %1 из цикла %2").arg(PhaseText(PhaseNo), QuotedName(Cycle->Name()));
    // Deletion uses the same command type and the same TakePhase and PutPhase pair as AddPhase,
    // but here the place holds the existing Index.
    Push(new TPhaseCommand(*this, {TLayer::Phases, Cycle, Index}, TakePhase(Cycle),
                           PutPhase(Cycle), false),
         [&] { return Text; });
}

void TProjectDocument::SetPhaseNo(TCycle *Cycle, int Index, uint8_t PhaseNo)
{
    ChangePhase(Cycle, Index, PhaseNo, true);
}

void TProjectDocument::SetPhaseDuration(TCycle *Cycle, int Index, uint8_t Duration)
{
    ChangePhase(Cycle, Index, Duration, false);
}

// Number chooses whether Value replaces the phase number or the duration, and Old is read from
// that same field; for example, SetPhaseDuration(Cycle, 2, 30) on a phase lasting 30 pushes
// nothing.
void TProjectDocument::ChangePhase(TCycle *Cycle, int Index, uint8_t Value, bool Number)
{
    PlaceOf(Cycle);
    const uint8_t PhaseNo = Cycle->PhaseNoAt(Index);
    const uint8_t Old = Number ? PhaseNo : Cycle->DurationAt(Index);
    if (IsEmbeddedCycle(Cycle) || Value == Old)
        return;
    const QString Text = (Number ? tr("изменение номера фазы %1 цикла %2")
                                 : tr("изменение длительности фазы %1 цикла %2"))
                             .arg(PhaseText(PhaseNo), QuotedName(Cycle->Name()));
    Push(new TChangeCommand<uint8_t>(
             *this, {TLayer::Phases, Cycle, Index},
             [Cycle, Index, Number](const uint8_t &To) {
                 // The phase is looked up by Index each time the setter runs, not held as a TPhase
                 // pointer.
                 TPhase *Phase = Cycle->GetPhase(Index);
                 Number ? Phase->SetPhaseNo(To) : Phase->SetDuration(To);
             },
             Old, Value, false),
         [&] { return Text; });
}

void TProjectDocument::MovePhase(TCycle *Cycle, int From, int To)
{
    PlaceOf(Cycle);
    const uint8_t PhaseNo = Cycle->PhaseNoAt(From);
    // To must be an existing position (0..PhaseCount-1), not one past the end as in AddPhase.
    CheckListIndex(To, Cycle->PhaseCount());
    if (IsEmbeddedCycle(Cycle) || From == To)
        return;
    const QString Text =
        tr("перемещение фазы %1 цикла %2").arg(PhaseText(PhaseNo), QuotedName(Cycle->Name()));
    Push(new TReorderCommand(
             *this, {TLayer::Phases, Cycle, From},
             [Cycle, From, To] {
                 Cycle->MovePhase(From, To);
                 return To;
             },
             [Cycle, From](int Now) { Cycle->MovePhase(Now, From); }),
         [&] { return Text; });
}
