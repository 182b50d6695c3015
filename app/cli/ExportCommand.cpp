// export: the editor's export sequence, writing the controller image.
#include "Command.h"

#include "files/Flash.h"
#include "files/ImageProof.h"
#include "files/ProjectFile.h"

#include <iostream>

namespace {

int Export(const TCliCall &Args)
{
    // Read and export errors are not caught here; the dispatcher reports them and exits
    // ExitRefused.
    auto Project = ReadProject(Args[0]);
    // Args[1] is passed as the image path. The returned bytes give the proof line printed after
    // the confirmation.
    const std::vector<uint8_t> Image = ExportFlashImage(*Project, Args[1]);
    std::cout << Say(LUMIVAR_TEXT("lumivar-cli", "Прошивка записана: %1"), {Args[1]}) << "\n"
              << Say(ImageProofWords(ProofOf(Image))) << "\n";
    return ExitOk;
}

// Registers "export" at help position 20 with two arguments: project and image file.
const TRegisterCommand
    Registration({"export", LUMIVAR_TEXT("lumivar-cli", "ПРОЕКТ.ypp ПРОШИВКА.yp1"),
                  LUMIVAR_TEXT("lumivar-cli", "записать прошивку контроллера, как «Экспорт...»"),
                  20, 2, Export});

} // namespace
