/*
 * Tests the flash image decoder in three ways. It reads a small example image and checks each
 * decoded section and record. It decodes an image exported from a built project and follows every
 * reference from the year plan down to the cycles. It also damages the example one field at a time
 * and expects the exact message for the first fault found. Outcome turns a decode into "ok" or the
 * error text. ExportedImage optimizes a copy of the project before building its image.
 */
#include "TestProjects.h"

#include "files/Flash.h"
#include "files/ImageDecoder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The documented 30-byte image.
const std::vector<uint8_t> Example = {
    0x1E, 0x00, 0x01, 0x00, 0x08, 0x00, 0x16, 0x00, // header
    0x01, 0x00, 0x00, 0x0D, 0x00,                   // year plan @8
    0x01, 0x00, 0x11, 0x00,                         // week plan @13
    0x01, 0x06, 0x1E, 0x16, 0x00,                   // day plan @17
    0x00, 0x32, 0x02, 0x0A, 0x01, 0x1E, 0x02,       // cycle @22
    0xF7,
};

// Only EImageError is caught; any other exception passes through and fails the calling test, not
// just the compared string.
std::string Outcome(const std::vector<uint8_t> &Image)
{
    try {
        DecodeFlashImage(Image);
        return "ok";
    } catch (const EImageError &E) {
        return E.what();
    }
}

// Assign and Optimize work on a local copy, so the optimization never changes the project the test
// built.
std::vector<uint8_t> ExportedImage(const TSemaphoreObject &Project)
{
    TSemaphoreObject Copy;
    Copy.Assign(Project);
    Copy.Optimize();
    return BuildFlashImage(Copy);
}

} // namespace

TEST(ImageDecoder, DecodesTheDocumentedExample)
{
    // The decoded image keeps the raw section offsets as well as records in which each reference
    // has been resolved to an index.
    TDecodedImage I = DecodeFlashImage(Example);
    EXPECT_EQ(I.Size, 30);
    EXPECT_EQ(I.Checksum, 0xF7);
    EXPECT_EQ(I.WeekPlanSection, 13);
    EXPECT_EQ(I.DayPlanSection, 17);
    EXPECT_EQ(I.CycleSection, 22);
    ASSERT_EQ(I.YearPlan.size(), 1u);
    EXPECT_EQ(I.YearPlan[0].Day, 1);
    EXPECT_EQ(I.YearPlan[0].Month, 1);
    // A year entry carries both the byte offset it points to and the index of the week plan record
    // found there, so a maintainer can check one against the other.
    EXPECT_EQ(I.YearPlan[0].WeekPlanOffset, 13);
    EXPECT_EQ(I.YearPlan[0].WeekPlan, 0);
    ASSERT_EQ(I.WeekPlans.size(), 1u);
    ASSERT_EQ(I.WeekPlans[0].Days.size(), 1u);
    EXPECT_EQ(I.WeekPlans[0].Days[0].Day, 0);
    EXPECT_EQ(I.WeekPlans[0].Days[0].DayPlan, 0);
    ASSERT_EQ(I.DayPlans.size(), 1u);
    ASSERT_EQ(I.DayPlans[0].Entries.size(), 1u);
    EXPECT_EQ(I.DayPlans[0].Entries[0].Hour, 6);
    EXPECT_EQ(I.DayPlans[0].Entries[0].Minute, 30);
    EXPECT_EQ(I.DayPlans[0].Entries[0].Cycle, 0);
    ASSERT_EQ(I.Cycles.size(), 1u);
    EXPECT_EQ(I.Cycles[0].Length, 50);
    ASSERT_EQ(I.Cycles[0].Phases.size(), 2u);
    EXPECT_EQ(I.Cycles[0].Phases[1].Start, 30);
    EXPECT_EQ(I.Cycles[0].Phases[1].PhaseNo, 2);
}

