// lumivar-cli check, run as a black box.
#include "CliRunner.h"

#include "files/ProjectFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>

#include <sys/stat.h>

namespace {

// getline splits on '\n'. A final newline adds no empty line, and an empty text gives no lines at
// all.
std::vector<std::string> Lines(const std::string &Text)
{
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Result.push_back(Line);
    return Result;
}

class CompanionCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // clean.ypp is the example as is; the faults go only into three.ypp, saved from the same
        // object afterwards.
        auto P = ImageExample();
        SaveProject(*P, Dir.Path("clean.ypp"));
        // A fault in each of three layers; a name that JSON must escape.
        TCycle *Empty = P->NewCycle();
        // The quote, backslash and tab must come through the text output unchanged and be escaped
        // in JSON.
        Empty->SetName("Пик \"центр\" \\ 1\tа");
        // Three layers each get an empty object in use: a cycle without phases at 12:00 in day
        // plan 0, an empty day plan on day 6 of week plan 0, and an empty week plan in the year
        // plan on 1 June.
        P->GetDayPlan(0)->AddItem(Empty, TTimeOfDay::Encode(12, 0));
        P->GetWeekPlan(0)->SetDay(6, P->NewDayPlan());
        P->YearPlan()->AddItem(P->NewWeekPlan(), TPlanDate::Encode(6, 1));
        SaveProject(*P, Dir.Path("three.ypp"));
    }
    TTempDir Dir;
};

} // namespace

TEST_F(CompanionCheck, CleanProjectExitsZeroWithTheCapacity)
{
    TCliResult R = RunCli(Dir, {"check", Dir.Path("clean.ypp")});
    EXPECT_EQ(R.Code, 0);
    EXPECT_EQ(R.Err, "");
    const std::string Capacity = "Прошивка, как её запишет экспорт (после сокращения):\n"
                                 "  байт                           30 из 65 535\n"
                                 "  рабочих циклов                  1 из 256\n"
                                 "  записей годового плана          1 из 255\n"
                                 "  записей в суточном плане        1 из 255 («Суточный план 1»)\n"
                                 "  фаз в цикле                     2 из 255 («Цикл 1»)\n"
                                 "\n"
                                 "Ошибок: 0, предупреждений: 2\n";
    // The capacity block and the totals must end stdout exactly. Every line before them must be
    // blank or a warning, since the clean project has no errors.
    ASSERT_GE(R.Out.size(), Capacity.size());
    EXPECT_EQ(R.Out.substr(R.Out.size() - Capacity.size()), Capacity);
    for (const std::string &Line : Lines(R.Out.substr(0, R.Out.size() - Capacity.size())))
        EXPECT_TRUE(Line.empty() || Line.rfind("предупреждение: ", 0) == 0) << Line;
}

TEST_F(CompanionCheck, ThreeFaultsInThreeLayersAreAllListedAndExitOne)
{
    TCliResult R = RunCli(Dir, {"check", Dir.Path("three.ypp")});
    EXPECT_EQ(R.Code, 1);
    EXPECT_EQ(R.Err, "");
    const std::vector<std::string> Out = Lines(R.Out);
    // Errors come first, ordered cycle, day plan, week plan. The name keeps its quote, backslash
    // and tab unescaped in the text. The three empty objects raise the byte count from 30 to 46.
    ASSERT_GE(Out.size(), 3u);
    EXPECT_EQ(Out[0], "ошибка: раб. цикл 2: Раб. цикл Пик \"центр\" \\ 1\tа - не определено ни "
                      "одной фазы!");
    EXPECT_EQ(Out[1], "ошибка: суточный план 2: Суточный план Суточный план 2 - не определено "
                      "ни одной записи!");
    EXPECT_EQ(Out[2], "ошибка: недельный план 2: Недельный план Недельный план 2 - не "
                      "определено ни одной записи!");
    EXPECT_TRUE(Contains(R.Out, "\nОшибок: 3, предупреждений: ")) << R.Out;
    EXPECT_TRUE(Contains(R.Out, "  байт                           46 из 65 535\n")) << R.Out;

    // The same as the export refuses with.
    TCliResult Export = RunCli(Dir, {"export", Dir.Path("three.ypp"), Dir.Path("x.yp1")});
    EXPECT_EQ(Export.Code, 1);
    // The export's refusal must contain the check's first message from "Раб. цикл " on, so both
    // report the fault in the same words.
    EXPECT_TRUE(Contains(Export.Err, Out[0].substr(Out[0].find("Раб. цикл ")))) << Export.Err;
}

