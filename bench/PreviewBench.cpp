// Print Preview of the longest time-history report of the benchmark files:
// the time from the command to the first preview page on screen and the
// memory the preview adds. Each run is a process of its own
// (tessavo_preview_bench), so that the peak resident size it reports belongs
// to the preview alone.
#include "BenchRegistry.h"

#if defined(TESSAVO_BENCH_GUI) && defined(TESSAVO_PREVIEW_BENCH)

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchFiles.h"

namespace {

struct PreviewFigures {
    double firstMs = 0;
    double growthMiB = 0;
    int pages = 0;
    int lines = 0;
};

// Runs the preview program on the file's time-history item; false when it
// failed or printed no figures.
bool RunPreview(const bench::FileCase& file, PreviewFigures& figures)
{
    const std::string item = std::to_string(file.dataRecords) + " .Time Hist Samples";
    const std::string command =
        std::string("'") + TESSAVO_PREVIEW_BENCH + "' '" + file.path + "' '" + item + "' 2>/dev/null";
    std::FILE* out = popen(command.c_str(), "r");
    if (!out)
        return false;
    const int read = std::fscanf(out, "first_ms=%lf growth_MiB=%lf pages=%d lines=%d", &figures.firstMs,
                                 &figures.growthMiB, &figures.pages, &figures.lines);
    return pclose(out) == 0 && read == 4;
}

void BM_PreviewFirstPage(benchmark::State& state)
{
    const bench::FileCase& file = bench::File(fixtures::BenchmarkMode::SsaRuns);
    PreviewFigures figures;
    for (auto _ : state) {
        if (!RunPreview(file, figures)) {
            state.SkipWithError("the preview program failed");
            return;
        }
        state.SetIterationTime(figures.firstMs / 1000.0);
    }
    state.counters["file_MB"] = static_cast<double>(file.bytes) / 1e6;
    state.counters["lines"] = figures.lines;
    state.counters["pages"] = figures.pages;
    state.counters["first_ms"] = figures.firstMs;
    state.counters["growth_MiB"] = figures.growthMiB;
}

}  // namespace

namespace bench {

void RegisterPreviewBenchmarks()
{
    WithBest(benchmark::RegisterBenchmark("ReportPreview/first_page_of_time_history", BM_PreviewFirstPage)
                 ->UseManualTime()
                 ->Iterations(1)
                 ->Unit(benchmark::kMillisecond));
}

}  // namespace bench

#else

namespace bench {
void RegisterPreviewBenchmarks() {}
}  // namespace bench

#endif
