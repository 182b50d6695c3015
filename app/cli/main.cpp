// lumivar-cli: checks projects and builds or inspects controller images without
// the window. Messages go to stderr, results to stdout.
#include "Command.h"
#include "VisibleText.h"

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/ProgramInfo.h"
#include "model/Errors.h"
#include "translations/Language.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <new>

namespace {

// A function-local static is built on first use. TRegisterCommand objects made during other files'
// static initialization can therefore add to it, whichever file is initialized first.
std::vector<TCliCommand> &Registry()
{
    static std::vector<TCliCommand> List;
    return List;
}

// One of the program's identity texts, to be said in the companion's language.
TText Identity(const char *Text)
{
    return TText(TTemplate{"ProgramInfo", Text});
}

void PrintUsage(std::ostream &Out)
{
    Out << Say(LUMIVAR_TEXT("lumivar-cli",
                            "Использование: lumivar-cli [--lang ru|en] КОМАНДА АРГУМЕНТЫ\n"
                            "               lumivar-cli --help | --version\n"
                            "Проверка проекта Lumivar и работа с прошивкой контроллера без "
                            "окна редактора.\n"
                            "\nКоманды:\n"));
    // Commands() returns a copy sorted by Order, so the list follows Order and not the order in
    // which commands registered.
    for (const TCliCommand &C : Commands()) {
        std::string Call = std::string(C.Name) + " " + Say(TTemplate{"lumivar-cli", C.Arguments});
        for (const char *Option : C.Options)
            Call += std::string(" [") + Option + "]";
        for (const TValueOption &Option : C.ValueOptions)
            Call += std::string(" [") + Option.Name + " " +
                    Say(TTemplate{"lumivar-cli", Option.Placeholder}) + "]";
        Out << "  " << Call;
        // Summaries start at column 38: two spaces of indent plus 36. In Russian, "validate
        // ПРОЕКТ.ypp" is 25 bytes but 19 columns, so it gets 17 spaces. A call of 36 columns or
        // more moves its summary to the next line.
        const size_t Width = TextWidth(Call);
        // A call too long for its column puts its summary under it.
        Out << (Width < 36 ? std::string(36 - Width, ' ') : "\n" + std::string(38, ' '))
            << Say(TTemplate{"lumivar-cli", C.Summary}) << "\n";
    }
    Out << Say(LUMIVAR_TEXT("lumivar-cli",
                            "\nКоды выхода: 0 - успех, 1 - проект или прошивка не приняты "
                            "либо ошибка файла,\n"
                            "2 - неверный вызов.\n"
                            "У diff: 0 - работа не меняется, 1 - меняется, 2 - неверный вызов "
                            "или файл не прочитан.\n"));
    Out << Say(LUMIVAR_TEXT("lumivar-cli",
                            "\n--json: результат в JSON, всегда в правильном UTF-8. Байт, не "
                            "входящий в символ UTF-8\n"
                            "(имя файла из старой системы), записан как \\uFFFD, а рядом с "
                            "полем «file»\n"
                            "стоит «file_bytes»: точные байты имени, где такие байты и «%» "
                            "записаны как %XX.\n"
                            "Если файл не прочитан, в stdout выводится {\"error\": {\"kind\", "
                            "\"message\", \"file\"}},\n"
                            "kind: unreadable (не открыт или не прочитан), invalid (не проект и "
                            "не прошивка),\n"
                            "out-of-memory или internal; код выхода тот же, что без --json.\n"));
}

// Sorts the words after the command's name into its arguments and options; the
// reason when the call is wrong, otherwise empty.
std::string SplitCall(const TCliCommand &Command, const std::vector<std::string> &Args,
                      TCliCall &Call)
{
    for (size_t I = 1; I < Args.size(); ++I) {
        const std::string &Word = Args[I];
        // A word that does not start with "--" is a positional argument, wherever it stands among
        // the options.
        if (Word.rfind("--", 0) != 0) {
            Call.Arguments.push_back(Word);
            continue;
        }
        // "--year=2024" gives the Name "--year". Without '=', find returns npos and Name is the
        // whole word.
        const std::string Name = Word.substr(0, Word.find('='));
        const auto Valued =
            std::find_if(Command.ValueOptions.begin(), Command.ValueOptions.end(),
                         [&](const TValueOption &Option) { return Name == Option.Name; });
        if (Valued != Command.ValueOptions.end()) {
            // Name is shorter than Word only when an '=' was present, and the value after it may
            // be empty. Otherwise the next word is taken as the value, even if it starts with
            // "--".
            if (Name.size() < Word.size())
                Call.Values.emplace_back(Name, Word.substr(Name.size() + 1));
            else if (I + 1 < Args.size())
                Call.Values.emplace_back(Name, Args[++I]);
            else
                return Say(LUMIVAR_TEXT("lumivar-cli", "параметру «%1» нужно значение"), {Name});
            continue;
        }
        // Flags are matched against the whole word, so "--summary=x" is unknown even though
        // "--summary" is a flag.
        if (std::find(Command.Options.begin(), Command.Options.end(), Word) ==
            Command.Options.end())
            return Say(LUMIVAR_TEXT("lumivar-cli", "неизвестный параметр «%1» команды %2"),
                       {Word, Command.Name});
        Call.Options.push_back(Word);
    }
    // The count is checked only after every word is sorted, so a bad option is reported before a
    // missing argument.
    if (Call.Arguments.size() != Command.ArgumentCount)
        return Say(LUMIVAR_TEXT("lumivar-cli", "неверное число аргументов команды %1"),
                   {Command.Name});
    return "";
}

int Dispatch(const std::vector<std::string> &Args)
{
    // --help and --version work only as the sole word. Followed by anything else, they are
    // reported as an unknown command.
    if (Args.size() == 1 && Args[0] == "--help") {
        PrintUsage(std::cout);
        return ExitOk;
    }
    if (Args.size() == 1 && Args[0] == "--version") {
        std::cout << "lumivar-cli " << ProgramInfo::ProductVersion << ", "
                  << Say(LUMIVAR_TEXT("lumivar-cli", "выпуск %1"),
                         {Identity(ProgramInfo::FileVersion)})
                  << "\n"
                  << Say(Identity(ProgramInfo::TitleRu1)) << " "
                  << Say(Identity(ProgramInfo::TitleRu2)) << "\n"
                  << Say(Identity(ProgramInfo::LegalCopyright)) << "\n";
        return ExitOk;
    }
    // List is a local copy and Found points into it. List lives until Run returns, so the iterator
    // stays valid.
    const auto List = Commands();
    auto Found = Args.empty() ? List.end()
                              : std::find_if(List.begin(), List.end(), [&](const TCliCommand &C) {
                                    return Args[0] == C.Name;
                                });
    std::string Wrong;
    TCliCall Call;
    if (Args.empty())
        Wrong = Say(LUMIVAR_TEXT("lumivar-cli", "не указана команда"));
    else if (Found == List.end())
        Wrong = Say(LUMIVAR_TEXT("lumivar-cli", "неизвестная команда «%1»"), {Args[0]});
    else
        Wrong = SplitCall(*Found, Args, Call);
    // A wrong call prints its reason and the usage to stderr and exits with ExitUsage. Found is
    // dereferenced only past this point, where a command matched and SplitCall returned "".
    if (!Wrong.empty()) {
        ReportError(Wrong);
        PrintUsage(std::cerr);
        return ExitUsage;
    }
    // Any std::exception a command lets through ends here. Its message, and any libxml2 detail,
    // goes to stderr, and the exit code is ExitRefused.
    try {
        return Found->Run(Call);
    } catch (const std::exception &E) {
        ReportException(E);
    }
    return ExitRefused;
}

} // namespace

