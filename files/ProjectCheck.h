#pragma once
// Checking a programme before it goes to the controller: every fault the export
// would refuse, what is legal but probably wrong, and how full the image would
// be. Plain values, so that the companion prints them and the window lists them
// and focuses the row each one names.

#include "files/ReadChanges.h"
#include "model/SemObjs.h"
#include "model/Translatable.h"

#include <memory>
#include <string>
#include <vector>

enum class TSeverity { Error, Warning };

// Where a finding's object lives: one of the project's lists, the year plan, or
// the image as a whole (the cycle count, the size).
enum class TFindingObject { Image, Cycle, DayPlan, WeekPlan, YearPlan };

enum class TFindingKind {
    // Errors: what the export refuses.
    NoYearEntries,
    NoAssignedDays,
    NoSwitchPoints,
    NoPhases,
    CycleTooLong,
    TooManyYearEntries,
    TooManySwitchPoints,
    TooManyCycles,
    TooManyPhases,
    ImageTooLarge,
    // Warnings: legal, but probably not meant.
    ChangedByReading,
    PhaseNoOutOfRange,
    ZeroDuration,
    RepeatedPhase,
    LongCycle,
    Unreached,
    CarriedDayStart,
    SameMinute,
    UnassignedDays,
    CarriedYearStart,
    SameDate,
};

// What a finding says, made once and shared by the findings it is the same
// for: a long list has a finding at nearly every item, most of them saying
// what their neighbours say, and it is worded (Russian or translated) only
// where it is shown.
class TFindingText {
public:
    TFindingText() = default;
    TFindingText(TText Text) : FText(std::make_shared<const TText>(std::move(Text))) {}
    TFindingText(const char *Plain) : TFindingText(TText(Plain)) {}

    const TText &Get() const;

private:
    std::shared_ptr<const TText> FText;
};

struct TFinding {
    TSeverity Severity = TSeverity::Error;
    TFindingKind Kind = TFindingKind::NoYearEntries;
    TFindingObject Object = TFindingObject::Image;
    // Position in the project's list (GetCycle, built-in cycles 0..2 included;
    // GetDayPlan; GetWeekPlan); -1 for the year plan and the image.
    int Index = -1;
    // Within the object: a phase, a switch point, a day (0 Monday .. 6 Sunday) or
    // a year-plan entry, by position; -1 for the object as a whole.
    int Item = -1;
    // A second item the finding names: the switch point or entry that wins over
    // Item, the last phase of a repeated run, the last day of a run of days, the
    // entry carried over into the start of the year; -1 for none.
    int OtherItem = -1;
    TFindingText Words{};

    // The message for the reader's language, and in Russian.
    const TText &Text() const { return Words.Get(); }
    std::string Message() const { return Text().Russian(); }
};

// How full the image of the reduced copy (the one the export writes) is.
struct TCapacity {
    long Bytes = 0;          // of MaxImageSize
    int Cycles = 0;          // of MaxImageCycles
    int YearEntries = 0;     // of MaxImageEntries
    int LargestDayPlan = 0;  // switch points of the fullest day plan, of MaxImageEntries
    int LargestCycle = 0;    // phases of the cycle with the most, of MaxImageEntries
    // Positions in the project of those two, -1 when the copy has none.
    int LargestDayPlanIndex = -1;
    int LargestCycleIndex = -1;
};

struct TCheckResult {
    // Errors first, in the order the export meets them, so the first is the
    // export's refusal; each object's fault once. Then warnings in the order of
    // the pages: cycles, day plans, week plans, year plan, each by position.
    std::vector<TFinding> Findings;
    TCapacity Capacity;

    int Errors() const;
    int Warnings() const;
};

// Changed: what reading the project's file changed (TProjectRead), each value
// reported while its cycle or phase still holds what the reading made of it.
TCheckResult CheckProject(const TSemaphoreObject &Project,
                          const std::vector<TChangedValue> &Changed = {});

// Stable English names for scripts: "cycle-without-phases", "same-minute"...;
// "cycle", "day-plan"...
const char *FindingCode(TFindingKind Kind);
const char *ObjectCode(TFindingObject Object);
