// The language follows the desktop's variables as gettext programs do, and
// --lang overrides it without reaching the rest of the command line.

#include "translations/Language.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

// One faked environment and the language LanguageFromEnvironment must pick from it; Variables
// holds only the variables that are set.
struct TEnvironmentCase {
    std::map<std::string, std::string> Variables;
    TLanguage Expected;
};

// Builds a getenv-like lookup over the map: a name that is absent gives nullptr, so an unset
// variable stays distinct from one set to "" (the LANG "" and LC_ALL "" cases). The lambda
// captures the map by reference and returns pointers into its strings, so the map must outlive
// every call of the returned lookup.
TEnvironment Fake(const std::map<std::string, std::string> &Variables)
{
    return [&Variables](const char *Name) -> const char * {
        const auto Found = Variables.find(Name);
        return Found == Variables.end() ? nullptr : Found->second.c_str();
    };
}

// A test name made of the words of a case (gtest names allow letters, digits and _).
std::string CaseName(const std::vector<std::string> &Words, size_t Index)
{
    // Each word gets a trailing '_' and every character that is not a letter or digit becomes '_';
    // the index then keeps names unique. For example, {"LANG", "en_US.UTF-8"} at index 5 gives
    // "LANG_" + "en_US_UTF_8_" + "5", which is "LANG_en_US_UTF_8_5". With no words the name is
    // just the index.
    std::string Name;
    for (const std::string &Word : Words)
        for (char Ch : Word + "_")
            Name += std::isalnum(static_cast<unsigned char>(Ch)) ? Ch : '_';
    return Name + std::to_string(Index);
}

class LanguageFromEnvironmentTest : public testing::TestWithParam<TEnvironmentCase> {};

TEST_P(LanguageFromEnvironmentTest, Chooses)
{
    // GetParam returns the stored case, so the map that Fake captures lives through the whole
    // call.
    EXPECT_EQ(LanguageFromEnvironment(Fake(GetParam().Variables)), GetParam().Expected);
}

// Short aliases keep the case table readable.
constexpr TLanguage Ru = TLanguage::Russian;
constexpr TLanguage En = TLanguage::English;

