#pragma once
// Running the built companion as a black box.

#include "TestProjects.h"

#include <string>
#include <vector>

struct TCliResult {
    int Code = -1; // exit code; 128 + the signal when it was killed
    std::string Out;
    std::string Err;
};

// Runs lumivar-cli with Args; its stdout and stderr pass through files in Dir.
TCliResult RunCli(const TTempDir &Dir, std::vector<std::string> Args);

bool Contains(const std::string &Text, const std::string &Part);

// Text with each %XX replaced by its byte, as --json gives exact file names.
std::string PercentDecoded(const std::string &Text);
