/*
 * Turns a cycle's offset and phase durations into the phase starts the image stores, and into an
 * axis of spans from 0 to the cycle's length. CycleAxisOf gets the image starts from ImageStarts
 * and wraps each onto the axis. It splits a phase that crosses the end into two spans, and PhaseAt
 * then looks up a second in those spans.
 */
#include "model/CycleTime.h"

#include "model/Cycles.h"

#include <algorithm>

std::vector<int> ImageStarts(int Offset, const std::vector<int> &Durations, int Length)
{
    std::vector<int> Starts;
    Starts.reserve(Durations.size());
    // For example, Offset 10, durations 30, 40, 20 and Length 90 give starts 10, 40, 80. A running
    // start equal to Length is kept; only one above it drops by Length, and only once.
    int Start = Offset;
    for (int Duration : Durations) {
        Starts.push_back(Start);
        Start += Duration;
        if (Start > Length)
            Start -= Length;
    }
    return Starts;
}

int TCycleAxis::PhaseAt(int Second) const
{
    for (const TPhaseSpan &Span : Spans)
        if (Second >= Span.Start && Second < Span.End)
            return Span.Phase;
    return -1;
}

TCycleAxis CycleAxisOf(int Offset, std::vector<int> Durations)
{
    TCycleAxis Axis;
    Axis.Durations = std::move(Durations);
    for (int Duration : Axis.Durations)
        Axis.Length += Duration;
    // A cycle with no total length keeps empty Starts and Spans, so PhaseAt answers -1 for every
    // second.
    if (Axis.Length <= 0)
        return Axis;
    const auto OnAxis = [&](int Second) {
        // Keeps the result in 0 .. Length-1 for negative values too, which a plain % would leave
        // negative.
        return (Second % Axis.Length + Axis.Length) % Axis.Length;
    };
    Axis.Offset = OnAxis(Offset);
    Axis.Starts = ImageStarts(Offset, Axis.Durations, Axis.Length);
    for (size_t K = 0; K < Axis.Starts.size(); ++K) {
        const int Start = OnAxis(Axis.Starts[K]);
        const int End = Start + Axis.Durations[K];
        const int Phase = static_cast<int>(K);
        Axis.Starts[K] = Start;
        // A zero-length phase keeps its start but gets no span, so PhaseAt never returns it. In
        // the example above, phase 2 at 80 for 20 s gives the spans 80–90 and 0–10.
        if (Axis.Durations[K] <= 0)
            continue;
        Axis.Spans.push_back({Phase, Start, std::min(End, Axis.Length)});
        if (End > Axis.Length)
            Axis.Spans.push_back({Phase, 0, End - Axis.Length});
    }
    return Axis;
}

std::vector<int> DurationsOf(const TCycle &Cycle)
{
    std::vector<int> Durations;
    Durations.reserve(static_cast<size_t>(Cycle.PhaseCount()));
    for (int K = 0; K < Cycle.PhaseCount(); ++K)
        Durations.push_back(Cycle.DurationAt(K));
    return Durations;
}

TCycleAxis CycleAxisOf(const TCycle &Cycle)
{
    return CycleAxisOf(Cycle.Offset(), DurationsOf(Cycle));
}
