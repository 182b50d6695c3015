// The largest images come back byte for byte: the generated projects are full of
// what the export's reduction removes, merges and packs.
#include "bench/ProjectGenerator.h"
#include "files/Flash.h"
#include "files/ImageImport.h"

#include <gtest/gtest.h>

TEST(ImportLimit, TheLimitProjectsImagesComeBackByteForByte)
{
    for (uint64_t Seed : {1u, 2u, 20261216u}) {
        const auto Project = GenerateProject(LimitShape(), Seed);
        const std::vector<uint8_t> Image = BuildExportImage(*Project);
        const TImportedImage Imported = ImportFlashImage(Image);
        EXPECT_TRUE(Imported.Warnings.empty()) << "seed " << Seed << ": "
                                               << Imported.Warnings.front().Russian();
        EXPECT_EQ(BuildExportImage(*Imported.Project), Image) << "seed " << Seed;
    }
}
