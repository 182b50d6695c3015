// lumivar-cli report, run as a black box without a display; the PDF is read
// back with poppler's pdftotext and pdfinfo.
#include "CliRunner.h"
#include "PdfText.h"

#include "files/ProgramInfo.h"
#include "files/ProjectFile.h"
#include "files/Sha256.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include <sys/stat.h>

namespace {

// A small programme with a name for everything, and a cycle nothing reaches.
std::unique_ptr<TSemaphoreObject> NamedProgramme(int ExtraDayPlans = 0)
{
    auto P = ImageExample();
    P->GetCycle(3)->SetName("Утренний пик");
    TCycle *Night = P->NewCycle();
    Night->SetName("Ночной режим");
    Night->AddPhaseEntry(1, 12);
    Night->AddPhaseEntry(3, 9);
    TCycle *Spare = P->NewCycle();
    Spare->SetName("Запасной");
    Spare->AddPhaseEntry(2, 40);
    TDayPlan *Work = P->GetDayPlan(0);
    Work->SetName("Будни");
    Work->AddItem(Night, TTimeOfDay::Encode(22, 15));
    TWeekPlan *Week = P->GetWeekPlan(0);
    Week->SetName("Обычная неделя");
    TWeekPlan *Holiday = P->NewWeekPlan();
    Holiday->SetName("Праздники");
    Holiday->SetDay(0, Work);
    P->YearPlan()->AddItem(Holiday, TPlanDate::Encode(5, 1));
    for (int K = 0; K < ExtraDayPlans; ++K) {
        TDayPlan *Plan = P->NewDayPlan();
        Plan->SetName("Дополнительный " + std::to_string(K + 1));
        for (int Hour = 0; Hour < 24; ++Hour)
            Plan->AddItem(Hour % 2 ? Night : P->GetCycle(3), TTimeOfDay::Encode(Hour, 0));
        Holiday->SetDay(1 + K % 6, Plan);
    }
    return P;
}

class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The companion must find its own way without a display.
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        SaveProject(*NamedProgramme(), Dir.Path("small.ypp"));
    }

    TCliResult Run(std::vector<std::string> Args)
    {
        Args.insert(Args.begin(), "report");
        return RunCli(Dir, Args);
    }

    TTempDir Dir;
};

} // namespace

TEST_F(Report, SheetHoldsEveryObjectAndTheChecksumTheDumpPrints)
{
    const TCliResult R = Run({Dir.Path("small.ypp"), Dir.Path("sheet.pdf"), "--year", "2027"});
    ASSERT_EQ(R.Code, 0) << R.Err;
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Out, "Лист режимов записан: " + Dir.Path("sheet.pdf") + "\n");
    const std::string Text = SheetText(Dir.Path("sheet.pdf"));
    for (const char *Name : {"«Утренний пик»", "«Ночной режим»", "«Запасной»", "«Будни»",
                             "«Обычная неделя»", "«Праздники»", "01.01", "01.05", "22:15",
                             "Ф1 20 с", "Календарь на 2027 год", "Составил", "Проверил",
                             "Утвердил", "стр. 1 из ", "small.ypp"})
        EXPECT_TRUE(Contains(Text, Name)) << Name;

    ASSERT_EQ(RunCli(Dir, {"export", Dir.Path("small.ypp"), Dir.Path("small.yp1")}).Code, 0);
    const TCliResult Dump = RunCli(Dir, {"dump", Dir.Path("small.yp1")});
    std::smatch Match;
    ASSERT_TRUE(std::regex_search(Dump.Out, Match,
                                  std::regex("Прошивка: (\\d+) байт, контрольная сумма (0x[0-9A-F]+)")))
        << Dump.Out;
    const std::string Cover = Section(Text, "Файл проекта", "Заполнение прошивки");
    EXPECT_TRUE(Contains(Cover, "Размер прошивки " + Match[1].str() + " байт")) << Cover;
    EXPECT_TRUE(Contains(Cover, "Контрольная сумма " + Match[2].str())) << Cover;

    // What an office matches with sha256sum: the image and the project file, each
    // on one line of the cover (a broken line would read with a space inside).
    ASSERT_TRUE(std::regex_search(Dump.Out, Match, std::regex("SHA-256: ([0-9a-f]{64})\n")))
        << Dump.Out;
    EXPECT_EQ(Match[1].str(), Sha256Hex(ReadBytes(Dir.Path("small.yp1"))));
    EXPECT_TRUE(Contains(Cover, "SHA-256 прошивки " + Match[1].str())) << Cover;
    EXPECT_TRUE(Contains(Cover, "SHA-256 файла проекта " +
                                    Sha256Hex(ReadBytes(Dir.Path("small.ypp")))))
        << Cover;
    EXPECT_TRUE(Contains(Cover, std::string("Версия программы Lumivar ") +
                                    ProgramInfo::ProductVersion))
        << Cover;
}

// The cover names the intersection and the revision first, the notes with their
// own lines; a project without an identity has none of these rows.
TEST_F(Report, CoverShowsTheProjectsIdentity)
{
    auto P = NamedProgramme();
    TProjectIdentity Identity;
    Identity.Intersection = "ул. Ленина — пр. Мира";
    Identity.ControllerType = "ДКС-4";
    Identity.Organisation = "ЦОДД";
    Identity.Author = "Иванова А. П.";
    Identity.Revision = "ред. 4";
    Identity.Notes = "Первая строка\nВторая строка";
    P->SetIdentity(Identity);
    SaveProject(*P, Dir.Path("named.ypp"));
    ASSERT_EQ(Run({Dir.Path("named.ypp"), Dir.Path("named.pdf")}).Code, 0);
    const std::string Cover =
        Section(SheetText(Dir.Path("named.pdf")), "Лист режимов", "Заполнение прошивки");
    EXPECT_TRUE(Contains(Cover, "Перекрёсток ул. Ленина — пр. Мира Тип контроллера ДКС-4 "
                                "Организация ЦОДД Автор Иванова А. П. Редакция ред. 4 "
                                "Примечания Первая строка Вторая строка Файл проекта"))
        << Cover;
    EXPECT_FALSE(Contains(Cover, "Номер контроллера")) << Cover;

    ASSERT_EQ(Run({Dir.Path("small.ypp"), Dir.Path("small.pdf")}).Code, 0);
    EXPECT_FALSE(Contains(SheetText(Dir.Path("small.pdf")), "Перекрёсток"));
}

TEST_F(Report, PagesGrowWithTheProgramme)
{
    SaveProject(*NamedProgramme(12), Dir.Path("large.ypp"));
    ASSERT_EQ(Run({Dir.Path("small.ypp"), Dir.Path("small.pdf")}).Code, 0);
    ASSERT_EQ(Run({Dir.Path("large.ypp"), Dir.Path("large.pdf")}).Code, 0);
    const int Small = PageCount(Dir.Path("small.pdf")), Large = PageCount(Dir.Path("large.pdf"));
    EXPECT_GE(Small, 3);
    EXPECT_GT(Large, Small + 2);
    const std::string Text = SheetText(Dir.Path("large.pdf"));
    EXPECT_TRUE(Contains(Text, "стр. " + std::to_string(Large) + " из " + std::to_string(Large)));
    EXPECT_TRUE(Contains(Text, "«Дополнительный 12»"));
}

