/*
 * Checks the companion's default, Russian behaviour from outside: help and version go to stdout,
 * wrong calls print the usage and exit 2, refusals print a line starting "lumivar-cli: " and exit
 * 1. SetUp writes four files and Fixtures lists them as Dir.Listing() returns them, so a test can
 * show that a run created nothing. Export must either write the whole expected image or leave
 * every file as it was, even when a file size limit cuts it off.
 */
#include "CliRunner.h"

#include "files/Flash.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

namespace {

// The 30 bytes that export must write for ImageExample() and that dump reads; the literal holds
// zero bytes, so each use gives the length 30 explicitly.
const char ExampleImage[] = "\x1E\x00\x01\x00\x08\x00\x16\x00\x01\x00\x00\x0D\x00\x01\x00\x11"
                            "\x00\x01\x06\x1E\x16\x00\x00\x32\x02\x0A\x01\x1E\x02\xF7";
// Lowercase hex, compared verbatim with the export and dump output.
const char ExampleSha256[] = "c00b5d8d280f15f5be8869c098a04097d3c92cdf0cfd2099b15840e4bb0bab13";

class Cli : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto Good = ImageExample();
        SaveProject(*Good, Dir.Path("good.ypp"));
        TSemaphoreObject Empty;
        SaveProject(Empty, Dir.Path("empty.ypp"));
        WriteBytes(Dir.Path("bad.ypp"), "<Project><CycleList><Cycle Description='x' Offset='abc'/>"
                                        "</CycleList></Project>");
        // Not an image at all: it stands for an existing target that a refused export must leave
        // alone, and is not XML for validate.
        WriteBytes(Dir.Path("old.yp1"), "old image");
    }
    // Names in the folder besides the fixtures above.
    std::string Listing() const { return Dir.Listing(); }

    TTempDir Dir;
    // Sorted names, each followed by ";".
    const std::string Fixtures = "bad.ypp;empty.ypp;good.ypp;old.yp1;";
};

} // namespace

TEST_F(Cli, HelpAndVersionGoToStdout)
{
    TCliResult Help = RunCli(Dir, {"--help"});
    EXPECT_EQ(Help.Code, 0);
    EXPECT_EQ(Help.Err, "");
    // The Russian usage names its arguments in Cyrillic, so these strings fix both the command
    // list and its language.
    for (const char *Command : {"validate ПРОЕКТ.ypp", "export ПРОЕКТ.ypp ПРОШИВКА.yp1",
                                "dump ПРОШИВКА.yp1", "diff А.ypp|yp1 Б.ypp|yp1 [--json]",
                                "--version"})
        EXPECT_TRUE(Contains(Help.Out, Command)) << Command;

    TCliResult Version = RunCli(Dir, {"--version"});
    EXPECT_EQ(Version.Code, 0);
    EXPECT_EQ(Version.Err, "");
    // rfind at position 0 matches only at the start, so this checks a prefix and lets more follow
    // on the line.
    EXPECT_EQ(Version.Out.rfind("lumivar-cli 1.0.0.0", 0), 0u);
}

TEST_F(Cli, WrongCallsGiveTheUsageAndExitTwo)
{
    // Each call is wrong in form: missing or extra arguments, an unknown command or option, a
    // command in capitals, --help with an argument, or --json for a command other than diff.
    const std::vector<std::string> Calls[] = {
        {}, {"frobnicate"}, {"validate"}, {"validate", "a", "b"}, {"export", "a"},
        {"dump"}, {"--bogus"}, {"--help", "extra"}, {"VALIDATE", "good.ypp"},
        {"check"}, {"check", "a", "b"}, {"check", "good.ypp", "--xml"},
        {"check", "--json"}, {"validate", "good.ypp", "--json"},
    };
    for (const auto &Call : Calls) {
        TCliResult R = RunCli(Dir, Call);
        EXPECT_EQ(R.Code, 2) << ::testing::PrintToString(Call);
        EXPECT_EQ(R.Out, "");
        EXPECT_TRUE(Contains(R.Err, "Использование: lumivar-cli")) << R.Err;
    }
    // Not one of the wrong calls created a file.
    EXPECT_EQ(Listing(), Fixtures);
}

