// The companion speaks English with --lang en or an English desktop: its usage
// and its own messages; Russian otherwise.

#include "CliRunner.h"

#include "files/ProjectFile.h"
#include "model/SemObjs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Cyrillic letters take two bytes in UTF-8, both with the high bit: the first
// is 0xD0 or 0xD1.
bool HasCyrillic(const std::string &Text)
{
    for (unsigned char Ch : Text)
        if (Ch == 0xD0 || Ch == 0xD1)
            return true;
    return false;
}

// Sets an environment variable for one scope.
class TScopedVariable {
public:
    TScopedVariable(const char *Name, const char *Value) : FName(Name)
    {
        if (const char *Old = std::getenv(Name))
            FOld = Old;
        setenv(Name, Value, 1);
    }
    ~TScopedVariable()
    {
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }

private:
    const char *FName;
    std::optional<std::string> FOld;
};

class CliLanguage : public ::testing::Test {
protected:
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
    const TCliResult Help = RunCli(Dir, {"--lang", "en", "--help"});
    EXPECT_EQ(Help.Code, 0);
    EXPECT_TRUE(Contains(Help.Out, "Usage: lumivar-cli [--lang ru|en] COMMAND ARGUMENTS"))
        << Help.Out;
    EXPECT_TRUE(Contains(Help.Out, "validate PROJECT.ypp")) << Help.Out;
    EXPECT_TRUE(Contains(Help.Out, "Exit codes:")) << Help.Out;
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
    const Case Cases[] = {
        {{"frobnicate"}, "unknown command “frobnicate”"},
        {{}, "no command given"},
        {{"validate", Empty, "--json"}, "unknown option “--json” of command validate"},
        {{"validate"}, "wrong number of arguments of command validate"},
        {{"at", Empty, "2026-13-01", "10:00"}, "wrong date “2026-13-01”"},
        {{"at", Empty, "2026-12-01", "24:00"}, "wrong time “24:00”"},
    };
    for (const Case &C : Cases) {
        std::vector<std::string> Args = C.Args;
        Args.insert(Args.begin(), {"--lang", "en"});
        const TCliResult R = RunCli(Dir, Args);
        EXPECT_EQ(R.Code, 2) << C.Expected;
        EXPECT_TRUE(Contains(R.Err, C.Expected)) << R.Err;
        EXPECT_FALSE(HasCyrillic(R.Err)) << R.Err;
    }
}

TEST_F(CliLanguage, FollowsTheDesktopUnlessTold)
{
    {
        TScopedVariable Language("LANGUAGE", "en_GB:ru");
        const TCliResult English = RunCli(Dir, {"frobnicate"});
        EXPECT_TRUE(Contains(English.Err, "unknown command")) << English.Err;
        const TCliResult Told = RunCli(Dir, {"frobnicate", "--lang", "ru"});
        EXPECT_TRUE(Contains(Told.Err, "неизвестная команда «frobnicate»")) << Told.Err;
    }
    {
        TScopedVariable Lang("LANG", "C");
        const TCliResult Russian = RunCli(Dir, {"frobnicate"});
        EXPECT_TRUE(Contains(Russian.Err, "неизвестная команда")) << Russian.Err;
    }
    const TCliResult Wrong = RunCli(Dir, {"--lang", "de", "--help"});
    EXPECT_EQ(Wrong.Code, 2);
    EXPECT_TRUE(Contains(Wrong.Err, "--lang de")) << Wrong.Err;
}
