// Values the reader changes (the low 8 bits of offsets, phase numbers and
// durations): recorded with their place in the file, kept at their phases
// through edits, and reported by the check while the project still holds them.
#include "files/ProjectCheck.h"
#include "files/ProjectFile.h"
#include "model/Cycles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Line 3 holds «Утро»'s start tag, its phases lines 4 to 6; «День» line 8, its
// phases lines 9 and 10.
const char *const WrappedFile =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<Project><CycleList>\n"
    "<Cycle Description='Утро' Offset='300'><PhaseList>\n"
    "<Phase PhaseNo='1' Duration='256'/>\n"
    "<Phase PhaseNo='-1' Duration='20'/>\n"
    "<Phase PhaseNo='+2' Duration='255'/>\n"
    "</PhaseList></Cycle>\n"
    "<Cycle Description='День' Offset='255'><PhaseList>\n"
    "<Phase PhaseNo='3' Duration='0'/>\n"
    "<Phase PhaseNo='4' Duration='-2147483648'/>\n"
    "</PhaseList></Cycle></CycleList></Project>\n";

const char *FieldName(TReadField Field)
{
    static const char *const Names[] = {"Offset", "PhaseNo", "Duration"};
    return Names[static_cast<int>(Field)];
}

std::string Describe(const TSemaphoreObject &P, const TChangedValue &V)
{
    return std::to_string(P.IndexOfCycle(V.Cycle)) + "/" + std::to_string(V.Phase) + " " +
           FieldName(V.Field) + " " + std::to_string(V.Written) + "->" +
           std::to_string(V.Read) + " " + V.Element + ":" + std::to_string(V.Line);
}

std::vector<std::string> Described(const TSemaphoreObject &P, const TReadChanges &Changes)
{
    std::vector<std::string> Result;
    for (const TChangedValue &V : Changes.Values())
        Result.push_back(Describe(P, V));
    return Result;
}

// The check's findings about phases and what the reading changed, as
// "kind cycle/phase: message".
std::vector<std::string> ReadingFindings(const TSemaphoreObject &P, const TReadChanges &Changes)
{
    std::vector<std::string> Result;
    for (const TFinding &F : CheckProject(P, Changes.Values()).Findings)
        if (F.Kind == TFindingKind::ChangedByReading || F.Kind == TFindingKind::PhaseNoOutOfRange ||
            F.Kind == TFindingKind::ZeroDuration) {
            EXPECT_EQ(F.Severity, TSeverity::Warning);
            Result.push_back(std::string(FindingCode(F.Kind)) + " " + std::to_string(F.Index) +
                             "/" + std::to_string(F.Item) + ": " + F.Message());
        }
    return Result;
}

std::vector<std::string> Codes(const std::vector<std::string> &Findings)
{
    std::vector<std::string> Result;
    for (const std::string &F : Findings)
        Result.push_back(F.substr(0, F.find(':')));
    return Result;
}

using TList = std::vector<std::string>;

} // namespace

TEST(ReadChanges, ReaderRecordsEveryValueItChangedWithItsPlace)
{
    const TProjectRead Read = ReadProjectFileFromMemory(WrappedFile, "w.ypp");
    const TSemaphoreObject &P = *Read.Project;
    // The values are read as before: the low 8 bits.
    EXPECT_EQ(P.GetCycle(3)->Offset(), 44);
    EXPECT_EQ(P.GetCycle(3)->DurationAt(0), 0);
    EXPECT_EQ(P.GetCycle(3)->PhaseNoAt(1), 255);
    EXPECT_EQ(P.GetCycle(4)->DurationAt(1), 0);
    // 255, 0 and "+2" fit and are no change.
    EXPECT_EQ(Described(P, Read.Changes), (TList{"3/-1 Offset 300->44 Cycle:3",
                                                 "3/0 Duration 256->0 Phase:4",
                                                 "3/1 PhaseNo -1->255 Phase:5",
                                                 "4/1 Duration -2147483648->0 Phase:10"}));
    EXPECT_TRUE(ReadProjectFileFromMemory("<Project/>", "e.ypp").Changes.Empty());
}