// --json, before or after the file: valid JSON holding the findings the text lists.
TEST_F(CompanionCheck, JsonHoldsTheSameFindingsAsTheText)
{
    for (const char *File : {"clean.ypp", "three.ypp"}) {
        SCOPED_TRACE(File);
        const TCliResult Text = RunCli(Dir, {"check", Dir.Path(File)});
        // --json is accepted both before and after the file name. The exit code must match the
        // text run either way.
        for (const bool OptionFirst : {false, true}) {
            const TCliResult R = OptionFirst ? RunCli(Dir, {"check", "--json", Dir.Path(File)})
                                             : RunCli(Dir, {"check", Dir.Path(File), "--json"});
            EXPECT_EQ(R.Code, Text.Code);
            EXPECT_EQ(R.Err, "");
            nlohmann::json Json;
            try {
                Json = nlohmann::json::parse(R.Out);
            } catch (const std::exception &E) {
                FAIL() << E.what() << "\n" << R.Out;
            }
            EXPECT_EQ(Json["file"], Dir.Path(File));
            const nlohmann::json &Findings = Json["findings"];
            const std::vector<std::string> Out = Lines(Text.Out);
            int Errors = 0;
            ASSERT_LE(Findings.size(), Out.size());
            for (size_t I = 0; I < Findings.size(); ++I) {
                const nlohmann::json &F = Findings[I];
                const bool Error = F["severity"] == "error";
                Errors += Error;
                EXPECT_EQ((Error ? "ошибка: " : "предупреждение: ") +
                              F["place"].get<std::string>() + ": " +
                              F["message"].get<std::string>(),
                          Out[I]);
                EXPECT_EQ(F["index"].is_null(),
                          F["object"] == "year-plan" || F["object"] == "image");
            }
            EXPECT_EQ(Json["errors"], Errors);
            EXPECT_EQ(Json["warnings"], Findings.size() - Errors);
            // Besides the findings, the text has nine more lines for both files.
            EXPECT_EQ(Out.size(), Findings.size() + 9) << Text.Out;
            EXPECT_EQ(Json["capacity"]["bytes"]["limit"], 65535);
            EXPECT_EQ(Json["capacity"]["largest_cycle"]["index"], 3);
        }
    }
    const auto Three =
        nlohmann::json::parse(RunCli(Dir, {"check", "--json", Dir.Path("three.ypp")}).Out);
    EXPECT_EQ(Three["capacity"]["largest_cycle"]["used"], 2);
    EXPECT_EQ(Three["findings"][0]["kind"], "cycle-without-phases");
    // The JSON index of the phaseless cycle is 4, while the text names it "раб. цикл 2".
    EXPECT_EQ(Three["findings"][0]["index"], 4);
}

