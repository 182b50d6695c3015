// The project check, which the window runs on every edit: the export's copy and
// reduction, its limits, the validation walk and the warnings.
#include "bench/BenchProjects.h"
#include "files/ProjectCheck.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CheckProject(benchmark::State &State, int Factor)
{
    const TSemaphoreObject &Project = BenchProject(Factor);
    for (auto _ : State)
        benchmark::DoNotOptimize(CheckProject(Project));
}

} // namespace

LUMIVAR_ALL_SIZES(BM_CheckProject);
