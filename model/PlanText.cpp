/*
 * Builds the phrases shared by programme texts from translatable templates: weekday names, dates
 * with the month in the genitive, objects named or numbered, and a cycle's offset and phases. Each
 * TText builder has a string twin that renders it in Russian. Joined glues parts together with a
 * literal separator.
 */
#include "model/PlanText.h"

#include "model/Cycles.h"

#include <cstdio>

namespace {

// Indexed by Month - 1, so Month must be 1..12; the day is passed as the template argument.
const TTemplate MonthsGenitive[12] = {
    LUMIVAR_TEXT("PlanText", "%1 января"),   LUMIVAR_TEXT("PlanText", "%1 февраля"),
    LUMIVAR_TEXT("PlanText", "%1 марта"),    LUMIVAR_TEXT("PlanText", "%1 апреля"),
    LUMIVAR_TEXT("PlanText", "%1 мая"),      LUMIVAR_TEXT("PlanText", "%1 июня"),
    LUMIVAR_TEXT("PlanText", "%1 июля"),     LUMIVAR_TEXT("PlanText", "%1 августа"),
    LUMIVAR_TEXT("PlanText", "%1 сентября"), LUMIVAR_TEXT("PlanText", "%1 октября"),
    LUMIVAR_TEXT("PlanText", "%1 ноября"),   LUMIVAR_TEXT("PlanText", "%1 декабря")};
// Indexed directly by TWeekDay, from 0 for Monday to 6.
const TTemplate WeekDays[7] = {
    LUMIVAR_TEXT("PlanText", "понедельник"), LUMIVAR_TEXT("PlanText", "вторник"),
    LUMIVAR_TEXT("PlanText", "среда"),       LUMIVAR_TEXT("PlanText", "четверг"),
    LUMIVAR_TEXT("PlanText", "пятница"),     LUMIVAR_TEXT("PlanText", "суббота"),
    LUMIVAR_TEXT("PlanText", "воскресенье")};
const TTemplate WeekDaysShort[7] = {
    LUMIVAR_TEXT("PlanText", "Пн"), LUMIVAR_TEXT("PlanText", "Вт"), LUMIVAR_TEXT("PlanText", "Ср"),
    LUMIVAR_TEXT("PlanText", "Чт"), LUMIVAR_TEXT("PlanText", "Пт"), LUMIVAR_TEXT("PlanText", "Сб"),
    LUMIVAR_TEXT("PlanText", "Вс")};

} // namespace

const char *WeekDayName(TWeekDay Day)
{
    return WeekDays[Day].Text;
}

TText WeekDayWord(TWeekDay Day)
{
    return WeekDays[Day];
}

const char *WeekDayShortName(TWeekDay Day)
{
    return WeekDaysShort[Day].Text;
}

TText WeekDayShortWord(TWeekDay Day)
{
    return WeekDaysShort[Day];
}

std::string DateText(int Day, int Month)
{
    return DateWords(Day, Month).Russian();
}

TText DateWords(int Day, int Month)
{
    // Four bytes hold two digits and the terminator, so day 5 becomes "05" before it is placed in
    // the month template.
    char Buffer[4];
    std::snprintf(Buffer, sizeof Buffer, "%02d", Day);
    return TText(MonthsGenitive[Month - 1], {std::string(Buffer)});
}

std::string DayText(const TCalendarDay &Date)
{
    return DayWords(Date).Russian();
}

TText DayWords(const TCalendarDay &Date)
{
    return Joined(DateWords(Date.Day, Date.Month), WeekDays[Date.WeekDay], ", ");
}

std::string NamedText(const std::string &Name, int Position)
{
    // A name is quoted; an empty one falls back to the position, so ("", 3) gives "#3".
    if (!Name.empty())
        return "«" + Name + "»";
    // Appended rather than "#" + ..., which GCC 12 -O3 misreads as an overlapping copy.
    std::string Result = "#";
    Result += std::to_string(Position);
    return Result;
}

std::string CycleContentText(const TScheduleCycle &Cycle)
{
    return CycleContentWords(Cycle).Russian();
}

TText SecondsWords(long Seconds)
{
    return TText(LUMIVAR_TEXT("PlanText", "%1 с"), {std::to_string(Seconds)});
}

TText CycleContentWords(const TScheduleCycle &Cycle)
{
    TText Phases;
    int Length = 0;
    // Example: phases Ф1 30 and Ф2 20 join as two items with a length of 50 s. The first item is
    // taken as it is, so no separator leads the list.
    for (size_t K = 0; K < Cycle.Phases.size(); ++K) {
        const TSchedulePhase &Phase = Cycle.Phases[K];
        const TText One = Joined(PhaseName(Phase.PhaseNo), SecondsWords(Phase.Duration), " ");
        Phases = K ? Joined(Phases, One, ", ") : One;
        Length += Phase.Duration;
    }
    // An empty phase list gets its own wording instead of empty text, and its length stays 0.
    if (Cycle.Phases.empty())
        Phases = LUMIVAR_TEXT("PlanText", "фаз нет");
    return TText(LUMIVAR_TEXT("PlanText", "смещение %1; %2 (длина %3)"),
                 {SecondsWords(Cycle.Offset), Phases, SecondsWords(Length)});
}

TText Joined(const TText &First, const TText &Second, const char *Between)
{
    return First + TText(Between) + Second;
}
