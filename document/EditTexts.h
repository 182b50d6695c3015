#pragma once
// Pieces of the texts that name the undo steps ("изменение длительности фазы
// Ф2 цикла «Утро»"), as the user sees the objects.

#include "model/PlanTime.h"

#include <QString>

#include <string>

// «Name»
QString QuotedName(const std::string &Name);
// "Ф2"
QString PhaseText(int PhaseNo);
// "06:30"
QString TimeText(TTimeOfDay Time);
// "01 января"
QString DateText(TPlanDate Date);
// "Пн" .. "Вс"
QString DayText(int Day);
