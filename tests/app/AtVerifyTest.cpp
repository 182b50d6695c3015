// lumivar-cli at and verify, run as a black box.
#include "CliRunner.h"

#include "../model/RandomProject.h"
#include "files/Flash.h"
#include "files/ImageProof.h"
#include "files/ImageSchedule.h"
#include "files/ProjectFile.h"
#include "files/Sha256.h"
#include "model/Resolver.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Both helpers take the day before the larger unit, but On swaps the order for Encode, which takes
// the month first: On(10, 1) is 10 January.
TTimeOfDay At(int Hour, int Minute) { return TTimeOfDay::Encode(Hour, Minute); }
TPlanDate On(int Day, int Month) { return TPlanDate::Encode(Month, Day); }

// Cycles «Утро», «День», «Ночь»; day plans «Будни» (06:00 Утро, 10:00 День,
// 22:00 Ночь) and «Суббота» (08:00 День); week plans «Обычная» (Mon Будни,
// Sat Суббота), «Лето» (Tue Суббота), «Зима» (Wed Суббота); year: 10 January
// Обычная, 1 June Лето, 1 September Обычная, 1 December Зима.
std::unique_ptr<TSemaphoreObject> Calendar()
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Morning = P->NewCycle(), *Day = P->NewCycle(), *Night = P->NewCycle();
    Morning->SetName("Утро");
    Day->SetName("День");
    Night->SetName("Ночь");
    // The offset and the two phases give the line the first At case expects: offset 5 s, phases 30
    // s and 20 s, length 30 + 20 = 50 s.
    Morning->SetOffset(5);
    Morning->AddPhase(1)->SetDuration(30);
    Morning->AddPhase(2)->SetDuration(20);
    Day->AddPhase(3)->SetDuration(40);
    Night->AddPhase(4)->SetDuration(15);
    TDayPlan *Workday = P->NewDayPlan(), *Saturday = P->NewDayPlan();
    Workday->SetName("Будни");
    Saturday->SetName("Суббота");
    Workday->AddItem(Morning, At(6, 0));
    Workday->AddItem(Day, At(10, 0));
    Workday->AddItem(Night, At(22, 0));
    Saturday->AddItem(Day, At(8, 0));
    TWeekPlan *Usual = P->NewWeekPlan(), *Summer = P->NewWeekPlan(), *Winter = P->NewWeekPlan();
    Usual->SetName("Обычная");
    Summer->SetName("Лето");
    Winter->SetName("Зима");
    // Week days count from Monday as 0, so 5 is Saturday, 1 Tuesday and 2 Wednesday. «Лето» and
    // «Зима» leave every day before their one day empty, and the undefined cases in
    // AtExitsOneWhereTheProgrammeDefinesNothing rely on that.
    Usual->SetDay(0, Workday);
    Usual->SetDay(5, Saturday);
    Summer->SetDay(1, Saturday);
    Winter->SetDay(2, Saturday);
    // The first entry is on 10 January, not 1 January, so the first days of a year fall before any
    // entry and take the year's last entry (1 December, «Зима») carried over from the year before.
    P->YearPlan()->AddItem(Usual, On(10, 1));
    P->YearPlan()->AddItem(Summer, On(1, 6));
    P->YearPlan()->AddItem(Usual, On(1, 9));
    P->YearPlan()->AddItem(Winter, On(1, 12));
    return P;
}

class CompanionAtVerify : public ::testing::Test {
protected:
    // Each test starts from the same freshly saved calendar.ypp in its own temporary folder; the
    // project built by Calendar() is dropped once saved, so every test reads only the file.
    void SetUp() override { SaveProject(*Calendar(), Dir.Path("calendar.ypp")); }
    TTempDir Dir;
};

} // namespace

