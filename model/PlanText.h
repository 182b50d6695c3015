#pragma once
// The Russian words every text about a programme shares: days of the week,
// dates and objects named or, without a name (an image's), numbered.

#include "model/Resolver.h"

#include <string>

// "понедельник" .. "воскресенье" for 0 .. 6
const char *WeekDayName(TWeekDay Day);
// "Пн" .. "Вс" for 0 .. 6
const char *WeekDayShortName(TWeekDay Day);
// "16 декабря"
std::string DateText(int Day, int Month);
// "16 декабря, среда"
std::string DayText(const TCalendarDay &Date);
// "«Утро»", or "#3" for an object without a name.
std::string NamedText(const std::string &Name, int Position);
// "смещение 5 с; Ф1 30 с, Ф2 20 с (длина 50 с)"
std::string CycleContentText(const TScheduleCycle &Cycle);
