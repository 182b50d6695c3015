/*
 * Checks the flash image byte for byte and the rules of its export. BuildFlashImage output is
 * compared as spaced hex strings made by Hex, either straight from a project or, through
 * Optimized, from an optimized copy of it. ExportFlashImage is checked for the file it leaves
 * behind, and for refusals that change neither the files nor the project and its modified flag.
 * Helpers that build projects wire a day plan into the year plan with UseAllWeek so the plan is
 * reached from the year plan.
 */
#include "TestProjects.h"

#include "files/FileErrors.h"
#include "files/Flash.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Hex(const std::vector<uint8_t> &Bytes)
{
    std::string Result;
    // Room for two hex digits, the space and the terminating null; snprintf never writes past
    // these four bytes.
    char Two[4];
    for (uint8_t B : Bytes) {
        std::snprintf(Two, sizeof Two, "%02X ", B);
        Result += Two;
    }
    // The guard keeps an empty vector at the empty string, since pop_back on an empty string is
    // undefined; otherwise it drops the last space, so three bytes give "1E 00 01".
    if (!Result.empty())
        Result.pop_back();
    return Result;
}

// Assign into a local copy keeps the caller's project and its state untouched, and Optimize then
// runs on the copy only.
std::vector<uint8_t> Optimized(const TSemaphoreObject &Project)
{
    TSemaphoreObject Copy;
    Copy.Assign(Project);
    Copy.Optimize();
    return BuildFlashImage(Copy);
}

// A year plan (1 January) whose week plan runs day plan D on Monday.
void UseAllWeek(TSemaphoreObject &P, TDayPlan *D)
{
    TWeekPlan *W = P.NewWeekPlan();
    W->SetDay(0, D);
    // Encode(1, 1) puts the entry on 1 January, so W is in force from the first day of the year.
    P.YearPlan()->AddItem(W, TPlanDate::Encode(1, 1));
}

} // namespace

TEST(FlashImage, ExportWritesTheDocumentedThirtyBytes)
{
    TTempDir Dir;
    auto P = ImageExample();
    P->SetModified(true);
    const std::string Before = Describe(*P);
    ExportFlashImage(*P, Dir.Path("a.yp1"));
    const std::string Bytes = ReadBytes(Dir.Path("a.yp1"));
    // The first two bytes, 1E 00, read little-endian as 30, the length of the whole image, as
    // ChecksumIsTheSumOfAllOtherBytes also requires.
    EXPECT_EQ(Hex(std::vector<uint8_t>(Bytes.begin(), Bytes.end())),
              "1E 00 01 00 08 00 16 00 01 00 00 0D 00 01 00 11 00 01 06 1E 16 00 "
              "00 32 02 0A 01 1E 02 F7");
    EXPECT_EQ(Describe(*P), Before);
    EXPECT_TRUE(P->Modified());
    EXPECT_EQ(Dir.Listing(), "a.yp1;");
}

// Start times wrap at most once per phase and only past the length.
TEST(FlashImage, StartTimesFollowTheOffset)
{
    // Each start is the previous start plus the previous duration, less the cycle length 60 only
    // when it passes 60. For offset 45 that gives 45 (2D), 55 (37), then 75 - 60 = 15 (0F). For
    // offset 255 the first start stays FF, then 265 - 60 = 205 (CD) and 225 - 60 = 165 (A5). For
    // offset 60 the start stays 3C, because it only equals the length.
    const std::pair<int, const char *> Cases[] = {
        {0, "00 01 0A 02 1E 03"},  {20, "14 01 1E 02 32 03"}, {30, "1E 01 28 02 3C 03"},
        {45, "2D 01 37 02 0F 03"}, {60, "3C 01 0A 02 1E 03"}, {255, "FF 01 CD 02 A5 03"},
    };
    for (const auto &[Offset, Phases] : Cases) {
        TSemaphoreObject P;
        TCycle *C = P.NewCycle();
        C->SetOffset(static_cast<uint8_t>(Offset));
        for (int I = 1; I <= 3; ++I)
            C->AddPhase(static_cast<uint8_t>(I))->SetDuration(static_cast<uint8_t>(10 * I));
        std::vector<uint8_t> Image = BuildFlashImage(P);
        // Records of the three built-in cycles come first, 5 bytes each.
        std::vector<uint8_t> Record(Image.begin() + 9 + 15, Image.end() - 1);
        EXPECT_EQ(Hex(Record), "03 3C 03 " + std::string(Phases)) << "offset " << Offset;
    }
}

