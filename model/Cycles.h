#pragma once
// Working cycles and their phases, including the three built-in special cycles.

#include "model/Errors.h"
#include "model/FixedPool.h"
#include "model/HandleTable.h"
#include "model/Notify.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Largest cycle length in seconds the editor lets a cycle reach (one byte in the image).
constexpr int MaxCycleLength = 255;

// Display names of the phase numbers 0 to 15.
extern const std::array<const char *, 16> PhaseNames;
// PhaseNames for 0..15; numbers above have no name and show as "#<n>".
std::string PhaseName(int PhaseNo);

class ECycleError : public Exception {
public:
    using Exception::Exception;
};

class TCycle;

// The number and duration of a phase taken out of its cycle, to be put back.
struct TPhaseValue {
    uint8_t PhaseNo = 0;
    uint8_t Duration = 1;
};

// The handle of one phase, for the editor's rows and commands: made when first
// asked for and kept, at the same address, as long as its phase lives. The phase
// itself (number and duration) stays in the cycle's own array, so walks over
// whole projects and the copy made for export create no object per phase.
// Changes are reported to the owning cycle, except for a built-in cycle's own phase.
class TPhase : public TObject, public TPooled<32> {
public:
    uint8_t PhaseNo() const;
    void SetPhaseNo(uint8_t Value);
    uint8_t Duration() const;
    virtual void SetDuration(uint8_t Value);
    virtual int GetImageIndex() const { return 0; }
    TCycle *Owner() const { return FOwner; }

protected:
    friend class TCycle;
    friend class THandleTable<TPhase>;
    TPhase(TCycle *Owner, int Index) : FOwner(Owner), FIndex(Index) {}

private:
    TCycle *FOwner;
    // Position of the phase in its cycle, kept up to date by the cycle.
    int FIndex;
};

static_assert(sizeof(TPhase) <= 32, "phases no longer fit their pool");

// The phase of a built-in cycle: its duration cannot be changed.
class TEmbeddedPhase : public TPhase {
public:
    void SetDuration(uint8_t) override {}

protected:
    explicit TEmbeddedPhase(TCycle *Owner) : TPhase(Owner, 0) {}
};

class TLocalPhase : public TEmbeddedPhase {
public:
    int GetImageIndex() const override { return 1; }

private:
    friend class TLocalCycle;
    explicit TLocalPhase(TCycle *Owner) : TEmbeddedPhase(Owner) {}
};

class TStoppedPhase : public TEmbeddedPhase {
public:
    int GetImageIndex() const override { return 2; }

private:
    friend class TStoppedCycle;
    explicit TStoppedPhase(TCycle *Owner) : TEmbeddedPhase(Owner) {}
};

class TYBPhase : public TEmbeddedPhase {
public:
    int GetImageIndex() const override { return 3; }

private:
    friend class TYBCycle;
    explicit TYBPhase(TCycle *Owner) : TEmbeddedPhase(Owner) {}
};

class TCycle : public TObject {
public:
    TCycle() = default;
    TCycle(const TCycle &) = delete;
    TCycle &operator=(const TCycle &) = delete;

    const std::string &Name() const { return FName; }
    virtual void SetName(const std::string &Value);
    virtual int GetImageIndex() const { return 0; }

    virtual TPhase *AddPhase(uint8_t PhaseNo);
    virtual TPhase *InsertPhase(int Index, uint8_t PhaseNo);
    // As AddPhase and a new duration, without making the phase's handle: for
    // loading and copying. A built-in cycle refuses it, as it refuses AddPhase.
    virtual void AddPhaseEntry(uint8_t PhaseNo, uint8_t Duration);
    virtual int RemovePhase(TPhase *Phase);
    virtual void DeletePhase(int Index);
    void MovePhase(int CurIndex, int NewIndex);
    // The phase at Index taken out (its handle goes), and a phase put in at
    // Index (later phases move up): the editor's undo moves phases with these.
    // Both report a change; neither is refused by a built-in cycle.
    TPhaseValue TakePhase(int Index);
    void PutPhase(int Index, TPhaseValue Phase);