// The cover stands alone, to be signed; the sections after it follow one
// another on shared pages, numbered from 1 in their order.
TEST_F(Report, SectionsFlowNumberedFromOne)
{
    ASSERT_EQ(Run({Dir.Path("small.ypp"), Dir.Path("small.pdf")}).Code, 0);
    const std::string Text = SheetText(Dir.Path("small.pdf"));
    const char *const Sections[] = {"Рабочие циклы", "Суточные планы", "Недельные планы",
                                    "Годовой план", "Замечания проверки"};
    size_t At = 0;
    for (int K = 0; K < 5; ++K) {
        const std::string Heading = std::to_string(K + 1) + ". " + Sections[K];
        const size_t Found = Text.find(Heading, At);
        ASSERT_NE(Found, std::string::npos) << Heading << " after " << At << ": " << Text;
        At = Found;
    }
    EXPECT_FALSE(Contains(PageText(Dir.Path("small.pdf"), 1), "1. Рабочие циклы"));
    const std::string Second = PageText(Dir.Path("small.pdf"), 2);
    EXPECT_TRUE(Contains(Second, "1. Рабочие циклы") && Contains(Second, "2. Суточные планы"))
        << Second;
}

// A table that goes on over pages says whose it is at the top of each page
// it goes on, and only there.
TEST_F(Report, ContinuedTableRepeatsThePlansName)
{
    auto P = NamedProgramme();
    TDayPlan *Long = P->NewDayPlan();
    Long->SetName("Длинный");
    for (int Minute = 0; Minute < 240; ++Minute)
        Long->AddItem(P->GetCycle(3 + Minute % 2), TTimeOfDay::Encode(Minute / 10, Minute % 10));
    P->GetWeekPlan(0)->SetDay(6, Long);
    SaveProject(*P, Dir.Path("long.ypp"));
    ASSERT_EQ(Run({Dir.Path("long.ypp"), Dir.Path("long.pdf")}).Code, 0);
    const std::string Name = "2. «Длинный»";
    const std::string Continued = Name + " (продолжение)";
    int First = 0, Continuations = 0;
    for (int Page = 1; Page <= PageCount(Dir.Path("long.pdf")); ++Page) {
        const std::string Text = PageText(Dir.Path("long.pdf"), Page);
        if (Contains(Text, Continued)) {
            ++Continuations;
            EXPECT_GT(First, 0) << "page " << Page;
            // Right under the page's header, and above the repeated head.
            const size_t At = Text.find(Continued);
            EXPECT_LT(At, Text.find("С–по", At)) << Text;
        } else if (Contains(Text, Name)) {
            EXPECT_EQ(First, 0) << "page " << Page << ": " << Text;
            First = Page;
        }
    }
    EXPECT_GT(First, 0);
    EXPECT_GE(Continuations, 1);
}