// A number the file holds beyond 8 bits reads as its low byte, as before, and
// is no longer passed over in silence: text and JSON name it and its line.
TEST_F(CompanionCheck, ValueChangedByReadingIsAWarningWithItsLine)
{
    // CopyEdited returns the line number of the replaced text, which must be positive. 286 = 256 +
    // 30, so the value read back is the original 30 and the project is otherwise unchanged.
    const int Line = CopyEdited(Dir.Path("clean.ypp"), Dir.Path("wrapped.ypp"),
                                "Duration=\"30\"", "Duration=\"286\"");
    ASSERT_GT(Line, 0);
    const std::string Expected = "предупреждение: раб. цикл 1, фаза 2: Раб. цикл Цикл 1 - "
                                 "длительность 286 прочитана как 30 (строка " +
                                 std::to_string(Line) + "): файл хранит её в 8 битах (0…255)";

    const TCliResult Clean = RunCli(Dir, {"check", Dir.Path("clean.ypp")});
    const TCliResult R = RunCli(Dir, {"check", Dir.Path("wrapped.ypp")});
    EXPECT_EQ(R.Code, 0);
    const std::vector<std::string> Out = Lines(R.Out);
    ASSERT_FALSE(Out.empty());
    EXPECT_EQ(Out[0], Expected) << R.Out;
    // Otherwise the same project: the same findings after it.
    EXPECT_EQ(R.Out.substr(R.Out.find('\n') + 1),
              std::regex_replace(Clean.Out, std::regex("предупреждений: 2"),
                                 "предупреждений: 3"));

    const auto Json =
        nlohmann::json::parse(RunCli(Dir, {"check", "--json", Dir.Path("wrapped.ypp")}).Out);
    EXPECT_EQ(Json["warnings"], 3);
    const nlohmann::json &F = Json["findings"][0];
    EXPECT_EQ(F["severity"], "warning");
    EXPECT_EQ(F["kind"], "changed-by-reading");
    EXPECT_EQ(F["object"], "cycle");
    EXPECT_EQ(F["index"], 3);
    // item is 1 where the text says "фаза 2".
    EXPECT_EQ(F["item"], 1);
    EXPECT_EQ("предупреждение: " + F["place"].get<std::string>() + ": " +
                  F["message"].get<std::string>(),
              Expected);
}

// Without --json the output stays empty; with it a script gets an object that
// tells "could not read" from "errors found", with the message stderr gives.
TEST_F(CompanionCheck, UnreadableProjectIsAFileErrorAndWithJsonAnErrorObject)
{
    // A value that is not a number makes the file "invalid"; a missing file and a folder are both
    // "unreadable".
    WriteBytes(Dir.Path("bad.ypp"), "<Project><CycleList><Cycle Description='x' Offset='abc'/>"
                                    "</CycleList></Project>");
    ASSERT_EQ(mkdir(Dir.Path("folder.ypp").c_str(), 0755), 0);
    const std::pair<const char *, const char *> Files[] = {
        {"bad.ypp", "invalid"}, {"missing.ypp", "unreadable"}, {"folder.ypp", "unreadable"}};
    for (const auto &[File, Kind] : Files)
        for (const bool Json : {false, true}) {
            SCOPED_TRACE(File);
            std::vector<std::string> Call = {"check", Dir.Path(File)};
            if (Json)
                Call.push_back("--json");
            const TCliResult R = RunCli(Dir, Call);
            EXPECT_EQ(R.Code, 1);
            EXPECT_TRUE(Contains(R.Err, "lumivar-cli: ")) << R.Err;
            EXPECT_TRUE(Contains(R.Err, Dir.Path(File))) << R.Err;
            // Without --json the failure goes to stderr only. With it, stdout holds a single
            // "error" object whose message equals stderr's first line minus the "lumivar-cli: "
            // prefix.
            if (!Json) {
                EXPECT_EQ(R.Out, "");
                continue;
            }
            nlohmann::json Out;
            try {
                Out = nlohmann::json::parse(R.Out);
            } catch (const std::exception &E) {
                FAIL() << E.what() << "\n" << R.Out;
            }
            EXPECT_EQ(Out.size(), 1u) << R.Out;
            EXPECT_EQ(Out["error"]["kind"], Kind);
            EXPECT_EQ(Out["error"]["file"], Dir.Path(File));
            EXPECT_EQ("lumivar-cli: " + Out["error"]["message"].get<std::string>() + "\n",
                      R.Err.substr(0, R.Err.find('\n') + 1));
        }
}

