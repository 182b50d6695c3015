// The companion speaks English with --lang en or an English desktop: its usage
// and its own messages; Russian otherwise.

#include "CliRunner.h"
#include "LatinExample.h"

#include "files/ProjectFile.h"
#include "model/Cycles.h"
#include "model/DayPlans.h"
#include "model/SemObjs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Cyrillic letters take two bytes in UTF-8, both with the high bit: the first
// is 0xD0 or 0xD1.
bool HasCyrillic(const std::string &Text)
{
    // Bytes are read as unsigned char so the test against 0xD0 holds whatever the signedness of
    // plain char; in UTF-8 both values occur only as lead bytes, never inside another character.
    for (unsigned char Ch : Text)
        if (Ch == 0xD0 || Ch == 0xD1)
            return true;
    return false;
}

// Cyrillic other than the controller's own designations of phases and of the
// built-in cycles, which stay as the controller names them.
bool HasRussian(std::string Text)
{
    // Text is a copy, so the caller's string is untouched; each search resumes where the erase
    // happened, so adjacent designations go too: "ФФ2" becomes "2", while "Фаза" becomes "аза" and
    // still counts as Russian.
    for (const char *Designation : {"Ф", "ЛУ", "ЖМ", "ОС"})
        for (size_t At = Text.find(Designation); At != std::string::npos;
             At = Text.find(Designation, At))
            Text.erase(At, std::string(Designation).size());
    return HasCyrillic(Text);
}

// Sets an environment variable for one scope.
class TScopedVariable {
public:
    // The old value is copied at once, since the string getenv returns may be overwritten by the
    // setenv below.
    TScopedVariable(const char *Name, const char *Value) : FName(Name)
    {
        if (const char *Old = std::getenv(Name))
            FOld = Old;
        setenv(Name, Value, 1);
    }
    ~TScopedVariable()
    {
        // A variable that was unset before is removed again rather than left holding a value.
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }

private:
    // Only the pointer is kept, so Name must outlive the object; the tests pass string literals.
    const char *FName;
    std::optional<std::string> FOld;
};

// Exit 1 is a refusal of the input, exit 2 a wrong call.
constexpr int ExitRefused = 1, ExitUsage = 2;

// Runs the companion with --lang en and Args: it exits with Code and says
// Expected on stderr, all of it in English.
void ExpectEnglish(const TTempDir &Dir, std::vector<std::string> Args, int Code,
                   const std::string &Expected)
{
    // Args is taken by value, so the caller's vector is unchanged; the option placed first is one
    // of the positions HelpInEnglish shows is accepted.
    Args.insert(Args.begin(), {"--lang", "en"});
    const TCliResult R = RunCli(Dir, Args);
    EXPECT_EQ(R.Code, Code) << Expected;
    EXPECT_TRUE(Contains(R.Err, Expected)) << R.Err;
    // All of stderr must be free of Cyrillic, not only the expected part.
    EXPECT_FALSE(HasCyrillic(R.Err)) << R.Err;
}

class CliLanguage : public ::testing::Test {
protected:
    // The empty project is well-formed but has no year plan entries, so validate refuses it.
    void SetUp() override
    {
        TSemaphoreObject Empty;
        SaveProject(Empty, Dir.Path("empty.ypp"));
    }

    TTempDir Dir;
};

} // namespace

TEST_F(CliLanguage, HelpInEnglish)
{
    // The option is split here and joined with "=" below, before and after the command, and both
    // spellings must work.
    const TCliResult Help = RunCli(Dir, {"--lang", "en", "--help"});
    EXPECT_EQ(Help.Code, 0);
    EXPECT_TRUE(Contains(Help.Out, "Usage: lumivar-cli [--lang ru|en] COMMAND ARGUMENTS"))
        << Help.Out;
    EXPECT_TRUE(Contains(Help.Out, "validate PROJECT.ypp")) << Help.Out;
    EXPECT_TRUE(Contains(Help.Out, "Exit codes:")) << Help.Out;
    // The Russian usage has Cyrillic placeholders such as ПРОЕКТ.ypp; the English one must have
    // none.
    EXPECT_FALSE(HasCyrillic(Help.Out)) << Help.Out;

    const TCliResult Version = RunCli(Dir, {"--version", "--lang=en"});
    EXPECT_EQ(Version.Code, 0);
    EXPECT_FALSE(HasCyrillic(Version.Out)) << Version.Out;

    const TCliResult Russian = RunCli(Dir, {"--help", "--lang", "ru"});
    EXPECT_TRUE(Contains(Russian.Out, "Использование: lumivar-cli")) << Russian.Out;
}

