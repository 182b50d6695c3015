// lumivar-cli diff, run as a black box.
#include "CliRunner.h"

#include "../model/ComparisonFixture.h"
#include "../model/RandomProject.h"
#include "files/Flash.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using TEdit = std::function<void(TSemaphoreObject &)>;

// Every test compares against base.ypp and base.yp1, the same programme saved as a project and
// exported as an image in SetUp.
class CompanionDiff : public ::testing::Test {
protected:
    void SetUp() override
    {
        SaveProject(*ComparedProgramme(), Dir.Path("base.ypp"));
        ExportFlashImage(*ComparedProgramme(), Dir.Path("base.yp1"));
    }
    // The base programme with Edit applied, saved under Name.
    std::string Edited(const std::string &Name, const TEdit &Edit)
    {
        // A fresh programme each call, so edits from one case never reach the next; the file under
        // Name is overwritten each time.
        auto P = ComparedProgramme();
        Edit(*P);
        SaveProject(*P, Dir.Path(Name));
        return Dir.Path(Name);
    }
    TCliResult Diff(const std::string &A, const std::string &B, bool Json = false)
    {
        std::vector<std::string> Args{"diff", A, B};
        // --json goes right after the command word, before the two sides.
        if (Json)
            Args.insert(Args.begin() + 1, "--json");
        return RunCli(Dir, Args);
    }

    TTempDir Dir;
};

// Each part found in Text after the one before.
void ExpectInOrder(const std::string &Text, const std::vector<std::string> &Parts)
{
    // From moves past each match, so parts must appear in order without overlapping; after a
    // missing part the search goes on from the last match, so one miss does not fail the parts
    // after it: with Text "ab" and Parts {"x", "b"}, "x" fails and "b" is still found.
    size_t From = 0;
    for (const std::string &Part : Parts) {
        const size_t Found = Text.find(Part, From);
        EXPECT_NE(Found, std::string::npos) << "«" << Part << "» in\n" << Text;
        if (Found != std::string::npos)
            From = Found + Part.size();
    }
}

} // namespace

