#pragma once

// Each benchmark of ours and the bare thing it is measured against, run
// several times in the same program; printed at the end: both times and
// their ratio, of the fastest runs and of the median ones. The machine may be
// busy with other work, so one run proves little: the minimum is what the
// code costs, the median what a user would see.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

namespace BenchRatio {

constexpr int kRuns = 9;

// Google Benchmark's flags, with the runs of ours and of the bare thing
// interleaved at random (unless the command line says otherwise), so that a
// change in the machine's load falls on both alike.
inline void Initialize(int argc, char **argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char *> args;
    args.assign(argv, argv + argc);
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
}

// Repeated, with the minimum among the statistics.
inline void Repeated(benchmark::internal::Benchmark *b)
{
    b->Repetitions(kRuns)->DisplayAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

// A whole load or build timed once per repetition, in milliseconds.
inline void OnceInMilliseconds(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1);
    Repeated(b);
}

class Reporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal: a saved run reads plainly.
    Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                m_times[run.run_name.function_name + '/' + run.aggregate_name] = run.GetAdjustedCPUTime();
                m_wallTimes[run.run_name.function_name + '/' + run.aggregate_name] = run.GetAdjustedRealTime();
            }
        }
    }

    // Both times, what the bare thing is, and the ratios (with the target
    // when there is one), in the unit both benchmarks report in.
    void Compare(const char *what, const std::string &ours, const std::string &bare, const char *baseline,
                 double target, const char *unit, bool wallClock = false) const
    {
        const auto &times = wallClock ? m_wallTimes : m_times;
        const double oursMin = time(times, ours, "min"), bareMin = time(times, bare, "min");
        const double oursMedian = time(times, ours, "median"), bareMedian = time(times, bare, "median");
        if (bareMin <= 0 || bareMedian <= 0) {
            std::printf("%s: not measured\n", what);
            return;
        }
        std::printf("%s\n  ours: min %.3f %s, median %.3f %s\n  bare: min %.3f %s, median %.3f %s (%s)\n"
                    "  ratio: min %.2fx, median %.2fx over %d runs",
                    what, oursMin, unit, oursMedian, unit, bareMin, unit, bareMedian, unit, baseline,
                    oursMin / bareMin, oursMedian / bareMedian, kRuns);
        if (target > 0)
            std::printf(" (target %.2fx)", target);
        std::printf("\n");
    }

private:
    static double time(const std::map<std::string, double> &times, const std::string &name, const char *statistic)
    {
        const auto it = times.find(name + '/' + statistic);
        return it == times.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> m_times;
    std::map<std::string, double> m_wallTimes;
};

// The wall-clock times of the runs, for benchmarks whose bare side is a
// stock tool working in a process of its own (processor time would leave
// its work out).
class RealTimeReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate)
                times[run.run_name.function_name + '/' + run.aggregate_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

// One line of the verdict: what was timed, our benchmark and the bare one,
// what the bare thing is, the target ratio (0: none) and the unit.
struct Comparison
{
    const char *what;
    std::string ours;
    std::string bare;
    const char *baseline;
    double target;
    const char *unit;
    // Wall-clock time instead of the program's CPU time (work done in other threads).
    bool wallClock = false;
};

// The body of every benchmark program: the application, the flags, the fixture built before
// anything is timed (a preparation returning false ends the program), the
// runs, then the comparisons.
// A benchmark that draws (charts, pictures) names the application it needs.
template <typename Application = QCoreApplication, typename Prepare>
int Run(int argc, char **argv, Prepare prepare, std::initializer_list<Comparison> comparisons)
{
    Application application(argc, argv);
    Initialize(argc, argv);
    if constexpr (std::is_same_v<std::invoke_result_t<Prepare>, bool>) {
        if (!prepare())
            return 1;
    } else {
        prepare();
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Comparison &c : comparisons)
        reporter.Compare(c.what, c.ours, c.bare, c.baseline, c.target, c.unit, c.wallClock);
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchRatio
