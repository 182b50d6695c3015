/*
 * Turns a resolver's answer for one moment into Russian words that follow its chain: year entry,
 * week plan, weekday slot, day plan, switch point, cycle and phase. ChainLineWords gives it as
 * several lines with carried-over days spelled out, and ChainLinks gives it as one link per step,
 * which ChainLineWords(Links) joins into a single line. Each stops at the first link the schedule
 * cannot supply and, in the link form, ends with UndefinedWords' reason. CyclePointAt finds the
 * phase on the same axis the cycle pictures use.
 */
#include "model/ChainText.h"

#include "model/CycleTime.h"
#include "model/Cycles.h"

#include <cstdio>

namespace {

TText Carried(const TText &Text)
{
    return TText(LUMIVAR_TEXT("ChainText", "%1 (перенесено)"), {Text});
}

// Position is not checked here; YearLine and ChainLineWords test WeekPlan against the list before
// it reaches this.
TText WeekPlanText(const TSchedule &S, int Position)
{
    return TText(LUMIVAR_TEXT("ChainText", "недельный план %1"),
                 {NamedText(S.WeekPlans[Position].Name, Position)});
}

TText DayPlanText(const TSchedule &S, int Position)
{
    return TText(LUMIVAR_TEXT("ChainText", "суточный план %1"),
                 {NamedText(S.DayPlans[Position].Name, Position)});
}

TText CycleText(const TSchedule &S, int Position)
{
    const TScheduleCycle &Cycle = S.Cycles[Position];
    // The cycle's name followed by CycleContentWords' account of its content.
    return TText(LUMIVAR_TEXT("ChainText", "цикл %1: %2"),
                 {NamedText(Cycle.Name, Position), CycleContentWords(Cycle)});
}

TText YearLine(const TSchedule &S, const TDayLinks &L)
{
    // YearEntry is indexed unchecked; ChainLineWords returns before this when the year has no
    // entries.
    const TScheduleEntry &Entry = S.Year[L.YearEntry];
    const TText Date = DateWords(Entry.Date.Day(), Entry.Date.Month());
    TText Text = L.YearCarried
                     ? TText(LUMIVAR_TEXT("ChainText",
                                          "годовой план: до первой записи года действует "
                                          "последняя запись года, от %1 (перенесено с прошлого "
                                          "года)"),
                             {Date})
                     : TText(LUMIVAR_TEXT("ChainText", "годовой план: запись от %1"), {Date});
    // The week plan is appended only when it lies in the list, so a foreign reference still shows
    // the entry that made it.
    if (L.WeekPlan >= 0 && L.WeekPlan < static_cast<int>(S.WeekPlans.size()))
        Text = Joined(Text, WeekPlanText(S, L.WeekPlan), " → ");
    return Text;
}

TText SlotLine(const TSchedule &S, const TDayLinks &L)
{
    TText Text = Joined(WeekPlanText(S, L.WeekPlan), WeekDayWord(L.Date.WeekDay), ", ");
    // With no assigned day on or before this weekday there is no day plan to follow, so the line
    // ends here.
    if (L.Undefined == TUndefined::NoEarlierDay)
        return TText(LUMIVAR_TEXT("ChainText", "%1: день не назначен, и раньше на этой неделе "
                                               "нет назначенного дня"),
                     {Text});
    // SlotDay is the earlier weekday whose assignment applies when this one has none.
    if (L.SlotCarried)
        Text = TText(LUMIVAR_TEXT("ChainText", "%1: день не назначен, действует %2 (перенесено)"),
                     {Text, WeekDayWord(L.SlotDay)});
    // As in YearLine, an out-of-range day plan leaves the line at the slot.
    if (L.DayPlan >= 0 && L.DayPlan < static_cast<int>(S.DayPlans.size()))
        Text = Joined(Text, DayPlanText(S, L.DayPlan), " → ");
    return Text;
}

// The links of one day in one line, for the day a switch point was carried from.
TText DayLine(const TSchedule &S, const TDayLinks &L)
{
    // Without any year entry there is no year line or slot to show, only the date.
    if (L.Undefined == TUndefined::NoYearEntries)
        return TText(LUMIVAR_TEXT("ChainText", "%1: в годовом плане нет записей"),
                     {DayWords(L.Date)});
    const TText Text = Joined(DayWords(L.Date), YearLine(S, L), ": ");
    // A foreign reference with no day plan means the week plan itself is missing, so SlotLine
    // would have nothing to index.
    if (L.Undefined == TUndefined::ForeignReference && L.DayPlan < 0)
        return Text;
    return Joined(Text, SlotLine(S, L), "; ");
}

std::vector<std::string> Russian(const std::vector<TText> &Texts)
{
    std::vector<std::string> Result;
    Result.reserve(Texts.size());
    for (const TText &Text : Texts)
        Result.push_back(Text.Russian());
    return Result;
}

} // namespace

