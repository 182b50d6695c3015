#pragma once
// The companion's commands. Each lives in its own file and registers itself with
// a static TRegisterCommand, so a new command touches nothing else.

#include <string>
#include <vector>

enum TExitCode : int {
    ExitOk = 0,
    ExitRefused = 1, // the project or image is not accepted, or a file failed
    ExitUsage = 2,   // a wrong call
};

struct TCliCommand {
    const char *Name;
    const char *Arguments; // as shown in the usage, e.g. "ПРОЕКТ.ypp ПРОШИВКА.yp1"
    const char *Summary;   // one line for --help
    int Order;             // place in the help listing
    size_t ArgumentCount;
    // Runs with exactly ArgumentCount arguments. Model and file errors may
    // propagate: the dispatcher reports them on stderr and exits with ExitRefused.
    int (*Run)(const std::vector<std::string> &Arguments);
};

class TRegisterCommand {
public:
    explicit TRegisterCommand(const TCliCommand &Command);
};

// Every registered command, sorted by Order.
std::vector<TCliCommand> Commands();

// "lumivar-cli: Message" on stderr.
void ReportError(const std::string &Message);
