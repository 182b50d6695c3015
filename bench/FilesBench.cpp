// The project file against bare libxml2 on the same document, and the export.
#include "bench/BenchProjects.h"
#include "bench/BenchFiles.h"
#include "files/Flash.h"
#include "files/ImageImport.h"
#include "files/Programme.h"
#include "files/ProjectFile.h"
#include "model/PointerMap.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/dict.h>
#include <libxml/tree.h>

#include <charconv>

namespace {

// The parse ReadProject needs: the same file, the same options, into a tree.
void BM_ParseBare(benchmark::State &State, int Factor)
{
    // BenchFile writes the file on first use, before the timed loop starts.
    const std::string &Path = BenchFile(Factor);
    for (auto _ : State) {
        xmlDoc *Doc = xmlReadFile(Path.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_COMPACT |
                                      XML_PARSE_BIG_LINES);
        // A failed parse marks the run as an error instead of reporting a time for nothing.
        if (!Doc)
            State.SkipWithError("libxml2 could not parse the file");
        xmlFreeDoc(Doc);
    }
    // Bytes are iterations times the file size, so the report shows throughput; the size is read
    // after the loop, outside the timed part.
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) *
                            static_cast<int64_t>(BenchFileSize(Factor)));
}

void BM_ReadProject(benchmark::State &State, int Factor)
{
    const std::string &Path = BenchFile(Factor);
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadProject(Path));
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) *
                            static_cast<int64_t>(BenchFileSize(Factor)));
}

// Long lists in either order: the reader places entries in one pass, so the order
// of the file costs nothing.
void BM_ReadOrdered(benchmark::State &State, bool Descending)
{
    // The ordered file is written on first use, outside the timed loop, so only ReadProject is
    // measured.
    const std::string &Path = OrderedFile(Descending);
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadProject(Path));
}

// The same document built with libxml2's tree API alone and saved in windows-1251:
// what any writer of this format has to pay.
class TBareWriter {
public:
    // Holds only a reference, so the project must outlive the writer; BM_BuildWriteBare uses it as
    // a temporary per iteration.
    explicit TBareWriter(const TSemaphoreObject &Project) : FProject(Project) {}

