// lumivar: the editor's entry point.

#include "files/ProgramInfo.h"
#include "ui/Application.h"
#include "ui/ImageLists.h"
#include "ui/MainForm.h"
#include "ui/QtTranslation.h"

#include <QIcon>
#include <QLocale>

#include <exception>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The platform Qt will use: "-platform NAME" on the command line wins over
// QT_QPA_PLATFORM.
QByteArray PlatformName(int Argc, char **Argv)
{
    for (int Index = 1; Index + 1 < Argc; ++Index)
        if (std::strcmp(Argv[Index], "-platform") == 0 || std::strcmp(Argv[Index], "--platform") == 0)
            return QByteArray(Argv[Index + 1]);
    return qgetenv("QT_QPA_PLATFORM");
}

// Without a display the xcb and wayland platforms abort deep inside Qt; say
// what is wrong instead. Other platforms (offscreen, vnc, ...) need none.
bool HasDisplay(int Argc, char **Argv)
{
    const QByteArray Platform = PlatformName(Argc, Argv);
    const bool NeedsDisplay =
        Platform.isEmpty() || Platform.startsWith("xcb") || Platform.startsWith("wayland");
    return !NeedsDisplay || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void PrintUsage()
{
    std::printf("Использование: lumivar [ФАЙЛ.ypp]\n"
                "%s %s\n\n"
                "Открывает редактор; ФАЙЛ.ypp, если задан, открывается сразу.\n",
                ProgramInfo::TitleRu1, ProgramInfo::TitleRu2);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage();
        return EXIT_SUCCESS;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("lumivar %s\n", ProgramInfo::ProductVersion);
        return EXIT_SUCCESS;
    }
    if (!HasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "lumivar: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY).\n"
                     "Запустите редактор в графическом сеансе или под xvfb-run.\n");
        return EXIT_FAILURE;
    }

    TApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumivar"));
    QApplication::setOrganizationName(QString::fromUtf8(ProgramInfo::CompanyName));
    QApplication::setApplicationVersion(QString::fromUtf8(ProgramInfo::ProductVersion));
    QApplication::setDesktopFileName(QStringLiteral("lumivar"));
    try {
        QApplication::setWindowIcon(LoadProgramIcon(QStringLiteral("MAINICON")));
    } catch (const std::exception &Error) {
        // The program works without its icon.
        std::fprintf(stderr, "lumivar: %s\n", Error.what());
    }

    // Without a configured locale ("C"), dates follow the Russian interface.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    // The interface is Russian whatever the locale, so Qt's own dialogs and
    // buttons speak Russian too.
    if (!InstallQtTranslation(&Application))
        std::fprintf(stderr, "lumivar: перевод Qt на русский язык не найден "
                             "(пакет qt6-translations-l10n)\n");

    // Qt has taken its own options (-platform, ...) out of the arguments by now.
    const QStringList Arguments = QApplication::arguments();
    TMainForm MainForm(Arguments.size() > 1 ? Arguments.at(1) : QString());
    MainForm.show();
    return QApplication::exec();
}