std::vector<std::string> ChainLines(const TResolver &Resolver, const TResolution &R)
{
    return Russian(ChainLineWords(Resolver, R));
}

std::vector<TText> ChainLineWords(const TResolver &Resolver, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    std::vector<TText> Lines;
    const TDayLinks &Day = R.Day;
    // Stops at the first broken link: no entries gives one line, a bad week plan the year line
    // only, and any other undefined case the year and slot lines.
    if (Day.Undefined == TUndefined::NoYearEntries)
        return {LUMIVAR_TEXT("ChainText", "годовой план: нет ни одной записи")};
    Lines.push_back(YearLine(S, Day));
    if (Day.WeekPlan < 0 || Day.WeekPlan >= static_cast<int>(S.WeekPlans.size()))
        return Lines;
    Lines.push_back(SlotLine(S, Day));
    if (Day.Undefined != TUndefined::None)
        return Lines;

    // The switch came from an earlier day, either because the moment is before the day's first
    // switch or because the day plan has none; Empty picks which of these the line says.
    if (R.SwitchCarried) {
        const bool Empty = S.DayPlans[Day.DayPlan].Switches.empty();
        // DaysBack 1 reads as the previous day; 3 reads as the day three days back.
        const TText Back =
            R.DaysBack == 1
                ? TText(LUMIVAR_TEXT("ChainText", "предыдущего дня"))
                : TText(LUMIVAR_TEXT("ChainText",
                                     "дня %1 дн. назад (дни между ними без переключений)"),
                        {std::to_string(R.DaysBack)});
        Lines.push_back(
            Empty ? TText(LUMIVAR_TEXT("ChainText", "%1: переключений нет; действует последнее "
                                                    "переключение %2 (перенесено):"),
                          {DayPlanText(S, Day.DayPlan), Back})
                  : TText(LUMIVAR_TEXT("ChainText",
                                       "%1: время до первого переключения дня; действует "
                                       "последнее переключение %2 (перенесено):"),
                          {DayPlanText(S, Day.DayPlan), Back}));
        // Indented under the previous line: the full chain of the day the switch was carried from.
        Lines.push_back(TText("    ") + DayLine(S, R.SwitchDay));
    }
    if (R.Switch >= 0) {
        // R.Switch indexes the switch day's plan, which differs from Day's when the switch was
        // carried.
        const TScheduleSwitch &Switch = S.DayPlans[R.SwitchDay.DayPlan].Switches[R.Switch];
        TText Text(LUMIVAR_TEXT("ChainText", "переключение в %1"), {Switch.Time.ToString()});
        if (R.Defined())
            Text = Joined(Text, CycleText(S, R.Cycle), " → ");
        // A carried switch sits indented under the source day's line; otherwise it is prefixed
        // with today's day plan.
        Lines.push_back(R.SwitchCarried ? TText("    ") + Text
                                        : Joined(DayPlanText(S, Day.DayPlan), Text, ": "));
    }
    return Lines;
}

std::string UndefinedText(const TResolver &Resolver, const TResolution &R)
{
    return UndefinedWords(Resolver, R).Russian();
}