TEST_F(Cli, ValidateReportsTheFirstFault)
{
    TCliResult Good = RunCli(Dir, {"validate", Dir.Path("good.ypp")});
    EXPECT_EQ(Good.Code, 0);
    EXPECT_EQ(Good.Err, "");
    // Success is one line on stdout with the full path; failures go to stderr only.
    EXPECT_EQ(Good.Out, Dir.Path("good.ypp") + ": проект корректен\n");

    struct Case {
        std::string File;
        std::string Message;
    };
    const Case Cases[] = {
        {"empty.ypp", "Не определено ни одной записи годового плана!"},
        {"bad.ypp", "Значение «abc» атрибута Offset — не целое число; допустимо от 0 до 255 (файл «" +
                        Dir.Path("bad.ypp") + "», строка 1, элемент Cycle)"},
        {"missing.ypp", "Не удалось открыть файл «" + Dir.Path("missing.ypp") +
                            "»: нет такого файла или папки"},
        {"old.yp1", "не является правильным XML-документом"},
    };
    for (const Case &C : Cases) {
        TCliResult R = RunCli(Dir, {"validate", Dir.Path(C.File)});
        EXPECT_EQ(R.Code, 1) << C.File;
        EXPECT_EQ(R.Out, "");
        EXPECT_TRUE(Contains(R.Err, C.Message)) << R.Err;
        // Every refusal starts with the program's name.
        EXPECT_EQ(R.Err.rfind("lumivar-cli: ", 0), 0u);
    }
    // The parser's English words follow the Russian line, on the terminal only.
    TCliResult NotXml = RunCli(Dir, {"validate", Dir.Path("old.yp1")});
    // The Russian line ends with the line number and a Russian reason; libxml2's own text follows
    // on a line of its own, with the same prefix.
    EXPECT_TRUE(Contains(NotXml.Err, "XML-документом (строка 1): нарушена разметка XML\n"
                                     "lumivar-cli: libxml2: Start tag expected"))
        << NotXml.Err;
}

TEST_F(Cli, ExportWritesTheImageOrNothing)
{
    TCliResult R = RunCli(Dir, {"export", Dir.Path("good.ypp"), Dir.Path("new.yp1")});
    EXPECT_EQ(R.Code, 0);
    EXPECT_EQ(R.Err, "");
    // The image's fingerprint as sha256sum prints it for these 30 bytes.
    EXPECT_EQ(R.Out, "Прошивка записана: " + Dir.Path("new.yp1") +
                         "\n30 байт, контрольная сумма 0xF7, SHA-256 " + ExampleSha256 + "\n");
    EXPECT_EQ(ReadBytes(Dir.Path("new.yp1")), std::string(ExampleImage, 30));
    R = RunCli(Dir, {"export", Dir.Path("good.ypp"), Dir.Path("old.yp1")});
    EXPECT_EQ(R.Code, 0);
    EXPECT_EQ(ReadBytes(Dir.Path("old.yp1")), std::string(ExampleImage, 30));
    // Restored so the refusals below can show that one aimed at this file leaves it unchanged.
    WriteBytes(Dir.Path("old.yp1"), "old image");

    struct Case {
        std::string Project, Image, Message;
    };
    // The first two cases differ only in whether the target exists; the last two give the project
    // itself as target, once by the same path and once through "./", and both must be refused.
    const Case Cases[] = {
        {"empty.ypp", "old.yp1", "Не определено ни одной записи годового плана!"},
        {"empty.ypp", "x.yp1", "Не определено ни одной записи годового плана!"},
        {"bad.ypp", "x.yp1", "Значение «abc» атрибута Offset — не целое число"},
        {"missing.ypp", "x.yp1", "нет такого файла или папки"},
        {"good.ypp", "good.ypp/x.yp1", "Не удалось записать файл"},
        {"good.ypp", "good.ypp", "Файл «" + Dir.Path("good.ypp") + "» - это сам файл проекта «" +
                                     Dir.Path("good.ypp") + "»"},
        {"good.ypp", "./good.ypp", "- это сам файл проекта"},
    };
    // Kept to show that naming the project as target did not truncate it.
    const std::string Project = ReadBytes(Dir.Path("good.ypp"));
    for (const Case &C : Cases) {
        TCliResult Refused = RunCli(Dir, {"export", Dir.Path(C.Project), Dir.Path(C.Image)});
        EXPECT_EQ(Refused.Code, 1) << C.Project;
        EXPECT_EQ(Refused.Out, "");
        EXPECT_TRUE(Contains(Refused.Err, C.Message)) << Refused.Err;
    }
    // new.yp1 is the only file added; x.yp1 never appears.
    EXPECT_EQ(Listing(), "bad.ypp;empty.ypp;good.ypp;new.yp1;old.yp1;");
    EXPECT_EQ(ReadBytes(Dir.Path("old.yp1")), "old image");
    EXPECT_EQ(ReadBytes(Dir.Path("good.ypp")), Project);
}