TEST_F(CompanionDiff, SaysWhatChangesOnTheStreetThenWhatChangedAsWritten)
{
    // Code is 1 when what runs at the intersection changes and 0 otherwise, even when the
    // structure changes.
    struct Case {
        const char *What;
        TEdit Edit;
        int Code;
        std::vector<std::string> Out;
    };
    const Case Cases[] = {
        {"a moved switch point", [](TSemaphoreObject &P) {
             P.GetDayPlan(0)->GetItem(0)->SetTime(At(6, 45));
         }, 1,
         {"base.ypp» (проект) → «", "edited.ypp» (проект)\n\nНа перекрёстке меняется:\n"
          "  весь год, Пн, Ср–Пт;\n  01 января – 31 мая, Вт;\n  01 июня – 31 августа, Сб, Вс;\n"
          "  01 сентября – 31 декабря, Вт:\n    06:30–06:45: «Утро» (65 с) → «Ночь» (1 с)\n\n"
          "Структура:\n  суточный план «Будни»:\n    переключение 06:30 → 06:45: «Утро»\n"}},
        {"a changed duration", [](TSemaphoreObject &P) {
             P.GetCycle(3)->GetPhase(1)->SetDuration(40);
         }, 1,
         {"    06:30–10:00: «Утро» (65 с) → «Утро» (70 с)\n",
          "  цикл «Утро»:\n    фаза 2 (Ф2): 35 с → 40 с\n"}},
        {"an offset: the cycles read the same but for it", [](TSemaphoreObject &P) {
             // The offset appears in the window text only here, where the two cycles would
             // otherwise read alike.
             P.GetCycle(3)->SetOffset(10);
         }, 1,
         {"06:30–10:00: «Утро» (65 с, смещение 5 с) → «Утро» (65 с, смещение 10 с)\n"}},
        {"a week day re-pointed", [](TSemaphoreObject &P) {
             // Thursday, index 3 counting Monday as 0, now gets day plan 1; the structure shows
             // its old value as [Нет].
             P.GetWeekPlan(0)->SetDay(3, P.GetDayPlan(1));
         }, 1,
         {"  01 января – 31 мая, Чт, Пт;\n  01 сентября – 31 декабря, Чт, Пт:\n"
          "    06:30–08:00: «Утро» (65 с) → «Ночь» (1 с)\n",
          "    четверг: [Нет] → «Выходные»\n"}},
        {"a year entry moved", [](TSemaphoreObject &P) {
             // Entry 1 moves from 1 June to 15 June, so only 1–14 June change, and only on the
             // weekdays listed.
             P.YearPlan()->GetItem(1)->SetDate(On(15, 6));
         }, 1,
         {"  01–14 июня, Вт:\n    06:30–08:00: «Ночь» (1 с) → «Утро» (65 с)\n",
          "  01–14 июня, Сб, Вс:\n", "  годовой план:\n    запись 01 июня → 15 июня: «Лето»\n"}},
        {"a renamed cycle: listed, but nothing changes what runs", [](TSemaphoreObject &P) {
             P.GetCycle(4)->SetName("Полдень");
         }, 0,
         {"\n\nНа перекрёстке: изменений в работе нет\n\nСтруктура:\n  цикл «День»:\n"
          "    название: «День» → «Полдень»\n"}},
        {"nothing", [](TSemaphoreObject &) {}, 0,
         {"На перекрёстке: изменений в работе нет\n\nСтруктура: изменений нет\n"}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        TCliResult R = Diff(Dir.Path("base.ypp"), Edited("edited.ypp", C.Edit));
        EXPECT_EQ(R.Code, C.Code) << R.Err;
        // stderr stays empty both with and without changes.
        EXPECT_EQ(R.Err, "");
        ExpectInOrder(R.Out, C.Out);
    }
}

// Each side is a project or an image whatever its name says; an image has no
// names, so only what runs is compared.
TEST_F(CompanionDiff, ImagesCompareByWhatTheyRun)
{
    // image.ypp holds the image's bytes and project.yp1 the project's XML.
    WriteBytes(Dir.Path("image.ypp"), ReadBytes(Dir.Path("base.yp1")));
    WriteBytes(Dir.Path("project.yp1"), ReadBytes(Dir.Path("base.ypp")));
    const std::pair<const char *, const char *> Same[] = {
        {"base.ypp", "base.yp1"},    {"base.yp1", "base.ypp"},     {"base.yp1", "base.yp1"},
        {"image.ypp", "project.yp1"},
    };
    for (const auto &[A, B] : Same) {
        SCOPED_TRACE(std::string(A) + " " + B);
        TCliResult R = Diff(Dir.Path(A), Dir.Path(B));
        EXPECT_EQ(R.Code, 0) << R.Err;
        // Once either side is an image the structure is not compared, even for base.ypp against
        // base.yp1.
        ExpectInOrder(R.Out, {"На перекрёстке: изменений в работе нет\n",
                              "Структура: не сравнивается (в прошивке нет имён)\n"});
    }
    const std::string Changed = Edited("changed.ypp", [](TSemaphoreObject &P) {
        P.GetCycle(3)->SetOffset(10);
    });
    // The image is made from the saved project, so it holds exactly what changed.ypp describes.
    ExportFlashImage(*ReadProject(Changed), Dir.Path("changed.yp1"));
    TCliResult R = Diff(Dir.Path("base.ypp"), Dir.Path("changed.yp1"));
    EXPECT_EQ(R.Code, 1);
    // With no names, the image's cycle is shown by number, phases and offset: 30 s + 35 s = 65 s,
    // offset 10 s.
    ExpectInOrder(R.Out, {"base.ypp» (проект) → «", "changed.yp1» (прошивка)",
                          "06:30–10:00: «Утро» (65 с) → цикл #0 (65 с: Ф1 30 с, Ф2 35 с; "
                          "смещение 10 с)\n"});
}

TEST_F(CompanionDiff, JsonHoldsTheSameForScripts)
{
    // Whatever a name holds, the JSON stays valid and gives it back.
    const std::string Renamed = "Пол\"день\\\t1";
    const std::string Moved = Edited("moved.ypp", [&](TSemaphoreObject &P) {
        P.GetDayPlan(0)->GetItem(0)->SetTime(At(6, 45));
        P.GetCycle(4)->SetName(Renamed);
    });
    TCliResult R = Diff(Dir.Path("base.ypp"), Moved, true);
    EXPECT_EQ(R.Code, 1) << R.Err;
    const auto J = nlohmann::json::parse(R.Out);
    EXPECT_EQ(J["a"]["kind"], "project");
    EXPECT_EQ(J["running_changes"], true);
    const auto &Runs = J["effect"]["runs"];
    // Four runs, matching the four lines of the text case; the first is the whole year on weekdays
    // 0, 2, 3 and 4, the text's Пн, Ср–Пт with Monday as 0.
    ASSERT_EQ(Runs.size(), 4u);
    EXPECT_EQ(Runs[0]["first"], "01-01");
    EXPECT_EQ(Runs[0]["last"], "12-31");
    EXPECT_EQ(Runs[0]["weekdays"], nlohmann::json({0, 2, 3, 4}));
    const auto &Window = Runs[0]["windows"][0];
    EXPECT_EQ(Window["start"], "06:30");
    EXPECT_EQ(Window["end"], "06:45");
    EXPECT_EQ(Window["before"]["name"], "Утро");
    EXPECT_EQ(Window["before"]["length"], 65);
    // Index 1 is the second phase: phase 2 of 35 s.
    EXPECT_EQ(Window["before"]["phases"][1], nlohmann::json({{"phase", 2}, {"duration", 35}}));
    EXPECT_EQ(Window["after"]["name"], "Ночь");
    EXPECT_EQ(Window["text"], "06:30–06:45: «Утро» (65 с) → «Ночь» (1 с)");
    EXPECT_TRUE(J["effect"]["common_year_runs"].empty());
    const auto &Structure = J["structure"];
    // Two objects, the renamed cycle before the day plan whose switch moved.
    ASSERT_EQ(Structure.size(), 2u);
    EXPECT_EQ(Structure[0]["object"], "cycle");
    EXPECT_EQ(Structure[0]["fields"][0]["field"], "name");
    EXPECT_EQ(Structure[0]["fields"][0]["ref_after"]["name"], Renamed);
    EXPECT_EQ(Structure[1]["object"], "day_plan");
    const auto &Field = Structure[1]["fields"][0];
    EXPECT_EQ(Field["field"], "switch_moved");
    EXPECT_EQ(Field["before"], "06:30");
    EXPECT_EQ(Field["after"], "06:45");
    // ref_after names the cycle the moved switch point starts, «Утро».
    EXPECT_EQ(Field["ref_after"]["name"], "Утро");

    TCliResult Image = Diff(Dir.Path("base.yp1"), Dir.Path("base.ypp"), true);
    EXPECT_EQ(Image.Code, 0) << Image.Err;
    const auto I = nlohmann::json::parse(Image.Out);
    EXPECT_EQ(I["a"]["kind"], "image");
    EXPECT_EQ(I["running_changes"], false);
    EXPECT_TRUE(I["effect"]["runs"].empty());
    // Against an image, structure is null rather than an empty array, and runs is empty since
    // nothing changed.
    EXPECT_TRUE(I["structure"].is_null());
}

TEST_F(CompanionDiff, WrongCallsAndUnreadableInputExitTwo)
{
    std::string Damaged = ReadBytes(Dir.Path("base.yp1"));
    // One added to the last byte is enough to fail the checksum.
    Damaged.back() = static_cast<char>(Damaged.back() + 1);
    WriteBytes(Dir.Path("damaged.yp1"), Damaged);
    WriteBytes(Dir.Path("notes.txt"), "не программа");
    WriteBytes(Dir.Path("bad.ypp"), "<Project><CycleList><Cycle Description='x' Offset='abc'/>"
                                    "</CycleList></Project>");
    const std::string Base = Dir.Path("base.ypp");
    struct Case {
        std::vector<std::string> Args;
        const char *Err;
    };
    // For diff, wrong calls and unreadable sides both exit 2, where validate and export use 1 for
    // files they refuse; the side at fault is named before its closing ».
    const Case Cases[] = {
        {{"diff", Base}, "неверное число аргументов команды diff"},
        {{"diff", Base, Base, Base}, "неверное число аргументов команды diff"},
        {{"diff", "--xml", Base, Base}, "неизвестный параметр «--xml» команды diff"},
        {{"validate", "--json", Base}, "неизвестный параметр «--json» команды validate"},
        {{"diff", Base, Dir.Path("missing.yp1")}, "missing.yp1»: нет такого файла или папки"},
        {{"diff", Dir.Path("damaged.yp1"), Base},
         "damaged.yp1»: Прошивка повреждена: контрольная сумма"},
        {{"diff", Base, Dir.Path("notes.txt")},
         "notes.txt» не является ни проектом (.ypp), ни прошивкой (.yp1)"},
        {{"diff", Dir.Path("bad.ypp"), Base}, "Значение «abc» атрибута Offset — не целое число"},
    };
    for (const Case &C : Cases) {
        TCliResult R = RunCli(Dir, C.Args);
        EXPECT_EQ(R.Code, 2) << ::testing::PrintToString(C.Args);
        EXPECT_EQ(R.Out, "");
        EXPECT_TRUE(Contains(R.Err, C.Err)) << R.Err;
    }
}

// With --json a script gets, beside the message on stderr and the same exit
// code, an object naming the side that could not be read and why.
TEST_F(CompanionDiff, WithJsonUnreadableInputIsAnErrorObjectNamingTheFile)
{
    std::string Damaged = ReadBytes(Dir.Path("base.yp1"));
    Damaged.back() = static_cast<char>(Damaged.back() + 1);
    WriteBytes(Dir.Path("damaged.yp1"), Damaged);
    WriteBytes(Dir.Path("notes.txt"), "не программа");
    const std::string Base = Dir.Path("base.ypp"), Missing = Dir.Path("missing.yp1");
    struct Case {
        std::string A, B;
        const char *Kind;
        std::string File;
    };
    // The second case has both sides bad and must name A, the damaged image, so A is read first.
    const Case Cases[] = {
        {Base, Missing, "unreadable", Missing},
        {Dir.Path("damaged.yp1"), Missing, "invalid", Dir.Path("damaged.yp1")},
        {Base, Dir.Path("notes.txt"), "invalid", Dir.Path("notes.txt")},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.File);
        const TCliResult R = Diff(C.A, C.B, true);
        EXPECT_EQ(R.Code, 2);
        EXPECT_TRUE(Contains(R.Err, "lumivar-cli: ")) << R.Err;
        nlohmann::json Out;
        try {
            Out = nlohmann::json::parse(R.Out);
        } catch (const std::exception &E) {
            // FAIL() returns from the whole test body, so output that is not JSON ends the
            // remaining cases.
            FAIL() << E.what() << "\n" << R.Out;
        }
        const nlohmann::json &Error = Out["error"];
        EXPECT_EQ(Error["kind"], C.Kind);
        EXPECT_EQ(Error["file"], C.File);
        // The message in the object is stderr's first line without the "lumivar-cli: " prefix.
        EXPECT_EQ("lumivar-cli: " + Error["message"].get<std::string>(),
                  R.Err.substr(0, R.Err.find('\n')));
    }
}