// A day plan's periods say what the controller runs from when to when, as
// `at` finds it at each period's first and last minute; a switch point that
// another of its minute overrules is listed as never running. The year's
// periods name each week plan's runs of dates, the one carried over from the
// year before included.
TEST_F(Report, PeriodTablesAgreeWithAt)
{
    auto P = NamedProgramme();
    TDayPlan *Work = P->GetDayPlan(0);
    Work->AddItem(P->GetCycle(P->CycleCount() - 1), TTimeOfDay::Encode(12, 0));
    Work->AddItem(P->GetCycle(P->CycleCount() - 2), TTimeOfDay::Encode(12, 0));
    // Before 1 March the entry of 1 May holds, carried over from the year before.
    P->YearPlan()->GetItem(0)->SetDate(TPlanDate::Encode(3, 1));
    SaveProject(*P, Dir.Path("periods.ypp"));
    ASSERT_EQ(Run({Dir.Path("periods.ypp"), Dir.Path("periods.pdf")}).Code, 0);
    const std::string Text = SheetText(Dir.Path("periods.pdf"));
    const std::string Plan = Section(Text, "1. «Будни»", "3. Недельные планы");

    // 4 January 2027 is a Monday, which runs «Будни».
    const auto At = [&](int Minute) {
        char Time[8];
        std::snprintf(Time, sizeof Time, "%02d:%02d", Minute / 60 % 100, Minute % 60);
        return RunCli(Dir, {"at", Dir.Path("periods.ypp"), "2027-01-04", Time}).Out;
    };
    const std::regex Row("(\\d\\d):(\\d\\d)–(\\d\\d):(\\d\\d) → "
                         "(?:«([^»]+)» \\((\\d+) с, (\\d+) с\\)|как в конце предыдущего дня)");
    std::string Covered;
    for (std::sregex_iterator It(Plan.begin(), Plan.end(), Row), End; It != End; ++It) {
        const std::smatch &M = *It;
        const int Start = std::stoi(M[1]) * 60 + std::stoi(M[2]);
        const int Stop = std::stoi(M[3]) * 60 + std::stoi(M[4]);
        Covered += M[1].str() + ":" + M[2].str() + "-" + M[3].str() + ":" + M[4].str() + " ";
        for (const int Minute : {Start, Stop - 1}) {
            const std::string Out = At(Minute);
            if (!M[5].matched) {
                EXPECT_TRUE(Contains(Out, "действует последнее переключение предыдущего дня"))
                    << M.str() << "\n" << Out;
                continue;
            }
            EXPECT_TRUE(Contains(Out, "переключение в " + M[1].str() + ":" + M[2].str() +
                                          " → цикл «" + M[5].str() + "»: смещение " +
                                          M[7].str() + " с"))
                << M.str() << "\n" << Out;
            EXPECT_TRUE(Contains(Out, "(длина " + M[6].str() + " с)")) << M.str() << "\n" << Out;
        }
    }
    EXPECT_EQ(Covered, "00:00-06:30 06:30-12:00 12:00-22:15 22:15-24:00 ") << Plan;
    // The plan keeps its switch points in time order: «Запасной» is the second.
    EXPECT_TRUE(Contains(Plan, "2 12:00 «Запасной» (40 с, 0 с) — не действует: в ту же минуту "
                               "действует точка № 3"))
        << Plan;

    const std::string Year = Section(Text, "Периоды недельных планов", "Календарь");
    EXPECT_TRUE(Contains(Year, "1 «Обычная неделя» 01.03–30.04 2 «Праздники» 01.01–29.02 "
                               "(перенесено с прошлого года), 01.05–31.12"))
        << Year;
}

// Colour is not the only carrier: every day of the calendar carries its week
// plan's number, which the legend gives beside the plan's name.
TEST_F(Report, CalendarDaysCarryTheWeekPlansNumber)
{
    ASSERT_EQ(Run({Dir.Path("small.ypp"), Dir.Path("small.pdf"), "--year", "2027"}).Code, 0);
    std::string Calendar;
    for (int Page = 1; Page <= PageCount(Dir.Path("small.pdf")) && Calendar.empty(); ++Page)
        if (const std::string Text = PageText(Dir.Path("small.pdf"), Page);
            Contains(Text, "Календарь на 2027 год"))
            Calendar = Section(Text, "Календарь на 2027 год", "5. Замечания проверки");
    ASSERT_FALSE(Calendar.empty());
    // «Обычная неделя» (1) holds from 1 January to 30 April, «Праздники» (2) from
    // 1 May: 120 and 245 days, far more than the days numbered 1 or 2.
    const auto Count = [&](const std::string &Word) {
        const std::regex Alone(" " + Word + "(?= )");
        return std::distance(std::sregex_iterator(Calendar.begin(), Calendar.end(), Alone),
                             std::sregex_iterator());
    };
    EXPECT_GE(Count("1"), 120 + 12) << Calendar;
    EXPECT_GE(Count("2"), 245 + 12) << Calendar;
    EXPECT_TRUE(Contains(Calendar, "1 «Обычная неделя»")) << Calendar;
    EXPECT_TRUE(Contains(Calendar, "2 «Праздники»")) << Calendar;
}

