// lumivar: the editor's entry point.

#include "files/ProgramInfo.h"
#include "ui/Application.h"
#include "ui/ImageLists.h"
#include "ui/MainForm.h"
#include "translations/QtLanguage.h"

#include <QIcon>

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
    std::printf("%s",
                TranslateText("lumivar", "Использование: lumivar [--lang ru|en] [ФАЙЛ.ypp]\n"
                                         "       lumivar --help | --version\n")
                    .c_str());
    std::printf("%s %s\n\n", TranslateText("ProgramInfo", ProgramInfo::TitleRu1).c_str(),
                TranslateText("ProgramInfo", ProgramInfo::TitleRu2).c_str());
    std::printf("%s", TranslateText("lumivar", "Открывает редактор; ФАЙЛ.ypp, если задан, "
                                               "открывается сразу.\n"
                                               "--lang: язык окна (по умолчанию язык "
                                               "рабочего стола).\n"
                                               "--help: эта справка; --version: версия "
                                               "программы.\n")
                          .c_str());
}

} // namespace

int main(int argc, char **argv)
{
    std::string LanguageError;
    const TLanguage Language = TakeLanguageOption(argc, argv, ProcessEnvironment, LanguageError);
    LoadTranslation(Language);
    if (!LanguageError.empty()) {
        std::fprintf(stderr, "lumivar: %s: %s\n",
                     TranslateText("lumivar", "неизвестный язык").c_str(), LanguageError.c_str());
        return EXIT_FAILURE;
    }
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage();
        return EXIT_SUCCESS;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("lumivar %s\n", ProgramInfo::ProductVersion);
        return EXIT_SUCCESS;
    }
    if (!HasDisplay(argc, argv)) {
        std::fprintf(stderr, "lumivar: %s",
                     TranslateText("lumivar",
                                   "нет графического дисплея (не заданы DISPLAY и "
                                   "WAYLAND_DISPLAY).\n"
                                   "Запустите редактор в графическом сеансе или под xvfb-run.\n")
                         .c_str());
        return EXIT_FAILURE;
    }

    TApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumivar"));
    QApplication::setOrganizationName(QString::fromUtf8(ProgramInfo::CompanyName));
    QApplication::setApplicationVersion(QString::fromUtf8(ProgramInfo::ProductVersion));
    // The desktop entry, named after the AppStream ID.
    QApplication::setDesktopFileName(QStringLiteral("org.lumivar.lumivar"));
    try {
        QApplication::setWindowIcon(LoadProgramIcon(QStringLiteral("MAINICON")));
    } catch (const std::exception &Error) {
        // The program works without its icon.
        std::fprintf(stderr, "lumivar: %s\n", Error.what());
    }

    // Qt's own dialogs and buttons, and the names of months and days, speak
    // the language of the window.
    if (!InstallTranslations(&Application, Language))
        std::fprintf(stderr, "lumivar: %s\n",
                     Language == TLanguage::Russian
                         ? "перевод Qt на русский язык не найден (пакет qt6-translations-l10n)"
                         : "the English translation is missing from the program");

    // Qt has taken its own options (-platform, ...) out of the arguments by now.
    const QStringList Arguments = QApplication::arguments();
    TMainForm MainForm(Arguments.size() > 1 ? Arguments.at(1) : QString());
    MainForm.show();
    return QApplication::exec();
}