// A file name that is not UTF-8 (windows-1251 from an older system, and a "%"):
// the output still parses, with U+FFFD in "file" and the exact bytes, percent-
// escaped, in "file_bytes"; a UTF-8 name has no such field.
TEST_F(CompanionCheck, JsonStaysValidForAFileNameThatIsNotUtf8)
{
    const std::string Name = "\xCF\xEB\xE0\xED 100%.ypp"; // "План" in windows-1251
    // Each byte that is not valid UTF-8 becomes one U+FFFD in "file". "file_bytes" keeps the exact
    // bytes percent-escaped, the "%" itself as %25, and decodes back to the real path.
    const std::string Shown = "\uFFFD\uFFFD\uFFFD\uFFFD 100%.ypp";
    WriteBytes(Dir.Path(Name), ReadBytes(Dir.Path("clean.ypp")));
    // The missing file puts file_bytes inside the error object, and its message shows the name
    // with U+FFFD.
    for (const std::string &File : {Name, std::string("missing \xCF.ypp")}) {
        SCOPED_TRACE(File);
        const TCliResult R = RunCli(Dir, {"check", "--json", Dir.Path(File)});
        EXPECT_EQ(R.Code, File == Name ? 0 : 1);
        nlohmann::json Out;
        try {
            Out = nlohmann::json::parse(R.Out);
        } catch (const std::exception &E) {
            FAIL() << E.what() << "\n" << R.Out;
        }
        const nlohmann::json &Where = File == Name ? Out : Out["error"];
        EXPECT_EQ(PercentDecoded(Where["file_bytes"].get<std::string>()), Dir.Path(File));
        if (File == Name) {
            EXPECT_EQ(Where["file"], Dir.Path(Shown));
            EXPECT_EQ(Where["file_bytes"], Dir.Path("%CF%EB%E0%ED 100%25.ypp"));
        } else {
            EXPECT_TRUE(Contains(Where["message"], Dir.Path("missing \uFFFD.ypp")))
                << Where["message"];
        }
    }
    const auto Clean = nlohmann::json::parse(RunCli(Dir, {"check", "--json",
                                                          Dir.Path("clean.ypp")}).Out);
    EXPECT_FALSE(Clean.contains("file_bytes"));
}

// The project's identity heads the text, a field of several lines indented under
// its caption; JSON carries every field, empty where the project says nothing.
TEST_F(CompanionCheck, IdentityHeadsTheTextAndIsInTheJson)
{
    auto P = ImageExample();
    TProjectIdentity Identity;
    Identity.Intersection = "ул. Ленина — пр. Мира";
    Identity.ControllerNumber = "12";
    Identity.Revision = "ред. \"4\"";
    Identity.Notes = "строка 1\nстрока 2";
    P->SetIdentity(Identity);
    SaveProject(*P, Dir.Path("named.ypp"));

    TCliResult R = RunCli(Dir, {"check", Dir.Path("named.ypp")});
    EXPECT_EQ(R.Code, 0) << R.Err;
    // The identity lines must open stdout, followed by one blank line. Notes after the first line
    // are indented by two spaces.
    EXPECT_EQ(R.Out.rfind("Перекрёсток: ул. Ленина — пр. Мира\n"
                          "Номер контроллера: 12\n"
                          "Редакция: ред. \"4\"\n"
                          "Примечания: строка 1\n"
                          "  строка 2\n\n",
                          0),
              0u)
        << R.Out;

    TCliResult Json = RunCli(Dir, {"check", "--json", Dir.Path("named.ypp")});
    const auto J = nlohmann::json::parse(Json.Out);
    // JSON always has all seven identity keys, with an empty string for each one the project
    // leaves unset.
    EXPECT_EQ(J["identity"],
              nlohmann::json({{"intersection", Identity.Intersection},
                              {"controller_number", "12"},
                              {"controller_type", ""},
                              {"organisation", ""},
                              {"author", ""},
                              {"revision", Identity.Revision},
                              {"notes", Identity.Notes}}));

    // Without one, the text starts as it did and JSON's fields are all empty.
    TCliResult Clean = RunCli(Dir, {"check", Dir.Path("clean.ypp")});
    EXPECT_EQ(Clean.Out.rfind("Перекрёсток", 0), std::string::npos);
    const auto CleanJson =
        nlohmann::json::parse(RunCli(Dir, {"check", "--json", Dir.Path("clean.ypp")}).Out);
    for (const TIdentityField &Field : IdentityFields)
        EXPECT_EQ(CleanJson["identity"][Field.JsonKey], "") << Field.JsonKey;
}