TEST(FlashImage, WritesBuiltInCyclesLeapDaysAndEmptyRecords)
{
    TSemaphoreObject P;
    TCycle *Empty = P.NewCycle();
    TDayPlan *D = P.NewDayPlan();
    D->AddItem(P.GetCycle(2), TTimeOfDay::Encode(0, 0));
    D->AddItem(Empty, TTimeOfDay::Encode(23, 59));
    // A day plan with no entries, used by no week plan, still goes into this image, because
    // BuildFlashImage is called here without Optimize.
    P.NewDayPlan(); // no entries
    TWeekPlan *W = P.NewWeekPlan();
    W->SetDay(6, D);
    P.YearPlan()->AddItem(W, TPlanDate::Encode(2, 29));
    // Header, year plan 29 Feb, week plan (Sunday), day plans, cycles ЛУ ЖМ ОС, empty.
    EXPECT_EQ(Hex(BuildFlashImage(P)),
              "2E 00 01 00 08 00 1B 00 "
              "01 1C 01 0D 00 "
              "01 06 11 00 "
              "02 00 00 25 00 17 3B 2A 00 00 "
              "00 01 01 00 00 01 01 01 00 0E 02 01 01 00 0F 03 00 00 "
              "61");
}

TEST(FlashImage, ExportWritesOnlyTheOptimizedCopy)
{
    // Two equal cycles and two day plans that differ only in which one they use:
    // one cycle record and one day-plan record. ЛУ and ОС are unused and dropped,
    // so the used ЖМ takes position 0.
    TSemaphoreObject P;
    TCycle *A = P.NewCycle();
    A->AddPhase(1)->SetDuration(30);
    A->AddPhase(1)->SetDuration(20);
    TCycle *B = P.NewCycle();
    B->AddPhase(1)->SetDuration(50);
    TDayPlan *D1 = P.NewDayPlan();
    D1->AddItem(A, TTimeOfDay::Encode(6, 0));
    D1->AddItem(P.GetCycle(1), TTimeOfDay::Encode(22, 0));
    TDayPlan *D2 = P.NewDayPlan();
    D2->AddItem(B, TTimeOfDay::Encode(6, 0));
    D2->AddItem(P.GetCycle(1), TTimeOfDay::Encode(22, 0));
    TWeekPlan *W = P.NewWeekPlan();
    for (int Day = 0; Day < 7; ++Day)
        W->SetDay(Day, Day < 5 ? D1 : D2);
    P.YearPlan()->AddItem(W, TPlanDate::Encode(1, 1));
    EXPECT_EQ(Hex(Optimized(P)),
              "25 00 01 00 08 00 1A 00 "
              "01 00 00 0D 00 "
              "01 00 11 00 "
              "02 06 00 1F 00 16 00 1A 00 "
              "00 01 01 00 0E 01 32 01 00 01 "
              "04");
}

TEST(FlashImage, ChecksumIsTheSumOfAllOtherBytes)
{
    auto P = ShortExample();
    std::vector<uint8_t> Image = Optimized(*P);
    unsigned Sum = 0;
    // Writing I + 1 < size, rather than I < size - 1, cannot underflow on an empty vector, and it
    // leaves out the checksum byte itself.
    for (size_t I = 0; I + 1 < Image.size(); ++I)
        Sum += Image[I];
    EXPECT_EQ(Image.back(), Sum % 256);
    // Shift binds tighter than |, so this is low byte plus 256 times high byte, the image length
    // with its checksum byte included.
    EXPECT_EQ(Image[0] | Image[1] << 8, static_cast<int>(Image.size()));
}