// Sides named in windows-1251 bytes: JSON still, and the names byte-exact.
TEST_F(CompanionDiff, JsonStaysValidForFileNamesThatAreNotUtf8)
{
    // Both names are bytes that are not valid UTF-8.
    const std::string A = Dir.Path("\xC1\xE0\xE7\xE0.ypp"), B = Dir.Path("\xCD\xEE\xE2.yp1");
    WriteBytes(A, ReadBytes(Dir.Path("base.ypp")));
    WriteBytes(B, ReadBytes(Dir.Path("base.yp1")));
    const TCliResult R = Diff(A, B, true);
    EXPECT_EQ(R.Code, 0) << R.Err;
    nlohmann::json Out;
    try {
        Out = nlohmann::json::parse(R.Out);
    } catch (const std::exception &E) {
        FAIL() << E.what() << "\n" << R.Out;
    }
    // The display form replaces each of A's four bytes with U+FFFD; file_bytes percent-encodes the
    // raw bytes, so decoding gives back the exact path.
    EXPECT_EQ(Out["a"]["file"], Dir.Path("\uFFFD\uFFFD\uFFFD\uFFFD.ypp"));
    EXPECT_EQ(PercentDecoded(Out["a"]["file_bytes"].get<std::string>()), A);
    EXPECT_EQ(PercentDecoded(Out["b"]["file_bytes"].get<std::string>()), B);
    EXPECT_EQ(Out["b"]["kind"], "image");
}