// The summary keeps the cover, the tables and the calendar, leaves out the
// bars, and counts the findings by kind.
TEST_F(Report, SummaryHasTablesCalendarAndFindingsByKind)
{
    SaveProject(*NamedProgramme(12), Dir.Path("large.ypp"));
    ASSERT_EQ(Run({Dir.Path("large.ypp"), Dir.Path("full.pdf")}).Code, 0);
    ASSERT_EQ(Run({Dir.Path("large.ypp"), Dir.Path("summary.pdf"), "--summary"}).Code, 0);
    EXPECT_LT(PageCount(Dir.Path("summary.pdf")), PageCount(Dir.Path("full.pdf")));
    const std::string Full = SheetText(Dir.Path("full.pdf"));
    const std::string Summary = SheetText(Dir.Path("summary.pdf"));
    for (const char *Part : {"Обозначения", "Подписи", "1. Рабочие циклы", "2. Суточные планы",
                             "3. Недельные планы", "4. Годовой план", "Периоды недельных планов",
                             "Календарь на", "5. Замечания проверки", "«Дополнительный 12»",
                             "00:00–01:00 → «Утренний пик» (50 с, 10 с)"})
        EXPECT_TRUE(Contains(Summary, Part)) << Part;
    // The bars' titles and scales are the full sheet's only.
    for (const char *Part : {"«Утренний пик»: 50 с, смещение 10 с", "Пн: «Будни»"}) {
        EXPECT_TRUE(Contains(Full, Part)) << Part;
        EXPECT_FALSE(Contains(Summary, Part)) << Part;
    }
    // A week plan a row, its days as the day plans' numbers.
    EXPECT_TRUE(Contains(Summary, "2 «Праздники» 1 8 9 10 11 12 13")) << Summary;
    // Seven objects the year plan does not reach: one row, the first named in full.
    EXPECT_TRUE(Contains(Summary, "предупреждение не используется годовым планом 7 раб. цикл 3: "
                                  "Раб. цикл Запасной - не используется"))
        << Summary;
}

TEST_F(Report, ProjectTheExportRefusesGetsItsReasonOnTheCover)
{
    auto P = NamedProgramme();
    P->NewCycle()->SetName("Пустой");
    P->GetDayPlan(0)->AddItem(P->GetCycle(P->CycleCount() - 1), TTimeOfDay::Encode(12, 0));
    SaveProject(*P, Dir.Path("faulty.ypp"));
    const TCliResult Validate = RunCli(Dir, {"validate", Dir.Path("faulty.ypp")});
    ASSERT_EQ(Validate.Code, 1);
    const std::string Prefix = "lumivar-cli: " + Dir.Path("faulty.ypp") + ": ";
    ASSERT_EQ(Validate.Err.rfind(Prefix, 0), 0u) << Validate.Err;
    const std::string Reason =
        Validate.Err.substr(Prefix.size(), Validate.Err.find('\n') - Prefix.size());

    const TCliResult R = Run({Dir.Path("faulty.ypp"), Dir.Path("sheet.pdf")});
    ASSERT_EQ(R.Code, 0) << R.Err;
    const std::string Text = SheetText(Dir.Path("sheet.pdf"));
    const std::string Cover = Section(Text, "Файл проекта", "Заполнение прошивки");
    EXPECT_TRUE(Contains(Cover, "Прошивка экспорт невозможен")) << Cover;
    EXPECT_TRUE(Contains(Cover, "Первая ошибка " + Reason)) << Cover << "\n" << Reason;
    EXPECT_FALSE(Contains(Cover, "Контрольная сумма"));
    EXPECT_TRUE(Contains(Section(Text, "5. Замечания проверки", "\x01"), Reason));

    // An English sheet gives the refusal in English, as validate does.
    const TCliResult English = RunCli(Dir, {"--lang", "en", "validate", Dir.Path("faulty.ypp")});
    ASSERT_EQ(English.Err.rfind(Prefix, 0), 0u) << English.Err;
    const std::string EnglishReason =
        English.Err.substr(Prefix.size(), English.Err.find('\n') - Prefix.size());
    ASSERT_EQ(RunCli(Dir, {"--lang", "en", "report", Dir.Path("faulty.ypp"), Dir.Path("en.pdf")})
                  .Code,
              0);
    const std::string EnglishCover =
        Section(SheetText(Dir.Path("en.pdf")), "Project file", "Image capacity");
    EXPECT_TRUE(Contains(EnglishCover, EnglishReason)) << EnglishCover << "\n" << EnglishReason;
}