    void Write(const std::string &Path)
    {
        // Each call builds a fresh tree in memory, saves it and frees it, so every iteration pays
        // the full build and write.
        xmlDoc *Doc = xmlNewDoc(BAD_CAST "1.0");
        // Interned names, as libxml2 does for a parsed document.
        Doc->dict = xmlDictCreate();
        // The comment node goes in as the document's first child, ahead of the root element.
        xmlAddChild(reinterpret_cast<xmlNode *>(Doc),
                    xmlNewDocComment(Doc, BAD_CAST "\r\n* banner *\r\n"));
        xmlNode *Root = xmlNewDocNode(Doc, nullptr, BAD_CAST "Project", nullptr);
        xmlAddChild(reinterpret_cast<xmlNode *>(Doc), Root);
        auto Cycles = TPointerMap<TCycle>::Positions(
            FProject.CycleCount(), [&](int I) { return FProject.GetCycle(I); });
        auto DayPlans = TPointerMap<TDayPlan>::Positions(
            FProject.DayPlanCount(), [&](int I) { return FProject.GetDayPlan(I); });
        auto WeekPlans = TPointerMap<TWeekPlan>::Positions(
            FProject.WeekPlanCount(), [&](int I) { return FProject.GetWeekPlan(I); });

        xmlNode *List = xmlNewChild(Root, nullptr, BAD_CAST "CycleList", nullptr);
        for (int I = 0; I < FProject.CycleCount(); ++I) {
            const TCycle *C = FProject.GetCycle(I);
            // Skipped cycles still advance I, so every written cycle keeps its project index as
            // its ID, and references from day plans, which go through Cycles, still match.
            if (IsEmbeddedCycle(C))
                continue;
            xmlNode *Node = xmlNewChild(List, nullptr, BAD_CAST "Cycle", nullptr);
            Number(Node, "ID", I);
            xmlNewProp(Node, BAD_CAST "Description", BAD_CAST C->Name().c_str());
            Number(Node, "Offset", C->Offset());
            xmlNode *Phases = xmlNewChild(Node, nullptr, BAD_CAST "PhaseList", nullptr);
            for (int J = 0; J < C->PhaseCount(); ++J) {
                xmlNode *Phase = xmlNewChild(Phases, nullptr, BAD_CAST "Phase", nullptr);
                Number(Phase, "ID", J);
                Number(Phase, "PhaseNo", C->PhaseNoAt(J));
                Number(Phase, "Duration", C->DurationAt(J));
            }
        }
        List = xmlNewChild(Root, nullptr, BAD_CAST "DayPlanList", nullptr);
        for (int I = 0; I < FProject.DayPlanCount(); ++I) {
            const TDayPlan *D = FProject.GetDayPlan(I);
            xmlNode *Node = xmlNewChild(List, nullptr, BAD_CAST "DayPlan", nullptr);
            Number(Node, "ID", I);
            xmlNewProp(Node, BAD_CAST "Description", BAD_CAST D->Name().c_str());
            xmlNode *Items = xmlNewChild(Node, nullptr, BAD_CAST "ItemList", nullptr);
            for (int J = 0; J < D->Count(); ++J) {
                xmlNode *Entry = xmlNewChild(Items, nullptr, BAD_CAST "Item", nullptr);
                // A switch time is written as two attributes, Hour and Minute.
                Number(Entry, "Hour", D->TimeAt(J).Hour());
                Number(Entry, "Minute", D->TimeAt(J).Minute());
                Number(Entry, "Cycle", Cycles.Get(D->CycleAt(J)));
            }
        }
        List = xmlNewChild(Root, nullptr, BAD_CAST "WeekPlanList", nullptr);
        for (int I = 0; I < FProject.WeekPlanCount(); ++I) {
            const TWeekPlan *W = FProject.GetWeekPlan(I);
            xmlNode *Node = xmlNewChild(List, nullptr, BAD_CAST "WeekPlan", nullptr);
            Number(Node, "ID", I);
            xmlNewProp(Node, BAD_CAST "Description", BAD_CAST W->Name().c_str());
            xmlNode *Items = xmlNewChild(Node, nullptr, BAD_CAST "ItemList", nullptr);
            // Only days that have a plan get an Item; DW carries the day index, so a missing day
            // leaves a gap instead of shifting later days.
            for (int Day = 0; Day < DaysInWeek; ++Day)
                if (const TDayPlan *D = W->GetDay(Day)) {
                    xmlNode *Entry = xmlNewChild(Items, nullptr, BAD_CAST "Item", nullptr);
                    Number(Entry, "DW", Day);
                    Number(Entry, "DayPlan", DayPlans.Get(D));
                }
        }
        List = xmlNewChild(Root, nullptr, BAD_CAST "YearPlan", nullptr);
        // Requires the project to have a year plan, since the pointer is dereferenced directly.
        const TYearPlan &Year = *FProject.YearPlan();
        for (int I = 0; I < Year.Count(); ++I) {
            const TYearPlanItem *Item = Year.GetItem(I);
            xmlNode *Entry = xmlNewChild(List, nullptr, BAD_CAST "Item", nullptr);
            Number(Entry, "Month", Item->Date().Month());
            Number(Entry, "Day", Item->Date().Day());
            Number(Entry, "WeekPlan", WeekPlans.Get(Item->WeekPlan()));
        }
        // The tree is saved in windows-1251, as the format requires; a negative result throws,
        // which stops the benchmark.
        if (xmlSaveFileEnc(Path.c_str(), Doc, "windows-1251") < 0)
            throw std::runtime_error("libxml2 could not save " + Path);
        xmlFreeDoc(Doc);
    }

private:
    // to_chars may fill at most 15 bytes, leaving the last for the terminator; any int, at most 11
    // characters as in -2147483648, fits.
    static void Number(xmlNode *Node, const char *Name, int Value)
    {
        char Text[16];
        *std::to_chars(Text, Text + sizeof Text - 1, Value).ptr = '\0';
        xmlNewProp(Node, BAD_CAST Name, BAD_CAST Text);
    }

    const TSemaphoreObject &FProject;
};

void BM_BuildWriteBare(benchmark::State &State, int Factor)
{
    const TSemaphoreObject &Project = BenchProject(Factor);
    // Every iteration overwrites the same file, so a run leaves one output file however many
    // iterations it takes.
    std::string Path = BenchOutput("bare.ypp");
    for (auto _ : State)
        TBareWriter(Project).Write(Path);
}