// Each wrong call in English names what is wrong.
TEST_F(CliLanguage, WrongCallsInEnglish)
{
    struct Case {
        std::vector<std::string> Args;
        std::string Expected; // a part of stderr
    };
    const std::string Empty = Dir.Path("empty.ypp");
    // The last two cases name an existing project, so only the month 13 or the hour 24 can be at
    // fault.
    const Case Cases[] = {
        {{"frobnicate"}, "unknown command “frobnicate”"},
        {{}, "no command given"},
        {{"validate", Empty, "--json"}, "unknown option “--json” of command validate"},
        {{"validate"}, "wrong number of arguments of command validate"},
        {{"at", Empty, "2026-13-01", "10:00"}, "wrong date “2026-13-01”"},
        {{"at", Empty, "2026-12-01", "24:00"}, "wrong time “24:00”"},
    };
    for (const Case &C : Cases)
        ExpectEnglish(Dir, C.Args, ExitUsage, C.Expected);
}

TEST_F(CliLanguage, FollowsTheDesktopUnlessTold)
{
    {
        // LANGUAGE is a colon-separated preference list whose first entry is English, so no --lang
        // is needed for English; --lang ru after the command still wins.
        TScopedVariable Language("LANGUAGE", "en_GB:ru");
        const TCliResult English = RunCli(Dir, {"frobnicate"});
        EXPECT_TRUE(Contains(English.Err, "unknown command")) << English.Err;
        const TCliResult Told = RunCli(Dir, {"frobnicate", "--lang", "ru"});
        EXPECT_TRUE(Contains(Told.Err, "неизвестная команда «frobnicate»")) << Told.Err;
    }
    {
        // The LANGUAGE scope has ended and restored its old value; LANG=C names no language, so
        // the answer is Russian.
        TScopedVariable Lang("LANG", "C");
        const TCliResult Russian = RunCli(Dir, {"frobnicate"});
        EXPECT_TRUE(Contains(Russian.Err, "неизвестная команда")) << Russian.Err;
    }
    // An unsupported language is itself a wrong call: exit 2, with the option and its value quoted
    // on stderr.
    const TCliResult Wrong = RunCli(Dir, {"--lang", "de", "--help"});
    EXPECT_EQ(Wrong.Code, 2);
    EXPECT_TRUE(Contains(Wrong.Err, "--lang de")) << Wrong.Err;
}

// The reports of the companion in English: a small project with warnings, its
// image, and a changed copy; only the controller's designations stay Cyrillic.
TEST_F(CliLanguage, ReportsInEnglish)
{
    const auto Project = LatinExample();
    // The cycle second from the end is the one the text diff below calls «Main».
    TCycle *Main = Project->GetCycle(Project->CycleCount() - 2);
    TDayPlan *Weekday = Project->GetDayPlan(0);
    const std::string Original = Dir.Path("small.ypp"), Image = Dir.Path("small.yp1");
    SaveProject(*Project, Original);
    // The image is exported before the edits, so it keeps the original and verify finds the two
    // identical.
    ASSERT_EQ(RunCli(Dir, {"export", Original, Image}).Code, 0);
    // An offset of 0 → 5 s and a new switch point at 12:00 give diff a changed field and an added
    // item.
    Main->SetOffset(5);
    Weekday->AddItem(Main, TTimeOfDay::Encode(12, 0));
    const std::string Changed = Dir.Path("changed.ypp");
    SaveProject(*Project, Changed);

    struct Case {
        std::vector<std::string> Args;
        std::vector<std::string> Expected; // parts of stdout
    };
    // Parts are only checked for presence, and several are line prefixes, so values that may vary,
    // such as the warning count, are left out.
    const Case Cases[] = {
        {{"check", Original},
         {"warning: working cycle 2: Working cycle Spare - not used", "Errors: 0, warnings: ",
          "week plan 1, Saturday", "bytes"}},
        {{"at", Original, "2026-03-03", "06:45"},
         {"03.03.2026, Tuesday, 06:45", "Tue 03.03.2026 06:45 → entry 01 September (carried over",
          "22:30 (carried over from 02 March, «Weekday»)"}},
        {{"at", Original, "2026-03-03", "12:00"}, {"«Main», phase Ф", " s into the cycle"}},
        {{"verify", Original, Image}, {"identical: ", " days (366 dates"}},
        {{"dump", Image}, {"Image: ", "Mon–Sun: day plan #0", "Ф2  start 1 s"}},
        {{"diff", Original, Changed},
         {"(project) → “", "At the intersection changes:", "the whole year, all days:",
          "cycle «Main»:", "offset: 0 s → 5 s", "added switch point 12:00: «Main»"}},
        {{"diff", Image, Changed, "--json"},
         {"cycle #1 (2 s: Ф1 1 s, Ф2 1 s; offset 0 s) → «Main»"}},
    };
    for (const Case &C : Cases) {
        std::vector<std::string> Args = C.Args;
        Args.insert(Args.begin(), {"--lang", "en"});
        const TCliResult R = RunCli(Dir, Args);
        // check with warnings and diff with changes may exit 1, so anything below ExitUsage
        // passes.
        EXPECT_LT(R.Code, 2) << C.Args[0] << R.Err;
        for (const std::string &Part : C.Expected)
            EXPECT_TRUE(Contains(R.Out, Part)) << Part << "\n" << R.Out;
        // HasRussian lets designations such as Ф2 in the at and dump output through.
        EXPECT_FALSE(HasRussian(R.Out)) << R.Out;
        EXPECT_FALSE(HasRussian(R.Err)) << R.Err;
    }
}

