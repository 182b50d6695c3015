#pragma once
// Working cycles and their phases, including the three built-in special cycles.

#include "model/Errors.h"
#include "model/FixedPool.h"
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

// A phase reports its changes straight to the cycle that owns it (none for the
// phase of a built-in cycle): cycles hold hundreds of thousands of phases on
// large projects, and a general callback per phase doubled its size.
class TPhase : public TObject, public TPooled<32> {
public:
    explicit TPhase(uint8_t PhaseNo, TCycle *Owner = nullptr);

    uint8_t PhaseNo() const { return FPhaseNo; }
    void SetPhaseNo(uint8_t Value);
    uint8_t Duration() const { return FDuration; }
    virtual void SetDuration(uint8_t Value);
    virtual int GetImageIndex() const { return 0; }
    TCycle *Owner() const { return FOwner; }

protected:
    void Changed();

private:
    TCycle *FOwner;
    uint8_t FPhaseNo;
    uint8_t FDuration = 1;
};

static_assert(sizeof(TPhase) <= 32, "phases no longer fit their pool");

// The phase of a built-in cycle: its duration cannot be changed.
class TEmbeddedPhase : public TPhase {
public:
    using TPhase::TPhase;
    void SetDuration(uint8_t) override {}
};

class TLocalPhase : public TEmbeddedPhase {
public:
    TLocalPhase() : TEmbeddedPhase(0) {}
    int GetImageIndex() const override { return 1; }
};

class TStoppedPhase : public TEmbeddedPhase {
public:
    TStoppedPhase() : TEmbeddedPhase(15) {}
    int GetImageIndex() const override { return 2; }
};

class TYBPhase : public TEmbeddedPhase {
public:
    TYBPhase() : TEmbeddedPhase(14) {}
    int GetImageIndex() const override { return 3; }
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
    virtual int RemovePhase(TPhase *Phase);
    virtual void DeletePhase(int Index);
    void MovePhase(int CurIndex, int NewIndex);

    TPhase *GetPhase(int Index) const;
    int GetPhaseCount() const { return static_cast<int>(FPhases.size()); }
    int PhaseCount() const { return GetPhaseCount(); }
    int IndexOfPhase(const TPhase *Phase) const;
    // Start fetching the list of phases, and the phases once the list is in cache.
    void PrefetchContentList() const;
    void PrefetchContent() const;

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
    friend class TPhase;
    void PhaseChanged(TObject *Sender);
    void Changed() { Fire(FOnChange, this); }
    // Built-in cycles set their name and phase directly, without notification.
    void InitBuiltIn(const char *Name, std::unique_ptr<TPhase> Phase);

private:
    // What walks over whole projects read comes first, in the object's first cache line.
    int FUsageCount = 0;
    uint8_t FOffset = 0;
    std::vector<std::unique_ptr<TPhase>> FPhases;
    std::string FName;
    TNotifyEvent FOnChange;
};

// A built-in cycle: no rename, no phase added, removed or deleted.
class TEmbeddedCycle : public TCycle {
public:
    void SetName(const std::string &) override {}
    TPhase *AddPhase(uint8_t) override { return nullptr; }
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