TEST_F(CompanionAtVerify, AtPrintsTheChainAndMarksCarryOvers)
{
    // Out holds fragments of stdout that must appear in the given order. Carried says whether
    // "(перенесено)" appears anywhere in it.
    struct Case {
        const char *Date, *Time;
        std::vector<std::string> Out; // parts the output holds, in this order
        bool Carried;
    };
    // Traces: 13.01.2026 is a Tuesday, which «Обычная» leaves empty, so Monday's «Будни» is
    // carried; 05:59 is before its first switch at 06:00, so the previous day's last switch, 22:00
    // «Ночь», applies. 01.01.2026 falls before 10 January, so «Зима» applies; its only day is
    // Wednesday, so Thursday carries 31 December, whose 08:00 switch gives «День». 29.02.2028 is a
    // leap day, a Tuesday under «Обычная».
    const Case Cases[] = {
        {"2026-01-12", "06:00",
         {"12.01.2026, понедельник, 06:00", "запись от 10 января → недельный план «Обычная»",
          "недельный план «Обычная», понедельник → суточный план «Будни»",
          "переключение в 06:00 → цикл «Утро»: смещение 5 с; Ф1 30 с, Ф2 20 с (длина 50 с)"},
         false},
        {"2026-01-13", "05:59",
         {"вторник: день не назначен, действует понедельник (перенесено)",
          "действует последнее переключение предыдущего дня (перенесено)",
          "12 января, понедельник: годовой план: запись от 10 января",
          "переключение в 22:00 → цикл «Ночь»"},
         true},
        {"2026-01-01", "07:00",
         {"действует последняя запись года, от 01 декабря",
          "(перенесено с прошлого года) → недельный план «Зима»",
          "четверг: день не назначен, действует среда (перенесено)",
          "31 декабря, среда", "переключение в 08:00 → цикл «День»"},
         true},
        {"2028-02-29", "12:00", {"29.02.2028, вторник, 12:00", "цикл «День»"}, true},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(std::string(C.Date) + " " + C.Time);
        TCliResult R = RunCli(Dir, {"at", Dir.Path("calendar.ypp"), C.Date, C.Time});
        EXPECT_EQ(R.Code, 0) << R.Err;
        EXPECT_EQ(R.Err, "");
        // From moves past each match so the next fragment must come later. After a miss it stays
        // put, so the remaining fragments are still searched and each failure is reported.
        size_t From = 0;
        for (const std::string &Part : C.Out) {
            size_t Found = R.Out.find(Part, From);
            EXPECT_NE(Found, std::string::npos) << "«" << Part << "» in\n" << R.Out;
            if (Found != std::string::npos)
                From = Found + Part.size();
        }
        EXPECT_EQ(Contains(R.Out, "(перенесено)"), C.Carried) << R.Out;
    }
}

TEST_F(CompanionAtVerify, AtExitsOneWhereTheProgrammeDefinesNothing)
{
    struct Case {
        const char *Date, *Time, *Reason;
    };
    // 08.06.2026 is a Monday under «Лето», which defines only Tuesday. 09.06.2026 at 07:59 is
    // before that Tuesday's first switch, and the previous day is the undefined Monday. Both exit
    // 1 with the reason on stderr, yet stdout still shows the chain as far as «Лето».
    const Case Cases[] = {
        {"2026-06-08", "12:00",
         "не определено программой: в недельном плане «Лето» не назначен ни этот день "
         "(понедельник), ни более ранние дни недели"},
        {"2026-06-09", "07:59",
         "не определено программой: до первого переключения действует переключение "
         "предыдущего дня (08 июня, понедельник)"},
    };
    for (const Case &C : Cases) {
        TCliResult R = RunCli(Dir, {"at", Dir.Path("calendar.ypp"), C.Date, C.Time});
        EXPECT_EQ(R.Code, 1);
        EXPECT_TRUE(Contains(R.Err, C.Reason)) << R.Err;
        EXPECT_TRUE(Contains(R.Out, "недельный план «Лето»")) << R.Out;
    }
    // A project with an empty year plan: the chain stops at its first step.
    TSemaphoreObject Empty;
    SaveProject(Empty, Dir.Path("empty.ypp"));
    TCliResult R = RunCli(Dir, {"at", Dir.Path("empty.ypp"), "2026-03-01", "00:00"});
    EXPECT_EQ(R.Code, 1);
    EXPECT_TRUE(Contains(R.Err, "в годовом плане нет ни одной записи")) << R.Err;
}

TEST_F(CompanionAtVerify, AtRefusesWrongArguments)
{
    struct Case {
        const char *Date, *Time;
        int Code;
        const char *Err;
    };
    // Each case must exit 2 with nothing on stdout: 2026 is not a leap year; the month needs two
    // digits and must be 1 to 12; year 0 is refused; a trailing space makes the date invalid; the
    // hour must be two digits below 24; minutes must be below 60.
    const Case Cases[] = {
        {"2026-02-29", "12:00", 2, "неверная дата «2026-02-29»"},
        {"2026-1-05", "12:00", 2, "неверная дата"},
        {"2026-13-01", "12:00", 2, "неверная дата"},
        {"0000-01-01", "12:00", 2, "неверная дата"},
        {"2026-01-05 ", "12:00", 2, "неверная дата"},
        {"2026-01-05", "24:00", 2, "неверное время «24:00»"},
        {"2026-01-05", "7:00", 2, "неверное время"},
        {"2026-01-05", "07:60", 2, "неверное время"},
    };
    for (const Case &C : Cases) {
        TCliResult R = RunCli(Dir, {"at", Dir.Path("calendar.ypp"), C.Date, C.Time});
        EXPECT_EQ(R.Code, C.Code) << C.Date << " " << C.Time;
        EXPECT_TRUE(Contains(R.Err, C.Err)) << R.Err;
        EXPECT_EQ(R.Out, "");
    }
    // A file that cannot be read exits 1, not 2, with its name on stderr; a call without the time
    // argument exits 2.
    TCliResult Missing = RunCli(Dir, {"at", Dir.Path("missing.ypp"), "2026-01-05", "12:00"});
    EXPECT_EQ(Missing.Code, 1);
    EXPECT_TRUE(Contains(Missing.Err, "missing.ypp")) << Missing.Err;
    EXPECT_EQ(RunCli(Dir, {"at", Dir.Path("calendar.ypp"), "2026-01-05"}).Code, 2);
}

