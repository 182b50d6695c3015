/*
 * Keeps one generated project per factor in a static map, so later benchmarks get the same object.
 */
#include "bench/BenchProjects.h"

#include <map>

TSemaphoreObject &BenchProject(int Factor)
{
    static std::map<int, std::unique_ptr<TSemaphoreObject>> Projects;
    auto &Project = Projects[Factor];
    if (!Project)
        Project = GenerateProject(ScaledShape(Factor), BenchSeed);
    return *Project;
}
