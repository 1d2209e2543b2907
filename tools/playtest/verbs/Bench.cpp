/*
 * Runs the registered benchmarks one after another and offers the timing helpers that they measure
 * with. Each benchmark fills a report in a child process, and its figures return to the parent as
 * the text of the tally's summary.
 */
#include "playtest/verbs/Bench.h"

#include <benchmark/benchmark.h>

#include <ctime>

#include "playtest/support/Trials.h"
#include "playtest/support/Verb.h"

namespace {

/// Keeps the figure of the last run instead of printing it.
class QuietReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    // The time is per iteration and in the benchmark's own unit, which MillisecondsPerCall sets to
    // milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override { milliseconds = runs.back().GetAdjustedCPUTime(); }

    double milliseconds = 0;
};

Report RunBenchmarks(const Arguments& arguments) {
    Report report;
    for (const auto& [name, measure] : Benchmark::All()) {
        // Any part of a name matches, so `--only arm` runs "arming".
        if (name.find(arguments.Text("only")) == std::string::npos) continue;
        // A process for each, so that none finds the caches or the memory of another.
        const Tally tally = RunTrials(arguments, 1, [measure = measure](int) {
            Report figures;
            measure(figures);
            // Read takes the summary as one line, so the figures must not contain a line break.
            return Tally{.summary = figures.Members()};
        });
        report.AddMembers(tally.summary);
        report.failed |= !tally.problems.empty();
    }
    return report;
}

const Verb BENCH("bench", "[--only NAME]", RunBenchmarks);

}  // namespace

double MillisecondsPerCall(const std::function<void()>& action) {
    constexpr double SHORTEST_RUN_SECONDS = 0.2;
    const auto repeat = [&action](benchmark::State& state) {
        while (state.KeepRunning()) action();
    };
    benchmark::RegisterBenchmark("action", repeat)->Unit(benchmark::kMillisecond)->MinTime(SHORTEST_RUN_SECONDS);
    QuietReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, "action");
    // The library keeps its benchmarks globally. One left behind would match "action" in the next
    // call and run with a reference to an action that is gone.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.milliseconds;
}

double MillisecondsOf(const std::function<void()>& action) {
    const std::clock_t start = std::clock();
    action();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The index is rounded down: a fraction of 0.5 takes index 10 of 21 samples, and 0.99 takes
    // index 98 of 100. Without samples `at` throws, which fails the benchmark.
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}
