#pragma once
// A controller image turned back into an editable project: the field often has only
// what the controller's flash holds. An image the export wrote comes back as a
// project whose export is the same bytes; anything else comes back as far as the
// project can hold it, with every difference said.

#include "files/ImageDecoder.h"
#include "model/DefaultNames.h"
#include "model/SemObjs.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The names an image does not carry: the default names' templates (%1 for the
// number), which the caller gives in the language of the interface.
struct TImportNames {
    std::string Cycle = CycleNameTemplate.Text;
    std::string DayPlan = DayPlanNameTemplate.Text;
    std::string WeekPlan = WeekPlanNameTemplate.Text;
};

struct TImportedImage {
    std::unique_ptr<TSemaphoreObject> Project;
    // Where the project differs from the image: each names the record and its
    // byte offset. Empty when the project's export gives the image's bytes.
    std::vector<TText> Warnings;
};

// Decodes Image (throws EImageError as DecodeFlashImage does) and builds the
// project, unnamed and modified. Objects are named after Names in image order,
// the built-in cycles recognised; where NamesFrom is given, an object equal by
// content to one of NamesFrom takes that one's name.
TImportedImage ImportFlashImage(std::span<const uint8_t> Image, const TImportNames &Names = {},
                                const TSemaphoreObject *NamesFrom = nullptr);
