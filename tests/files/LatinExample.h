#pragma once
// A project of Latin names with one of everything, and an unused cycle, day plan
// and week plan: whatever is Cyrillic in a text about it in English was left
// untranslated (but the controller's own designations Ф1, ЛУ, ЖМ, ОС).

#include "model/SemObjs.h"

#include <memory>

// Cycles "Main" (Ф1, Ф2) and "Spare"; day plans "Weekday" (07:00 Main, 22:30
// the first built-in cycle) and "Holiday"; week plans "Week" (Monday to Friday
// Weekday) and "Summer"; one year entry, 1 September, Week.
std::unique_ptr<TSemaphoreObject> LatinExample();
