// The project check, which the window runs on every edit: the export's copy and
// reduction, its limits, the validation walk and the warnings. And the export's
// validation and the check of the long lists (10^5 year-plan entries over one day
// plan of 10^5 switch points), against reading them.
#include "bench/BenchFiles.h"
#include "bench/BenchProjects.h"
#include "files/ProjectCheck.h"
#include "files/ProjectFile.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CheckProject(benchmark::State &State, int Factor)
{
    const TSemaphoreObject &Project = BenchProject(Factor);
    for (auto _ : State)
        benchmark::DoNotOptimize(CheckProject(Project));
}

// The long-list project, read once.
const TSemaphoreObject &OrderedProject(bool Descending)
{
    static std::unique_ptr<TSemaphoreObject> Projects[2];
    auto &Project = Projects[Descending];
    if (!Project)
        Project = ReadProject(OrderedFile(Descending));
    return *Project;
}

void BM_ValidateOrdered(benchmark::State &State, bool Descending)
{
    const TSemaphoreObject &Project = OrderedProject(Descending);
    for (auto _ : State)
        benchmark::DoNotOptimize(Project.Validate());
}

void BM_CheckOrdered(benchmark::State &State, bool Descending)
{
    const TSemaphoreObject &Project = OrderedProject(Descending);
    for (auto _ : State)
        benchmark::DoNotOptimize(CheckProject(Project));
}

} // namespace

LUMIVAR_ALL_SIZES(BM_CheckProject);
BENCHMARK_CAPTURE(BM_ValidateOrdered, ascending, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidateOrdered, descending, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckOrdered, ascending, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckOrdered, descending, true)->Unit(benchmark::kMillisecond);