TText UndefinedWords(const TResolver &Resolver, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    // The reasons are told of SwitchDay, because NoEarlierDay can arise on the earlier day a
    // switch was carried from rather than on the asked day.
    const TDayLinks &Where = R.SwitchDay;
    switch (R.Undefined) {
    case TUndefined::None:
        return {};
    case TUndefined::NoYearEntries:
        return LUMIVAR_TEXT("ChainText", "в годовом плане нет ни одной записи");
    case TUndefined::NoEarlierDay: {
        const TText Text(LUMIVAR_TEXT("ChainText", "в недельном плане %1 не назначен ни этот день "
                                                   "(%2), ни более ранние дни недели"),
                         {NamedText(S.WeekPlans[Where.WeekPlan].Name, Where.WeekPlan),
                          WeekDayWord(Where.Date.WeekDay)});
        // Not carried: the gap is in the asked day itself; carried: the text first names the
        // earlier day it arose on.
        if (!R.SwitchCarried)
            return Text;
        return R.DaysBack == 1
                   ? TText(LUMIVAR_TEXT("ChainText", "до первого переключения действует "
                                                     "переключение предыдущего дня (%1), а для "
                                                     "него %2"),
                           {DayWords(Where.Date), Text})
                   : TText(LUMIVAR_TEXT("ChainText", "до первого переключения действует "
                                                     "переключение более раннего дня (%1), а для "
                                                     "него %2"),
                           {DayWords(Where.Date), Text});
    }
    case TUndefined::NoSwitchPoint:
        return LUMIVAR_TEXT("ChainText", "ни в одном суточном плане, действующем в предыдущие "
                                         "дни, нет переключений");
    case TUndefined::ForeignReference:
        return LUMIVAR_TEXT("ChainText", "ссылка на объект, которого нет в программе");
    }
    // Reached only for a value outside the listed cases.
    return {};
}

TCyclePoint CyclePointAt(const TScheduleCycle &Cycle, long long Elapsed)
{
    std::vector<int> Durations;
    Durations.reserve(Cycle.Phases.size());
    for (const TSchedulePhase &Phase : Cycle.Phases)
        Durations.push_back(Phase.Duration);
    // On the axis the pictures draw, so that the answer and the picture agree.
    const TCycleAxis Axis = CycleAxisOf(Cycle.Offset, std::move(Durations));
    // A cycle with no length or a moment before the switch gives the default point.
    if (Axis.Length <= 0 || Elapsed < 0)
        return {};
    TCyclePoint Point;
    // The elapsed time wraps round the axis: on an axis of 90 s, 200 s elapsed gives second 20.
    Point.Second = static_cast<int>(Elapsed % Axis.Length);
    Point.Phase = Axis.PhaseAt(Point.Second);
    return Point;
}

namespace {

template <class T>
bool InList(const std::vector<T> &List, int Position)
{
    return Position >= 0 && Position < static_cast<int>(List.size());
}

} // namespace

