/*
 * Writes the benchmark input files lazily into one temporary folder per process, which mkdtemp
 * creates and an atexit handler removes. BenchFile and OrderedFile keep each path in a
 * function-local static, so each file is written only on its first request. Every path, inputs and
 * outputs alike, is built through RunFolder.
 */
#include "bench/BenchFiles.h"

#include "bench/BenchProjects.h"
#include "files/ProjectFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

const std::filesystem::path &RunFolder()
{
    // The lambda runs once; if mkdtemp fails, the exception leaves the static uninitialized, so
    // the next call tries again.
    static std::filesystem::path Folder = [] {
        std::string Template = (std::filesystem::temp_directory_path() / "lumivar-bench-XXXXXX");
        if (!mkdtemp(Template.data()))
            throw std::runtime_error("cannot create a folder in " + Template);
        std::atexit([] { std::filesystem::remove_all(RunFolder()); });
        return std::filesystem::path(Template);
    }();
    return Folder;
}

} // namespace

const std::string &BenchFile(int Factor)
{
    static std::map<int, std::string> Paths;
    std::string &Path = Paths[Factor];
    // operator[] inserts an empty path for a new factor, and empty means not yet written.
    if (Path.empty()) {
        Path = BenchOutput("project-" + std::to_string(Factor) + ".ypp");
        std::ofstream(Path, std::ios::binary) << ProjectToXml(BenchProject(Factor), 0);
    }
    return Path;
}

const std::string &OrderedFile(bool Descending)
{
    static std::string Paths[2];
    std::string &Path = Paths[Descending];
    if (Path.empty()) {
        Path = BenchOutput(Descending ? "descending.ypp" : "ascending.ypp");
        std::ofstream(Path, std::ios::binary) << OrderedProjectXml(OrderedEntries, Descending);
    }
    return Path;
}

size_t BenchFileSize(int Factor)
{
    return static_cast<size_t>(std::filesystem::file_size(BenchFile(Factor)));
}

std::string BenchOutput(const std::string &Name)
{
    return (RunFolder() / Name).string();
}