// Unreferenced day plans and cycles survive the optimization; the decoder still
// finds where each section starts and resolves every reference.
TEST(ImageDecoder, ResolvesEveryReferenceOfAnExportedImage)
{
    TSemaphoreObject P;
    TCycle *A = P.NewCycle();
    A->AddPhase(1)->SetDuration(30);
    TCycle *B = P.NewCycle();
    B->AddPhase(2)->SetDuration(40);
    B->SetOffset(5);
    TDayPlan *D1 = P.NewDayPlan();
    D1->AddItem(A, TTimeOfDay::Encode(6, 0));
    D1->AddItem(P.GetCycle(1), TTimeOfDay::Encode(23, 0));
    TDayPlan *D2 = P.NewDayPlan();
    D2->AddItem(B, TTimeOfDay::Encode(7, 15));
    TDayPlan *Orphan = P.NewDayPlan();
    Orphan->AddItem(B, TTimeOfDay::Encode(1, 0));
    P.NewWeekPlan()->SetDay(3, Orphan); // this week plan is dropped, its day plan stays
    TWeekPlan *W1 = P.NewWeekPlan();
    W1->SetDay(0, D1);
    W1->SetDay(5, D2);
    TWeekPlan *W2 = P.NewWeekPlan();
    W2->SetDay(0, D2);
    P.YearPlan()->AddItem(W1, TPlanDate::Encode(1, 1));
    // 29 February is used on purpose: a year-plan date with no year must accept it.
    P.YearPlan()->AddItem(W2, TPlanDate::Encode(2, 29));
    P.YearPlan()->AddItem(W1, TPlanDate::Encode(12, 31));

    TDecodedImage I = DecodeFlashImage(ExportedImage(P));
    ASSERT_EQ(I.YearPlan.size(), 3u);
    EXPECT_EQ(I.YearPlan[1].Day, 29);
    EXPECT_EQ(I.YearPlan[1].Month, 2);
    // Entries 0 and 2 both use W1, so they must resolve to the same week plan index and not to two
    // copies.
    EXPECT_EQ(I.YearPlan[0].WeekPlan, I.YearPlan[2].WeekPlan);
    ASSERT_EQ(I.WeekPlans.size(), 2u);
    // Three day plans, D1, D2 and Orphan, remain although only two week plans do: a day plan
    // survives even when only a dropped week plan used it.
    ASSERT_EQ(I.DayPlans.size(), 3u);
    // The indices come from the decoded references themselves, so each step below follows the
    // chain from year entry to week plan, day plan and cycle without assuming the order the
    // exporter chose.
    const auto &Week = I.WeekPlans[static_cast<size_t>(I.YearPlan[0].WeekPlan)];
    ASSERT_EQ(Week.Days.size(), 2u);
    EXPECT_EQ(Week.Days[1].Day, 5);
    const auto &Sat = I.DayPlans[static_cast<size_t>(Week.Days[1].DayPlan)];
    ASSERT_EQ(Sat.Entries.size(), 1u);
    EXPECT_EQ(Sat.Entries[0].Hour, 7);
    const auto &Cycle = I.Cycles[static_cast<size_t>(Sat.Entries[0].Cycle)];
    EXPECT_EQ(Cycle.Length, 40);
    // B's only phase starts at 5, which is B's offset, while the length stays 40, the phase's
    // duration.
    EXPECT_EQ(Cycle.Phases[0].Start, 5);
    EXPECT_EQ(Cycle.Phases[0].PhaseNo, 2);
    // Each cycle record's stored position must equal its place in the decoded list.
    for (size_t K = 0; K < I.Cycles.size(); ++K)
        EXPECT_EQ(I.Cycles[K].Position, static_cast<int>(K));
}

