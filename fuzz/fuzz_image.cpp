// Any bytes given to the image decoder are decoded or refused with EImageError.
#include "files/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    try {
        TDecodedImage Image = DecodeFlashImage(std::span<const uint8_t>(Data, Size));
        // Every reference the decoder resolved must be walkable.
        for (const auto &Entry : Image.YearPlan)
            (void)Image.WeekPlans.at(static_cast<size_t>(Entry.WeekPlan));
        for (const auto &Plan : Image.WeekPlans)
            for (const auto &Day : Plan.Days)
                (void)Image.DayPlans.at(static_cast<size_t>(Day.DayPlan));
        for (const auto &Plan : Image.DayPlans)
            for (const auto &Entry : Plan.Entries)
                (void)Image.Cycles.at(static_cast<size_t>(Entry.Cycle));
    } catch (const EImageError &) {
    }
    return 0;
}
