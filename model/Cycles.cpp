/*
 * Implements a cycle's phase list and how it reports changes. The number and duration of each
 * phase live in the cycle's FPhases array. TPhase handles only point at a position there; GetPhase
 * makes them when first asked, and Renumber keeps them on the right slot after each insertion,
 * removal, move or merge. Each change is reported through Changed, which fires OnChange. Built-in
 * cycles refuse edits through their overrides, and their single phase is marked Silent so its
 * changes go unreported.
 */
#include "model/Cycles.h"

#include "model/OwnedList.h"
#include "model/Validation.h"

#include <algorithm>

const std::array<const char *, 16> PhaseNames = {
    "ЛУ", "Ф1", "Ф2", "Ф3", "Ф4", "Ф5", "Ф6", "Ф7",
    "Ф8", "Ф9", "Ф10", "Ф11", "Ф12", ">>", "ЖМ", "ОС",
};

std::string PhaseName(int PhaseNo)
{
    // Numbers outside 0..15, negatives included, show as "#" and the number: 16 as "#16", -1 as
    // "#-1".
    if (PhaseNo >= 0 && PhaseNo < static_cast<int>(PhaseNames.size()))
        return PhaseNames[PhaseNo];
    // Appended rather than "#" + ..., which GCC 12 -O2 misreads as an overlapping copy.
    std::string Result = "#";
    Result += std::to_string(PhaseNo);
    return Result;
}

// --- TPhase ---

void TPhase::SetPhaseNo(uint8_t Value)
{
    // The handle holds only its index; the owner does the write, so the no-op and Silent checks of
    // SetPhaseValue apply.
    FOwner->SetPhaseValue(FIndex, &TCycle::TPhaseEntry::PhaseNo, Value);
}

void TPhase::SetDuration(uint8_t Value)
{
    FOwner->SetPhaseValue(FIndex, &TCycle::TPhaseEntry::Duration, Value);
}

// --- TCycle ---

