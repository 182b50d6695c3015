// The model's share of the export: Validate, and Assign + Optimize of the copy.
#include "bench/BenchProjects.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Validate(benchmark::State &State, int Factor)
{
    const TSemaphoreObject &Project = BenchProject(Factor);
    for (auto _ : State)
        benchmark::DoNotOptimize(Project.Validate());
}

void BM_AssignOptimize(benchmark::State &State, int Factor)
{
    const TSemaphoreObject &Project = BenchProject(Factor);
    for (auto _ : State) {
        TSemaphoreObject Copy(Project.FileName());
        Copy.Assign(Project);
        Copy.Optimize();
        benchmark::DoNotOptimize(Copy.CycleCount());
    }
}

} // namespace

LUMIVAR_ALL_SIZES(BM_Validate);
LUMIVAR_ALL_SIZES(BM_AssignOptimize);
