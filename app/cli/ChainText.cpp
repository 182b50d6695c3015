/*
 * Builds the Russian lines that explain how a moment resolves: year-plan entry, week-plan slot,
 * day plan, switch point and cycle, each marked when it was carried over from an earlier entry,
 * day or year. ChainLines walks a TResolution's day links in that order and stops at the first
 * link that is missing or undefined. DayLine repeats the year and slot links for the earlier day a
 * switch point came from. UndefinedText gives the reason when the resolution is undefined, and
 * every object is named through NamedText with its position in the schedule's vectors.
 */
#include "ChainText.h"

namespace {

// Suffix appended to every link that was taken over from somewhere else rather than found at the
// moment itself.
const char *const Carried = " (перенесено)";

std::string WeekPlanText(const TSchedule &S, int Position)
{
    return "недельный план " + NamedText(S.WeekPlans[Position].Name, Position);
}

std::string DayPlanText(const TSchedule &S, int Position)
{
    return "суточный план " + NamedText(S.DayPlans[Position].Name, Position);
}

std::string CycleText(const TSchedule &S, int Position)
{
    const TScheduleCycle &Cycle = S.Cycles[Position];
    return "цикл " + NamedText(Cycle.Name, Position) + ": " + CycleContentText(Cycle);
}

// L.YearEntry must index S.Year. The week plan is appended only when its position is in range, so
// a link to a missing week plan ends the line at the entry's date.
std::string YearLine(const TSchedule &S, const TDayLinks &L)
{
    const TScheduleEntry &Entry = S.Year[L.YearEntry];
    const std::string Date = DateText(Entry.Date.Day(), Entry.Date.Month());
    std::string Text = L.YearCarried ? "годовой план: до первой записи года действует последняя "
                                       "запись года, от " + Date + " (перенесено с прошлого года)"
                                     : "годовой план: запись от " + Date;
    if (L.WeekPlan >= 0 && L.WeekPlan < static_cast<int>(S.WeekPlans.size()))
        Text += " → " + WeekPlanText(S, L.WeekPlan);
    return Text;
}

// Indexes S.WeekPlans with L.WeekPlan unchecked, so callers reach it only with a week plan in
// range. A carried slot names L.SlotDay, the earlier week day whose day plan applies.
std::string SlotLine(const TSchedule &S, const TDayLinks &L)
{
    std::string Text = WeekPlanText(S, L.WeekPlan) + ", " + WeekDayName(L.Date.WeekDay);
    if (L.Undefined == TUndefined::NoEarlierDay)
        return Text + ": день не назначен, и раньше на этой неделе нет назначенного дня";
    if (L.SlotCarried)
        Text += ": день не назначен, действует " + std::string(WeekDayName(L.SlotDay)) + Carried;
    if (L.DayPlan >= 0 && L.DayPlan < static_cast<int>(S.DayPlans.size()))
        Text += " → " + DayPlanText(S, L.DayPlan);
    return Text;
}

// The links of one day in one line, for the day a switch point was carried from.
std::string DayLine(const TSchedule &S, const TDayLinks &L)
{
    std::string Text = DayText(L.Date) + ": ";
    if (L.Undefined == TUndefined::NoYearEntries)
        return Text + "в годовом плане нет записей";
    Text += YearLine(S, L);
    // A foreign reference that left no day plan stops after the year link instead of adding a slot
    // line.
    if (L.Undefined == TUndefined::ForeignReference && L.DayPlan < 0)
        return Text;
    return Text + "; " + SlotLine(S, L);
}

} // namespace

std::vector<std::string> ChainLines(const TResolver &Resolver, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    std::vector<std::string> Lines;
    const TDayLinks &Day = R.Day;
    // With no year entries nothing further can be looked up, so the chain is this one line.
    if (Day.Undefined == TUndefined::NoYearEntries)
        return {"годовой план: нет ни одной записи"};
    Lines.push_back(YearLine(S, Day));
    // SlotLine indexes WeekPlans, so a week plan out of range (a foreign reference) ends the chain
    // after the year line.
    if (Day.WeekPlan < 0 || Day.WeekPlan >= static_cast<int>(S.WeekPlans.size()))
        return Lines;
    Lines.push_back(SlotLine(S, Day));
    // Any undefined state found at the slot, such as NoEarlierDay, stops before the switch lines,
    // which need a valid day plan.
    if (Day.Undefined != TUndefined::None)
        return Lines;

    // Before the day's first switch, the last switch of an earlier day applies. DaysBack 1 reads
    // "предыдущего дня"; DaysBack 3 reads "дня 3 дн. назад".
    if (R.SwitchCarried) {
        const bool Empty = S.DayPlans[Day.DayPlan].Switches.empty();
        Lines.push_back(DayPlanText(S, Day.DayPlan) +
                        (Empty ? ": переключений нет" : ": время до первого переключения дня") +
                        "; действует последнее переключение " +
                        (R.DaysBack == 1 ? "предыдущего дня"
                                         : "дня " + std::to_string(R.DaysBack) +
                                               " дн. назад (дни между ними без переключений)") +
                        Carried + ":");
        // The chain of the day the switch came from, indented under the explanation.
        Lines.push_back("    " + DayLine(S, R.SwitchDay));
    }
    if (R.Switch >= 0) {
        // R.Switch indexes the switches of R.SwitchDay's day plan, the day the switch point
        // belongs to, not necessarily today's.
        const TScheduleSwitch &Switch = S.DayPlans[R.SwitchDay.DayPlan].Switches[R.Switch];
        // A carried switch continues the indented block under DayLine; an own switch is prefixed
        // with today's day plan.
        std::string Text = R.SwitchCarried ? "    " : DayPlanText(S, Day.DayPlan) + ": ";
        Text += "переключение в " + Switch.Time.ToString();
        // The cycle is named only when the resolution is defined, so a switch whose cycle is
        // missing shows just its time.
        if (R.Defined())
            Text += " → " + CycleText(S, R.Cycle);
        Lines.push_back(Text);
    }
    return Lines;
}

std::string UndefinedText(const TResolver &Resolver, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    // The reasons are told about R.SwitchDay, so for a carried switch NoEarlierDay names the week
    // plan and day of the earlier day.
    const TDayLinks &Where = R.SwitchDay;
    switch (R.Undefined) {
    case TUndefined::None:
        return "";
    case TUndefined::NoYearEntries:
        return "в годовом плане нет ни одной записи";
    case TUndefined::NoEarlierDay: {
        std::string Text = "в недельном плане " + NamedText(S.WeekPlans[Where.WeekPlan].Name,
                                                         Where.WeekPlan) +
                           " не назначен ни этот день (" + WeekDayName(Where.Date.WeekDay) +
                           "), ни более ранние дни недели";
        // For a carried switch the reason is wrapped in how that earlier day came into play.
        if (R.SwitchCarried)
            Text = std::string("до первого переключения действует переключение ") +
                   (R.DaysBack == 1 ? "предыдущего" : "более раннего") + " дня (" +
                   DayText(Where.Date) + "), а для него " + Text;
        return Text;
    }
    case TUndefined::NoSwitchPoint:
        return "ни в одном суточном плане, действующем в предыдущие дни, нет переключений";
    case TUndefined::ForeignReference:
        return "ссылка на объект, которого нет в программе";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}
