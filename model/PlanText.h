#pragma once
// The words every text about a programme shares: days of the week, dates and
// objects named or, without a name (an image's), numbered. The ...Words
// functions give them for the reader's language; the string ones are Russian.

#include "model/Resolver.h"
#include "model/Translatable.h"

#include <string>

// "понедельник" .. "воскресенье" for 0 .. 6
const char *WeekDayName(TWeekDay Day);
TText WeekDayWord(TWeekDay Day);
// "Пн" .. "Вс" for 0 .. 6
const char *WeekDayShortName(TWeekDay Day);
TText WeekDayShortWord(TWeekDay Day);
// "16 декабря"
std::string DateText(int Day, int Month);
TText DateWords(int Day, int Month);
// "16 декабря, среда"
std::string DayText(const TCalendarDay &Date);
TText DayWords(const TCalendarDay &Date);
// "«Утро»", or "#3" for an object without a name.
std::string NamedText(const std::string &Name, int Position);
// "смещение 5 с; Ф1 30 с, Ф2 20 с (длина 50 с)"
std::string CycleContentText(const TScheduleCycle &Cycle);
TText CycleContentWords(const TScheduleCycle &Cycle);
// "30 с"
TText SecondsWords(long Seconds);
// "A, B": parts joined as a list is, without words of their own.
TText Joined(const TText &First, const TText &Second, const char *Between);
