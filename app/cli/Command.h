#pragma once
// The companion's commands. Each lives in its own file and registers itself with
// a static TRegisterCommand, so a new command touches nothing else.

#include "model/Translatable.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum TExitCode : int {
    ExitOk = 0,
    ExitRefused = 1, // the project or image is not accepted, or a file failed
    ExitDiffers = 1, // diff: the two programmes run differently
    ExitUsage = 2,   // a wrong call
};

// One call of a command: its arguments in order and the options given with them.
struct TCliCall {
    std::vector<std::string> Arguments;
    std::vector<std::string> Options;

    // Options that take a value ("--year 2026"), with their values.
    std::vector<std::pair<std::string, std::string>> Values;

    const std::string &operator[](size_t Index) const { return Arguments[Index]; }
    bool Has(std::string_view Option) const;
    // The value given to Option; nullptr when it was not given.
    const std::string *Value(std::string_view Option) const;
};

// An option that takes a value: its name and the placeholder the usage shows
// for the value (LUMIVAR_TEXT("lumivar-cli", ...)).
struct TValueOption {
    const char *Name;
    const char *Placeholder;
};

struct TCliCommand {
    const char *Name;
    // Arguments and Summary are LUMIVAR_TEXT("lumivar-cli", ...), said in the
    // companion's language.
    const char *Arguments; // as shown in the usage, e.g. "ПРОЕКТ.ypp ПРОШИВКА.yp1"
    const char *Summary;   // one line for --help
    int Order;             // place in the help listing
    size_t ArgumentCount;
    // Runs with exactly ArgumentCount arguments. Model and file errors may
    // propagate: the dispatcher reports them on stderr and exits with ExitRefused.
    int (*Run)(const TCliCall &Call);
    // Options the command takes besides its arguments ("--json"), given anywhere
    // after its name; any other word starting with "--" is a wrong call.
    std::vector<const char *> Options = {};
    // Options followed by a value, as "--year 2026" or "--year=2026".
    std::vector<TValueOption> ValueOptions = {};
};

class TRegisterCommand {
public:
    explicit TRegisterCommand(const TCliCommand &Command);
};

// Every registered command, sorted by Order.
std::vector<TCliCommand> Commands();

// Characters of UTF-8 Text, for columns: Cyrillic letters take two bytes.
size_t TextWidth(const std::string &Text);

// A text in the companion's language (Russian unless --lang or the locale asks
// for English).
std::string Say(const TText &Text);
std::string Say(TTemplate Template, std::vector<TText> Args = {});

// "lumivar-cli: Message" on stderr.
void ReportError(const std::string &Message);
// The error's message in the companion's language.
std::string ErrorText(const std::exception &Error);
// ReportError with the error's message; a file error's detail (the XML
// parser's English words) follows on a line of its own.
void ReportException(const std::exception &Error);
// An error met while reading FileName: reported as by ReportException, and with
// Json also on stdout, so that a script tells it from a result, as
// {"error": {"kind", "message", "file"}}; kind is "unreadable" (the file could
// not be opened or read), "invalid" (it is not a project or an image),
// "out-of-memory" or "internal".
void ReportReadError(const std::exception &Error, const std::string &FileName, bool Json);
