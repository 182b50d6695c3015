#include "model/PlanText.h"

#include "model/Cycles.h"

#include <cstdio>

namespace {

const char *const MonthsGenitive[12] = {"января", "февраля", "марта", "апреля",
                                        "мая", "июня", "июля", "августа",
                                        "сентября", "октября", "ноября", "декабря"};
const char *const WeekDays[7] = {"понедельник", "вторник", "среда", "четверг",
                                 "пятница", "суббота", "воскресенье"};
const char *const WeekDaysShort[7] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

} // namespace

const char *WeekDayName(TWeekDay Day)
{
    return WeekDays[Day];
}

const char *WeekDayShortName(TWeekDay Day)
{
    return WeekDaysShort[Day];
}

std::string DateText(int Day, int Month)
{
    char Buffer[8];
    std::snprintf(Buffer, sizeof Buffer, "%02d ", Day);
    return Buffer + std::string(MonthsGenitive[Month - 1]);
}

std::string DayText(const TCalendarDay &Date)
{
    return DateText(Date.Day, Date.Month) + ", " + WeekDays[Date.WeekDay];
}

std::string NamedText(const std::string &Name, int Position)
{
    if (!Name.empty())
        return "«" + Name + "»";
    // Appended rather than "#" + ..., which GCC 12 -O3 misreads as an overlapping copy.
    std::string Result = "#";
    Result += std::to_string(Position);
    return Result;
}

std::string CycleContentText(const TScheduleCycle &Cycle)
{
    std::string Text = "смещение " + std::to_string(Cycle.Offset) + " с;";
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
