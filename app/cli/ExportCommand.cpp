// export: the editor's export sequence, writing the controller image.
#include "Command.h"

#include "files/Flash.h"
#include "files/ProjectFile.h"

#include <iostream>

namespace {

int Export(const TCliCall &Args)
{
    auto Project = ReadProject(Args[0]);
    ExportFlashImage(*Project, Args[1]);
    std::cout << "Прошивка записана: " << Args[1] << "\n";
    return ExitOk;
}

const TRegisterCommand Registration({"export", "ПРОЕКТ.ypp ПРОШИВКА.yp1",
                                     "записать прошивку контроллера, как «Экспорт...»", 20, 2,
                                     Export});

} // namespace