// A file size limit stops the write: the export says why, and neither the old
// image nor a temporary file is left changed or behind.
TEST_F(Cli, ExportStoppedByTheFileSizeLimitLeavesNothingBehind)
{
    auto Large = ImageExample();
    // 100 more phases of 1 s, alternating between phases 1 and 2, make the image larger than the
    // 150-byte limit below.
    TCycle *C = Large->GetCycle(3);
    for (int I = 0; I < 100; ++I)
        C->AddPhase(1 + I % 2)->SetDuration(1);
    SaveProject(*Large, Dir.Path("large.ypp"));
    rlimit Old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Old), 0);
    rlimit Small = Old;
    // Only the soft limit is lowered; the spawned companion inherits it, and it is restored
    // straight after so the test's own writes are not limited.
    Small.rlim_cur = 150;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    TCliResult R = RunCli(Dir, {"export", Dir.Path("large.ypp"), Dir.Path("old.yp1")});
    setrlimit(RLIMIT_FSIZE, &Old);
    // A write past the limit raises SIGXFSZ, whose default action would end the process and make
    // Code 128 plus its number; exit 1 with the "file too large" text shows the companion goes on
    // and reports.
    EXPECT_EQ(R.Code, 1);
    EXPECT_TRUE(Contains(R.Err, "Не удалось записать файл «" + Dir.Path("old.yp1") +
                                    "»: файл слишком велик"))
        << R.Err;
    EXPECT_EQ(ReadBytes(Dir.Path("old.yp1")), "old image");
    // No temporary file remains beside old.yp1, whose content is unchanged.
    EXPECT_EQ(Listing(), "bad.ypp;empty.ypp;good.ypp;large.ypp;old.yp1;");
}

// Names keep characters that a terminal would show as nothing or that turn the line
// around; the companion prints them as escapes, on stdout and stderr alike.
TEST_F(Cli, InvisibleCharactersInNamesAreShownAsEscapes)
{
    auto P = ImageExample();
    // U+202E turns the following text around on a terminal and U+200B shows as nothing.
    P->GetCycle(3)->SetName("a\u202Eb\u200Bc");
    SaveProject(*P, Dir.Path("names.ypp"));
    TCliResult At = RunCli(Dir, {"at", Dir.Path("names.ypp"), "2026-01-05", "07:00"});
    EXPECT_EQ(At.Code, 0) << At.Err;
    EXPECT_TRUE(Contains(At.Out, "цикл «a\\u202Eb\\u200Bc»")) << At.Out;
    EXPECT_FALSE(Contains(At.Out, "\u202E"));

    // U+1D173 lies above U+FFFF, so its escape is a surrogate pair: 0x1D173 − 0x10000 = 0xD173,
    // giving 0xD800 + 0x34 = 0xD834 and 0xDC00 + 0x173 = 0xDD73.
    P->GetDayPlan(0)->SetName("\u2066d\U0001D173");
    // Leaves day plan 0 without entries, so validate refuses it and has to print its name.
    P->GetDayPlan(0)->DeleteItem(0);
    SaveProject(*P, Dir.Path("names.ypp"));
    // The project file keeps the raw characters; only the output escapes them.
    EXPECT_EQ(ReadProject(Dir.Path("names.ypp"))->GetDayPlan(0)->Name(), "\u2066d\U0001D173");
    TCliResult Validate = RunCli(Dir, {"validate", Dir.Path("names.ypp")});
    EXPECT_EQ(Validate.Code, 1);
    EXPECT_TRUE(Contains(Validate.Err, "Суточный план \\u2066d\\uD834\\uDD73 - не определено ни "
                                       "одной записи!"))
        << Validate.Err;

    // In JSON the escapes are the JSON escapes of the same characters.
    P->GetCycle(3)->SetName("c");
    P->GetDayPlan(0)->SetName("d");
    SaveProject(*P, Dir.Path("renamed.ypp"));
    TCliResult Json =
        RunCli(Dir, {"diff", "--json", Dir.Path("names.ypp"), Dir.Path("renamed.ypp")});
    EXPECT_FALSE(Contains(Json.Out, "\u202E"));
    const auto J = nlohmann::json::parse(Json.Out);
    // Cycle entries come before day plan entries in "structure".
    EXPECT_EQ(J["structure"][0]["name_a"], "a\u202Eb\u200Bc") << Json.Out;
    EXPECT_EQ(J["structure"][1]["name_a"], "\u2066d\U0001D173") << Json.Out;
}

