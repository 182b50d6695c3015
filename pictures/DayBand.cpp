/*
 * Builds the 24-hour bar of one day plan. An optional hatched segment runs from midnight to the
 * first switch point for what the day before left running, then one segment per switch point lasts
 * until the next point or midnight. The one-argument Of takes that carry-in from OwnCarryIn, the
 * plan's own last point. Tooltips are made on demand by a lambda that holds a pointer to the plan,
 * so the plan must outlive the bar. ClockText and LabelCarried are shared with the resolved-day
 * band.
 */
#include "pictures/DayBand.h"

#include "model/ComparisonText.h"
#include "model/DayPlans.h"
#include "model/Resolver.h"

namespace {

QString CycleCaption(const TCycle *Cycle)
{
    // A null cycle gets the placeholder caption instead of a quoted name.
    return Cycle ? QStringLiteral("«%1»").arg(QString::fromStdString(Cycle->Name()))
                 : TDayBand::tr("(нет цикла)");
}

}  // namespace

QString ClockText(int Minute)
{
    return QString::fromStdString(MinuteText(Minute));
}

void LabelCarried(TSegment &Segment, const QString &Caption)
{
    // Short of room the word gives way, never the name: the hatch says as much.
    Segment.Label = TDayBand::tr("перенесено: %1").arg(Caption);
    // Shorter holds two narrower forms: the abbreviated word with the name, then the name alone.
    Segment.Shorter = {TDayBand::tr("перен.: %1").arg(Caption), Caption};
}

TCarryIn TDayBand::OwnCarryIn(const TDayPlan &Plan)
{
    // An empty plan carries nothing: the default TCarryIn has no cycle, so the day before its
    // first point stays blank.
    if (Plan.Count() == 0)
        return {};
    // The entries are in time order; on equal times the later one holds.
    const int Last = Plan.Count() - 1;
    // Since is the last point's minute, so a last point at 22:00 gives 1320.
    return {Plan.CycleAt(Last), Plan.TimeAt(Last).Minutes(),
            tr("последняя точка этого же плана в предыдущий день")};
}

TBar TDayBand::Of(const TCycleKeys &Keys, const TDayPlan &Plan)
{
    return Of(Keys, Plan, OwnCarryIn(Plan));
}

TBar TDayBand::Of(const TCycleKeys &Keys, const TDayPlan &Plan, const TCarryIn &CarryIn)
{
    TBar Bar;
    Bar.Scale = TScale::DayMinutes;
    Bar.Length = MinutesPerDay;
    Bar.Subject = &Plan;
    Bar.Title = QStringLiteral("«%1»").arg(QString::fromStdString(Plan.Name()));
    const int Count = Plan.Count();
    Bar.Tip = Count ? tr("Суточный план %1: точек переключения: %2").arg(Bar.Title).arg(Count)
                    : tr("Суточный план %1 пуст").arg(Bar.Title);
    Bar.SegmentTip = [Plan = &Plan, CarryIn](const TSegment &Segment) {
        if (Segment.Carried)
            return tr("00:00–%1 перенесено с предыдущего дня: %2 с %3 (%4)")
                .arg(ClockText(Segment.End), CycleCaption(CarryIn.Cycle),
                     ClockText(CarryIn.Since), CarryIn.Origin);
        const TCycle *Cycle = Plan->CycleAt(Segment.Item);
        QString Tip = tr("%1–%2 цикл %3")
                          .arg(ClockText(Segment.Start), ClockText(Segment.End),
                               CycleCaption(Cycle));
        if (Cycle)
            Tip += tr(" (%1 с)").arg(Cycle->Length());
        return Tip;
    };
    // With no switch points First is MinutesPerDay, so a carried cycle fills all of 0–1440. A
    // first point at 00:00 leaves no room and so no carried segment.
    const int First = Count ? Plan.TimeAt(0).Minutes() : MinutesPerDay;
    if (First > 0 && CarryIn.Cycle) {
        TSegment Carried;
        Carried.Start = 0;
        Carried.End = First;
        Carried.Colour = Keys.KeyOf(CarryIn.Cycle);
        Carried.Carried = true;
        LabelCarried(Carried, CycleCaption(CarryIn.Cycle));
        Bar.Segments.push_back(std::move(Carried));
    }
    Bar.Segments.reserve(Bar.Segments.size() + static_cast<size_t>(Count));
    // One colour lookup per run of the same cycle: a plan switches between few.
    const TCycle *Last = nullptr;
    // Starting from null with its key lets leading entries without a cycle skip the lookup.
    TColourKey LastKey = Keys.KeyOf(nullptr);
    for (int Index = 0; Index < Count; ++Index) {
        const TCycle *Cycle = Plan.CycleAt(Index);
        if (Cycle != Last) {
            Last = Cycle;
            LastKey = Keys.KeyOf(Cycle);
        }
        TSegment Segment;
        Segment.Start = Plan.TimeAt(Index).Minutes();
        // Points at 06:00 and 18:00 give 360–1080 and 1080–1440, so the last segment runs to
        // midnight.
        Segment.End = Index + 1 < Count ? Plan.TimeAt(Index + 1).Minutes() : MinutesPerDay;
        Segment.Colour = LastKey;
        Segment.Item = Index;
        Segment.Label = ClockText(Segment.Start) + QLatin1Char(' ') +
                        (Cycle ? QString::fromStdString(Cycle->Name()) : CycleCaption(Cycle));
        Bar.Segments.push_back(std::move(Segment));
    }
    return Bar;
}