TRegisterCommand::TRegisterCommand(const TCliCommand &Command)
{
    Registry().push_back(Command);
}

bool TCliCall::Has(std::string_view Option) const
{
    return std::find(Options.begin(), Options.end(), Option) != Options.end();
}

const std::string *TCliCall::Value(std::string_view Option) const
{
    // The last one given counts, as with most programs.
    for (auto It = Values.rbegin(); It != Values.rend(); ++It)
        if (It->first == Option)
            return &It->second;
    return nullptr;
}

std::vector<TCliCommand> Commands()
{
    // The registry is copied, not sorted in place. stable_sort keeps commands of equal Order in
    // the order they registered.
    std::vector<TCliCommand> Result = Registry();
    std::stable_sort(Result.begin(), Result.end(),
                     [](const TCliCommand &A, const TCliCommand &B) { return A.Order < B.Order; });
    return Result;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), that is, code points:
// "ПРОЕКТ" is 12 bytes and width 6. Wide and combining characters count one each too.
size_t TextWidth(const std::string &Text)
{
    size_t Width = 0;
    for (unsigned char Ch : Text)
        Width += (Ch & 0xC0) != 0x80;
    return Width;
}

void ReportError(const std::string &Message)
{
    std::cerr << "lumivar-cli: " << Message << std::endl;
}

