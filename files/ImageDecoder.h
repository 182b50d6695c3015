#pragma once
// Reads a controller flash image back into plain records, checking it on the way:
// for the companion's dump and for proving an image equal to its project.

#include "model/Errors.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A damaged image; the message names the first fault and its byte offset.
class EImageError : public Exception {
public:
    using Exception::Exception;
};

// References are kept twice: the absolute offset as stored and the index of the
// record it points at in the matching vector of TDecodedImage.
struct TImageYearEntry {
    int Day = 1;    // 1..31 (stored as day - 1)
    int Month = 1;  // 1..12 (stored as month - 1)
    int WeekPlanOffset = 0;
    int WeekPlan = 0;
};

struct TImageWeekDay {
    int Day = 0; // 0 Monday .. 6 Sunday
    int DayPlanOffset = 0;
    int DayPlan = 0;
};

struct TImageWeekPlan {
    int Offset = 0;
    std::vector<TImageWeekDay> Days;
};

struct TImageSwitch {
    int Hour = 0;
    int Minute = 0;
    int CycleOffset = 0;
    int Cycle = 0;
};

struct TImageDayPlan {
    int Offset = 0;
    std::vector<TImageSwitch> Entries;
};

struct TImagePhase {
    int Start = 0; // seconds within the cycle, as stored
    int PhaseNo = 0;
};

struct TImageCycle {
    int Offset = 0;
    int Position = 0; // the stored position byte; equals the record's index
    int Length = 0;   // the stored length byte
    std::vector<TImagePhase> Phases;
};

struct TDecodedImage {
    int Size = 0;               // bytes, checksum included
    int YearPlanOffset = 8;
    int WeekPlanSection = 0;    // derived: where the week-plan records begin
    int DayPlanSection = 0;     // derived: where the day-plan records begin
    int CycleSection = 0;       // from the header
    int Checksum = 0;
    std::vector<TImageYearEntry> YearPlan;
    std::vector<TImageWeekPlan> WeekPlans;
    std::vector<TImageDayPlan> DayPlans;
    std::vector<TImageCycle> Cycles;
};

// Checks, in this order, the size field, the header constants and section offsets,
// that every record lies inside its section, every value is a real day, date or
// time, every offset points at a record start of the right section, and the
// checksum; throws EImageError for the first fault.
TDecodedImage DecodeFlashImage(std::span<const uint8_t> Image);

// The image file's bytes; throws EFileError naming the file.
std::vector<uint8_t> ReadFlashImageFile(const std::string &FileName);
