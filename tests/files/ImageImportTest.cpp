#include "TestProjects.h"

#include "files/Flash.h"
#include "files/ImageImport.h"
#include "files/ImageNames.h"
#include "model/SemObjs.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using TBytes = std::vector<uint8_t>;

// A random project of the editor's kind: cycles within 255 s, built-in cycles
// used now and then, empty days, unused objects and duplicates for the export's
// reduction to find.
std::unique_ptr<TSemaphoreObject> RandomProject(unsigned Seed)
{
    std::mt19937 Random(Seed);
    const auto Pick = [&Random](int Low, int High) {
        return std::uniform_int_distribution<int>(Low, High)(Random);
    };
    auto P = std::make_unique<TSemaphoreObject>();
    for (int C = Pick(1, 6); C > 0; --C) {
        TCycle *Cycle = P->NewCycle();
        Cycle->SetOffset(static_cast<uint8_t>(Pick(0, 255)));
        int Left = MaxCycleLength;
        for (int K = Pick(1, 5); K > 0 && Left > 0; --K) {
            const int Duration = Pick(1, std::min(Left, 90));
            Cycle->AddPhaseEntry(static_cast<uint8_t>(Pick(1, 12)), static_cast<uint8_t>(Duration));
            Left -= Duration;
        }
    }
    for (int D = Pick(1, 5); D > 0; --D) {
        TDayPlan *Plan = P->NewDayPlan();
        for (int K = Pick(1, 6); K > 0; --K) {
            const TTimeOfDay Time = TTimeOfDay::Encode(Pick(0, 23), Pick(0, 59));
            if (Plan->IsTimeFree(nullptr, Time))
                Plan->AddItem(P->GetCycle(Pick(0, P->CycleCount() - 1)), Time);
        }
    }
    for (int W = Pick(1, 4); W > 0; --W) {
        TWeekPlan *Plan = P->NewWeekPlan();
        for (int Day = 0; Day < DaysInWeek; ++Day)
            if (Pick(0, 2) > 0)
                Plan->SetDay(Day, P->GetDayPlan(Pick(0, P->DayPlanCount() - 1)));
        if (Plan->AssignedCount() == 0)
            Plan->SetDay(0, P->GetDayPlan(0));
    }
    for (int E = Pick(1, 8); E > 0; --E) {
        const int Month = Pick(1, 12);
        const TPlanDate Date = TPlanDate::Encode(Month, Pick(1, Month == 2 ? 29 : 30));
        if (P->YearPlan()->IsDateFree(nullptr, Date))
            P->YearPlan()->AddItem(P->GetWeekPlan(Pick(0, P->WeekPlanCount() - 1)), Date);
    }
    return P;
}

std::string Joined(const std::vector<TText> &Warnings)
{
    std::string Result;
    for (const TText &Warning : Warnings)
        Result += Warning.Russian() + "\n";
    return Result;
}

// The image with its checksum made right again after a change.
TBytes Sealed(TBytes Image)
{
    if (Image.empty())
        return Image;
    unsigned Sum = 0;
    for (size_t I = 0; I + 1 < Image.size(); ++I)
        Sum += Image[I];
    Image[Image.size() - 1] = static_cast<uint8_t>(Sum);
    return Image;
}

// The first user cycle's record in an image written without the export's
// reduction, behind the three built-in cycles' records of 5 bytes each.
int UserCycle(const TBytes &Image)
{
    return (Image[6] | Image[7] << 8) + 15;
}

TBytes ExportOf(const TSemaphoreObject &Project)
{
    try {
        return BuildExportImage(Project);
    } catch (const Exception &) {
        return {};
    }
}

} // namespace

// What the export writes comes back as a project whose export is the same bytes,
// with nothing to warn of.
TEST(ImageImport, ExportedImagesComeBackByteForByte)
{
    int Exported = 0;
    for (unsigned Seed = 1; Seed <= 300; ++Seed) {
        const auto Original = RandomProject(Seed);
        TBytes Image;
        try {
            Image = BuildExportImage(*Original);
        } catch (const Exception &) {
            continue; // a week plan or day plan the year reaches is empty
        }
        ++Exported;
        const TImportedImage Imported = ImportFlashImage(Image);
        EXPECT_EQ(Joined(Imported.Warnings), "") << "seed " << Seed;
        EXPECT_EQ(BuildExportImage(*Imported.Project), Image) << "seed " << Seed;
        EXPECT_TRUE(Imported.Project->Modified());
        EXPECT_EQ(Imported.Project->FileName(), "");
    }
    EXPECT_GT(Exported, 200);
}

