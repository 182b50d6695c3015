/*
 * Turns the resolver's pieces of one day into a 24-hour bar, and builds the seven bars of a week
 * plan. Neighbouring pieces that paint alike merge into one segment, from the first one's minute
 * to the next differing piece's. A piece with no defined cycle, or one outside the project,
 * becomes an uncoloured segment labelled undefined. Other pieces take their cycle's colour, and
 * carried ones the same hatched label as a day plan's band. Each week bar's title then says
 * whether the day runs its own day plan, one carried from an earlier weekday, or nothing.
 */
#include "pictures/ResolvedDay.h"

#include "model/PlanText.h"
#include "model/SemObjs.h"
#include "pictures/YearCalendar.h"
#include "translations/QtLanguage.h"

namespace {

QString Named(const std::string &Name)
{
    return QStringLiteral("«%1»").arg(QString::fromStdString(Name));
}

// Whether two pieces paint alike: one cycle, carried or not, or both undefined.
bool SameLook(const TResolution &A, const TResolution &B)
{
    // Defined takes part, so an undefined piece never merges with a defined one of equal Cycle.
    return A.Cycle == B.Cycle && A.SwitchCarried == B.SwitchCarried && A.Defined() == B.Defined();
}

} // namespace

TBar TResolvedDay::Of(const TCycleKeys &Keys, const TResolver &Resolver,
                      const std::vector<TDayPiece> &Pieces)
{
    const TSchedule &S = Resolver.Schedule();
    const TSemaphoreObject &Project = Keys.Project();
    TBar Bar;
    Bar.Scale = TScale::DayMinutes;
    Bar.Length = MinutesPerDay;
    for (size_t K = 0; K < Pieces.size(); ++K) {
        const TResolution &R = Pieces[K].Resolution;
        // A piece that looks like the one before is already inside that one's segment.
        if (K > 0 && SameLook(Pieces[K - 1].Resolution, R))
            continue;
        size_t Next = K + 1;
        // Pieces at 0 and 360 in cycle A and at 600 in cycle B give 0–600 A and 600–1440 B.
        while (Next < Pieces.size() && SameLook(Pieces[Next].Resolution, R))
            ++Next;
        TSegment Segment;
        Segment.Start = Pieces[K].Minute;
        Segment.End = Next < Pieces.size() ? Pieces[Next].Minute : MinutesPerDay;
        const QString Span = ClockText(Segment.Start) + QStringLiteral("–") +
                             ClockText(Segment.End);
        // Cycle indexes both the project's cycles and S.Cycles, so a value out of range is shown
        // as undefined before either is read. Such segments keep the default colour.
        if (!R.Defined() || R.Cycle < 0 || R.Cycle >= Project.CycleCount()) {
            Segment.Label = tr("не определено");
            Segment.Tip = tr("%1 не определено программой").arg(Span);
            Bar.Segments.push_back(std::move(Segment));
            continue;
        }
        const TCycle *Cycle = Project.GetCycle(R.Cycle);
        const QString Name = Named(S.Cycles[R.Cycle].Name);
        Segment.Colour = Keys.KeyOf(Cycle);
        Segment.Carried = R.SwitchCarried;
        // SwitchDay and Switch name the point that put the cycle in force. When carried, that
        // point lies on an earlier day, whose date the tip gives.
        const TScheduleSwitch &Switch =
            S.DayPlans[R.SwitchDay.DayPlan].Switches[static_cast<size_t>(R.Switch)];
        const QString Plan = Named(S.DayPlans[R.SwitchDay.DayPlan].Name);
        if (R.SwitchCarried) {
            LabelCarried(Segment, Name);
            Segment.Tip = tr("%1 цикл %2, перенесено: переключение %3 плана %4 от %5")
                              .arg(Span, Name,
                                   QString::fromStdString(Switch.Time.ToString()), Plan,
                                   CoreText(DayWords(R.SwitchDay.Date)));
        } else {
            Segment.Label = ClockText(Segment.Start) + QLatin1Char(' ') +
                            QString::fromStdString(S.Cycles[R.Cycle].Name);
            Segment.Tip = tr("%1 цикл %2 (план %3)").arg(Span, Name, Plan);
        }
        Bar.Segments.push_back(std::move(Segment));
    }
    return Bar;
}

std::array<TBar, 7> TResolvedDay::WeekOf(const TCycleKeys &Keys, int Position)
{
    // Makes a schedule and a resolver on each call; the other overload lets many week plans share
    // one.
    const TSchedule Schedule = ScheduleOf(Keys.Project());
    return WeekOf(Keys, TResolver(Schedule), Position);
}

std::array<TBar, 7> TResolvedDay::WeekOf(const TCycleKeys &Keys, const TResolver &Resolver,
                                         int Position)
{
    const TSemaphoreObject &Project = Keys.Project();
    const TSchedule &Schedule = Resolver.Schedule();
    // Position must be a valid index into WeekPlans: it is not checked here.
    const TScheduleWeekPlan &Plan = Schedule.WeekPlans[static_cast<size_t>(Position)];
    std::array<TBar, 7> Week;
    std::vector<TDayPiece> Pieces;
    for (TWeekDay Day = 0; Day < DaysInWeek; ++Day) {
        // The week plan in force all year: each day resolves, and carries over,
        // exactly as it would under a year-plan entry of it.
        const TCalendarDay Date{6, 10 + Day, Day, true};
        Resolver.ResolveWholeDay(Date, Position, Pieces);
        TBar &Bar = Week[static_cast<size_t>(Day)];
        Bar = Of(Keys, Resolver, Pieces);
        // Set after Of, which leaves Subject unset, so all seven bars point at the week plan.
        Bar.Subject = Project.GetWeekPlan(Position);
        const QString Short = WeekDayShortText(Day);
        // A negative Own is an empty slot. Links then tells, through SlotDay, which earlier day's
        // plan runs, or that none does.
        const int Own = Plan.Days[static_cast<size_t>(Day)];
        const TDayLinks Links = Resolver.ResolveDay(Date, Position);
        if (Own >= 0) {
            Bar.Title = Short + QStringLiteral(": ") + Named(Schedule.DayPlans[Own].Name);
            Bar.Tip = tr("%1: суточный план %2").arg(Short, Named(Schedule.DayPlans[Own].Name));
        } else if (Links.DayPlan >= 0) {
            const QString From = WeekDayShortText(Links.SlotDay);
            const QString Name = Named(Schedule.DayPlans[Links.DayPlan].Name);
            Bar.Title = tr("%1: [Нет] — как %2, %3 (перенесено)").arg(Short, From, Name);
            Bar.Tip = tr("%1 не назначен: действует план %2 дня %3").arg(Short, Name, From);
        } else {
            Bar.Title = tr("%1: [Нет] — не определено").arg(Short);
            Bar.Tip = tr("%1 не назначен, и раньше на этой неделе нет назначенного дня")
                          .arg(Short);
        }
    }
    return Week;
}
