/*
 * Builds the TBar of one cycle from its axis. The durations, possibly with one replaced for a drag
 * preview, go through CycleAxisOf with the cycle's offset. The axis's spans, starts and offset
 * then become the segments, the boundary marks and the offset mark. Grips reads the same axis to
 * say where each phase can be dragged and which way lengthens it.
 */
#include "pictures/CycleBar.h"

#include "model/CycleTime.h"
#include "model/Cycles.h"

#include <algorithm>

namespace {

// Where the phase ends on the axis: the length rather than 0 for a phase
// that ends where the cycle ends.
int EndOf(const TCycleAxis &Axis, int Phase)
{
    // For example, with a length of 60, a phase from 50 lasting 20 ends at 70 and is shown ending
    // at 10; one from 40 lasting 20 ends at 60 and stays 60.
    const int End = Axis.Starts[Phase] + Axis.Durations[Phase];
    return End > Axis.Length ? End - Axis.Length : End;
}

} // namespace

TBar TCycleBar::Of(const TCycleKeys &Keys, const TCycle &Cycle)
{
    return Of(Keys, Cycle, -1, 0);
}

TBar TCycleBar::Of(const TCycleKeys &Keys, const TCycle &Cycle, int Phase, int Duration)
{
    std::vector<int> Durations = DurationsOf(Cycle);
    // A Phase outside the cycle leaves the durations as they are; this is how the first overload
    // draws the cycle unchanged.
    if (Phase >= 0 && Phase < static_cast<int>(Durations.size()))
        Durations[static_cast<size_t>(Phase)] = Duration;
    const TCycleAxis Axis = CycleAxisOf(Cycle.Offset(), std::move(Durations));
    TBar Bar;
    Bar.Scale = TScale::Seconds;
    Bar.Subject = &Cycle;
    Bar.Length = Axis.Length;
    const QString Name = QStringLiteral("«%1»").arg(QString::fromStdString(Cycle.Name()));
    Bar.Title = tr("%1: %2 с, смещение %3 с").arg(Name).arg(Axis.Length).arg(Cycle.Offset());
    // An offset at or past the length is also shown reduced to the axis's offset.
    if (Axis.Length > 0 && Cycle.Offset() >= Axis.Length)
        Bar.Title += tr(" (как %1 с)").arg(Axis.Offset);
    Bar.Tip = tr("Цикл %1: фаз %2, длина %3 с").arg(Name).arg(Cycle.PhaseCount()).arg(Axis.Length);
    Bar.SegmentTip = [Cycle = &Cycle](const TSegment &Segment) {
        const TCycleAxis Axis = CycleAxisOf(*Cycle);
        // Items outside the axis's phases get an empty tip.
        if (Segment.Item < 0 || Segment.Item >= static_cast<int>(Axis.Starts.size()))
            return QString();
        return tr("%1. %2: %3 с, с %4 по %5 с цикла")
            .arg(Segment.Item + 1)
            .arg(QString::fromStdString(PhaseName(Cycle->PhaseNoAt(Segment.Item))))
            .arg(Axis.Durations[static_cast<size_t>(Segment.Item)])
            .arg(Axis.Starts[static_cast<size_t>(Segment.Item)])
            .arg(EndOf(Axis, Segment.Item));
    };
    const TColourKey Key = Keys.KeyOf(&Cycle);
    const QString LabelForm = tr("%1 %2 с");
    Bar.Segments.reserve(Axis.Spans.size());
    // The phase that runs past the length gives two spans, and both become segments with the same
    // Item.
    for (const TPhaseSpan &Span : Axis.Spans) {
        TSegment Segment;
        Segment.Start = Span.Start;
        Segment.End = Span.End;
        Segment.Colour = Key;
        // Phases 1, 3, 5 and so on, counted from 0, are shaded.
        Segment.Shaded = Span.Phase % 2 == 1;
        Segment.Item = Span.Phase;
        Segment.Label = LabelForm.arg(QString::fromStdString(PhaseName(Cycle.PhaseNoAt(Span.Phase))))
                            .arg(Axis.Durations[static_cast<size_t>(Span.Phase)]);
        Bar.Segments.push_back(std::move(Segment));
    }
    // Every second where a phase starts, and both ends of the axis.
    std::vector<int> Boundaries = Axis.Starts;
    Boundaries.push_back(0);
    Boundaries.push_back(Axis.Length);
    std::sort(Boundaries.begin(), Boundaries.end());
    // Sorting and dropping repeats leaves one mark per second, even where a phase starts at 0 or
    // several phases start together.
    Boundaries.erase(std::unique(Boundaries.begin(), Boundaries.end()), Boundaries.end());
    for (int At : Boundaries)
        Bar.Marks.push_back({At, QString::number(At), TMarkKind::Boundary});
    // The mark stands at the axis's offset but is labelled with the cycle's offset as it was set.
    if (!Axis.Starts.empty())
        Bar.Marks.push_back({Axis.Offset, tr("смещ. %1").arg(Cycle.Offset()), TMarkKind::Offset});
    return Bar;
}

std::vector<TCycleGrip> TCycleBar::Grips(const TCycle &Cycle)
{
    const TCycleAxis Axis = CycleAxisOf(Cycle);
    std::vector<TCycleGrip> Grips;
    for (int Phase = 0; Phase < static_cast<int>(Axis.Starts.size()); ++Phase) {
        const int Start = Axis.Starts[static_cast<size_t>(Phase)];
        // Phases with no duration get no grip.
        if (Axis.Durations[static_cast<size_t>(Phase)] <= 0)
            continue;
        // A phase before the offset is gripped at its start and lengthens leftward. Otherwise the
        // grip is at its end, capped to the length: with a length of 60, a phase from 50 lasting
        // 20 is gripped at 60.
        if (Axis.StartsBeforeOffset(Phase))
            Grips.push_back({Start, Phase, -1});
        else
            // Its end, or the cycle's end where it runs past it.
            Grips.push_back({std::min(Start + Axis.Durations[static_cast<size_t>(Phase)],
                                      Axis.Length),
                             Phase, 1});
    }
    return Grips;
}