TEST(ImageImport, NamesAreMadeUpInImageOrderAndBuiltInsRecognised)
{
    auto P = ImageExample();
    TCycle *Second = P->NewCycle();
    Second->AddPhaseEntry(3, 40);
    // ЖМ between the user's cycles in the project, ahead of them in the image.
    P->GetDayPlan(0)->AddItem(P->GetCycle(1), TTimeOfDay::Encode(22, 0));
    P->GetDayPlan(0)->AddItem(Second, TTimeOfDay::Encode(7, 0));
    const TImportedImage Imported =
        ImportFlashImage(BuildExportImage(*P), {"Cycle %1", "Day plan %1", "Week plan %1"});
    const TSemaphoreObject &Q = *Imported.Project;
    EXPECT_EQ(Joined(Imported.Warnings), "");
    ASSERT_EQ(Q.CycleCount(), 5);
    EXPECT_EQ(Q.GetCycle(1)->Name(), "ЖМ");
    EXPECT_EQ(Q.GetCycle(3)->Name(), "Cycle 1");
    EXPECT_EQ(Q.GetCycle(4)->Name(), "Cycle 2");
    EXPECT_EQ(Q.GetDayPlan(0)->Name(), "Day plan 1");
    EXPECT_EQ(Q.GetWeekPlan(0)->Name(), "Week plan 1");
    EXPECT_EQ(Q.GetDayPlan(0)->CycleAt(2), Q.GetCycle(1));
    // A new object goes on with the numbering.
    EXPECT_EQ(Imported.Project->NewCycle()->Name(), "Цикл 3");
}

// An older project names what runs the same, whatever the export merged or left out.
TEST(ImageImport, AnOlderProjectGivesItsNamesByContent)
{
    auto Old = ImageExample();
    Old->GetCycle(3)->SetName("Утро");
    Old->GetDayPlan(0)->SetName("Будни");
    Old->GetWeekPlan(0)->SetName("Обычная");
    TCycle *Unused = Old->NewCycle();
    Unused->AddPhaseEntry(5, 17);
    Unused->SetName("Ночь");

    // The programme now: the same cycle split into neighbouring phases of one
    // number, a second cycle nobody had, and an empty Tuesday.
    auto Now = std::make_unique<TSemaphoreObject>();
    TCycle *Morning = Now->NewCycle();
    Morning->SetOffset(10);
    Morning->AddPhaseEntry(1, 5);
    Morning->AddPhaseEntry(1, 15);
    Morning->AddPhaseEntry(2, 30);
    TCycle *Evening = Now->NewCycle();
    Evening->AddPhaseEntry(4, 33);
    TDayPlan *Day = Now->NewDayPlan();
    Day->AddItem(Morning, TTimeOfDay::Encode(6, 30));
    TDayPlan *Other = Now->NewDayPlan();
    Other->AddItem(Evening, TTimeOfDay::Encode(6, 30));
    TWeekPlan *Week = Now->NewWeekPlan();
    Week->SetDay(0, Day);
    Week->SetDay(1, Day);
    TWeekPlan *Holiday = Now->NewWeekPlan();
    Holiday->SetDay(0, Other);
    Now->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    Now->YearPlan()->AddItem(Holiday, TPlanDate::Encode(5, 1));

    const TImportedImage Imported = ImportFlashImage(BuildExportImage(*Now), {}, Old.get());
    const TSemaphoreObject &Q = *Imported.Project;
    EXPECT_EQ(Joined(Imported.Warnings), "");
    EXPECT_EQ(Q.GetCycle(3)->Name(), "Утро");
    EXPECT_EQ(Q.GetCycle(4)->Name(), "Цикл 2");
    EXPECT_EQ(Q.GetDayPlan(0)->Name(), "Будни");
    EXPECT_EQ(Q.GetDayPlan(1)->Name(), "Суточный план 2");
    EXPECT_EQ(Q.GetWeekPlan(0)->Name(), "Обычная");
    EXPECT_EQ(Q.GetWeekPlan(1)->Name(), "Недельный план 2");
}

