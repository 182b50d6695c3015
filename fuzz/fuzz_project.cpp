// Any bytes given to the project reader either fail with one of our exceptions or
// give a project that saves and reads back to the same document, whose check's
// first error is the export's refusal (and no error when the export accepts it),
// and whose export image (when the export accepts it) decodes cleanly.
#include "files/Flash.h"
#include "files/ImageDecoder.h"
#include "files/ProjectCheck.h"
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
    std::unique_ptr<TSemaphoreObject> Project;
    try {
        Project = ReadProjectFromMemory(std::string_view(reinterpret_cast<const char *>(Data), Size),
                                        "fuzz.ypp");
    } catch (const Exception &) {
        return 0;
    }

    std::string Xml;
    try {
        Xml = ProjectToXml(*Project, 0);
        auto Again = ReadProjectFromMemory(Xml, "again.ypp");
        if (ProjectToXml(*Again, 0) != Xml)
            Broken("round trip", "the document read back saves differently");
    } catch (const Exception &E) {
        Broken("a project that was read cannot be saved and read back", E.what());
    }

    const TCheckResult Check = CheckProject(*Project);
    std::vector<uint8_t> Image;
    std::string Refusal;
    try {
        Image = BuildExportImage(*Project);
    } catch (const Exception &E) {
        Refusal = E.what();
    }
    if (Refusal.empty() != (Check.Errors() == 0) ||
        (!Refusal.empty() && Check.Findings[0].Message() != Refusal))
        Broken("the check's first error is not the export's refusal", Refusal.c_str());
    if (!Refusal.empty())
        return 0;
    try {
        DecodeFlashImage(Image);
    } catch (const Exception &E) {
        Broken("an exported image does not decode", E.what());
    }
    return 0;
}
