#pragma once
// The controller flash image (".yp1") and the export sequence that writes it.

#include "model/SemObjs.h"

#include <cstdint>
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

// The image of Project exactly as the format lays it out; fields wider than the
// format are cut to their low bits, so call CheckFlashLimits first when that matters.
std::vector<uint8_t> BuildFlashImage(const TSemaphoreObject &Project);

// Builds the image and replaces FileName with it as a whole (temporary file, then
// rename). Throws EFileError; an existing file is then left untouched.
void WriteFlashImage(const std::string &FileName, const TSemaphoreObject &Project);

// Throws EExportLimitError for the first count, length or size of an optimized
// project that the format cannot hold.
void CheckFlashLimits(const TSemaphoreObject &Project);

// The image the export writes, in memory: Validate, copy into a fresh project,
// refuse what the format cannot hold, Optimize the copy and build its image.
// Project (and Modified) is untouched; the copy is freed on every path.
std::vector<uint8_t> BuildExportImage(const TSemaphoreObject &Project);

// The export: refuse a target that is the project's own file, Validate, copy into a
// fresh project, refuse what the format cannot hold, Optimize the copy and write its
// image. Project (and Modified) is untouched; on any error nothing is written.
void ExportFlashImage(const TSemaphoreObject &Project, const std::string &FileName);
