#pragma once
// A programme to compare: a project (.ypp) or a controller image (.yp1), told
// apart by the file's content, brought to the resolver's schedule.

#include "model/Effect.h"
#include "model/Structure.h"
#include "model/Translatable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TProgramme {
    std::string FileName;
    bool Image = false;
    TSchedule Schedule; // an image's objects have no names
    // SHA-256 of the file's bytes as read, the fingerprint an archive keeps;
    // empty for a project in memory.
    std::string Sha256;
};

// Whether the bytes are a controller image rather than a project file: an image's
// header has 1 and 0 where a project file has text.
bool LooksLikeImage(std::string_view Bytes);

// Throws EFileError for a file that cannot be read or is neither kind, and the
// reader's or decoder's error, naming the file, for a damaged one.
TProgramme ReadProgramme(const std::string &FileName);

// A project already in memory (the window's), as a programme to compare.
TProgramme ProgrammeOf(const TSemaphoreObject &Project);

// What changes when B replaces A: on the street, and, between two projects, as
// written.
struct TProgrammeDiff {
    TEffect Effect;
    std::optional<std::vector<TStructureChange>> Structure;
};

TProgrammeDiff CompareProgrammes(const TProgramme &A, const TProgramme &B);

// The whole comparison as text, under Title (ComparisonTitle of the two sides):
// the effect, each set of windows once under the runs of days that share it,
// then the structure. What the companion prints and the window copies, in the
// language of Say.
std::string ProgrammeDiffText(const TText &Title, const TProgrammeDiff &Diff,
                              const TText::TTranslate &Say);