// A sheet of a programme the export refuses cannot pass for one to load: every
// page says it is a draft and why, nobody is asked to sign, nothing is filled.
TEST_F(Report, SheetOfARefusedProgrammeIsADraftOnEveryPage)
{
    auto P = NamedProgramme();
    P->NewCycle()->SetName("Пустой");
    P->GetDayPlan(0)->AddItem(P->GetCycle(P->CycleCount() - 1), TTimeOfDay::Encode(12, 0));
    SaveProject(*P, Dir.Path("faulty.ypp"));
    const std::string Reason = "Раб. цикл Пустой - не определено ни одной фазы!";
    ASSERT_TRUE(Contains(RunCli(Dir, {"validate", Dir.Path("faulty.ypp")}).Err, Reason));
    ASSERT_EQ(Run({Dir.Path("faulty.ypp"), Dir.Path("draft.pdf")}).Code, 0);
    ASSERT_EQ(Run({Dir.Path("small.ypp"), Dir.Path("clean.pdf")}).Code, 0);

    const int Pages = PageCount(Dir.Path("draft.pdf"));
    ASSERT_GE(Pages, 3);
    const std::string Mark = "ЧЕРНОВИК: программа не может быть загружена в контроллер, экспорт "
                             "невозможен. Первая ошибка: " + Reason;
    for (int Page = 1; Page <= Pages; ++Page) {
        const std::string Text = PageText(Dir.Path("draft.pdf"), Page);
        EXPECT_TRUE(Contains(Text, Mark)) << "page " << Page << ": " << Text;
    }
    const std::string Text = SheetText(Dir.Path("draft.pdf"));
    const std::string Signing = Section(Text, "Подписи", "1. Рабочие циклы");
    EXPECT_TRUE(Contains(Signing, "Программа не может быть загружена в контроллер")) << Signing;
    EXPECT_TRUE(Contains(Signing, Reason)) << Signing;
    EXPECT_FALSE(Contains(Signing, "Составил")) << Signing;
    const std::string Capacity = Section(Text, "Заполнение прошивки", "Подписи");
    EXPECT_TRUE(Contains(Capacity, "байт — 65 535 —")) << Capacity;
    EXPECT_TRUE(Contains(Capacity, "фаз в цикле — 255 —")) << Capacity;

    const std::string Clean = SheetText(Dir.Path("clean.pdf"));
    EXPECT_FALSE(Contains(Clean, "ЧЕРНОВИК")) << Clean;
    EXPECT_TRUE(Contains(Clean, "Составил"));
    // Cycles are counted as the image counts them, built-in ones included.
    EXPECT_TRUE(Contains(Clean, "рабочих циклов: 6 (из них встроенных: 3)")) << Clean;
}

// What the reader changed is among the sheet's findings.
TEST_F(Report, SheetListsValuesChangedByReading)
{
    const int Line = CopyEdited(Dir.Path("small.ypp"), Dir.Path("wrapped.ypp"), "Offset=\"10\"",
                                "Offset=\"266\"");
    ASSERT_GT(Line, 0);
    ASSERT_EQ(Run({Dir.Path("wrapped.ypp"), Dir.Path("sheet.pdf")}).Code, 0);
    const std::string Findings =
        Section(SheetText(Dir.Path("sheet.pdf")), "5. Замечания проверки", "\x01");
    EXPECT_TRUE(Contains(Findings, "предупреждение раб. цикл 1 Раб. цикл Утренний пик - "
                                   "смещение 266 прочитано как 10 (строка " +
                                   std::to_string(Line) + ")"))
        << Findings;
}

