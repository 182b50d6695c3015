#include "pictures/CycleBar.h"

#include "model/Cycles.h"

TBar TCycleBar::Of(const TCycleKeys &Keys, const TCycle &Cycle)
{
    return Of(Keys, Cycle, -1, 0);
}

TBar TCycleBar::Of(const TCycleKeys &Keys, const TCycle &Cycle, int Phase, int Duration)
{
    std::vector<int> Durations;
    for (int Index = 0; Index < Cycle.PhaseCount(); ++Index)
        Durations.push_back(Index == Phase ? Duration : Cycle.DurationAt(Index));
    int Length = 0;
    for (int Each : Durations)
        Length += Each;
    TBar Bar;
    Bar.Scale = TScale::Seconds;
    Bar.Subject = &Cycle;
    const QString Name = QStringLiteral("«%1»").arg(QString::fromStdString(Cycle.Name()));
    Bar.Title = tr("%1: %2 с, смещение %3 с").arg(Name).arg(Length).arg(Cycle.Offset());
    Bar.Tip = tr("Цикл %1: фаз %2, длина %3 с").arg(Name).arg(Cycle.PhaseCount()).arg(Length);
    Bar.SegmentTip = [Cycle = &Cycle](const TSegment &Segment) {
        return tr("%1. %2: %3 с, с %4 по %5 с цикла")
            .arg(Segment.Item + 1)
            .arg(QString::fromStdString(PhaseName(Cycle->PhaseNoAt(Segment.Item))))
            .arg(Segment.End - Segment.Start)
            .arg(Segment.Start)
            .arg(Segment.End);
    };
    const TColourKey Key = Keys.KeyOf(&Cycle);
    const QString LabelForm = tr("%1 %2 с");
    int Time = 0;
    Bar.Segments.reserve(static_cast<size_t>(Cycle.PhaseCount()));
    Bar.Marks.push_back({0, QStringLiteral("0"), TMarkKind::Boundary});
    for (int Index = 0; Index < Cycle.PhaseCount(); ++Index) {
        const int Seconds = Durations[static_cast<size_t>(Index)];
        TSegment Segment;
        Segment.Start = Time;
        Segment.End = Time + Seconds;
        Segment.Colour = Key;
        Segment.Shaded = Index % 2 == 1;
        Segment.Item = Index;
        Segment.Label = LabelForm.arg(QString::fromStdString(PhaseName(Cycle.PhaseNoAt(Index))))
                            .arg(Seconds);
        Time = Segment.End;
        Bar.Segments.push_back(std::move(Segment));
        Bar.Marks.push_back({Time, QString::number(Time), TMarkKind::Boundary});
    }
    Bar.Length = Time;
    Bar.Marks.push_back({Cycle.Offset(), tr("смещ. %1").arg(Cycle.Offset()), TMarkKind::Offset});
    return Bar;
}