    TPhase *GetPhase(int Index) const;
    // The phase at Index read without its handle.
    uint8_t PhaseNoAt(int Index) const;
    uint8_t DurationAt(int Index) const;
    int GetPhaseCount() const { return static_cast<int>(FPhases.size()); }
    int PhaseCount() const { return GetPhaseCount(); }
    int IndexOfPhase(const TPhase *Phase) const;
    // Start fetching the phases: walks over many cycles ask for them a few
    // cycles ahead. A cycle's phases are all in its list, so there is no more.
    void PrefetchContentList() const;
    void PrefetchContent() const {}

    // Sum of all durations, unbounded.
    int GetLength() const;
    int Length() const { return GetLength(); }
    int GetMaxPhaseDuration(int Index) const;

    uint8_t Offset() const { return FOffset; }
    void SetOffset(uint8_t Value);

    // Copies offset and phases (appended behind existing ones) through the virtual slots.
    void Assign(const TCycle &Source);
    bool Validate() const;
    bool IsEqual(const TCycle &Other) const;
    // Merges neighbouring phases with equal numbers (durations add modulo 256).
    void Pack();

    int UsageCount() const { return FUsageCount; }
    int IncUsage() { return ++FUsageCount; }
    int DecUsage() { return --FUsageCount; }
    // Starts fetching the usage count, for an IncUsage or DecUsage soon after.
    void PrefetchUsage() const { __builtin_prefetch(&FUsageCount, 1); }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    void PhaseChanged(TObject *Sender);
    void Changed() { Fire(FOnChange, this); }
    // Built-in cycles set their name and phase directly, without notification;
    // their phase reports no change.
    void InitBuiltIn(const char *Name, std::unique_ptr<TPhase> Phase, uint8_t PhaseNo);

private:
    friend class TPhase;

    struct TPhaseEntry {
        uint8_t PhaseNo;
        uint8_t Duration;
        // The built-in phase of a built-in cycle: changes go unreported.
        bool Silent;
        // Slot of the handle in FHandles, made by GetPhase on first request (at
        // once for a built-in phase).
        mutable int32_t Handle = THandleTable<TPhase>::None;
    };

    // Sets the number or the duration of the phase at Index; reports a real change.
    void SetPhaseValue(int Index, uint8_t TPhaseEntry::*Field, uint8_t Value);
    // Tells the handles of phases From .. To-1 where their phases now are.
    void Renumber(size_t From, size_t To) { FHandles.Renumber(FPhases, From, To); }

    // What walks over whole projects read comes first, in the object's first cache line.
    int FUsageCount = 0;
    uint8_t FOffset = 0;
    std::vector<TPhaseEntry> FPhases;
    std::string FName;
    TNotifyEvent FOnChange;
    mutable THandleTable<TPhase> FHandles;
};

inline uint8_t TCycle::PhaseNoAt(int Index) const
{
    CheckListIndex(Index, GetPhaseCount());
    return FPhases[Index].PhaseNo;
}

inline uint8_t TCycle::DurationAt(int Index) const
{
    CheckListIndex(Index, GetPhaseCount());
    return FPhases[Index].Duration;
}

inline uint8_t TPhase::PhaseNo() const { return FOwner->FPhases[FIndex].PhaseNo; }
inline uint8_t TPhase::Duration() const { return FOwner->FPhases[FIndex].Duration; }

// A built-in cycle: no rename, no phase added, removed or deleted.
class TEmbeddedCycle : public TCycle {
public:
    void SetName(const std::string &) override {}
    TPhase *AddPhase(uint8_t) override { return nullptr; }
    void AddPhaseEntry(uint8_t, uint8_t) override {}
    int RemovePhase(TPhase *) override { return -1; }
    void DeletePhase(int) override {}
};

class TLocalCycle : public TEmbeddedCycle {
public:
    TLocalCycle();
    int GetImageIndex() const override { return 1; }
};

class TYBCycle : public TEmbeddedCycle {
public:
    TYBCycle();
    int GetImageIndex() const override { return 3; }
};

class TStoppedCycle : public TEmbeddedCycle {
public:
    TStoppedCycle();
    int GetImageIndex() const override { return 2; }
};

bool IsEmbeddedCycle(const TCycle *Cycle);
bool IsEmbeddedPhase(const TPhase *Phase);
