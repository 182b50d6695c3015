#include "ChainText.h"

#include "model/Cycles.h"

#include <cstdio>

namespace {

const char *const MonthsGenitive[12] = {"января", "февраля", "марта", "апреля",
                                        "мая", "июня", "июля", "августа",
                                        "сентября", "октября", "ноября", "декабря"};
const char *const WeekDays[7] = {"понедельник", "вторник", "среда", "четверг",
                                 "пятница", "суббота", "воскресенье"};
const char *const Carried = " (перенесено)";

std::string DateText(int Day, int Month)
{
    char Buffer[8];
    std::snprintf(Buffer, sizeof Buffer, "%02d ", Day);
    return Buffer + std::string(MonthsGenitive[Month - 1]);
}

std::string Named(const std::string &Name, int Position)
{
    if (!Name.empty())
        return "«" + Name + "»";
    // Appended rather than "#" + ..., which GCC 12 -O3 misreads as an overlapping copy.
    std::string Result = "#";
    Result += std::to_string(Position);
    return Result;
}

std::string WeekPlanText(const TSchedule &S, int Position)
{
    return "недельный план " + Named(S.WeekPlans[Position].Name, Position);
}

std::string DayPlanText(const TSchedule &S, int Position)
{
    return "суточный план " + Named(S.DayPlans[Position].Name, Position);
}

std::string CycleText(const TSchedule &S, int Position)
{
    const TScheduleCycle &Cycle = S.Cycles[Position];
    std::string Text = "цикл " + Named(Cycle.Name, Position) + ": смещение " +
                       std::to_string(Cycle.Offset) + " с;";
    int Length = 0;
    for (size_t K = 0; K < Cycle.Phases.size(); ++K) {
        const TSchedulePhase &Phase = Cycle.Phases[K];
        Text += (K ? ", " : " ") + PhaseName(Phase.PhaseNo) + " " +
                std::to_string(Phase.Duration) + " с";
        Length += Phase.Duration;
    }
    if (Cycle.Phases.empty())
        Text += " фаз нет";
    return Text + " (длина " + std::to_string(Length) + " с)";
}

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

std::string SlotLine(const TSchedule &S, const TDayLinks &L)
{
    std::string Text = WeekPlanText(S, L.WeekPlan) + ", " + WeekDays[L.Date.WeekDay];
    if (L.Undefined == TUndefined::NoEarlierDay)
        return Text + ": день не назначен, и раньше на этой неделе нет назначенного дня";
    if (L.SlotCarried)
        Text += ": день не назначен, действует " + std::string(WeekDays[L.SlotDay]) + Carried;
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
    if (L.Undefined == TUndefined::ForeignReference && L.DayPlan < 0)
        return Text;
    return Text + "; " + SlotLine(S, L);
}

} // namespace

const char *WeekDayName(TWeekDay Day)
{
    return WeekDays[Day];
}

std::string DayText(const TCalendarDay &Date)
{
    return DateText(Date.Day, Date.Month) + ", " + WeekDays[Date.WeekDay];
}

std::vector<std::string> ChainLines(const TResolver &Resolver, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    std::vector<std::string> Lines;
    const TDayLinks &Day = R.Day;
    if (Day.Undefined == TUndefined::NoYearEntries)
        return {"годовой план: нет ни одной записи"};
    Lines.push_back(YearLine(S, Day));
    if (Day.WeekPlan < 0 || Day.WeekPlan >= static_cast<int>(S.WeekPlans.size()))
        return Lines;
    Lines.push_back(SlotLine(S, Day));
    if (Day.Undefined != TUndefined::None)
        return Lines;

    if (R.SwitchCarried) {
        const bool Empty = S.DayPlans[Day.DayPlan].Switches.empty();
        Lines.push_back(DayPlanText(S, Day.DayPlan) +
                        (Empty ? ": переключений нет" : ": время до первого переключения дня") +
                        "; действует последнее переключение " +
                        (R.DaysBack == 1 ? "предыдущего дня"
                                         : "дня " + std::to_string(R.DaysBack) +
                                               " дн. назад (дни между ними без переключений)") +
                        Carried + ":");
        Lines.push_back("    " + DayLine(S, R.SwitchDay));
    }
    if (R.Switch >= 0) {
        const TScheduleSwitch &Switch = S.DayPlans[R.SwitchDay.DayPlan].Switches[R.Switch];
        std::string Text = R.SwitchCarried ? "    " : DayPlanText(S, Day.DayPlan) + ": ";
        Text += "переключение в " + Switch.Time.ToString();
        if (R.Defined())
            Text += " → " + CycleText(S, R.Cycle);
        Lines.push_back(Text);
    }
    return Lines;
}

std::string UndefinedText(const TResolver &Resolver, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    const TDayLinks &Where = R.SwitchDay;
    switch (R.Undefined) {
    case TUndefined::None:
        return "";
    case TUndefined::NoYearEntries:
        return "в годовом плане нет ни одной записи";
    case TUndefined::NoEarlierDay: {
        std::string Text = "в недельном плане " + Named(S.WeekPlans[Where.WeekPlan].Name,
                                                         Where.WeekPlan) +
                           " не назначен ни этот день (" + WeekDays[Where.Date.WeekDay] +
                           "), ни более ранние дни недели";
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
    return "";
}