// Refusals write nothing: no new file, an existing file untouched, the project
// and its modified flag as they were.
TEST(FlashExport, RefusalsLeaveFilesAndProjectUntouched)
{
    struct Case {
        const char *Name;
        std::function<std::unique_ptr<TSemaphoreObject>()> Build;
        std::string Message;
    };
    auto Alternating = [](TDayPlan *D, int Entries, TCycle *A, TCycle *B) {
        for (int I = 0; I < Entries; ++I)
            D->AddItem(I % 2 ? B : A, TTimeOfDay::FromMinutes(I));
    };
    // The two cycles have equal durations and differ only in their phase number.
    auto TwoCycles = [](TSemaphoreObject &P, TCycle *&A, TCycle *&B) {
        A = P.NewCycle();
        A->AddPhase(1)->SetDuration(10);
        B = P.NewCycle();
        B->AddPhase(2)->SetDuration(10);
    };
    const Case Cases[] = {
        {"empty year plan", [] { return std::make_unique<TSemaphoreObject>(); },
         "Не определено ни одной записи годового плана!"},
        {"cycle without phases",
         [] {
             auto P = std::make_unique<TSemaphoreObject>();
             TDayPlan *D = P->NewDayPlan();
             D->AddItem(P->NewCycle(), TTimeOfDay());
             UseAllWeek(*P, D);
             return P;
         },
         "Раб. цикл Цикл 1 - не определено ни одной фазы!"},
        {"cycle too long before its phases merge",
         [] {
             auto P = ImageExample();
             TCycle *C = P->GetCycle(3);
             C->DeletePhase(1);
             C->AddPhase(1)->SetDuration(236); // 20 + 236 = 256 wraps to 0 when merged
             return P;
         },
         "Раб. цикл Цикл 1 - длина цикла 256 с больше допустимой (255 с)!"},
        {"cycle too long, used only by an unused day plan",
         [] {
             auto P = ImageExample();
             TCycle *C = P->NewCycle();
             C->AddPhase(1)->SetDuration(200);
             C->AddPhase(2)->SetDuration(100);
             // The day plan that holds C is used by no week plan, yet the export is still refused
             // for C's length.
             P->NewDayPlan()->AddItem(C, TTimeOfDay());
             return P;
         },
         "Раб. цикл Цикл 2 - длина цикла 300 с больше допустимой (255 с)!"},
        {"256 entries in a day plan",
         [&] {
             auto P = std::make_unique<TSemaphoreObject>();
             TCycle *A, *B;
             TwoCycles(*P, A, B);
             TDayPlan *D = P->NewDayPlan();
             Alternating(D, 256, A, B);
             UseAllWeek(*P, D);
             return P;
         },
         "Суточный план Суточный план 1 - число записей (256) больше допустимого для "
         "флэш-памяти (255)!"},
        {"256 entries in the year plan",
         [&] {
             auto P = std::make_unique<TSemaphoreObject>();
             TCycle *A, *B;
             TwoCycles(*P, A, B);
             TWeekPlan *W[2];
             for (int K = 0; K < 2; ++K) {
                 TDayPlan *D = P->NewDayPlan();
                 D->AddItem(K ? B : A, TTimeOfDay());
                 W[K] = P->NewWeekPlan();
                 W[K]->SetDay(0, D);
             }
             for (int I = 0; I < 256; ++I)
                 P->YearPlan()->AddItem(W[I % 2], TPlanDate::FromDayOfYear(I));
             return P;
         },
         "Годовой план - число записей (256) больше допустимого для флэш-памяти (255)!"},
        {"256 phases",
         [] {
             auto P = ImageExample();
             TCycle *C = P->GetCycle(3);
             while (C->PhaseCount() < 256)
                 C->AddPhase(static_cast<uint8_t>(C->PhaseCount() % 2 + 1))->SetDuration(0);
             return P;
         },
         "Раб. цикл Цикл 1 - число фаз (256) больше допустимого для флэш-памяти (255)!"},
        {"257 cycles",
         [] {
             auto P = ImageExample();
             TDayPlan *Spare[2] = {P->NewDayPlan(), P->NewDayPlan()};
             // The loop adds 256 cycles, and the expected message counts 257. Each cycle has its
             // own offset I, and I / 200 puts the first 200 in Spare[0] and the other 56 in
             // Spare[1].
             for (int I = 0; I < 256; ++I) {
                 TCycle *C = P->NewCycle();
                 C->SetOffset(static_cast<uint8_t>(I));
                 C->AddPhase(3)->SetDuration(5);
                 Spare[I / 200]->AddItem(C, TTimeOfDay::FromMinutes(I));
             }
             return P;
         },
         "Число рабочих циклов (257) больше допустимого для флэш-памяти (256)!"},
        {"image over 64 KiB",
         [&] {
             auto P = ImageExample();
             TCycle *A, *B;
             TwoCycles(*P, A, B);
             // 70 day plans of 255 entries each, alternating A and B, carry the image past the
             // 65535-byte limit, which the message gives as 71510 bytes.
             for (int K = 0; K < 70; ++K) {
                 TDayPlan *D = P->NewDayPlan();
                 for (int I = 0; I < 255; ++I)
                     D->AddItem(I % 2 ? B : A, TTimeOfDay::FromMinutes(K + I));
                 P->NewWeekPlan()->SetDay(0, D);
             }
             return P;
         },
         "Размер прошивки (71510 байт) больше допустимого для флэш-памяти (65535 байт)!"},
    };
    TTempDir Dir;
    WriteBytes(Dir.Path("old.yp1"), "old image");
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        auto P = C.Build();
        const std::string Before = Describe(*P);
        // Every case runs with the flag both clear and set, and both to a new name and over
        // old.yp1. No path may write a file, change the project or touch its modified flag.
        for (bool Modified : {false, true}) {
            P->SetModified(Modified);
            for (const char *Name : {"new.yp1", "old.yp1"}) {
                try {
                    ExportFlashImage(*P, Dir.Path(Name));
                    ADD_FAILURE() << "exported";
                } catch (const Exception &E) {
                    EXPECT_EQ(std::string(E.what()), C.Message);
                }
                EXPECT_EQ(P->Modified(), Modified);
            }
        }
        EXPECT_EQ(Describe(*P), Before);
        EXPECT_EQ(Dir.Listing(), "old.yp1;");
        EXPECT_EQ(ReadBytes(Dir.Path("old.yp1")), "old image");
    }
}

