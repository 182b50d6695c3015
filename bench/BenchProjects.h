#pragma once
// The generated projects the benchmarks share, built once per process.

#include "bench/ProjectGenerator.h"

// Seed of every benchmark project, so runs compare like with like.
constexpr uint64_t BenchSeed = 20261216;

// The project of the given scale factor (1 limit, 10, 100), generated on first use.
const TSemaphoreObject &BenchProject(int Factor);