// An image the project cannot hold comes back as far as it is faithful, and each
// difference names its record and byte.
TEST(ImageImport, WhatTheProjectCannotHoldIsSaid)
{
    struct Case {
        const char *Name;
        std::function<std::unique_ptr<TSemaphoreObject>()> Project;
        std::function<void(TBytes &)> Damage;
        const char *Said;
    };
    // The user's cycle of the image example: length 50, phases starting at 10 and
    // 30; with a third phase of 5 s, length 55, starting at 10, 30 and 5.
    const auto ThreePhases = [] {
        auto P = ImageExample();
        P->GetCycle(3)->AddPhaseEntry(3, 5);
        return P;
    };
    const auto TwoSwitchPoints = [] {
        auto P = ImageExample();
        P->GetDayPlan(0)->AddItem(P->GetCycle(0), TTimeOfDay::Encode(8, 0));
        return P;
    };
    const auto UnusedWeekPlan = [] {
        auto P = ImageExample();
        // Unused week plans can only stand before the last one the year uses.
        TWeekPlan *Used = P->NewWeekPlan();
        Used->SetDay(2, P->GetDayPlan(0));
        P->YearPlan()->GetItem(0)->SetWeekPlan(Used);
        return P;
    };
    const auto RepeatedDay = [] {
        auto P = ImageExample();
        P->GetWeekPlan(0)->SetDay(1, P->GetDayPlan(0));
        return P;
    };
    const auto EqualCycles = [] {
        auto P = ImageExample();
        TCycle *Copy = P->NewCycle();
        Copy->Assign(*P->GetCycle(3));
        P->GetDayPlan(0)->AddItem(Copy, TTimeOfDay::Encode(9, 0));
        return P;
    };
    // A second day plan with the first one's switch points, on a day of its own;
    // a second week plan with the first one's days, the one the year uses.
    const auto EqualDayPlans = [] {
        auto P = ImageExample();
        const TDayPlan &First = *P->GetDayPlan(0);
        TDayPlan *Copy = P->NewDayPlan();
        for (int K = 0; K < First.Count(); ++K)
            Copy->AddItem(First.CycleAt(K), First.TimeAt(K));
        P->GetWeekPlan(0)->SetDay(6, Copy);
        return P;
    };
    const auto EqualWeekPlans = [] {
        auto P = ImageExample();
        TWeekPlan *Copy = P->NewWeekPlan();
        for (int Day = 0; Day < DaysInWeek; ++Day)
            Copy->SetDay(Day, P->GetWeekPlan(0)->GetDay(Day));
        P->YearPlan()->GetItem(0)->SetWeekPlan(Copy);
        return P;
    };
    const Case Cases[] = {
        {"start no offset gives", ImageExample,
         [](TBytes &I) { I[UserCycle(I) + 5] = 55; }, // the writer wraps past 50
         "начало фазы 2 (@"},
        {"length against phases", ThreePhases,
         [](TBytes &I) { I[UserCycle(I) + 1] = 21; }, // 20 s and 17 s within 21 s
         "длина 21 с не сходится"},
        {"switch points out of order", TwoSwitchPoints,
         [](TBytes &I) {
             I[18] = 9; // 06:30 becomes 09:30, after 08:00
         },
         "суточный план #0 (@17): точка 08:00 (@22) не позже предыдущей"},
        {"week plan nobody uses", UnusedWeekPlan, nullptr,
         "недельный план #0 (@13) не нужен ни одной записи"},
        {"day repeating the day before", RepeatedDay, nullptr,
         "день Вт (@17) повторяет суточный план"},
        {"equal cycles", EqualCycles, nullptr, "цикл #4 (@48) равен циклу #3"},
        {"equal day plans", EqualDayPlans, nullptr, "равен суточному плану #0"},
        {"equal week plans", EqualWeekPlans, nullptr, "равен недельному плану #0"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const auto Project = C.Project();
        TBytes Image = BuildFlashImage(*Project);
        if (C.Damage) {
            C.Damage(Image);
            Image = Sealed(Image);
        }
        TImportedImage Imported;
        try {
            Imported = ImportFlashImage(Image);
        } catch (const EImageError &E) {
            ADD_FAILURE() << E.what();
            continue;
        }
        const std::string Said = Joined(Imported.Warnings);
        EXPECT_NE(Said.find(C.Said), std::string::npos) << Said;
        const TBytes Export = ExportOf(*Imported.Project);
        EXPECT_NE(Export, Image);
        if (!Export.empty()) {
            EXPECT_NE(Said.find("экспорт проекта отличается от прошивки с байта @"),
                      std::string::npos)
                << Said;
        }
    }
}

TEST(ImageImport, DamagedImagesAreRefusedAsTheDecoderRefusesThem)
{
    TBytes Image = BuildExportImage(*ImageExample());
    Image.back() ^= 1;
    std::string Decoder, Import;
    try {
        DecodeFlashImage(Image);
    } catch (const EImageError &E) {
        Decoder = E.what();
    }
    try {
        ImportFlashImage(Image);
    } catch (const EImageError &E) {
        Import = E.what();
    }
    EXPECT_FALSE(Decoder.empty());
    EXPECT_EQ(Import, Decoder);
}
