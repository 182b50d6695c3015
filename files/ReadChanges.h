#pragma once
// What reading a project file changed. The format keeps offsets, phase numbers
// and durations in 8 bits and the reader keeps the low 8 bits of the number the
// file holds (256 reads as 0, 300 as 44, -1 as 255), as files written elsewhere
// may rely on; each value so changed is recorded here, so that the check can
// tell the engineer instead of exporting it unheard of.

#include <cstdint>
#include <vector>

class TCycle;

enum class TReadField { Offset, PhaseNo, Duration };

struct TChangedValue {
    TReadField Field = TReadField::Duration;
    // The cycle read; a cycle keeps its address for as long as it lives.
    const TCycle *Cycle = nullptr;
    // The phase's position in the cycle; -1 for the offset.
    int Phase = -1;
    int Written = 0; // the number in the file
    uint8_t Read = 0; // what the reader made of it
    // Where the file has it: the element ("Cycle", "Phase") and its line.
    const char *Element = "";
    int Line = 0;
};

// The values one read changed, kept at their phases while the project read is
// edited: a phase put in before one moves it on; a phase or cycle deleted takes
// its values with it, and an undo that brings it back does not bring them.
class TReadChanges {
public:
    const std::vector<TChangedValue> &Values() const { return FValues; }
    bool Empty() const { return FValues.empty(); }
    void Add(const TChangedValue &Value) { FValues.push_back(Value); }

    void PhaseInserted(const TCycle *Cycle, int Index);
    void PhaseRemoved(const TCycle *Cycle, int Index);
    // The phase at From now stands at To; those between moved by one.
    void PhaseMoved(const TCycle *Cycle, int From, int To);
    void CycleRemoved(const TCycle *Cycle);

private:
    std::vector<TChangedValue> FValues;
};
