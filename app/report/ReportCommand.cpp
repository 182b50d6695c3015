// report: the timing sheet of a project as a PDF. The one command that needs Qt
// Gui (fonts, painting), and it runs without a display.
#include "app/cli/Command.h"

#include "files/AtomicFile.h"
#include "files/Programme.h"
#include "files/ProjectFile.h"
#include "report/TimingSheet.h"
#include "translations/QtLanguage.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <charconv>
#include <iostream>
#include <memory>

namespace {

// Qt's fonts need an application; without a display it paints offscreen.
std::unique_ptr<QGuiApplication> StartGui()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder...) are no business of the user's.
    qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext &, const QString &Text) {
        if (Type == QtCriticalMsg || Type == QtFatalMsg)
            ReportError(Text.toStdString());
    });
    static int Argc = 1;
    static char Name[] = "lumivar-cli";
    static char *Argv[] = {Name, nullptr};
    auto App = std::make_unique<QGuiApplication>(Argc, Argv);
    InstallTranslations(App.get(), CurrentLanguage());
    return App;
}

// The year of --year: 1 .. 9999, as the window's calendar takes it.
bool ParseYear(const std::string &Text, int &Year)
{
    const char *End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Year);
    return Error == std::errc() && Stop == End && Year >= 1 && Year <= 9999;
}

int Report(const TCliCall &Call)
{
    TSheetOptions Options;
    if (const std::string *Year = Call.Value("--year"); Year && !ParseYear(*Year, Options.Year)) {
        ReportError(Say(LUMIVAR_TEXT("lumivar-cli", "неверный год «%1»: нужно число от 1 до 9999"),
                        {*Year}));
        return ExitUsage;
    }
    Options.OnlyReached = Call.Has("--only-reached");
    Options.Summary = Call.Has("--summary");
    // The cover names the file wherever the sheet ends up.
    Options.FileName = QFileInfo(QString::fromStdString(Call[0])).absoluteFilePath().toStdString();
    TProjectRead Read = ReadProjectFile(Call[0]);
    Options.ReadChanges = Read.Changes.Values();
    if (const std::string *Earlier = Call.Value("--against")) {
        // Read as diff reads either side; a file it refuses is refused here,
        // before the target is touched.
        Options.Against = ReadProgramme(*Earlier);
        Options.Against->FileName =
            QFileInfo(QString::fromStdString(*Earlier)).absoluteFilePath().toStdString();
    }
    // The target is refused, if at all, before any of the sheet's work.
    TAtomicFile File(Call[1], Read.Project->FileName());
    const auto App = StartGui();
    WriteTimingSheetPdf(*Read.Project, Options, File);
    std::cout << Say(LUMIVAR_TEXT("lumivar-cli", "Лист режимов записан: %1"), {Call[1]}) << "\n";
    return ExitOk;
}

const TRegisterCommand Registration(
    {"report",
     LUMIVAR_TEXT("lumivar-cli", "ПРОЕКТ.ypp ЛИСТ.pdf"),
     LUMIVAR_TEXT("lumivar-cli", "лист режимов всей программы в PDF; "
                                 "--against: и что изменилось с прежней версии"),
     25,
     2,
     Report,
     {"--only-reached", "--summary"},
     {{"--year", LUMIVAR_TEXT("lumivar-cli", "ГГГГ")},
      {"--against", LUMIVAR_TEXT("lumivar-cli", "ПРЕЖНИЙ.ypp|yp1")}}});

} // namespace