void TCycle::SetName(const std::string &Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

TPhase *TCycle::AddPhase(uint8_t PhaseNo)
{
    return InsertPhase(GetPhaseCount(), PhaseNo);
}

TPhase *TCycle::InsertPhase(int Index, uint8_t PhaseNo)
{
    // A new phase starts with a duration of 1.
    PutPhase(Index, {PhaseNo, 1});
    return GetPhase(Index);
}

void TCycle::PutPhase(int Index, TPhaseValue Phase)
{
    // Index may equal the count, which appends; any other index outside the list throws
    // EListError.
    if (Index < 0 || Index > GetPhaseCount())
        throw EListError(Index);
    FPhases.insert(FPhases.begin() + Index, {Phase.PhaseNo, Phase.Duration, false});
    // Handles from Index+1 on move up by one. The new entry has no handle yet, so it is left out
    // of the renumbering.
    Renumber(static_cast<size_t>(Index) + 1, FPhases.size());
    Changed();
}

TPhaseValue TCycle::TakePhase(int Index)
{
    CheckListIndex(Index, GetPhaseCount());
    const TPhaseValue Result{FPhases[Index].PhaseNo, FPhases[Index].Duration};
    // The handle goes before its entry is erased; Renumber then moves the later handles down by
    // one.
    FHandles.Release(FPhases[Index].Handle);
    FPhases.erase(FPhases.begin() + Index);
    Renumber(static_cast<size_t>(Index), FPhases.size());
    Changed();
    return Result;
}

void TCycle::AddPhaseEntry(uint8_t PhaseNo, uint8_t Duration)
{
    // What AddPhase and SetDuration report, without the handle.
    FPhases.push_back({PhaseNo, Duration, false});
    Changed();
    if (Duration != 1)
        Changed();
}

int TCycle::RemovePhase(TPhase *Phase)
{
    // A phase not in the list is reported as a change all the same.
    const int Index = IndexOfPhase(Phase);
    if (Index >= 0)
        TakePhase(Index);
    else
        Changed();
    return Index;
}

void TCycle::DeletePhase(int Index)
{
    TakePhase(Index);
}

void TCycle::MovePhase(int CurIndex, int NewIndex)
{
    CheckListIndex(CurIndex, GetPhaseCount());
    CheckListIndex(NewIndex, GetPhaseCount());
    // Only the handles between the two positions change place, so only that range is renumbered.
    // Changed fires even when CurIndex equals NewIndex.
    if (CurIndex != NewIndex) {
        TPhaseEntry Entry = std::move(FPhases[CurIndex]);
        FPhases.erase(FPhases.begin() + CurIndex);
        FPhases.insert(FPhases.begin() + NewIndex, std::move(Entry));
        Renumber(static_cast<size_t>(std::min(CurIndex, NewIndex)),
                 static_cast<size_t>(std::max(CurIndex, NewIndex)) + 1);
    }
    Changed();
}

TPhase *TCycle::GetPhase(int Index) const
{
    CheckListIndex(Index, GetPhaseCount());
    return FHandles.Of(FPhases[Index].Handle, const_cast<TCycle *>(this), Index);
}

int TCycle::IndexOfPhase(const TPhase *Phase) const
{
    // A phase of another cycle is simply not found.
    return FHandles.IndexOf(Phase);
}

void TCycle::PrefetchContentList() const
{
    PrefetchList(FPhases);
}

int TCycle::GetLength() const
{
    int Result = 0;
    for (const TPhaseEntry &Phase : FPhases)
        Result += Phase.Duration;
    return Result;
}

int TCycle::GetMaxPhaseDuration(int Index) const
{
    // The room left under MaxCycleLength plus what this phase already has: a length of 200 with
    // this phase at 30 allows up to 85.
    return MaxCycleLength - GetLength() + DurationAt(Index);
}

void TCycle::SetOffset(uint8_t Value)
{
    if (Value == FOffset)
        return;
    FOffset = Value;
    Changed();
}

void TCycle::Assign(const TCycle &Source)
{
    SetOffset(Source.Offset());
    // Phases go through AddPhaseEntry, a virtual slot, so a built-in target takes the offset but
    // none of the phases; the name is not copied.
    FPhases.reserve(FPhases.size() + Source.FPhases.size());
    for (size_t I = 0, N = Source.FPhases.size(); I < N; ++I)
        AddPhaseEntry(Source.FPhases[I].PhaseNo, Source.FPhases[I].Duration);
}

bool TCycle::Validate() const
{
    return ValidateFrom(*this);
}

bool TCycle::IsEqual(const TCycle &Other) const
{
    // Equality covers the offset and each phase's number and duration in order; names are not
    // compared.
    if (FOffset != Other.FOffset || GetPhaseCount() != Other.GetPhaseCount())
        return false;
    for (size_t I = 0; I < FPhases.size(); ++I) {
        const TPhaseEntry &A = FPhases[I];
        const TPhaseEntry &B = Other.FPhases[I];
        if (A.Duration != B.Duration || A.PhaseNo != B.PhaseNo)
            return false;
    }
    return true;
}

void TCycle::Pack()
{
    // Each run of one number keeps its last phase, which takes the run's durations
    // (modulo 256); reported as the step-by-step merge would: each absorbed phase
    // changes the keeper's duration (when it adds anything) and is deleted. The
    // built-in phase of a built-in cycle, which cannot be deleted, merges with none.
    if (FPhases.size() < 2)
        return;
    // For example, take numbers 2, 2, 3 with durations 10, 20, 5. At 0 the run goes on: entry 1
    // becomes 30, Changes grows by 2 and entry 0's handle is released. Entries 1 and 2 then move
    // to slots 0 and 1, the list is cut to two, and Changed fires twice. Durations 200 and 100
    // would store 44.
    int Changes = 0;
    size_t Kept = 0;
    for (size_t I = 0; I < FPhases.size(); ++I) {
        // A Silent entry never joins a run, on either side.
        const bool RunGoesOn = I + 1 < FPhases.size() && !FPhases[I].Silent &&
                               !FPhases[I + 1].Silent &&
                               FPhases[I + 1].PhaseNo == FPhases[I].PhaseNo;
        if (RunGoesOn) {
            FPhases[I + 1].Duration =
                static_cast<uint8_t>(FPhases[I + 1].Duration + FPhases[I].Duration);
            Changes += FPhases[I].Duration != 0 ? 2 : 1;
            FHandles.Release(FPhases[I].Handle);
            continue;
        }
        if (Kept != I)
            FPhases[Kept] = std::move(FPhases[I]);
        ++Kept;
    }
    // When nothing merged, there is no renumbering and no notification.
    if (Kept == FPhases.size())
        return;
    FPhases.erase(FPhases.begin() + static_cast<std::ptrdiff_t>(Kept), FPhases.end());
    // Any surviving handle may have moved, so every position is renumbered before the
    // notifications fire.
    Renumber(0, Kept);
    for (int I = 0; I < Changes; ++I)
        Changed();
}

void TCycle::SetPhaseValue(int Index, uint8_t TPhaseEntry::*Field, uint8_t Value)
{
    TPhaseEntry &Entry = FPhases[Index];
    // Writing the value the phase already has reports nothing.
    if (Value == Entry.*Field)
        return;
    Entry.*Field = Value;
    if (!Entry.Silent)
        PhaseChanged(FHandles.Find(Entry.Handle));
}

void TCycle::PhaseChanged(TObject *)
{
    Changed();
}

void TCycle::InitBuiltIn(const char *Name, std::unique_ptr<TPhase> Phase, uint8_t PhaseNo)
{
    FName = Name;
    // The built-in phase gets its handle at once and is marked Silent; no change is reported
    // during construction.
    FPhases.push_back({PhaseNo, 1, true, FHandles.Add(std::move(Phase))});
}

TLocalCycle::TLocalCycle() { InitBuiltIn("ЛУ", std::unique_ptr<TPhase>(new TLocalPhase(this)), 0); }
TYBCycle::TYBCycle() { InitBuiltIn("ЖМ", std::unique_ptr<TPhase>(new TYBPhase(this)), 14); }
TStoppedCycle::TStoppedCycle()
{
    InitBuiltIn("ОС", std::unique_ptr<TPhase>(new TStoppedPhase(this)), 15);
}

bool IsEmbeddedCycle(const TCycle *Cycle)
{
    // A dynamic_cast, so any class derived from TEmbeddedCycle counts, and a null pointer gives
    // false.
    return dynamic_cast<const TEmbeddedCycle *>(Cycle) != nullptr;
}

bool IsEmbeddedPhase(const TPhase *Phase)
{
    return dynamic_cast<const TEmbeddedPhase *>(Phase) != nullptr;
}