namespace {

// One edit of the kind an engineer makes, somewhere in the project; many land
// on objects the year plan never reaches, and renames change nothing that runs.
void RandomEdit(TSemaphoreObject &P, RandomProjectMaker &R)
{
    // The cycle is picked from index 3 on; the day plan, week plan and year entry are picked
    // before the case is chosen.
    TCycle *Cycle = P.GetCycle(3 + R.Below(P.CycleCount() - 3));
    TDayPlan *Day = P.GetDayPlan(R.Below(P.DayPlanCount()));
    TWeekPlan *Week = P.GetWeekPlan(R.Below(P.WeekPlanCount()));
    TYearPlan &Year = *P.YearPlan();
    TYearPlanItem *Entry = Year.GetItem(R.Below(Year.Count()));
    switch (R.Below(8)) {
    case 0: {
        TPhase *Phase = Cycle->GetPhase(R.Below(Cycle->PhaseCount()));
        // Grow when the cycle is below MaxCycleLength and the phase is at 1 s or the chance falls
        // that way; otherwise shrink, unless the phase is already 1 s: a 1 s phase in a
        // full-length cycle stays as it is.
        const bool Longer = Cycle->GetLength() < MaxCycleLength &&
                            (Phase->Duration() == 1 || R.Chance(50));
        if (Longer || Phase->Duration() > 1)
            Phase->SetDuration(static_cast<uint8_t>(Phase->Duration() + (Longer ? 1 : -1)));
        break;
    }
    case 1:
        // The cast keeps the value modulo 256: an offset of 250 plus 10 becomes 4.
        Cycle->SetOffset(static_cast<uint8_t>(Cycle->Offset() + 1 + R.Below(20)));
        break;
    case 2:
        Cycle->GetPhase(R.Below(Cycle->PhaseCount()))
            ->SetPhaseNo(static_cast<uint8_t>(1 + R.Below(12)));
        break;
    case 3: {
        TDayPlanItem *Item = Day->GetItem(R.Below(Day->Count()));
        const TTimeOfDay Time = TTimeOfDay::FromMinutes(R.Below(24 * 60));
        // A time already taken by another item is skipped, leaving this edit empty.
        if (Day->IsTimeFree(Item, Time))
            Item->SetTime(Time);
        break;
    }
    case 4:
        Day->GetItem(R.Below(Day->Count()))->SetCycle(P.GetCycle(R.Below(P.CycleCount())));
        break;
    case 5:
        // Sometimes clears the day with nullptr instead of pointing it at a day plan.
        Week->SetDay(R.Below(DaysInWeek),
                     R.Chance(20) ? nullptr : P.GetDayPlan(R.Below(P.DayPlanCount())));
        break;
    case 6: {
        const TPlanDate Date = TPlanDate::FromDayOfYear(R.Below(DaysInPlanYear));
        // When the date is taken, the entry's week plan is re-pointed instead of leaving the entry
        // as it was.
        if (Year.IsDateFree(Entry, Date))
            Entry->SetDate(Date);
        else
            Entry->SetWeekPlan(P.GetWeekPlan(R.Below(P.WeekPlanCount())));
        break;
    }
    default:
        // Appending to the old name makes the new one always differ.
        Cycle->SetName(Cycle->Name() + " изменён");
        break;
    }
}

} // namespace