// Russian is expected wherever nothing names English: no variables, the C or POSIX locale, an
// empty LANG, or another language.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageFromEnvironmentTest,
    testing::Values(TEnvironmentCase{{}, Ru}, TEnvironmentCase{{{"LANG", "C"}}, Ru},
                    TEnvironmentCase{{{"LANG", "POSIX"}}, Ru},
                    TEnvironmentCase{{{"LANG", "C.UTF-8"}}, Ru},
                    TEnvironmentCase{{{"LANG", ""}}, Ru},
                    TEnvironmentCase{{{"LANG", "en_US.UTF-8"}}, En},
                    TEnvironmentCase{{{"LANG", "en_GB"}}, En},
                    TEnvironmentCase{{{"LANG", "ru_RU.UTF-8"}}, Ru},
                    TEnvironmentCase{{{"LANG", "de_DE.UTF-8"}}, Ru},
                    // "english" is not the language code "en".
                    TEnvironmentCase{{{"LANG", "english"}}, Ru},
                    TEnvironmentCase{{{"LANGUAGE", "en"}}, En},
                    TEnvironmentCase{{{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}}, En},
                    TEnvironmentCase{{{"LANGUAGE", "ru"}, {"LANG", "en_US.UTF-8"}}, Ru},
                    // The first language of the list that we speak wins.
                    TEnvironmentCase{{{"LANGUAGE", "de:en_GB:ru"}}, En},
                    TEnvironmentCase{{{"LANGUAGE", "de:ru:en"}}, Ru},
                    // A list naming none of ours leaves the choice to the locale.
                    TEnvironmentCase{{{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, En},
                    TEnvironmentCase{{{"LANGUAGE", ":"}, {"LANG", "en_US.UTF-8"}}, En},
                    // LC_ALL, then LC_MESSAGES, then LANG: the first one set decides.
                    TEnvironmentCase{{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Ru},
                    TEnvironmentCase{{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ru_RU"}}, En},
                    TEnvironmentCase{{{"LC_MESSAGES", "en_US"}, {"LANG", "ru_RU"}}, En},
                    TEnvironmentCase{{{"LC_ALL", "ru_RU"}, {"LC_MESSAGES", "en_US"}}, Ru},
                    TEnvironmentCase{{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, En}),
    [](const testing::TestParamInfo<TEnvironmentCase> &Info) {
        // std::map hands the variables over in key order, as name then value. For example, case 11
        // ({LANGUAGE en, LANG ru_RU.UTF-8}) becomes "LANG_ru_RU_UTF_8_LANGUAGE_en_11".
        std::vector<std::string> Words;
        for (const auto &[Name, Value] : Info.param.Variables)
            Words.insert(Words.end(), {Name, Value});
        return CaseName(Words, Info.index);
    });

// Arguments come without the program name, and Left is what must remain after the option is taken
// out. Wrong is true when an error message is expected.
struct TOptionCase {
    std::vector<std::string> Arguments;
    std::vector<std::string> Left;
    TLanguage Expected;
    bool Wrong;
};

class TakeLanguageOptionTest : public testing::TestWithParam<TOptionCase> {};

TEST_P(TakeLanguageOptionTest, TakesTheOptionOut)
{
    // A program name is put in front as argv[0]. Only the words after it are compared with Left.
    std::vector<std::string> Words = GetParam().Arguments;
    Words.insert(Words.begin(), "lumivar");
    // Argv points into the strings of Words, so Words must not change while Argv is in use. The
    // trailing nullptr copies C's argv[argc] rule, and the test checks that it still sits at the
    // new Argc after removal.
    std::vector<char *> Argv;
    for (std::string &Word : Words)
        Argv.push_back(Word.data());
    Argv.push_back(nullptr);
    int Argc = static_cast<int>(Words.size());
    // With LANG set to English, a missing --lang yields En, which tells it apart from an accepted
    // --lang ru.
    const std::map<std::string, std::string> Environment{{"LANG", "en_US.UTF-8"}};
    std::string Error;

    // TakeLanguageOption shrinks Argc and moves the remaining words in Argv in place.
    EXPECT_EQ(TakeLanguageOption(Argc, Argv.data(), Fake(Environment), Error),
              GetParam().Expected);

    std::vector<std::string> Left(Argv.begin() + 1, Argv.begin() + Argc);
    EXPECT_EQ(Left, GetParam().Left);
    EXPECT_EQ(Argv[Argc], nullptr);
    // The error text must be empty exactly when no fault is expected; streaming it shows the
    // message when the check fails.
    EXPECT_EQ(!Error.empty(), GetParam().Wrong) << Error;
}

// The option may stand anywhere on the line, the last one given wins, and "--language" is not the
// option, so it passes through untouched.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, TakeLanguageOptionTest,
    testing::Values(TOptionCase{{}, {}, En, false},
                    TOptionCase{{"a.ypp"}, {"a.ypp"}, En, false},
                    TOptionCase{{"--lang", "ru", "a.ypp"}, {"a.ypp"}, Ru, false},
                    TOptionCase{{"a.ypp", "--lang", "ru"}, {"a.ypp"}, Ru, false},
                    TOptionCase{{"--lang=ru", "check", "a.ypp"}, {"check", "a.ypp"}, Ru, false},
                    TOptionCase{{"--lang", "en"}, {}, En, false},
                    TOptionCase{{"--lang", "ru", "--lang", "en"}, {}, En, false},
                    // A wrong or missing name is an error, never a file name.
                    TOptionCase{{"--lang", "de", "a.ypp"}, {"a.ypp"}, En, true},
                    TOptionCase{{"a.ypp", "--lang"}, {"a.ypp"}, En, true},
                    TOptionCase{{"--lang="}, {}, En, true},
                    TOptionCase{{"--language", "ru"}, {"--language", "ru"}, En, false}),
    [](const testing::TestParamInfo<TOptionCase> &Info) {
        // For example, case 4 {"--lang=ru", "check", "a.ypp"} is named "__lang_ru_check_a_ypp_4".
        return CaseName(Info.param.Arguments, Info.index);
    });

} // namespace