void BM_SaveProject(benchmark::State &State, int Factor)
{
    // Non-const because SaveProject stores the file name in the project.
    TSemaphoreObject &Project = BenchProject(Factor);
    std::string Path = BenchOutput("saved.ypp");
    for (auto _ : State)
        SaveProject(Project, Path);
}

// The reduced copy the image is built from, made once.
const TSemaphoreObject &OptimizedLimit()
{
    // Shared by the flash-image build, write and import benchmarks, and made from the limit
    // project on the first call.
    static std::unique_ptr<TSemaphoreObject> Copy;
    if (!Copy) {
        Copy = std::make_unique<TSemaphoreObject>();
        // Copy and reduction happen once here, so the timed loops measure only building or writing
        // the image.
        Copy->Assign(BenchProject(1));
        Copy->Optimize();
    }
    return *Copy;
}

void BM_BuildFlashImage(benchmark::State &State)
{
    const TSemaphoreObject &Project = OptimizedLimit();
    for (auto _ : State)
        benchmark::DoNotOptimize(BuildFlashImage(Project));
}

void BM_WriteFlashImage(benchmark::State &State)
{
    const TSemaphoreObject &Project = OptimizedLimit();
    std::string Path = BenchOutput("image.yp1");
    for (auto _ : State)
        WriteFlashImage(Path, Project);
}

// The whole export command: validate, copy, check limits, reduce, build, write.
void BM_ExportFlashImage(benchmark::State &State)
{
    // The unreduced project is passed because ExportFlashImage does its own validation, copy and
    // reduction on every iteration.
    const TSemaphoreObject &Project = BenchProject(1);
    std::string Path = BenchOutput("export.yp1");
    for (auto _ : State)
        ExportFlashImage(Project, Path);
}

// The limit project's image read back into a project, with the proof that its
// export gives the same bytes.
void BM_ImportImage(benchmark::State &State)
{
    // The image is built once, before the loop, so only the import is timed.
    const std::vector<uint8_t> Image = BuildFlashImage(OptimizedLimit());
    for (auto _ : State)
        benchmark::DoNotOptimize(ImportFlashImage(Image));
}

// lumivar-cli diff of the limit project against itself with one switch point
// moved: both files read, the effect over both kinds of year, the structure.
void BM_Diff(benchmark::State &State)
{
    // The static lambda makes the edited file once per process, even when the benchmark is run
    // repeatedly.
    static const std::string Edited = [] {
        auto Project = ReadProject(BenchFile(1));
        TDayPlan *Plan = Project->GetDayPlan(0);
        TDayPlanItem *Item = Plan->GetItem(0);
        // Searches forward one minute at a time from just after the first entry's time until
        // IsTimeFree accepts it; an entry at 06:00 moves to 06:01 if that is free, otherwise to
        // 06:02, and so on. If no minute before midnight is free, the entry stays put.
        for (int Minute = Item->Time().Minutes() + 1; Minute < 24 * 60; ++Minute) {
            if (Plan->IsTimeFree(Item, TTimeOfDay::FromMinutes(Minute))) {
                Item->SetTime(TTimeOfDay::FromMinutes(Minute));
                break;
            }
        }
        const std::string Path = BenchOutput("edited.ypp");
        SaveProject(*Project, Path);
        return Path;
    }();
    for (auto _ : State) {
        // Both files are read inside the loop, so each iteration times two reads plus the
        // comparison.
        const TProgramme A = ReadProgramme(BenchFile(1)), B = ReadProgramme(Edited);
        benchmark::DoNotOptimize(CompareProgrammes(A, B));
    }
}

} // namespace

// Each use registers three benchmarks, with factors 1, 10 and 100.
LUMIVAR_ALL_SIZES(BM_ParseBare);
LUMIVAR_ALL_SIZES(BM_ReadProject);
BENCHMARK_CAPTURE(BM_ReadOrdered, ascending, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadOrdered, descending, true)->Unit(benchmark::kMillisecond);
LUMIVAR_ALL_SIZES(BM_BuildWriteBare);
LUMIVAR_ALL_SIZES(BM_SaveProject);
// These run only on the limit project, so Name adds the same /limit suffix that the sized
// benchmarks carry.
BENCHMARK(BM_BuildFlashImage)->Name("BM_BuildFlashImage/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFlashImage)->Name("BM_WriteFlashImage/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFlashImage)->Name("BM_ExportFlashImage/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportImage)->Name("BM_ImportImage/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diff)->Name("BM_Diff/limit")->Unit(benchmark::kMillisecond);
