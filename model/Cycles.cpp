#include "model/Cycles.h"

#include "model/OwnedList.h"

#include <algorithm>

const std::array<const char *, 16> PhaseNames = {
    "ЛУ", "Ф1", "Ф2", "Ф3", "Ф4", "Ф5", "Ф6", "Ф7",
    "Ф8", "Ф9", "Ф10", "Ф11", "Ф12", ">>", "ЖМ", "ОС",
};

std::string PhaseName(int PhaseNo)
{
    if (PhaseNo >= 0 && PhaseNo < static_cast<int>(PhaseNames.size()))
        return PhaseNames[PhaseNo];
    // Appended rather than "#" + ..., which GCC 12 -O2 misreads as an overlapping copy.
    std::string Result = "#";
    Result += std::to_string(PhaseNo);
    return Result;
}

// --- TPhase ---

TPhase::TPhase(uint8_t PhaseNo, TCycle *Owner) : FOwner(Owner), FPhaseNo(PhaseNo) {}

void TPhase::Changed()
{
    if (FOwner)
        FOwner->PhaseChanged(this);
}

void TPhase::SetPhaseNo(uint8_t Value)
{
    if (Value == FPhaseNo)
        return;
    FPhaseNo = Value;
    Changed();
}

void TPhase::SetDuration(uint8_t Value)
{
    if (Value == FDuration)
        return;
    FDuration = Value;
    Changed();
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
    if (Index < 0 || Index > GetPhaseCount())
        throw EListError(Index);
    auto Phase = std::make_unique<TPhase>(PhaseNo, this);
    TPhase *Result = Phase.get();
    FPhases.insert(FPhases.begin() + Index, std::move(Phase));
    Changed();
    return Result;
}

int TCycle::RemovePhase(TPhase *Phase)
{
    int Index = IndexOfPhase(Phase);
    if (Index >= 0)
        FPhases.erase(FPhases.begin() + Index);
    Changed();
    return Index;
}

void TCycle::DeletePhase(int Index)
{
    CheckListIndex(Index, GetPhaseCount());
    FPhases.erase(FPhases.begin() + Index);
    Changed();
}

void TCycle::MovePhase(int CurIndex, int NewIndex)
{
    CheckListIndex(CurIndex, GetPhaseCount());
    CheckListIndex(NewIndex, GetPhaseCount());
    if (CurIndex != NewIndex) {
        auto Phase = std::move(FPhases[CurIndex]);
        FPhases.erase(FPhases.begin() + CurIndex);
        FPhases.insert(FPhases.begin() + NewIndex, std::move(Phase));
    }
    Changed();
}

TPhase *TCycle::GetPhase(int Index) const
{
    CheckListIndex(Index, GetPhaseCount());
    return FPhases[Index].get();
}

int TCycle::IndexOfPhase(const TPhase *Phase) const
{
    for (int I = 0; I < GetPhaseCount(); ++I)
        if (FPhases[I].get() == Phase)
            return I;
    return -1;
}

void TCycle::PrefetchContentList() const
{
    PrefetchList(FPhases);
}

void TCycle::PrefetchContent() const
{
    PrefetchObjects(FPhases);
}

int TCycle::GetLength() const
{
    int Result = 0;
    for (const auto &Phase : FPhases)
        Result += Phase->Duration();
    return Result;
}

int TCycle::GetMaxPhaseDuration(int Index) const
{
    return MaxCycleLength - GetLength() + GetPhase(Index)->Duration();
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
    FPhases.reserve(FPhases.size() + Source.FPhases.size());
    for (int I = 0; I < Source.GetPhaseCount(); ++I) {
        const TPhase *From = Source.GetPhase(I);
        if (TPhase *Phase = AddPhase(From->PhaseNo()))
            Phase->SetDuration(From->Duration());
    }
}

bool TCycle::Validate() const
{
    if (GetPhaseCount() > 0)
        return true;
    throw ECycleError("Раб. цикл " + FName + " - не определено ни одной фазы!");
}

bool TCycle::IsEqual(const TCycle &Other) const
{
    if (FOffset != Other.FOffset || GetPhaseCount() != Other.GetPhaseCount())
        return false;
    for (int I = 0; I < GetPhaseCount(); ++I) {
        const TPhase &A = *FPhases[I];
        const TPhase &B = *Other.FPhases[I];
        if (A.Duration() != B.Duration() || A.PhaseNo() != B.PhaseNo())
            return false;
    }
    return true;
}

void TCycle::Pack()
{
    int N = GetPhaseCount() - 1;
    while (N >= 0) {
        TPhase *Keeper = GetPhase(N);
        --N;
        while (N >= 0 && GetPhase(N)->PhaseNo() == Keeper->PhaseNo()) {
            Keeper->SetDuration(static_cast<uint8_t>(GetPhase(N)->Duration() + Keeper->Duration()));
            DeletePhase(N);
            --N;
        }
    }
}

void TCycle::PhaseChanged(TObject *)
{
    Changed();
}

void TCycle::InitBuiltIn(const char *Name, std::unique_ptr<TPhase> Phase)
{
    FName = Name;
    FPhases.push_back(std::move(Phase));
}

TLocalCycle::TLocalCycle() { InitBuiltIn("ЛУ", std::make_unique<TLocalPhase>()); }
TYBCycle::TYBCycle() { InitBuiltIn("ЖМ", std::make_unique<TYBPhase>()); }
TStoppedCycle::TStoppedCycle() { InitBuiltIn("ОС", std::make_unique<TStoppedPhase>()); }

bool IsEmbeddedCycle(const TCycle *Cycle)
{
    return dynamic_cast<const TEmbeddedCycle *>(Cycle) != nullptr;
}

bool IsEmbeddedPhase(const TPhase *Phase)
{
    return dynamic_cast<const TEmbeddedPhase *>(Phase) != nullptr;
}