TEST_F(Cli, DumpPrintsACheckedImage)
{
    WriteBytes(Dir.Path("a.yp1"), std::string(ExampleImage, 30));
    TCliResult R = RunCli(Dir, {"dump", Dir.Path("a.yp1")});
    EXPECT_EQ(R.Code, 0);
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out, "Прошивка: 30 байт, контрольная сумма 0xF7 верна\n"
                     "SHA-256: " + std::string(ExampleSha256) + "\n"
                     "Заголовок: размер 30, годовой план @8, недельные планы @13, "
                     "суточные планы @17, циклы @22\n"
                     "Годовой план (@8), записей: 1\n"
                     "  01.01  недельный план #0 (@13)\n"
                     "Недельный план #0 (@13)\n"
                     "  Пн–Вс: суточный план #0 (@17)\n"
                     "Суточный план #0 (@17), записей: 1\n"
                     "  06:30  цикл #0 (@22)\n"
                     "Цикл #0 (@22): позиция 0, длина 50 с, фаз: 2\n"
                     "  Ф1  начало 10 с\n"
                     "  Ф2  начало 30 с\n");

    // Each entry of a week plan runs until the next one: say which days.
    TSemaphoreObject Project;
    TCycle *Cycle = Project.NewCycle();
    Cycle->AddPhase(1)->SetDuration(30);
    TDayPlan *Usual = Project.NewDayPlan();
    Usual->AddItem(Cycle, TTimeOfDay::Encode(6, 0));
    TDayPlan *Market = Project.NewDayPlan();
    Market->AddItem(Project.GetCycle(1), TTimeOfDay::Encode(5, 0));
    TWeekPlan *Week = Project.NewWeekPlan();
    // Day 0 is Monday, so Wednesday alone gets Market and the dump must split the week into
    // Mon–Tue, Wed and Thu–Sun.
    for (int Day = 0; Day < 7; ++Day)
        Week->SetDay(Day, Day == 2 ? Market : Usual);
    Project.YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    ExportFlashImage(Project, Dir.Path("runs.yp1"));
    TCliResult Runs = RunCli(Dir, {"dump", Dir.Path("runs.yp1")});
    EXPECT_EQ(Runs.Code, 0);
    for (const char *Line : {"\n  Пн–Вт: суточный план #", "\n  Ср: суточный план #",
                             "\n  Чт–Вс: суточный план #"})
        EXPECT_TRUE(Contains(Runs.Out, Line)) << Line << "\n" << Runs.Out;

    std::string Damaged(ExampleImage, 30);
    // The last byte changes from 0xF7 to 0xF8, so dump reports 248 where the valid image has 247.
    Damaged[29] = '\xF8';
    WriteBytes(Dir.Path("b.yp1"), Damaged);
    // An XML project is not an image either, and is refused as damaged.
    const std::pair<std::string, std::string> Cases[] = {
        {"b.yp1", "Прошивка повреждена: контрольная сумма 248 вместо 247"},
        {"good.ypp", "Прошивка повреждена: "},
        {"missing.yp1", "нет такого файла или папки"},
    };
    for (const auto &[File, Message] : Cases) {
        TCliResult Bad = RunCli(Dir, {"dump", Dir.Path(File)});
        EXPECT_EQ(Bad.Code, 1) << File;
        EXPECT_EQ(Bad.Out, "");
        EXPECT_TRUE(Contains(Bad.Err, Message)) << Bad.Err;
    }
}
