#include "pictures/CycleBar.h"

#include "model/Cycles.h"

TBar TCycleBar::Of(const TCycleKeys &Keys, const TCycle &Cycle)
{
    TBar Bar;
    Bar.Scale = TScale::Seconds;
    Bar.Subject = &Cycle;
    const QString Name = QStringLiteral("«%1»").arg(QString::fromStdString(Cycle.Name()));
    Bar.Title = tr("%1: %2 с, смещение %3 с").arg(Name).arg(Cycle.Length()).arg(Cycle.Offset());
    Bar.Tip = tr("Цикл %1: фаз %2, длина %3 с").arg(Name).arg(Cycle.PhaseCount()).arg(
        Cycle.Length());
    const TColourKey Key = Keys.KeyOf(&Cycle);
    int Time = 0;
    Bar.Marks.push_back({0, QStringLiteral("0"), TMarkKind::Boundary});
    for (int Index = 0; Index < Cycle.PhaseCount(); ++Index) {
        const int Duration = Cycle.DurationAt(Index);
        const QString Phase = QString::fromStdString(PhaseName(Cycle.PhaseNoAt(Index)));
        TSegment Segment;
        Segment.Start = Time;
        Segment.End = Time + Duration;
        Segment.Colour = Key;
        Segment.Shaded = Index % 2 == 1;
        Segment.Item = Index;
        Segment.Label = tr("%1 %2 с").arg(Phase).arg(Duration);
        Segment.Tip = tr("%1. %2: %3 с, с %4 по %5 с цикла")
                          .arg(Index + 1)
                          .arg(Phase)
                          .arg(Duration)
                          .arg(Segment.Start)
                          .arg(Segment.End);
        Time = Segment.End;
        Bar.Segments.push_back(std::move(Segment));
        Bar.Marks.push_back({Time, QString::number(Time), TMarkKind::Boundary});
    }
    Bar.Length = Time;
    Bar.Marks.push_back({Cycle.Offset(), tr("смещ. %1").arg(Cycle.Offset()), TMarkKind::Offset});
    return Bar;
}
