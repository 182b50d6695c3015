#pragma once
// Tab-separated tables as spreadsheets copy them, and the durations typed on a
// cycle's row. Every line is checked before anything is returned: a bad line
// refuses the whole text with its number and reason (EPasteError).
//
//   day plan:  "06:30<TAB>Утро"          (time, cycle name)
//   cycle:     "Ф1<TAB>20" or "1<TAB>20"  (phase, seconds)
//   year plan: "01.05<TAB>Праздники"     (day.month, week plan name)
//   typed:     "20 30 15" or "Ф1 20, Ф2 30, Ф4 15"

#include "model/Fragment.h"

#include <string>
#include <string_view>
#include <vector>

class EPasteError : public Exception {
public:
    using Exception::Exception;
};

struct TPastedSwitchPoint {
    TTimeOfDay Time;
    TCycle *Cycle = nullptr;
    bool operator==(const TPastedSwitchPoint &) const = default;
};

struct TPastedYearEntry {
    TPlanDate Date;
    TWeekPlan *WeekPlan = nullptr;
    bool operator==(const TPastedYearEntry &) const = default;
};

// Cycles and week plans are found in Project by their exact names; a time or a
// date may stand once in a text.
std::vector<TPastedSwitchPoint> ParseSwitchPointLines(std::string_view Text,
                                                      const TSemaphoreObject &Project);
std::vector<TPastedYearEntry> ParseYearEntryLines(std::string_view Text,
                                                  const TSemaphoreObject &Project);
// Phases Ф1..Ф12 of 1..255 s, together at most MaxCycleLength.
std::vector<TPhaseValue> ParsePhaseLines(std::string_view Text);
// A duration without a phase number takes the number after the one before (Ф1 first).
std::vector<TPhaseValue> ParseTypedPhases(std::string_view Text);

// Refuses (EPasteError) phases that would make Cycle longer than MaxCycleLength
// once Phases are added to it (Replacing: instead of its own).
void CheckCycleLength(const TCycle &Cycle, const std::vector<TPhaseValue> &Phases,
                      bool Replacing);

// The fragment as a table other programs read, in the lines the parsers take
// (a week plan: "Пн<TAB>day plan name"); one line each, ending in "\n".
std::string FragmentText(const TFragment &Fragment);