// The controller's names stay as it writes them in both languages: the cover's
// key, the sheet's one, says what they and the calendar's marks stand for.
TEST_F(Report, KeyOnTheCoverExplainsTheControllersNamesAndTheMarks)
{
    struct Case {
        const char *Language, *Key, *Signatures;
        std::vector<std::string> Rows;
    };
    const Case Cases[] = {
        {"ru", "Обозначения", "Подписи",
         {"Ф1 … Ф12 фазы 1–12 контроллера", "ЛУ встроенный цикл: локальное управление",
          "ЖМ встроенный цикл: жёлтое мигание",
          "ОС встроенный цикл: отключение светофора, все сигналы выключены",
          "◤ в календаре годового плана: с этого дня действует запись годового плана",
          "10 на полосе цикла: смещение цикла — секунда цикла контроллера, с которой "
          "начинается первая фаза",
          "1 в календаре годового плана: действующий недельный план, цветом и номером",
          "на полосе суток: часть дня до его первого переключения, в которой действует "
          "последнее переключение предыдущего дня"}},
        {"en", "Key", "Signatures",
         {"Ф1 … Ф12 controller phases 1 to 12", "ЛУ built-in cycle: local control",
          "ЖМ built-in cycle: yellow blinking", "ОС built-in cycle: all signals off",
          "◤ in the year plan's calendar: a year plan entry takes effect on this day",
          "10 on a cycle's bar: the cycle's offset",
          "1 in the year plan's calendar: the week plan in force, by colour and number",
          "on a day's band: the part of the day before its first switch point"}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Language);
        const std::string Pdf = Dir.Path(std::string(C.Language) + ".pdf");
        ASSERT_EQ(RunCli(Dir, {"--lang", C.Language, "report", Dir.Path("small.ypp"), Pdf}).Code,
                  0);
        const std::string Text = SheetText(Pdf);
        const std::string Key =
            Section(Text, std::string(C.Key) + " ", std::string(C.Signatures) + " ");
        for (const std::string &Row : C.Rows) {
            EXPECT_TRUE(Contains(Key, Row)) << Row << "\n" << Key;
            // Once: no second key elsewhere on the sheet.
            const std::string Meaning = Row.substr(Row.find(' ') + 1);
            EXPECT_EQ(Text.find(Meaning), Text.rfind(Meaning)) << Meaning;
        }
    }
}

TEST_F(Report, OnlyReachedLeavesOutWhatTheDefaultMarksUnused)
{
    ASSERT_EQ(Run({Dir.Path("small.ypp"), Dir.Path("all.pdf")}).Code, 0);
    ASSERT_EQ(Run({"--only-reached", Dir.Path("small.ypp"), Dir.Path("reached.pdf")}).Code, 0);
    const std::string All = Section(SheetText(Dir.Path("all.pdf")), "1. Рабочие циклы",
                                    "2. Суточные планы");
    const std::string Reached = Section(SheetText(Dir.Path("reached.pdf")), "1. Рабочие циклы",
                                        "2. Суточные планы");
    EXPECT_TRUE(Contains(All, "«Запасной» не используется")) << All;
    EXPECT_FALSE(Contains(All, "«Ночной режим» не используется")) << All;
    EXPECT_FALSE(Contains(Reached, "Запасной")) << Reached;
    EXPECT_FALSE(Contains(Reached, "не используется")) << Reached;
    EXPECT_TRUE(Contains(Reached, "«Ночной режим»")) << Reached;
}