TEST(ReadChanges, CheckWarnsOfEachChangeWhileTheProjectHoldsIt)
{
    TProjectRead Read = ReadProjectFileFromMemory(WrappedFile, "w.ypp");
    TSemaphoreObject &P = *Read.Project;
    // A wrapped phase number or duration is said once, by the reading's warning;
    // «День»'s phase of 0 s was written so and gets the plain warning.
    EXPECT_EQ(ReadingFindings(P, Read.Changes),
              (TList{"changed-by-reading 3/-1: Раб. цикл Утро - смещение 300 прочитано как 44 "
                     "(строка 3): файл хранит его в 8 битах (0…255)",
                     "changed-by-reading 3/0: Раб. цикл Утро - длительность 256 прочитана как 0 "
                     "(строка 4): файл хранит её в 8 битах (0…255)",
                     "changed-by-reading 3/1: Раб. цикл Утро - номер фазы -1 прочитан как 255 "
                     "(строка 5): файл хранит его в 8 битах (0…255)",
                     "changed-by-reading 4/1: Раб. цикл День - длительность -2147483648 "
                     "прочитана как 0 (строка 10): файл хранит её в 8 битах (0…255)",
                     "zero-duration 4/0: Раб. цикл День - фаза 1 (Ф3) длится 0 с, а редактор "
                     "задаёт фазе не меньше 1 с"}));
    // Without the record the same project gets only what its values say.
    EXPECT_EQ(Codes(ReadingFindings(P, TReadChanges())),
              (TList{"zero-duration 3/0", "phase-number-out-of-range 3/1", "zero-duration 4/0",
                     "zero-duration 4/1"}));

    // A value edited is no longer the reading's: its warning goes, and comes
    // back with the value (an undo).
    TCycle *Morning = P.GetCycle(3);
    Morning->GetPhase(0)->SetDuration(25);
    Morning->SetOffset(40);
    EXPECT_EQ(Codes(ReadingFindings(P, Read.Changes)),
              (TList{"changed-by-reading 3/1", "changed-by-reading 4/1", "zero-duration 4/0"}));
    Morning->GetPhase(0)->SetDuration(0);
    Morning->SetOffset(44);
    EXPECT_EQ(ReadingFindings(P, Read.Changes).size(), 5u);

    // A phase put in before one moves its warning with it.
    Morning->InsertPhase(0, 5)->SetDuration(10);
    Read.Changes.PhaseInserted(Morning, 0);
    EXPECT_EQ(Codes(ReadingFindings(P, Read.Changes)),
              (TList{"changed-by-reading 3/-1", "changed-by-reading 3/1", "changed-by-reading 3/2",
                     "changed-by-reading 4/1", "zero-duration 4/0"}));
}

// Every way the editor moves phases, the record following it as the model does.
TEST(ReadChanges, RecordFollowsThePhasesThroughEdits)
{
    struct Case {
        const char *Name;
        std::function<void(TCycle &Morning, TCycle &Day, TReadChanges &Changes)> Edit;
        TList Expected;
    };
    const Case Cases[] = {
        {"phase put in first",
         [](TCycle &M, TCycle &, TReadChanges &C) {
             M.InsertPhase(0, 7);
             C.PhaseInserted(&M, 0);
         },
         {"3/-1 Offset", "3/1 Duration", "3/2 PhaseNo", "4/1 Duration"}},
        {"phase put in last",
         [](TCycle &M, TCycle &, TReadChanges &C) {
             M.InsertPhase(3, 7);
             C.PhaseInserted(&M, 3);
         },
         {"3/-1 Offset", "3/0 Duration", "3/1 PhaseNo", "4/1 Duration"}},
        {"first phase deleted",
         [](TCycle &M, TCycle &, TReadChanges &C) {
             C.PhaseRemoved(&M, 0);
             M.DeletePhase(0);
         },
         {"3/-1 Offset", "3/0 PhaseNo", "4/1 Duration"}},
        {"first phase moved last",
         [](TCycle &M, TCycle &, TReadChanges &C) {
             M.MovePhase(0, 2);
             C.PhaseMoved(&M, 0, 2);
         },
         {"3/-1 Offset", "3/2 Duration", "3/0 PhaseNo", "4/1 Duration"}},
        {"last phase moved first",
         [](TCycle &M, TCycle &, TReadChanges &C) {
             M.MovePhase(2, 0);
             C.PhaseMoved(&M, 2, 0);
         },
         {"3/-1 Offset", "3/1 Duration", "3/2 PhaseNo", "4/1 Duration"}},
        {"other cycle deleted",
         [](TCycle &, TCycle &D, TReadChanges &C) { C.CycleRemoved(&D); },
         {"3/-1 Offset", "3/0 Duration", "3/1 PhaseNo"}},
    };
    for (const Case &K : Cases) {
        SCOPED_TRACE(K.Name);
        TProjectRead Read = ReadProjectFileFromMemory(WrappedFile, "w.ypp");
        TSemaphoreObject &P = *Read.Project;
        K.Edit(*P.GetCycle(3), *P.GetCycle(4), Read.Changes);
        TList Places;
        for (const TChangedValue &V : Read.Changes.Values()) {
            const std::string Text = Describe(P, V);
            Places.push_back(Text.substr(0, Text.find(' ', Text.find(' ') + 1)));
            // Wherever the record says, the project holds what the reading made.
            const TCycle &Cycle = *V.Cycle;
            EXPECT_EQ(V.Field == TReadField::Offset     ? Cycle.Offset()
                      : V.Field == TReadField::PhaseNo ? Cycle.PhaseNoAt(V.Phase)
                                                       : Cycle.DurationAt(V.Phase),
                      V.Read)
                << Text;
        }
        EXPECT_EQ(Places, K.Expected);
    }
}