TEST_F(CompanionAtVerify, VerifySaysIdenticalForExportedImages)
{
    // Each of twelve seeded random projects is saved and exported. verify must accept the pair
    // with exit 0 and a stdout that begins with "совпадают: ".
    for (int Seed = 1; Seed <= 12; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        RandomProjectMaker Maker(static_cast<uint64_t>(Seed));
        auto Project = Maker.Make();
        SaveProject(*Project, Dir.Path("p.ypp"));
        ExportFlashImage(*Project, Dir.Path("p.yp1"));
        TCliResult R = RunCli(Dir, {"verify", Dir.Path("p.ypp"), Dir.Path("p.yp1")});
        EXPECT_EQ(R.Code, 0) << R.Out << R.Err;
        EXPECT_EQ(R.Out.rfind("совпадают: ", 0), 0u) << R.Out;
        EXPECT_TRUE(Contains(R.Out, "2569 суток")) << R.Out;
        EXPECT_EQ(R.Err, "");
    }
}

namespace {

// Writes Value at Offset, then stores the low byte of the sum of all other bytes in the last byte.
// For bytes 0x10 and 0xF5 before it, the sum is 0x105, so 0x05 is stored. The image stays well
// formed, so only a content comparison can tell it apart.
void SetByte(std::string &Image, int Offset, int Value)
{
    Image[Offset] = static_cast<char>(Value);
    unsigned Sum = 0;
    for (size_t I = 0; I + 1 < Image.size(); ++I)
        Sum += static_cast<unsigned char>(Image[I]);
    Image.back() = static_cast<char>(Sum & 0xFF);
}

// A switch point and a cycle the image really runs: on some day of the year the
// image resolves to a day plan with at least two switch points.
bool FindReachable(const TDecodedImage &Image, int &DayPlan, int &Cycle)
{
    const TSchedule Schedule = ScheduleOf(Image);
    const TResolver Resolver(Schedule);
    // ForEachCalendarDay takes a callback and has no way to stop early, so Found makes every later
    // call return at once and the first match wins.
    bool Found = false;
    ForEachCalendarDay([&](const TCalendarDay &Date) {
        if (Found)
            return;
        // Resolving at 23:59 gives the switch in force at the end of the day. A switch carried
        // over from the previous day is rejected, so the cycle found belongs to the day plan
        // found.
        const TResolution R = Resolver.Resolve(Date, At(23, 59));
        if (R.Defined() && !R.SwitchCarried && Image.DayPlans[R.Day.DayPlan].Entries.size() >= 2) {
            DayPlan = R.Day.DayPlan;
            Cycle = R.Cycle;
            Found = true;
        }
    });
    return Found;
}

} // namespace

