// lumivar-cli: checks projects and builds or inspects controller images without
// the window. Messages go to stderr, results to stdout.
#include "Command.h"

#include "files/ProgramInfo.h"
#include "model/Errors.h"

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
    Out << "Использование: lumivar-cli КОМАНДА АРГУМЕНТЫ\n"
           "               lumivar-cli --help | --version\n"
           "Проверка проекта Lumivar и работа с прошивкой контроллера без окна редактора.\n"
           "\nКоманды:\n";
    for (const TCliCommand &C : Commands()) {
        std::string Call = std::string(C.Name) + " " + C.Arguments;
        Out << "  " << Call;
        // Columns count characters, not bytes: the arguments are Cyrillic.
        size_t Width = 0;
        for (unsigned char Ch : Call)
            Width += (Ch & 0xC0) != 0x80;
        Out << std::string(Width < 36 ? 36 - Width : 1, ' ') << C.Summary << "\n";
    }
    Out << "\nКоды выхода: 0 - успех, 1 - проект или прошивка не приняты либо ошибка файла,\n"
           "2 - неверный вызов.\n";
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
    if (Found == List.end() || Args.size() - 1 != Found->ArgumentCount) {
        if (Args.empty())
            ReportError("не указана команда");
        else if (Found == List.end())
            ReportError("неизвестная команда «" + Args[0] + "»");
        else
            ReportError("неверное число аргументов команды " + Args[0]);
        PrintUsage(std::cerr);
        return ExitUsage;
    }
    try {
        return Found->Run(std::vector<std::string>(Args.begin() + 1, Args.end()));
    } catch (const Exception &E) {
        ReportError(E.what());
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

std::vector<TCliCommand> Commands()
{
    std::vector<TCliCommand> Result = Registry();
    std::stable_sort(Result.begin(), Result.end(),
                     [](const TCliCommand &A, const TCliCommand &B) { return A.Order < B.Order; });
    return Result;
}

void ReportError(const std::string &Message)
{
    std::cerr << "lumivar-cli: " << Message << std::endl;
}

int main(int argc, char **argv)
{
    std::vector<std::string> Args(argv + 1, argv + argc);
    int Code = Dispatch(Args);
    std::cout.flush();
    if (!std::cout) {
        ReportError("не удалось вывести результат");
        return ExitRefused;
    }
    return Code;
}