// One link per step, each with the separator before it, its words (also rendered to Russian),
// whether it was carried, and the owner and index of the item it names.
std::vector<TChainLink> ChainLinks(const TResolver &Resolver, int Year, const TCalendarDay &Date,
                                   TTimeOfDay Time, const TResolution &R)
{
    const TSchedule &S = Resolver.Schedule();
    std::vector<TChainLink> Links;
    const auto Add = [&](TChainKind Kind, const char *Before, TText Words, int Owner = -1,
                         int Index = -1, bool Carried = false) {
        Links.push_back({Kind, Before, Words.Russian(), Carried, Owner, Index, std::move(Words)});
    };
    // Appends the reason and returns the list, so every early exit ends the chain with one
    // Undefined link.
    const auto Undefined = [&] {
        Add(TChainKind::Undefined, " → ",
            TText(LUMIVAR_TEXT("ChainText", "не определено: %1"), {UndefinedWords(Resolver, R)}));
        return Links;
    };

    char Moment[48]; // room for any int the compiler cannot rule out
    // Day and month as two digits, the year as four, padded by spaces so the time follows
    // directly.
    std::snprintf(Moment, sizeof Moment, " %02d.%02d.%04d ", Date.Day, Date.Month, Year);
    Add(TChainKind::Moment, "", WeekDayShortWord(Date.WeekDay) + TText(Moment + Time.ToString()));

    const TDayLinks &Day = R.Day;
    if (!InList(S.Year, Day.YearEntry))
        return Undefined();
    const TScheduleEntry &Entry = S.Year[Day.YearEntry];
    const TText EntryDate = DateWords(Entry.Date.Day(), Entry.Date.Month());
    Add(TChainKind::YearEntry, " → ",
        Day.YearCarried
            ? TText(LUMIVAR_TEXT("ChainText", "запись %1 (перенесено с прошлого года)"),
                    {EntryDate})
            : TText(LUMIVAR_TEXT("ChainText", "запись %1"), {EntryDate}),
        -1, Day.YearEntry, Day.YearCarried);
    if (!InList(S.WeekPlans, Day.WeekPlan))
        return Undefined();
    Add(TChainKind::WeekPlan, " → ", NamedText(S.WeekPlans[Day.WeekPlan].Name, Day.WeekPlan), -1,
        Day.WeekPlan);
    if (!InList(S.DayPlans, Day.DayPlan))
        return Undefined();
    // SlotDay, not the date's weekday, since a carried slot shows the earlier weekday whose day
    // plan applies.
    const TText Slot = Joined(WeekDayShortWord(Day.SlotDay),
                              NamedText(S.DayPlans[Day.DayPlan].Name, Day.DayPlan), ": ");
    Add(TChainKind::WeekDay, " → ", Day.SlotCarried ? Carried(Slot) : Slot, Day.WeekPlan,
        Day.SlotDay, Day.SlotCarried);

    // SwitchDay equals the asked day unless the switch was carried, in which case its date and day
    // plan are named.
    const TDayLinks &From = R.SwitchDay;
    if (R.Switch < 0 || !InList(S.DayPlans, From.DayPlan))
        return Undefined();
    const TScheduleSwitch &Switch = S.DayPlans[From.DayPlan].Switches[R.Switch];
    TText SwitchText = Switch.Time.ToString();
    if (R.SwitchCarried)
        SwitchText = TText(LUMIVAR_TEXT("ChainText", "%1 (перенесено с %2, %3)"),
                           {SwitchText, DateWords(From.Date.Day, From.Date.Month),
                            NamedText(S.DayPlans[From.DayPlan].Name, From.DayPlan)});
    Add(TChainKind::SwitchPoint, " → ", SwitchText, From.DayPlan, R.Switch, R.SwitchCarried);
    if (!R.Defined() || !InList(S.Cycles, R.Cycle))
        return Undefined();
    const TScheduleCycle &Cycle = S.Cycles[R.Cycle];
    Add(TChainKind::Cycle, " ", NamedText(Cycle.Name, R.Cycle), -1, R.Cycle);

    // Minutes since the switch, counting whole days back, then seconds: DaysBack 1, asked at 60
    // minutes past midnight with the switch at 1320 minutes past, gives (1440 + 60 − 1320) × 60 =
    // 10800 s.
    const long long Elapsed =
        (static_cast<long long>(R.DaysBack) * MinutesPerDay + Time.Minutes() -
         Switch.Time.Minutes()) * 60;
    const TCyclePoint Point = CyclePointAt(Cycle, Elapsed);
    // A one-second cycle (the built-in ones) stands still: no phase to tell.
    if (Point.Phase >= 0 && (Cycle.Phases.size() > 1 || Cycle.Phases[0].Duration > 1))
        Add(TChainKind::Phase, ", ",
            TText(LUMIVAR_TEXT("ChainText", "фаза %1, %2 с от начала цикла"),
                  {PhaseName(Cycle.Phases[Point.Phase].PhaseNo), std::to_string(Point.Second)}),
            R.Cycle, Point.Phase);
    return Links;
}

std::string ChainLine(const std::vector<TChainLink> &Links)
{
    return ChainLineWords(Links).Russian();
}

TText ChainLineWords(const std::vector<TChainLink> &Links)
{
    TText Line;
    // The first link, the moment, has an empty separator, so the line starts with it and each
    // later link brings its own separator.
    for (const TChainLink &Link : Links)
        Line = Line + TText(Link.Before) + Link.Words;
    return Line;
}