TEST(FlashExport, AcceptsTheLargestCountsTheFormatHolds)
{
    auto P = ImageExample();
    TCycle *C = P->GetCycle(3);
    while (C->PhaseCount() < 255)
        C->AddPhase(static_cast<uint8_t>(C->PhaseCount() % 2 + 1))->SetDuration(0);
    TDayPlan *D = P->GetDayPlan(0);
    TCycle *Other = P->NewCycle();
    Other->AddPhase(5)->SetDuration(1);
    for (int I = 1; I < 255; ++I)
        D->AddItem(I % 2 ? Other : C, TTimeOfDay::FromMinutes(400 + I));
    TTempDir Dir;
    ExportFlashImage(*P, Dir.Path("max.yp1"));
    const std::string Bytes = ReadBytes(Dir.Path("max.yp1"));
    // Both the day plan and cycle C sit at the limit of 255. The day plan takes 1 + 4 bytes per
    // entry and C takes 3 + 2 bytes per phase. The single-phase cycle Other takes 3 + 2 = 5 bytes,
    // so the total is 8 + 5 + 4 + 1021 + 513 + 5 + 1 = 1557.
    EXPECT_EQ(Bytes.size(), 8u + 5 + 4 + (1 + 4 * 255) + (3 + 2 * 255) + 5 + 1);
}

// The export never writes over the project it was made from: not by its name, and
// not through another name for the same file (a link, a hard link).
TEST(FlashExport, RefusesToWriteOverItsOwnProject)
{
    TTempDir Dir;
    const std::string Project = Dir.Path("p.ypp");
    auto P = ImageExample();
    SaveProject(*P, Project);
    const std::string Bytes = ReadBytes(Project);
    ASSERT_EQ(symlink("p.ypp", Dir.Path("link.yp1").c_str()), 0);
    ASSERT_EQ(link(Project.c_str(), Dir.Path("hard.yp1").c_str()), 0);
    ASSERT_EQ(mkdir(Dir.Path("sub").c_str(), 0755), 0);
    // The four names reach the one project file in four ways: directly, through a symbolic link,
    // through a hard link to the same inode, and by a path through sub/.. that resolves back to
    // it.
    for (const std::string &Target : {Project, Dir.Path("link.yp1"), Dir.Path("hard.yp1"),
                                      Dir.Path("sub/../p.ypp")}) {
        SCOPED_TRACE(Target);
        try {
            ExportFlashImage(*P, Target);
            ADD_FAILURE();
        } catch (const EFileError &E) {
            EXPECT_EQ(std::string(E.what()),
                      "Файл «" + Target + "» - это сам файл проекта «" + Project +
                          "»: запись заменила бы проект. Ничего не записано; выберите другое "
                          "имя файла");
        }
        EXPECT_EQ(ReadBytes(Project), Bytes);
    }
    // The refusals leave only the names made above, with no temporary file beside them.
    EXPECT_EQ(Dir.Listing(), "hard.yp1;link.yp1;p.ypp;sub;");
    // A name that is not the project is accepted, and it gives the same 30-byte image as
    // ExportWritesTheDocumentedThirtyBytes.
    ExportFlashImage(*P, Dir.Path("p.yp1"));
    EXPECT_EQ(ReadBytes(Dir.Path("p.yp1")).size(), 30u);
}

TEST(FlashExport, FileErrorsNameTheFileAndKeepTheOldImage)
{
    TTempDir Dir;
    // Because f is a regular file, the path f/x.yp1 runs through a component that is not a folder.
    WriteBytes(Dir.Path("f"), "");
    auto P = ImageExample();
    try {
        ExportFlashImage(*P, Dir.Path("f/x.yp1"));
        FAIL();
    } catch (const EFileError &E) {
        EXPECT_EQ(std::string(E.what()),
                  "Не удалось записать файл «" + Dir.Path("f/x.yp1") + "»: часть пути — не папка");
    }
    // Nothing new appears beside f, so the failed write leaves no temporary file behind.
    EXPECT_EQ(Dir.Listing(), "f;");
}
