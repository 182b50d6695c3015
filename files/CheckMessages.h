#pragma once
// The checker's own texts, each built whole in one function, so that a
// translation replaces whole sentences, not pieces of them. The errors' texts
// are the export's (model/Validation.h, files/ImageLimits.h).

#include "files/ProjectCheck.h"
#include "model/Translatable.h"

#include <string>
#include <vector>

// A cycle longer than this is legal but probably not meant, in seconds.
constexpr int LongCycleLength = 180;

// "Раб. цикл Утро - длительность 256 прочитана как 0 (строка 14)...": a value
// of the cycle that the reading changed.
TText ChangedByReadingMessage(const std::string &CycleName, const TChangedValue &Value);
// Phase: position in the cycle, from 0.
TText PhaseNoOutOfRangeMessage(const std::string &CycleName, int Phase, int PhaseNo);
TText ZeroDurationMessage(const std::string &CycleName, int Phase, int PhaseNo);
TText RepeatedPhaseMessage(const std::string &CycleName, int PhaseNo, int First, int Last,
                           int MergedDuration);
TText LongCycleMessage(const std::string &CycleName, int Length);
TText UnreachedCycleMessage(const std::string &CycleName);
TText UnreachedDayPlanMessage(const std::string &DayPlanName);
TText UnreachedWeekPlanMessage(const std::string &WeekPlanName);
// Cycles: names of what runs before the first switch point on the days the plan
// runs; SomeUndefined when on some of them nothing is defined; Runs when the year
// plan runs the plan on any day at all.
TText CarriedDayStartMessage(const std::string &DayPlanName, TTimeOfDay First,
                             const std::vector<std::string> &Cycles, bool SomeUndefined, bool Runs);
TText SameMinuteMessage(const std::string &DayPlanName, TTimeOfDay Time,
                        const std::string &LostCycle, const std::string &WinningCycle);
// Days First .. Last of a week plan are "[Нет]"; From is the nearest earlier
// assigned day (its day plan FromPlan), -1 when the week has none before them.
TText UnassignedDaysMessage(const std::string &WeekPlanName, TWeekDay First, TWeekDay Last,
                            TWeekDay From, const std::string &FromPlan);
TText CarriedYearStartMessage(TPlanDate First, TPlanDate Carried,
                              const std::string &CarriedWeekPlan);
TText SameDateMessage(TPlanDate Date, const std::string &LostWeekPlan,
                      const std::string &WinningWeekPlan);

// Where a finding is, as the pages number their rows from 1 (cycles after the
// built-in ones): "суточный план 2, переключение 5", "годовой план, запись 3".
TText FindingPlaceText(const TFinding &Finding);
// The same in Russian.
std::string FindingPlace(const TFinding &Finding);
// "ошибка", "предупреждение"
TText SeverityText(TSeverity Severity);

// "1 234": digits in groups of three, as the capacity is shown.
std::string GroupedNumber(long Value);
// "образ: 1 234 из 65 535 байт"
TText ImageBytesWords(const TCapacity &Capacity);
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
// "Прошивка, как её запишет экспорт (после сокращения):"
TText CapacityTitle();
// "Ошибок: 1, предупреждений: 2"
TText CheckTotalsText(const TCheckResult &Result);
