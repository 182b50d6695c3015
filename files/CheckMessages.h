#pragma once
// The checker's own Russian texts, each built whole in one function, so that a
// translation replaces functions, not pieces of sentences. The errors' texts are
// the export's (model/Validation.h, files/ImageLimits.h).

#include "files/ProjectCheck.h"
#include "model/Translatable.h"

#include <string>
#include <vector>

// A cycle longer than this is legal but probably not meant, in seconds.
constexpr int LongCycleLength = 180;

std::string RepeatedPhaseMessage(const std::string &CycleName, int PhaseNo, int First, int Last,
                                 int MergedDuration);
std::string LongCycleMessage(const std::string &CycleName, int Length);
std::string UnreachedCycleMessage(const std::string &CycleName);
std::string UnreachedDayPlanMessage(const std::string &DayPlanName);
std::string UnreachedWeekPlanMessage(const std::string &WeekPlanName);
// Cycles: names of what runs before the first switch point on the days the plan
// runs; SomeUndefined when on some of them nothing is defined; Runs when the year
// plan runs the plan on any day at all.
std::string CarriedDayStartMessage(const std::string &DayPlanName, TTimeOfDay First,
                                   const std::vector<std::string> &Cycles, bool SomeUndefined,
                                   bool Runs);
std::string SameMinuteMessage(const std::string &DayPlanName, TTimeOfDay Time,
                              const std::string &LostCycle, const std::string &WinningCycle);
// Days First .. Last of a week plan are "[Нет]"; From is the nearest earlier
// assigned day (its day plan FromPlan), -1 when the week has none before them.
std::string UnassignedDaysMessage(const std::string &WeekPlanName, TWeekDay First, TWeekDay Last,
                                  TWeekDay From, const std::string &FromPlan);
std::string CarriedYearStartMessage(TPlanDate First, TPlanDate Carried,
                                    const std::string &CarriedWeekPlan);
std::string SameDateMessage(TPlanDate Date, const std::string &LostWeekPlan,
                            const std::string &WinningWeekPlan);

// Where a finding is, as the pages number their rows from 1 (cycles after the
// built-in ones): "суточный план 2, переключение 5", "годовой план, запись 3".
std::string FindingPlace(const TFinding &Finding);

// "1 234": digits in groups of three, as the capacity is shown.
std::string GroupedNumber(long Value);
// "образ: 1 234 из 65 535 байт"
std::string ImageBytesText(const TCapacity &Capacity);

// One line of the capacity: what is counted, how much of its limit the export's
// copy uses, and the fullest object where one is named.
struct TCapacityRow {
    TTemplate Label; // "байт", "рабочих циклов"...
    const char *Code; // stable English name for scripts
    long Used;
    long Limit;
    int Index; // the fullest object's position in the project; -1 for none
    TFindingObject Kind;
};

// The image's bytes, its cycles, the year plan's entries, the fullest day plan
// and the cycle with the most phases, in that order.
std::vector<TCapacityRow> CapacityRows(const TCapacity &Capacity);

// The name of the row's fullest object; empty for none.
std::string CapacityRowName(const TSemaphoreObject &Project, const TCapacityRow &Row);