// One changed phase start or switch minute, with the checksum corrected so the
// image is well formed: only the content check can find it.
TEST_F(CompanionAtVerify, VerifyFindsASingleChangedByte)
{
    int Checked = 0;
    // Up to 40 seeds are tried, stopping after six usable ones. Seeds with no reachable day plan
    // of two or more switches are skipped, and the final check fails if fewer than six were found.
    for (int Seed = 1; Seed <= 40 && Checked < 6; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        RandomProjectMaker Maker(static_cast<uint64_t>(Seed));
        auto Project = Maker.Make();
        SaveProject(*Project, Dir.Path("p.ypp"));
        // The immediately invoked lambda exports, reads the file back and converts it once, so
        // Bytes can stay const.
        const std::vector<uint8_t> Bytes = [&] {
            ExportFlashImage(*Project, Dir.Path("p.yp1"));
            const std::string B = ReadBytes(Dir.Path("p.yp1"));
            return std::vector<uint8_t>(B.begin(), B.end());
        }();
        const TDecodedImage Image = DecodeFlashImage(Bytes);
        int DayPlan = -1, Cycle = -1;
        if (!FindReachable(Image, DayPlan, Cycle))
            continue;
        ++Checked;
        const std::string Original(Bytes.begin(), Bytes.end());

        // The start of the cycle's first phase: its offset.
        const TImageCycle &C = Image.Cycles[Cycle];
        std::string Changed = Original;
        // Masking with 0xFF keeps the value in one byte, and 255 wraps to 0, so the byte always
        // differs from the original.
        SetByte(Changed, C.Offset + 3, (C.Phases[0].Start + 1) & 0xFF);
        // The last switch minute of the day plan, moved by one minute within its hour.
        const TImageDayPlan &D = Image.DayPlans[DayPlan];
        const TImageSwitch &Last = D.Entries.back();
        // Each switch takes 4 bytes after one leading byte: with three entries the last one starts
        // at D.Offset + 1 + 8.
        const int Entry = D.Offset + 1 + 4 * static_cast<int>(D.Entries.size() - 1);
        std::string Moved = Original;
        // 59 becomes 58 and any other minute rises by one, so the minute always changes and stays
        // within 0 to 59.
        SetByte(Moved, Entry + 1, Last.Minute == 59 ? 58 : Last.Minute + 1);

        // Each changed copy is verified separately against the unchanged project. It must exit 1,
        // print the mismatch with a project part and a firmware part, and report on stderr.
        for (const std::string *Bad : {&Changed, &Moved}) {
            WriteBytes(Dir.Path("bad.yp1"), *Bad);
            TCliResult R = RunCli(Dir, {"verify", Dir.Path("p.ypp"), Dir.Path("bad.yp1")});
            EXPECT_EQ(R.Code, 1) << R.Out << R.Err;
            EXPECT_EQ(R.Out.rfind("расхождение: ", 0), 0u) << R.Out;
            EXPECT_TRUE(Contains(R.Out, "\nпроект:\n")) << R.Out;
            EXPECT_TRUE(Contains(R.Out, "\nпрошивка:\n")) << R.Out;
            EXPECT_TRUE(Contains(R.Err, "прошивка не соответствует проекту")) << R.Err;
        }
    }
    EXPECT_EQ(Checked, 6);
}

TEST_F(CompanionAtVerify, VerifyRefusesADamagedOrForeignImage)
{
    ExportFlashImage(*Calendar(), Dir.Path("calendar.yp1"));
    std::string Bytes = ReadBytes(Dir.Path("calendar.yp1"));
    // Raising the last byte breaks the checksum, so verify refuses the file before comparing: exit
    // 1, empty stdout, and the file named on stderr.
    Bytes.back() = static_cast<char>(Bytes.back() + 1);
    WriteBytes(Dir.Path("damaged.yp1"), Bytes);
    TCliResult Damaged = RunCli(Dir, {"verify", Dir.Path("calendar.ypp"), Dir.Path("damaged.yp1")});
    EXPECT_EQ(Damaged.Code, 1);
    EXPECT_EQ(Damaged.Out, "");
    EXPECT_TRUE(Contains(Damaged.Err, "damaged.yp1")) << Damaged.Err;

    // A well-formed image of another project differs at the first moment compared, 01 January,
    // 00:00.
    ExportFlashImage(*ImageExample(), Dir.Path("other.yp1"));
    TCliResult Other = RunCli(Dir, {"verify", Dir.Path("calendar.ypp"), Dir.Path("other.yp1")});
    EXPECT_EQ(Other.Code, 1);
    EXPECT_TRUE(Contains(Other.Out, "расхождение: 01 января, понедельник, 00:00")) << Other.Out;

    TCliResult Same = RunCli(Dir, {"verify", Dir.Path("calendar.ypp"), Dir.Path("calendar.yp1")});
    EXPECT_EQ(Same.Code, 0) << Same.Out << Same.Err;

    // Either way the image proven is named by its fingerprint, the one sha256sum prints.
    for (const auto &[Result, File] : {std::pair{&Same, "calendar.yp1"}, {&Other, "other.yp1"}}) {
        const std::string Bytes = ReadBytes(Dir.Path(File));
        const std::string Proof = Dir.Path(File) + ": " + std::to_string(Bytes.size()) +
                                  " байт, контрольная сумма " +
                                  ChecksumText(static_cast<uint8_t>(Bytes.back())) +
                                  ", SHA-256 " + Sha256Hex(Bytes) + "\n";
        EXPECT_TRUE(Contains(Result->Out, Proof)) << Result->Out;
    }
}
