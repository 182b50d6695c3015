// lumivar-cli report --against: the section of what changed since an earlier
// version, and what the PDF says about itself for an archive.
#include "CliRunner.h"
#include "PdfText.h"

#include "files/ProgramInfo.h"
#include "files/ProjectFile.h"
#include "files/Sha256.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace {

// Weekdays run «Будни» (06:30 «Утро», 10:00 «День»), the weekend «День» all day.
// Switch: the minute «Утро» starts on weekdays.
std::unique_ptr<TSemaphoreObject> Weekly(int Hour, int Minute)
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Morning = P->NewCycle();
    Morning->SetName("Утро");
    Morning->AddPhaseEntry(1, 20);
    Morning->AddPhaseEntry(2, 30);
    TCycle *Day = P->NewCycle();
    Day->SetName("День");
    Day->AddPhaseEntry(1, 30);
    Day->AddPhaseEntry(2, 25);
    TDayPlan *Work = P->NewDayPlan();
    Work->SetName("Будни");
    Work->AddItem(Day, TTimeOfDay::Encode(0, 0));
    Work->AddItem(Morning, TTimeOfDay::Encode(Hour, Minute));
    Work->AddItem(Day, TTimeOfDay::Encode(10, 0));
    TDayPlan *Rest = P->NewDayPlan();
    Rest->SetName("Выходные");
    Rest->AddItem(Day, TTimeOfDay::Encode(0, 0));
    TWeekPlan *Week = P->NewWeekPlan();
    Week->SetName("Неделя");
    for (int D = 0; D < 7; ++D)
        Week->SetDay(D, D < 5 ? Work : Rest);
    P->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    return P;
}

class ReportChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        SaveProject(*Weekly(6, 30), Dir.Path("old.ypp"));
        SaveProject(*Weekly(7, 0), Dir.Path("new.ypp"));
    }

    // The section «Изменения» of the sheet of Project written against Earlier.
    std::string ChangesOf(const std::string &Project, const std::string &Earlier)
    {
        const TCliResult R =
            RunCli(Dir, {"report", Dir.Path(Project), Dir.Path("sheet.pdf"), "--against",
                         Dir.Path(Earlier)});
        EXPECT_EQ(R.Code, 0) << R.Err;
        EXPECT_EQ(R.Err, "");
        return Section(SheetTextAsPainted(Dir.Path("sheet.pdf")), "6. Изменения", "\x01");
    }

    TTempDir Dir;
};

} // namespace

// The running change first, under its days, then the change as written, after
// the earlier version's file and fingerprint; every line diff prints is there.
TEST_F(ReportChanges, ChangeBetweenProjectsShowsItsDaysAndWindow)
{
    const std::string Changes = ChangesOf("new.ypp", "old.ypp");
    const std::string Expected =
        "6. Изменения Прежняя версия " + Dir.Path("old.ypp") + " (проект) SHA-256 прежней версии " +
        Sha256Hex(ReadBytes(Dir.Path("old.ypp"))) +
        " На перекрёстке меняется: весь год, Пн–Пт 06:30–07:00: «Утро» (50 с) → «День» (55 с) "
        "Структура: суточный план «Будни» переключение 06:30 → 07:00: «Утро» ";
    EXPECT_EQ(Changes, Expected);

    const TCliResult Diff = RunCli(Dir, {"diff", Dir.Path("old.ypp"), Dir.Path("new.ypp")});
    ASSERT_EQ(Diff.Code, 1);
    const std::string Lines = Diff.Out.substr(Diff.Out.find("\n\n") + 2);
    for (size_t At = 0, End; (End = Lines.find('\n', At)) != std::string::npos; At = End + 1) {
        std::string Line = std::regex_replace(Lines.substr(At, End - At),
                                              std::regex("^\\s+|:$"), "");
        EXPECT_TRUE(Contains(Changes, Line)) << Line;
    }

    // The sheet without --against has no such section.
    ASSERT_EQ(RunCli(Dir, {"report", Dir.Path("new.ypp"), Dir.Path("plain.pdf")}).Code, 0);
    EXPECT_FALSE(Contains(SheetText(Dir.Path("plain.pdf")), "Изменения"));
}

// An image as the earlier version: what runs is compared, the structure is
// not (an image has no names), and the image's own fingerprint is given.
TEST_F(ReportChanges, ImageAsTheEarlierVersion)
{
    ASSERT_EQ(RunCli(Dir, {"export", Dir.Path("old.ypp"), Dir.Path("old.yp1")}).Code, 0);
    const std::string Changes = ChangesOf("new.ypp", "old.yp1");
    EXPECT_TRUE(Contains(Changes, "Прежняя версия " + Dir.Path("old.yp1") +
                                      " (прошивка) SHA-256 прежней версии " +
                                      Sha256Hex(ReadBytes(Dir.Path("old.yp1")))))
        << Changes;
    EXPECT_TRUE(Contains(Changes, "весь год, Пн–Пт 06:30–07:00: цикл #0 (50 с: Ф1 20 с, Ф2 30 с; "
                                  "смещение 0 с) → «День» (55 с)"))
        << Changes;
    EXPECT_TRUE(Contains(Changes, "Структура: не сравнивается (в прошивке нет имён)")) << Changes;
}