TEST_F(Report, RefusalsWriteNothing)
{
    WriteBytes(Dir.Path("damaged.ypp"), "<Project><CycleList>");
    WriteBytes(Dir.Path("old.pdf"), "old sheet");
    const std::string Small = ReadBytes(Dir.Path("small.ypp"));
    struct Case {
        std::vector<std::string> Args;
        int Code;
        std::string Message;
    };
    const Case Cases[] = {
        {{Dir.Path("missing.ypp"), Dir.Path("old.pdf")}, 1, "нет такого файла или папки"},
        {{Dir.Path("damaged.ypp"), Dir.Path("old.pdf")}, 1, "damaged.ypp"},
        {{Dir.Path("small.ypp"), Dir.Path("no/such/folder.pdf")}, 1, "Не удалось записать файл"},
        {{Dir.Path("small.ypp"), Dir.Path("small.ypp")}, 1, "- это сам файл проекта"},
        {{Dir.Path("small.ypp"), Dir.Path("./small.ypp")}, 1, "- это сам файл проекта"},
        {{Dir.Path("small.ypp"), Dir.Path("old.pdf"), "--year", "20x6"}, 2, "неверный год «20x6»"},
        {{Dir.Path("small.ypp"), Dir.Path("old.pdf"), "--year=0"}, 2, "неверный год «0»"},
        {{Dir.Path("small.ypp"), Dir.Path("old.pdf"), "--year"}, 2, "нужно значение"},
        {{Dir.Path("small.ypp"), Dir.Path("old.pdf"), "--yaer", "2026"}, 2, "--yaer"},
    };
    for (const Case &C : Cases) {
        const TCliResult R = Run(C.Args);
        EXPECT_EQ(R.Code, C.Code) << C.Message;
        EXPECT_EQ(R.Out, "") << C.Message;
        EXPECT_TRUE(Contains(R.Err, C.Message)) << R.Err;
    }
    EXPECT_EQ(Dir.Listing(), "damaged.ypp;old.pdf;small.ypp;");
    EXPECT_EQ(ReadBytes(Dir.Path("old.pdf")), "old sheet");
    EXPECT_EQ(ReadBytes(Dir.Path("small.ypp")), Small);
}

// A target the sheet cannot go to is refused before any of the sheet's work,
// as the export refuses its own: with a display platform Qt cannot start, the
// refusal is the only answer the command can give.
TEST_F(Report, TargetIsRefusedBeforeAnyOfTheSheetsWork)
{
    ASSERT_EQ(mkfifo(Dir.Path("pipe.pdf").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(Dir.Path("folder.pdf").c_str(), 0755), 0);
    const std::pair<std::string, const char *> Cases[] = {
        {Dir.Path("no/such/folder.pdf"), "Не удалось записать файл"},
        {Dir.Path("pipe.pdf"), "именованный канал (FIFO)"},
        {Dir.Path("folder.pdf"), "это папка, а не обычный файл"},
        {Dir.Path("small.ypp"), "- это сам файл проекта"},
    };
    setenv("QT_QPA_PLATFORM", "no-such-platform", 1);
    for (const auto &[Target, Message] : Cases) {
        const TCliResult R = Run({Dir.Path("small.ypp"), Target});
        EXPECT_EQ(R.Code, 1) << Target << "\n" << R.Err;
        EXPECT_EQ(R.Out, "");
        EXPECT_TRUE(Contains(R.Err, Message)) << R.Err;
    }
    unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(Dir.Listing(), "folder.pdf;pipe.pdf;small.ypp;");
}

TEST_F(Report, EnglishInterfacePrintsAnEnglishSheet)
{
    const TCliResult R =
        RunCli(Dir, {"--lang", "en", "report", Dir.Path("small.ypp"), Dir.Path("sheet.pdf")});
    ASSERT_EQ(R.Code, 0) << R.Err;
    EXPECT_EQ(R.Out, "Timing sheet written: " + Dir.Path("sheet.pdf") + "\n");
    const std::string Text = SheetText(Dir.Path("sheet.pdf"));
    for (const char *Part : {"page 1 of", "Checksum", "Prepared by", "1. Working cycles",
                             "«Запасной» not used", "4. Year plan", "January", "Mo"})
        EXPECT_TRUE(Contains(Text, Part)) << Part;
    const std::string Programme = Section(Text, "page 1 of", "5. Check findings");
    for (const char *Part : {"стр.", "Контрольная", "Рабочие", "Январь", "Пн", "не используется"})
        EXPECT_FALSE(Contains(Programme, Part)) << Part;
}
