#pragma once
// A programme to compare: a project (.ypp) or a controller image (.yp1), told
// apart by the file's content, brought to the resolver's schedule.

#include "model/Schedule.h"

#include <string>

struct TProgramme {
    std::string FileName;
    bool Image = false;
    TSchedule Schedule; // an image's objects have no names
};

// Throws EFileError for a file that cannot be read or is neither kind, and the
// reader's or decoder's error, naming the file, for a damaged one.
TProgramme ReadProgramme(const std::string &FileName);
