// Inputs the fuzzers once failed on, kept with the property they broke: a project
// that reads saves and reads back the same, and its exported image decodes.
#include "files/Flash.h"
#include "files/ImageDecoder.h"
#include "files/ProjectFile.h"

#include "TestProjects.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(FuzzRegression, ProjectInputsKeepTheirProperties)
{
    int Seen = 0;
    for (const auto &Entry : std::filesystem::directory_iterator(LUMIVAR_TEST_DATA "/fuzz")) {
        if (Entry.path().extension() != ".ypp")
            continue;
        ++Seen;
        SCOPED_TRACE(Entry.path().filename().string());
        const std::string Data = ReadBytes(Entry.path());
        std::unique_ptr<TSemaphoreObject> Project;
        try {
            Project = ReadProjectFromMemory(Data, "fuzz.ypp");
        } catch (const Exception &) {
            continue;
        }
        const std::string Xml = ProjectToXml(*Project, 0);
        EXPECT_EQ(ProjectToXml(*ReadProjectFromMemory(Xml, "again.ypp"), 0), Xml);
        std::vector<uint8_t> Image;
        try {
            Image = BuildExportImage(*Project);
        } catch (const Exception &) {
            continue;
        }
        EXPECT_NO_THROW(DecodeFlashImage(Image));
    }
    EXPECT_GT(Seen, 0);
}

// An image with a day plan that no week plan uses in front of one that is used:
// the week-plan records end with the last one the year plan refers to.
TEST(FuzzRegression, UnusedDayPlanBeforeAUsedOne)
{
    TSemaphoreObject P;
    TCycle *C = P.NewCycle();
    C->AddPhase(1)->SetDuration(10);
    TDayPlan *Unused = P.NewDayPlan();
    Unused->AddItem(C, TTimeOfDay::Encode(1, 0));
    Unused->AddItem(P.GetCycle(0), TTimeOfDay::Encode(2, 0));
    TDayPlan *Used = P.NewDayPlan();
    Used->AddItem(C, TTimeOfDay::Encode(3, 0));
    P.NewWeekPlan()->SetDay(0, Unused); // dropped: no year-plan entry uses it
    TWeekPlan *W = P.NewWeekPlan();
    W->SetDay(0, Used);
    P.YearPlan()->AddItem(W, TPlanDate::Encode(1, 1));
    TDecodedImage I = DecodeFlashImage(BuildExportImage(P));
    ASSERT_EQ(I.WeekPlans.size(), 1u);
    ASSERT_EQ(I.DayPlans.size(), 2u);
    EXPECT_EQ(I.WeekPlans[0].Days[0].DayPlan, 1);
    EXPECT_EQ(I.DayPlans[1].Entries[0].Hour, 3);
}
