#pragma once
// What the controller image can hold, and the reduced copy the export writes,
// checked against it on the way. The export stops at the first limit it meets;
// the checker hears of all of them, from the same walk and the same messages.

#include "model/SemObjs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A project the image format cannot hold (too many entries, phases or cycles, a
// cycle too long, an image over 64 KiB). The message names the object and limit.
class EExportLimitError : public Exception {
public:
    using Exception::Exception;
};

// Largest values the one- and two-byte fields of the image can carry.
constexpr int MaxImageEntries = 255;   // year-plan entries, day-plan entries, phases
constexpr int MaxImageCycles = 256;    // cycle positions 0..255
constexpr int MaxImageSize = 65535;

// Record sizes as the format lays them out.
inline long YearPlanRecordSize(const TYearPlan &Year) { return 1 + 4L * Year.Count(); }
inline long RecordSize(const TWeekPlan &Plan) { return 1 + 3L * Plan.AssignedCount(); }
inline long RecordSize(const TDayPlan &Plan) { return 1 + 4L * Plan.Count(); }
inline long RecordSize(const TCycle &Cycle) { return 3 + 2L * Cycle.PhaseCount(); }

// Bytes of Project's image: header, the four sections and the checksum.
long FlashImageSize(const TSemaphoreObject &Project);

enum class TLimitFault {
    CycleTooLong,
    TooManyYearEntries,
    TooManySwitchPoints,
    TooManyCycles,
    TooManyPhases,
    ImageTooLarge,
};

struct TLimitSite {
    TLimitFault Fault;
    // Position of the cycle or day plan at fault in the project the copy was
    // made from; -1 for the year plan, the cycle list and the image as a whole.
    int Index = -1;
    TText Message;
};

TText CycleTooLongMessage(const std::string &CycleName, int Length);
TText TooManyYearEntriesMessage(int Count);
TText TooManySwitchPointsMessage(const std::string &DayPlanName, int Count);
TText TooManyCyclesMessage(int Count);
TText TooManyPhasesMessage(const std::string &CycleName, int Count);
TText ImageTooLargeMessage(long Size);

// The export's copy after Optimize, with where each of its objects came from.
struct TExportCopy {
    std::unique_ptr<TSemaphoreObject> Project;
    // Per object of the copy, its position in the project copied.
    std::vector<int> CycleOrigin, DayPlanOrigin, WeekPlanOrigin;
};

// The export's steps after Validate: copy Project into a fresh project, refuse
// a used cycle too long while its phases are still apart (Optimize would add
// them modulo 256), Optimize, refuse every count and size the image cannot
// hold. Fault hears each refusal in that order; a Fault that throws ends it.
TExportCopy MakeExportCopy(const TSemaphoreObject &Project,
                           const std::function<void(const TLimitSite &)> &Fault);