// The core's refusals come out in English too, naming the file or the object and
// what is wrong; only the project's names may stay as they are.
TEST_F(CliLanguage, CoreErrorsInEnglish)
{
    // Phases of 200 s and 100 s give a 300 s cycle, over the 255 s the export allows.
    TSemaphoreObject Long;
    TCycle *Cycle = Long.NewCycle();
    Cycle->SetName("Main");
    Cycle->AddPhase(1)->SetDuration(200);
    Cycle->AddPhase(2)->SetDuration(100);
    TDayPlan *Day = Long.NewDayPlan();
    Day->SetName("Weekdays");
    Day->AddItem(Cycle, TTimeOfDay::Encode(6, 30));
    TWeekPlan *Week = Long.NewWeekPlan();
    Week->SetName("Week");
    Week->SetDay(0, Day);
    // With a year entry, a week plan and a day plan in place, the cycle length is what export
    // stops on.
    Long.YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    SaveProject(Long, Dir.Path("long.ypp"));
    SaveProject(*ImageExample(), Dir.Path("good.ypp"));
    WriteBytes(Dir.Path("cut.ypp"), "<Project><CycleList>");
    WriteBytes(Dir.Path("bad.ypp"), "<Project><CycleList><Cycle Description='x' Offset='abc'/>"
                                    "</CycleList></Project>");
    // The explicit length 10 keeps the zero bytes that would otherwise end the string.
    WriteBytes(Dir.Path("bad.yp1"), std::string("\x0A\x00\x01\x00\x08\x00\x09\x00\x00\x00", 10));

    struct Case {
        std::vector<std::string> Args;
        std::string Expected; // a part of stderr
    };
    // English messages quote names in “ ” where the Russian ones use « ».
    const auto Quote = [](const std::string &Name) { return "“" + Name + "”"; };
    const std::string Empty = Dir.Path("empty.ypp");
    // good.ypp/x.yp1 treats a regular file as a folder, hence Not a directory; the export after it
    // names its own project as the target.
    const Case Cases[] = {
        {{"validate", Dir.Path("missing.ypp")},
         "Could not open the file " + Quote(Dir.Path("missing.ypp")) + ": No such file or directory"},
        {{"validate", Dir.Path("cut.ypp")},
         "The file " + Quote(Dir.Path("cut.ypp")) + " is not a well-formed XML document (line 1)"},
        {{"validate", Dir.Path("bad.ypp")},
         "The value “abc” of the attribute Offset is not an integer; allowed: 0 to 255 (file " +
             Quote(Dir.Path("bad.ypp")) + ", line 1, element Cycle)"},
        {{"validate", Empty}, "The year plan has no entries!"},
        {{"export", Dir.Path("long.ypp"), Dir.Path("x.yp1")},
         "Cycle Main: the cycle length of 300 s is more than allowed (255 s)!"},
        {{"export", Dir.Path("good.ypp"), Dir.Path("good.ypp/x.yp1")},
         "Could not write the file " + Quote(Dir.Path("good.ypp/x.yp1")) + ": Not a directory"},
        {{"export", Dir.Path("long.ypp"), Dir.Path("long.ypp")},
         "The file " + Quote(Dir.Path("long.ypp")) + " is the project file " +
             Quote(Dir.Path("long.ypp")) + " itself"},
        {{"dump", Dir.Path("bad.yp1")}, Dir.Path("bad.yp1") + ": The image is damaged: the checksum is 0 instead of 28"},
    };
    for (const Case &C : Cases)
        ExpectEnglish(Dir, C.Args, ExitRefused, C.Expected);
    // Names from the project are the project's, in any language.
    Cycle->SetName("Утро");
    SaveProject(Long, Dir.Path("long.ypp"));
    const TCliResult Named =
        RunCli(Dir, {"--lang", "en", "export", Dir.Path("long.ypp"), Dir.Path("x.yp1")});
    EXPECT_TRUE(Contains(Named.Err, "Cycle Утро: the cycle length")) << Named.Err;
    // No x.yp1 and nothing under good.ypp: the refused exports left the folder as the setup and
    // the case files made it.
    EXPECT_EQ(Dir.Listing(), "bad.yp1;bad.ypp;cut.ypp;empty.ypp;good.ypp;long.ypp;");
}
