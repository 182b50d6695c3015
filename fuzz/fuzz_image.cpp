// Any bytes given to the image decoder are decoded or refused with EImageError;
// an image it accepts comes back as a project that saves and reads back, and
// whose export is the image itself unless the import said where it differs.
#include "files/Flash.h"
#include "files/ImageDecoder.h"
#include "files/ImageImport.h"
#include "files/ProjectFile.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Broken(const char *What, const char *Detail)
{
    std::fprintf(stderr, "%s: %s\n", What, Detail);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const std::span<const uint8_t> Bytes(Data, Size);
    try {
        TDecodedImage Image = DecodeFlashImage(Bytes);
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
        return 0;
    }

    TImportedImage Imported;
    try {
        Imported = ImportFlashImage(Bytes);
    } catch (const Exception &E) {
        Broken("an image the decoder accepts is not imported", E.what());
    }
    try {
        const std::string Xml = ProjectToXml(*Imported.Project, 0);
        if (ProjectToXml(*ReadProjectFromMemory(Xml, "imported.ypp"), 0) != Xml)
            Broken("imported project", "saves differently once read back");
    } catch (const Exception &E) {
        Broken("an imported project cannot be saved and read back", E.what());
    }
    if (Imported.Warnings.empty()) {
        try {
            if (BuildExportImage(*Imported.Project) !=
                std::vector<uint8_t>(Bytes.begin(), Bytes.end()))
                Broken("import said nothing", "but its export differs from the image");
        } catch (const Exception &E) {
            Broken("import said nothing, but the export refuses", E.what());
        }
    }
    return 0;
}
