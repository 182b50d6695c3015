#pragma once
// The generated projects the benchmarks share, built once per process.

#include "bench/ProjectGenerator.h"

// Seed of every benchmark project, so runs compare like with like.
constexpr uint64_t BenchSeed = 20261216;

// The project of the given scale factor (1 limit, 10, 100), generated on first use.
// Mutable only so that SaveProject can store its file name.
TSemaphoreObject &BenchProject(int Factor);

// Registers Function once per size, named Function/limit, /x10 and /x100.
#define LUMIVAR_ALL_SIZES(Function)                                                   \
    BENCHMARK_CAPTURE(Function, limit, 1)->Unit(benchmark::kMillisecond);             \
    BENCHMARK_CAPTURE(Function, x10, 10)->Unit(benchmark::kMillisecond);              \
    BENCHMARK_CAPTURE(Function, x100, 100)->Unit(benchmark::kMillisecond)
