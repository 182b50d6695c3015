// validate: reads a project and runs the same validation as the export.
#include "Command.h"

#include "files/ProjectFile.h"

#include <iostream>

namespace {

int Validate(const TCliCall &Args)
{
    auto Project = ReadProject(Args[0]);
    try {
        Project->Validate();
    } catch (const Exception &E) {
        ReportError(Args[0] + ": " + Say(E.Message()));
        return ExitRefused;
    }
    std::cout << Say(LUMIVAR_TEXT("lumivar-cli", "%1: проект корректен"), {Args[0]}) << "\n";
    return ExitOk;
}

const TRegisterCommand Registration(
    {"validate", LUMIVAR_TEXT("lumivar-cli", "ПРОЕКТ.ypp"),
     LUMIVAR_TEXT("lumivar-cli", "проверить проект, как перед экспортом"), 10, 1, Validate});

} // namespace