// diff finds a change in what runs exactly when verify of the edited project
// against the original's image finds a divergence.
TEST_F(CompanionDiff, AgreesWithVerifyAfterOneRandomEdit)
{
    // Counts of seeds where the edit left the running programme the same or changed it.
    int Same = 0, Differ = 0;
    for (int Seed = 1; Seed <= 40; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        // Fixed seeds make each of the 40 projects and edits the same on every run; the maker's
        // later draws in RandomEdit follow from the same seed.
        RandomProjectMaker Maker(static_cast<uint64_t>(Seed));
        auto Original = Maker.Make();
        SaveProject(*Original, Dir.Path("original.ypp"));
        ExportFlashImage(*Original, Dir.Path("original.yp1"));
        // Read back from the file, so the edit touches a separate copy from the one just exported.
        auto Edited = ReadProject(Dir.Path("original.ypp"));
        RandomEdit(*Edited, Maker);
        SaveProject(*Edited, Dir.Path("edited.ypp"));

        TCliResult Verify =
            RunCli(Dir, {"verify", Dir.Path("edited.ypp"), Dir.Path("original.yp1")});
        // Against the project or against its image, alternately.
        const char *Before = Seed % 2 ? "original.ypp" : "original.yp1";
        TCliResult D = Diff(Dir.Path(Before), Dir.Path("edited.ypp"));
        // verify must reach a verdict, 0 or 1, before its code can be compared.
        ASSERT_TRUE(Verify.Code == 0 || Verify.Code == 1) << Verify.Err;
        EXPECT_EQ(D.Code, Verify.Code) << D.Out << Verify.Out;
        // Diff's "no change" line appears exactly when verify exits 0.
        EXPECT_EQ(Contains(D.Out, "изменений в работе нет"), Verify.Code == 0) << D.Out;
        (Verify.Code == 0 ? Same : Differ) += 1;
    }
    // More than 5 of each among 40 seeds, so both outcomes are tested.
    EXPECT_GT(Same, 5);
    EXPECT_GT(Differ, 5);
}
