#include "model/ChainText.h"

#include "model/Cycles.h"

#include <cstdio>

namespace {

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
        std::string Text = "в недельном плане " + NamedText(S.WeekPlans[Where.WeekPlan].Name,
                                                         Where.WeekPlan) +
                           " не назначен ни этот день (" + WeekDayName(Where.Date.WeekDay) +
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

TCyclePoint CyclePointAt(const TScheduleCycle &Cycle, long long Elapsed)
{
    long long Length = 0;
    for (const TSchedulePhase &Phase : Cycle.Phases)
        Length += Phase.Duration;
    if (Length <= 0 || Elapsed < 0)
        return {};
    TCyclePoint Point;
    Point.Second = static_cast<int>(Elapsed % Length);
    long long Into = ((Point.Second - Cycle.Offset) % Length + Length) % Length;
    for (size_t K = 0; K < Cycle.Phases.size(); ++K) {
        if (Into < Cycle.Phases[K].Duration) {
            Point.Phase = static_cast<int>(K);
            break;
        }
        Into -= Cycle.Phases[K].Duration;
    }
    return Point;
}

namespace {

template <class T>
bool InList(const std::vector<T> &List, int Position)
{
    return Position >= 0 && Position < static_cast<int>(List.size());
}

} // namespace

std::vector<TChainLink> ChainLinks(const TResolver &Resolver, int Year, const TCalendarDay &Date,
                                   TTimeOfDay Time, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    std::vector<TChainLink> Links;
    const auto Add = [&](TChainKind Kind, const char *Before, std::string Text, int Owner = -1,
                         int Index = -1, bool Carried = false) {
        Links.push_back({Kind, Before, std::move(Text), Carried, Owner, Index});
    };
    const auto Undefined = [&] {
        Add(TChainKind::Undefined, " → ", "не определено: " + UndefinedText(Resolver, R));
        return Links;
    };

    char Moment[48]; // room for any int the compiler cannot rule out
    std::snprintf(Moment, sizeof Moment, " %02d.%02d.%04d ", Date.Day, Date.Month, Year);
    Add(TChainKind::Moment, "", WeekDayShortName(Date.WeekDay) + (Moment + Time.ToString()));

    const TDayLinks &Day = R.Day;
    if (!InList(S.Year, Day.YearEntry))
        return Undefined();
    const TScheduleEntry &Entry = S.Year[Day.YearEntry];
    Add(TChainKind::YearEntry, " → ",
        "запись " + DateText(Entry.Date.Day(), Entry.Date.Month()) +
            (Day.YearCarried ? " (перенесено с прошлого года)" : ""),
        -1, Day.YearEntry, Day.YearCarried);
    if (!InList(S.WeekPlans, Day.WeekPlan))
        return Undefined();
    Add(TChainKind::WeekPlan, " → ", NamedText(S.WeekPlans[Day.WeekPlan].Name, Day.WeekPlan), -1,
        Day.WeekPlan);
    if (!InList(S.DayPlans, Day.DayPlan))
        return Undefined();
    Add(TChainKind::WeekDay, " → ",
        WeekDayShortName(Day.SlotDay) + (": " + NamedText(S.DayPlans[Day.DayPlan].Name, Day.DayPlan)) +
            (Day.SlotCarried ? " (перенесено)" : ""),
        Day.WeekPlan, Day.SlotDay, Day.SlotCarried);

    const TDayLinks &From = R.SwitchDay;
    if (R.Switch < 0 || !InList(S.DayPlans, From.DayPlan))
        return Undefined();
    const TScheduleSwitch &Switch = S.DayPlans[From.DayPlan].Switches[R.Switch];
    std::string SwitchText = Switch.Time.ToString();
    if (R.SwitchCarried)
        SwitchText += " (перенесено с " + DateText(From.Date.Day, From.Date.Month) + ", " +
                      NamedText(S.DayPlans[From.DayPlan].Name, From.DayPlan) + ")";
    Add(TChainKind::SwitchPoint, " → ", SwitchText, From.DayPlan, R.Switch, R.SwitchCarried);
    if (!R.Defined() || !InList(S.Cycles, R.Cycle))
        return Undefined();
    const TScheduleCycle &Cycle = S.Cycles[R.Cycle];
    Add(TChainKind::Cycle, " ", NamedText(Cycle.Name, R.Cycle), -1, R.Cycle);

    const long long Elapsed =
        (static_cast<long long>(R.DaysBack) * MinutesPerDay + Time.Minutes() -
         Switch.Time.Minutes()) * 60;
    const TCyclePoint Point = CyclePointAt(Cycle, Elapsed);
    // A one-second cycle (the built-in ones) stands still: no phase to tell.
    if (Point.Phase >= 0 && (Cycle.Phases.size() > 1 || Cycle.Phases[0].Duration > 1))
        Add(TChainKind::Phase, ", ",
            "фаза " + PhaseName(Cycle.Phases[Point.Phase].PhaseNo) + ", " +
                std::to_string(Point.Second) + " с от начала цикла",
            R.Cycle, Point.Phase);
    return Links;
}

std::string ChainLine(const std::vector<TChainLink> &Links)
{
    std::string Line;
    for (const TChainLink &Link : Links)
        Line += Link.Before + Link.Text;
    return Line;
}
