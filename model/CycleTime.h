#pragma once
// A cycle's phases in the controller's cycle time. The image holds each
// phase's start; the window's and the sheet's pictures, the what-runs answer
// and the export all place the phases through these functions, so that none
// of them can tell another story than the controller.

#include <vector>

class TCycle;

// The start of each phase as the image holds it: the first at Offset, each
// next one the previous duration later, less Length once where it passes
// Length (not where it reaches it: a phase may start at Length). Length is the
// image's length byte. The first start is Offset even when that is Length or more.
std::vector<int> ImageStarts(int Offset, const std::vector<int> &Durations, int Length);

// Where a phase runs on the axis: Start to End (exclusive), 0 <= Start < End <= Length.
struct TPhaseSpan {
    int Phase = 0;
    int Start = 0;
    int End = 0;
    bool operator==(const TPhaseSpan &) const = default;
};

// A cycle on the controller's axis, second 0 to Length (the sum of the
// durations), the second the cycle restarts at its switch point being 0.
struct TCycleAxis {
    int Length = 0;
    // Where the first phase starts: the offset, taken modulo the length (an
    // offset of the length or more names the second of its remainder, as the
    // controller runs it).
    int Offset = 0;
    // Each phase's start on the axis: its image start modulo the length.
    std::vector<int> Starts;
    std::vector<int> Durations;
    // In phase order; a phase running past Length goes on at 0 in a second span.
    std::vector<TPhaseSpan> Spans;

    // The phase running at Second (0 <= Second < Length); -1 for none.
    int PhaseAt(int Second) const;
    // Whether the phase starts before the offset, in the lap after Length:
    // the phases up to the last end at the offset, so a longer one starts earlier.
    bool StartsBeforeOffset(int Phase) const { return Starts[Phase] < Offset; }
};

TCycleAxis CycleAxisOf(int Offset, std::vector<int> Durations);
TCycleAxis CycleAxisOf(const TCycle &Cycle);
std::vector<int> DurationsOf(const TCycle &Cycle);
