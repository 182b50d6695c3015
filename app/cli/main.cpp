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

namespace {

std::vector<TCliCommand> &Registry()
{
    static std::vector<TCliCommand> List;
    return List;
}

void PrintUsage(std::ostream &Out)
{
    Out << "Использование: lumivar-cli [--lang ru|en] КОМАНДА АРГУМЕНТЫ\n"
           "               lumivar-cli --help | --version\n"
           "Проверка проекта Lumivar и работа с прошивкой контроллера без окна редактора.\n"
           "\nКоманды:\n";
    for (const TCliCommand &C : Commands()) {
        std::string Call = std::string(C.Name) + " " + C.Arguments;
        for (const char *Option : C.Options)
            Call += std::string(" [") + Option + "]";
        Out << "  " << Call;
        const size_t Width = TextWidth(Call);
        Out << std::string(Width < 36 ? 36 - Width : 1, ' ') << C.Summary << "\n";
    }
    Out << "\nКоды выхода: 0 - успех, 1 - проект или прошивка не приняты либо ошибка файла,\n"
           "2 - неверный вызов.\n"
           "У diff: 0 - работа не меняется, 1 - меняется, 2 - неверный вызов или файл не прочитан.\n";
}

// Sorts the words after the command's name into its arguments and options; the
// reason when the call is wrong, otherwise empty.
std::string SplitCall(const TCliCommand &Command, const std::vector<std::string> &Args,
                      TCliCall &Call)
{
    for (size_t I = 1; I < Args.size(); ++I) {
        const std::string &Word = Args[I];
        if (Word.rfind("--", 0) != 0) {
            Call.Arguments.push_back(Word);
            continue;
        }
        if (std::find(Command.Options.begin(), Command.Options.end(), Word) ==
            Command.Options.end())
            return "неизвестный параметр «" + Word + "» команды " + Command.Name;
        Call.Options.push_back(Word);
    }
    if (Call.Arguments.size() != Command.ArgumentCount)
        return std::string("неверное число аргументов команды ") + Command.Name;
    return "";
}

int Dispatch(const std::vector<std::string> &Args)
{
    if (Args.size() == 1 && Args[0] == "--help") {
        PrintUsage(std::cout);
        return ExitOk;
    }
    if (Args.size() == 1 && Args[0] == "--version") {
        std::cout << "lumivar-cli " << ProgramInfo::ProductVersion << ", выпуск "
                  << ProgramInfo::FileVersion << "\n"
                  << ProgramInfo::TitleRu1 << " " << ProgramInfo::TitleRu2 << "\n"
                  << ProgramInfo::LegalCopyright << "\n";
        return ExitOk;
    }
    const auto List = Commands();
    auto Found = Args.empty() ? List.end()
                              : std::find_if(List.begin(), List.end(), [&](const TCliCommand &C) {
                                    return Args[0] == C.Name;
                                });
    std::string Wrong;
    TCliCall Call;
    if (Args.empty())
        Wrong = "не указана команда";
    else if (Found == List.end())
        Wrong = "неизвестная команда «" + Args[0] + "»";
    else
        Wrong = SplitCall(*Found, Args, Call);
    if (!Wrong.empty()) {
        ReportError(Wrong);
        PrintUsage(std::cerr);
        return ExitUsage;
    }
    try {
        return Found->Run(Call);
    } catch (const Exception &E) {
        ReportException(E);
    } catch (const std::bad_alloc &) {
        ReportError("недостаточно памяти");
    } catch (const std::exception &E) {
        ReportError(std::string("внутренняя ошибка: ") + E.what());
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

std::vector<TCliCommand> Commands()
{
    std::vector<TCliCommand> Result = Registry();
    std::stable_sort(Result.begin(), Result.end(),
                     [](const TCliCommand &A, const TCliCommand &B) { return A.Order < B.Order; });
    return Result;
}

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

void ReportException(const std::exception &Error)
{
    ReportError(Error.what());
    // The XML parser's own words, for whoever reads a terminal.
    const auto *File = dynamic_cast<const EFileError *>(&Error);
    if (File && !File->Detail().empty())
        ReportError("libxml2: " + File->Detail());
}

int main(int argc, char **argv)
{
    RemoveTemporaryFileOnSignals();
    std::string LanguageError;
    LoadTranslation(TakeLanguageOption(argc, argv, ProcessEnvironment, LanguageError));
    // Names may hold characters that a terminal shows as nothing or that turn the
    // line around; every line the companion prints shows them as escapes.
    TVisibleText Out(std::cout.rdbuf()), Err(std::cerr.rdbuf());
    std::streambuf *const OldOut = std::cout.rdbuf(&Out);
    std::streambuf *const OldErr = std::cerr.rdbuf(&Err);
    std::vector<std::string> Args(argv + 1, argv + argc);
    int Code = ExitUsage;
    if (LanguageError.empty())
        Code = Dispatch(Args);
    else
        ReportError("неизвестный язык: " + LanguageError);
    std::cout.flush();
    if (!std::cout) {
        ReportError("не удалось вывести результат");
        Code = ExitRefused;
    }
    std::cout.rdbuf(OldOut);
    std::cerr.rdbuf(OldErr);
    return Code;
}
