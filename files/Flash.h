#pragma once
// The controller flash image (".yp1") and the export sequence that writes it.

#include "files/ImageLimits.h"

#include <cstdint>
#include <string>
#include <vector>

// The image of Project exactly as the format lays it out; fields wider than the
// format are cut to their low bits; MakeExportCopy refuses what they cannot hold.
std::vector<uint8_t> BuildFlashImage(const TSemaphoreObject &Project);

// Builds the image and replaces FileName with it as a whole (temporary file, then
// rename). Throws EFileError; an existing file is then left untouched.
void WriteFlashImage(const std::string &FileName, const TSemaphoreObject &Project);

// The image the export writes, in memory: Validate, copy into a fresh project,
// refuse what the format cannot hold, Optimize the copy and build its image.
// Project (and Modified) is untouched; the copy is freed on every path.
std::vector<uint8_t> BuildExportImage(const TSemaphoreObject &Project);

// The export: refuse a target that cannot be written (TAtomicFile: the project's own
// file, a folder that allows no new file, anything but a regular file), Validate, copy
// into a fresh project, refuse what the format cannot hold, Optimize the copy and write
// its image. Project (and Modified) is untouched; on any error nothing is written.
// Returns the image written, for reporting.
std::vector<uint8_t> ExportFlashImage(const TSemaphoreObject &Project,
                                      const std::string &FileName);
