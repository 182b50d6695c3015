#pragma once
// The default names of new cycles, day plans and week plans ("Цикл 4"), and
// the editor's choice of them in the language of the window.

#include "model/Translatable.h"

#include <string>
#include <vector>

class TCycle;
class TDayPlan;
class TSemaphoreObject;
class TWeekPlan;

inline constexpr TTemplate CycleNameTemplate = LUMIVAR_TEXT("DefaultNames", "Цикл %1");
inline constexpr TTemplate DayPlanNameTemplate = LUMIVAR_TEXT("DefaultNames", "Суточный план %1");
inline constexpr TTemplate WeekPlanNameTemplate = LUMIVAR_TEXT("DefaultNames", "Недельный план %1");

// Name filled with Number, in Russian.
std::string DefaultName(TTemplate Name, int Number);

// The languages of the editor's default names: the window's, and every one a
// project may have been named in before (besides Russian, the source).
struct TNaming {
    TText::TTranslate Shown; // empty: Russian
    std::vector<TText::TTranslate> Known;
};

// A new object as NewCycle and its twins make it, named in Naming's language.
// Its number is the one the project's counter gives, passed over numbers that
// default names of the list already bear in any of the languages, so that
// «Cycle 4» never stands beside a «Цикл 4» made before. Walks the list: for
// the editor's one new object at a time.
TCycle *NewNamedCycle(TSemaphoreObject &Project, const TNaming &Naming);
TDayPlan *NewNamedDayPlan(TSemaphoreObject &Project, const TNaming &Naming);
TWeekPlan *NewNamedWeekPlan(TSemaphoreObject &Project, const TNaming &Naming);
