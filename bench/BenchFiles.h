#pragma once
// Files the benchmarks read and write, in one temporary folder per run (under
// $TMPDIR), removed when the process ends.

#include <cstddef>
#include <string>

// The project file of BenchProject(Factor), written on first use.
const std::string &BenchFile(int Factor);
size_t BenchFileSize(int Factor);
// The file of OrderedProjectXml(OrderedEntries, Descending), written on first use.
const std::string &OrderedFile(bool Descending);
// A path in the run's folder for output named Name.
std::string BenchOutput(const std::string &Name);
