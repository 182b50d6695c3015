// lumivar-bench-save PROJECT OUTPUT: reads PROJECT, then saves it to OUTPUT as the
// window's save does, and prints the resident memory in kB before the save and at
// its peak: "before PEAK". The peak is reset after reading, so that the read's own
// peak (file bytes and project side by side) does not hide the save's.
#include "files/ProjectFile.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

long StatusKb(const char *Field)
{
    std::ifstream Status("/proc/self/status");
    std::string Line;
    const std::string Prefix = std::string(Field) + ":";
    while (std::getline(Status, Line))
        if (Line.compare(0, Prefix.size(), Prefix) == 0)
            return std::stol(Line.substr(Prefix.size()));
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: lumivar-bench-save PROJECT OUTPUT\n";
        return 2;
    }
    try {
        auto Project = ReadProject(argv[1]);
        // "5" resets the peak resident set (VmHWM) to the current one.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long Before = StatusKb("VmRSS");
        SaveProject(*Project, argv[2]);
        std::cout << Before << " " << StatusKb("VmHWM") << "\n";
    } catch (const std::exception &E) {
        std::cerr << "lumivar-bench-save: " << E.what() << "\n";
        return 1;
    }
    return 0;
}
