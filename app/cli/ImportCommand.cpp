// import: a controller image back into a project file, for a controller whose
// project is lost.
#include "Command.h"

#include "files/AtomicFile.h"
#include "files/ImageImport.h"
#include "files/ProjectFile.h"

#include <iostream>

namespace {

// The made-up names in the companion's language.
TImportNames NamesInLanguage()
{
    // Name templates in the order cycle, day plan, week plan, each said in the companion's
    // language.
    return {Say(CycleNameTemplate), Say(DayPlanNameTemplate), Say(WeekPlanNameTemplate)};
}

int Import(const TCliCall &Args)
{
    const std::string &ImageFile = Args[0];
    const std::string &ProjectFile = Args[1];
    std::unique_ptr<TSemaphoreObject> Hint;
    // The optional --names project is read before the image and supplies names for the import. Its
    // read errors are not caught here.
    if (const std::string *Names = Args.Value("--names"))
        Hint = ReadProject(*Names);
    // Runs before anything is imported or saved, taking both paths.
    CheckNotImageFile(ImageFile, ProjectFile);
    TImportedImage Imported;
    try {
        // Without --names the hint passed is null.
        Imported = ImportFlashImage(ReadFlashImageFile(ImageFile), NamesInLanguage(), Hint.get());
    } catch (const EImageError &E) {
        ReportError(ImageFile + ": " + Say(E.Message()));
        return ExitRefused;
    }
    // Saving happens only after a successful import. Save errors are not caught here.
    SaveProject(*Imported.Project, ProjectFile);
    const TSemaphoreObject &P = *Imported.Project;
    std::cout << Say(LUMIVAR_TEXT("lumivar-cli", "Проект записан: %1 (циклов %2, суточных планов "
                                                 "%3, недельных планов %4, записей года %5)"),
                     {ProjectFile, std::to_string(P.CycleCount() - 3),
                      std::to_string(P.DayPlanCount()), std::to_string(P.WeekPlanCount()),
                      std::to_string(P.YearPlan()->Count())})
              << "\n";
    // Warnings follow the summary line on stdout, each prefixed "предупреждение".
    for (const TText &Warning : Imported.Warnings)
        std::cout << Say(LUMIVAR_TEXT("lumivar-cli", "предупреждение: %1"), {Warning}) << "\n";
    return ExitOk;
}

const TRegisterCommand Registration(
    {"import", LUMIVAR_TEXT("lumivar-cli", "ПРОШИВКА.yp1 ПРОЕКТ.ypp"),
     LUMIVAR_TEXT("lumivar-cli", "прочитать прошивку в новый файл проекта"), 35, 2, Import, {},
     {{"--names", LUMIVAR_TEXT("lumivar-cli", "СТАРЫЙ.ypp")}}});

} // namespace
