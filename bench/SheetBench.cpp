// The timing sheet as the companion's report writes it (laid out, painted and
// written page after page into a PDF file), on the three project sizes, the
// x100 one once: every section grows with the project, none with its square.
// And a project whose one cycle has a very long name, 10^4 and 10^5 characters:
// the sheet grows with the text, not with its square.
#include "bench/BenchFiles.h"
#include "bench/BenchProjects.h"
#include "model/SemObjs.h"
#include "report/TimingSheet.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

void WriteSheets(benchmark::State &State, const TSemaphoreObject &Project)
{
    TSheetOptions Options;
    Options.Year = 2028;
    const std::string Path = BenchOutput("sheet.pdf");
    for (auto _ : State)
        benchmark::DoNotOptimize(WriteTimingSheetPdf(Project, Options, Path));
}

void BM_TimingSheet(benchmark::State &State, int Factor)
{
    WriteSheets(State, BenchProject(Factor));
}

// One cycle of a name Length characters long (a word without spaces, Cyrillic),
// run all year.
void BM_SheetLongName(benchmark::State &State, int Length)
{
    TSemaphoreObject Project;
    TCycle *Cycle = Project.NewCycle();
    std::string Name;
    for (int K = 0; K < Length; ++K)
        Name += K % 2 ? "ж" : "ф";
    Cycle->SetName(Name);
    Cycle->AddPhaseEntry(1, 30);
    Cycle->AddPhaseEntry(2, 30);
    TDayPlan *Day = Project.NewDayPlan();
    Day->AddItem(Cycle, TTimeOfDay::Encode(6, 0));
    TWeekPlan *Week = Project.NewWeekPlan();
    Week->SetDay(0, Day);
    Project.YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    WriteSheets(State, Project);
}

} // namespace

BENCHMARK_CAPTURE(BM_TimingSheet, limit, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TimingSheet, x10, 10)->Unit(benchmark::kMillisecond);
// About a minute and 25,000 pages: once.
BENCHMARK_CAPTURE(BM_TimingSheet, x100, 100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(BM_SheetLongName, name1e4, 10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetLongName, name1e5, 100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need an application.
    QGuiApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
