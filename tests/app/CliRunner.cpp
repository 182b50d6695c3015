/*
 * Runs the built companion as a child process with stdout and stderr sent to two files in the
 * test's folder, waits for it, then reads both files into a TCliResult and deletes them. Contains
 * and PercentDecoded are small string helpers for the tests' checks.
 */
#include "CliRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

TCliResult RunCli(const TTempDir &Dir, std::vector<std::string> Args)
{
    // posix_spawn does no PATH search, so LUMIVAR_CLI must be a path to the binary.
    Args.insert(Args.begin(), LUMIVAR_CLI);
    std::vector<char *> Argv;
    for (auto &A : Args)
        Argv.push_back(A.data());
    Argv.push_back(nullptr);
    const std::string OutName = Dir.Path(".stdout"), ErrName = Dir.Path(".stderr");
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, OutName.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&Actions, 2, ErrName.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t Pid = 0;
    TCliResult Result;
    // Passing environ hands on variables set by the test, such as those of TScopedVariable; if the
    // spawn itself fails, Code keeps its default of -1.
    if (posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ) == 0) {
        int Status = 0;
        waitpid(Pid, &Status, 0);
        Result.Code = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    }
    posix_spawn_file_actions_destroy(&Actions);
    Result.Out = ReadBytes(OutName);
    Result.Err = ReadBytes(ErrName);
    // Removed after each run, so the tests' Dir.Listing() sees only what the companion wrote.
    unlink(OutName.c_str());
    unlink(ErrName.c_str());
    return Result;
}

bool Contains(const std::string &Text, const std::string &Part)
{
    return Text.find(Part) != std::string::npos;
}

std::string PercentDecoded(const std::string &Text)
{
    std::string Bytes;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '%' && I + 2 < Text.size()) {
            Bytes += static_cast<char>(std::stoi(Text.substr(I + 1, 2), nullptr, 16));
            I += 2;
        } else {
            Bytes += Text[I];
        }
    }
    return Bytes;
}