// Nothing changed: one line says so, against a project and against an image.
TEST_F(ReportChanges, NothingChangedIsOneLine)
{
    ASSERT_EQ(RunCli(Dir, {"export", Dir.Path("new.ypp"), Dir.Path("new.yp1")}).Code, 0);
    WriteBytes(Dir.Path("same.ypp"), ReadBytes(Dir.Path("new.ypp")));
    const std::pair<const char *, const char *> Cases[] = {
        {"same.ypp", "\\(проект\\) SHA-256 прежней версии [0-9a-f]{64} Изменений нет: ни в работе "
                     "на перекрёстке, ни в структуре программы\\. $"},
        {"new.yp1", "\\(прошивка\\) SHA-256 прежней версии [0-9a-f]{64} Изменений в работе на "
                    "перекрёстке нет \\(структура с прошивкой не сравнивается: в ней нет "
                    "имён\\)\\. $"},
    };
    for (const auto &[Earlier, Line] : Cases) {
        const std::string Changes = ChangesOf("new.ypp", Earlier);
        EXPECT_TRUE(std::regex_search(Changes, std::regex(Line))) << Changes;
    }
}

// An earlier version that cannot be read is refused as the project would be:
// its name and the reason, exit code 1, and the target as it was.
TEST_F(ReportChanges, UnreadableEarlierVersionWritesNothing)
{
    WriteBytes(Dir.Path("damaged.ypp"), "<Project><CycleList>");
    WriteBytes(Dir.Path("notes.txt"), "not a programme");
    WriteBytes(Dir.Path("short.yp1"), std::string("\x05\x00\x01\x00", 4));
    WriteBytes(Dir.Path("old.pdf"), "old sheet");
    struct Case {
        std::vector<std::string> Against;
        int Code;
        std::string Message;
    };
    const Case Cases[] = {
        {{"--against", Dir.Path("missing.ypp")}, 1, Dir.Path("missing.ypp")},
        {{"--against", Dir.Path("damaged.ypp")}, 1, Dir.Path("damaged.ypp")},
        {{"--against", Dir.Path("notes.txt")}, 1,
         "Файл «" + Dir.Path("notes.txt") +
             "» не является ни проектом (.ypp), ни прошивкой (.yp1)"},
        {{"--against", Dir.Path("short.yp1")}, 1, "Файл «" + Dir.Path("short.yp1") + "»: "},
        {{"--against"}, 2, "нужно значение"},
    };
    const std::string Listing = Dir.Listing();
    for (const Case &C : Cases) {
        std::vector<std::string> Args = {"report", Dir.Path("new.ypp"), Dir.Path("old.pdf")};
        Args.insert(Args.end(), C.Against.begin(), C.Against.end());
        const TCliResult R = RunCli(Dir, Args);
        EXPECT_EQ(R.Code, C.Code) << R.Err;
        EXPECT_EQ(R.Out, "");
        EXPECT_TRUE(Contains(R.Err, C.Message)) << C.Message << "\n" << R.Err;
        EXPECT_EQ(ReadBytes(Dir.Path("old.pdf")), "old sheet");
        EXPECT_EQ(Dir.Listing(), Listing);
    }
}

// What an archive reads without opening the pages: PDF/A-1b, the title, the
// program and its version, and the identity's author and intersection.
TEST_F(ReportChanges, PdfCarriesArchivalMetadata)
{
    auto P = Weekly(6, 30);
    TProjectIdentity Identity;
    Identity.Intersection = "ул. Ленина & пр. Мира <север>";
    Identity.Author = "Иванова А. П.";
    P->SetIdentity(Identity);
    SaveProject(*P, Dir.Path("named.ypp"));
    const std::string Version = ProgramInfo::ProductVersion;
    struct Case {
        const char *Project;
        std::vector<std::string> Present, Absent;
    };
    const Case Cases[] = {
        {"named.ypp",
         {"<dc:creator><rdf:Seq><rdf:li>Иванова А. П.</rdf:li></rdf:Seq></dc:creator>",
          "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">ул. Ленина &amp; пр. Мира "
          "&lt;север&gt;</rdf:li></rdf:Alt></dc:description>"},
         {}},
        {"old.ypp", {}, {"dc:creator", "dc:description"}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Project);
        const std::string Pdf = Dir.Path("sheet.pdf");
        ASSERT_EQ(RunCli(Dir, {"report", Dir.Path(C.Project), Pdf}).Code, 0);
        const std::string Name = std::string(C.Project).substr(0, std::string(C.Project).find('.'));
        const std::string Info = Output("pdfinfo '" + Pdf + "'");
        EXPECT_TRUE(Contains(Info, "Title:           Лист режимов: " + Name + "\n")) << Info;
        EXPECT_TRUE(Contains(Info, "Creator:         Lumivar " + Version + "\n")) << Info;
        EXPECT_TRUE(Contains(Info, "Metadata Stream: yes")) << Info;
        const std::string Xmp = Output("pdfinfo -meta '" + Pdf + "'");
        std::vector<std::string> Present = C.Present;
        Present.insert(Present.end(),
                       {"<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Лист режимов: " + Name +
                            "</rdf:li></rdf:Alt></dc:title>",
                        "xmp:CreatorTool=\"Lumivar " + Version + "\"", "pdfaid:part=\"1\"",
                        "pdfaid:conformance=\"B\""});
        for (const std::string &Part : Present)
            EXPECT_TRUE(Contains(Xmp, Part)) << Part << "\n" << Xmp;
        for (const std::string &Part : C.Absent)
            EXPECT_FALSE(Contains(Xmp, Part)) << Part;
        // The producer and the time in the information dictionary are repeated
        // in the metadata, as an archival PDF requires.
        std::smatch Producer;
        ASSERT_TRUE(std::regex_search(Info, Producer, std::regex("Producer:\\s+(.*)\n")));
        EXPECT_TRUE(Contains(Xmp, "pdf:Producer=\"" + Producer[1].str() + "\"")) << Xmp;
    }
}