TEST(ImageDecoder, NamesTheFirstFault)
{
    struct Case {
        const char *What;
        std::function<void(std::vector<uint8_t> &)> Damage;
        std::string Expected;
    };
    // Each case changes one thing in the example, so its message names that fault and no earlier
    // check fires first. Several cases change two bytes to reach a later check past an earlier
    // one.
    const Case Cases[] = {
        {"too short", [](auto &I) { I.resize(9); },
         "всего 9 байт, меньше наименьшей прошивки (10 байт)"},
        {"size field", [](auto &I) { I[0] = 0x1F; },
         "поле размера (31) не совпадает с размером файла (30 байт)"},
        {"trailing byte", [](auto &I) { I.push_back(0); },
         "поле размера (30) не совпадает с размером файла (31 байт)"},
        {"too large", [](auto &I) { I.resize(70000); }, "размер 70000 байт больше допустимого (65535)"},
        {"constant", [](auto &I) { I[2] = 2; },
         "байты 2 и 3 заголовка должны быть 1 и 0, а не 2 и 0"},
        {"year plan offset", [](auto &I) { I[4] = 9; }, "смещение годового плана 9 вместо 8"},
        {"cycle section outside", [](auto &I) { I[6] = 0x1E; },
         "смещение раздела циклов 30 вне прошивки (9..29)"},
        {"year plan overruns", [](auto &I) { I[8] = 4; },
         "Годовой план по смещению 8 (17 байт) выходит за границу своего раздела (22)"},
        {"bad date", [](auto &I) { I[9] = 29, I[10] = 1; },
         "запись годового плана по смещению 9: нет даты с днём 30 и месяцем 2"},
        {"week day", [](auto &I) { I[14] = 7; }, "день недели 7 по смещению 14 вне 0..6"},
        {"week plan overruns", [](auto &I) { I[13] = 2; },
         "Недельный план по смещению 13 ссылается на смещение 17, где не начинается ни одна "
         "запись суточного плана"},
        {"week plan overruns the cycles", [](auto &I) { I[13] = 3, I[15] = 0x1E; },
         "Запись недельного плана по смещению 13 (10 байт) выходит за границу своего раздела (22)"},
        {"year plan points past the week plans", [](auto &I) { I[11] = 22; },
         "Запись годового плана по смещению 9 ссылается на смещение 22, где не начинается ни "
         "одна запись недельного плана"},
        {"time", [](auto &I) { I[18] = 24; }, "время 24:30 по смещению 18 не является временем суток"},
        {"cycle position", [](auto &I) { I[22] = 1; },
         "запись цикла по смещению 22 несёт номер 1 вместо 0"},
        {"cycle overruns", [](auto &I) { I[24] = 3; },
         "Запись цикла по смещению 22 (9 байт) выходит за границу своего раздела (29)"},
        {"year plan points inside a record", [](auto &I) { I[11] = 14; },
         "Запись годового плана по смещению 9 ссылается на смещение 14, где не начинается ни "
         "одна запись недельного плана"},
        {"year plan points outside", [](auto &I) { I[11] = 0xFF, I[12] = 0xFF; },
         "Запись годового плана по смещению 9 ссылается на смещение 65535, где не начинается ни "
         "одна запись недельного плана"},
        {"day plan points at the year plan", [](auto &I) { I[20] = 8; },
         "Суточный план по смещению 17 ссылается на смещение 8, где не начинается ни одна "
         "запись цикла"},
        {"checksum", [](auto &I) { I[29] = 0xF8; }, "контрольная сумма 248 вместо 247"},
        {"a flipped bit only the checksum sees", [](auto &I) { I[26] ^= 0x04; },
         "контрольная сумма 247 вместо 251"},
    };
    // Each case starts from a fresh copy of Example, so one case's damage never carries into the
    // next.
    for (const Case &C : Cases) {
        std::vector<uint8_t> Image = Example;
        C.Damage(Image);
        // The expected text is compared in full with the common prefix, so a change to any message
        // wording or to the order of checks fails here.
        EXPECT_EQ(Outcome(Image), "Прошивка повреждена: " + C.Expected) << C.What;
    }
}
