#pragma once
// The sections of the timing sheet, each appended to the flow of pieces: the
// cover, the cycles, the day plans, the week plans, the year plan and the
// check's findings.

#include "files/ProjectCheck.h"
#include "model/Resolver.h"
#include "model/Schedule.h"
#include "pictures/CycleColours.h"
#include "report/SheetFlow.h"
#include "report/TimingSheet.h"

#include <optional>

// What the sections share, worked out once; it outlives the pieces' painting.
struct TSheetFacts {
    TSheetFacts(const TSemaphoreObject &Project, const TSheetOptions &Options);

    const TSemaphoreObject &Project;
    const TSheetOptions &Options;
    TCheckResult Check;
    TReach Reach;
    // The whole programme resolved once, for the week plans and the calendar.
    TSchedule Schedule;
    TResolver Resolver;
    TCycleKeys Keys;
    // The image as the export would write it; empty when the export refuses.
    std::optional<std::vector<uint8_t>> Image;
    QString ExportError; // the export's refusal when there is no image

    // Whether the object at Position is left out or marked as unused.
    bool Shown(const std::vector<bool> &Reached, int Position) const;
    bool Unused(const std::vector<bool> &Reached, int Position) const;
};

void AddCover(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts);
void AddCycles(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts);
void AddDayPlans(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                 const TSheetFacts &Facts);
void AddWeekPlans(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                  const TSheetFacts &Facts);
void AddYearPlan(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                 const TSheetFacts &Facts);
void AddFindings(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                 const TSheetFacts &Facts);
// What changed since Options.Against; nothing without it.
void AddChanges(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts);

// The text that marks what the year plan does not reach.
QString UnusedText();
// The colour of what marks a sheet as a draft.
QColor DraftColour();