std::string Say(const TText &Text)
{
    return Translated(Text);
}

std::string Say(TTemplate Template, std::vector<TText> Args)
{
    return Say(TText(Template, std::move(Args)));
}

// An own Exception gives its translated message and std::bad_alloc a fixed text. Anything else
// gives a translated internal-error text with what() as its argument.
std::string ErrorText(const std::exception &Error)
{
    if (const auto *Own = dynamic_cast<const Exception *>(&Error))
        return Say(Own->Message());
    if (dynamic_cast<const std::bad_alloc *>(&Error))
        return Say(LUMIVAR_TEXT("lumivar-cli", "недостаточно памяти"));
    return Say(LUMIVAR_TEXT("lumivar-cli", "внутренняя ошибка: %1"), {Error.what()});
}

void ReportException(const std::exception &Error)
{
    ReportError(ErrorText(Error));
    // The XML parser's own words, for whoever reads a terminal.
    const auto *File = dynamic_cast<const EFileError *>(&Error);
    if (File && !File->Detail().empty())
        ReportError("libxml2: " + File->Detail());
}

int main(int argc, char **argv)
{
    RemoveTemporaryFileOnSignals();
    std::string LanguageError;
    // The translation is loaded even when the language option was wrong, so the unknown-language
    // message below is also said through Say.
    LoadTranslation(TakeLanguageOption(argc, argv, ProcessEnvironment, LanguageError));
    // Names may hold characters that a terminal shows as nothing or that turn the
    // line around; every line the companion prints shows them as escapes.
    TVisibleText Out(std::cout.rdbuf()), Err(std::cerr.rdbuf());
    // From here on, every write to cout and cerr, in any command, passes through the filters. The
    // previous buffers are kept so they can be put back.
    std::streambuf *const OldOut = std::cout.rdbuf(&Out);
    std::streambuf *const OldErr = std::cerr.rdbuf(&Err);
    std::vector<std::string> Args(argv + 1, argv + argc);
    int Code = ExitUsage;
    if (LanguageError.empty())
        Code = Dispatch(Args);
    else
        ReportError(Say(LUMIVAR_TEXT("lumivar-cli", "неизвестный язык: %1"), {LanguageError}));
    // The flush passes the target's own buffered bytes on. A failure there, or a failure earlier
    // reported by Put, leaves cout bad, and the check below sees it.
    std::cout.flush();
    if (!std::cout) {
        ReportError(Say(LUMIVAR_TEXT("lumivar-cli", "не удалось вывести результат")));
        Code = ExitRefused;
    }
    // The old buffers go back before return. Out and Err are destroyed after that, writing any
    // open sequence to the real buffers, so cout and cerr never point at destroyed filters.
    std::cout.rdbuf(OldOut);
    std::cerr.rdbuf(OldErr);
    return Code;
}
