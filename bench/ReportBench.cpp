// The timing sheet of the limit project painted into a PDF in memory: every
// section laid out, measured and drawn. Measured, not held to a target.
#include "bench/BenchFiles.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "report/TimingSheet.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfWriter>

#include <string>

namespace {

void BM_TimingSheetPdf(benchmark::State &State)
{
    const std::unique_ptr<TSemaphoreObject> Project = ReadProject(BenchFile(1));
    TSheetOptions Options;
    Options.Year = 2028;
    Options.FileName = BenchFile(1);
    int Pages = 0;
    for (auto _ : State) {
        QBuffer Buffer;
        Buffer.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Buffer);
        Pages = PaintTimingSheet(*Project, Options, Writer);
        benchmark::DoNotOptimize(Pages);
    }
    // A label, not a counter: the CSV the script reads needs the same counters
    // in every run, and no other benchmark counts pages.
    State.SetLabel(std::to_string(Pages) + " pages");
}

} // namespace

BENCHMARK(BM_TimingSheetPdf)->Unit(benchmark::kMillisecond);
