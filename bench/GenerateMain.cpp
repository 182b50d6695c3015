// lumivar-bench-gen FOLDER [SEED]: writes limit.ypp, x10.ypp and x100.ypp, the
// benchmark projects, and ascending.ypp and descending.ypp, the same long lists in
// either order, so that lumivar-cli can be measured on them.
#include "bench/BenchProjects.h"
#include "files/ProjectFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: lumivar-bench-gen FOLDER [SEED]\n";
        return 2;
    }
    try {
        std::filesystem::path Folder = argv[1];
        uint64_t Seed = argc > 2 ? std::stoull(argv[2]) : BenchSeed;
        std::filesystem::create_directories(Folder);
        for (const char *Size : {"limit", "x10", "x100"}) {
            auto Project = GenerateProject(ScaledShape(ScaleFactor(Size)), Seed);
            std::string Path = (Folder / (std::string(Size) + ".ypp")).string();
            SaveProject(*Project, Path);
            std::cout << Path << " " << std::filesystem::file_size(Path) << "\n";
        }
        for (bool Descending : {false, true}) {
            const char *Name = Descending ? "descending.ypp" : "ascending.ypp";
            std::string Path = (Folder / Name).string();
            std::ofstream(Path, std::ios::binary) << OrderedProjectXml(OrderedEntries, Descending);
            std::cout << Path << " " << std::filesystem::file_size(Path) << "\n";
        }
    } catch (const std::exception &E) {
        std::cerr << "lumivar-bench-gen: " << E.what() << "\n";
        return 1;
    }
    return 0;
}
