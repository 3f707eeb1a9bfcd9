// Runs the benchmarks, then prints the ratios of their medians.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

// Runs the registered benchmarks and holds their medians against a table of limits. MedianReporter
// lets only the median rows through and stores each under a name such as "Import/20000/100", and
// its counters under that name, a space and the counter's own. Afterwards main looks up the names
// from kFigures and prints each ratio beside its limit. A missed limit shows in the printed text
// alone and does not change the exit code.
struct Figure {
    const char* what;
    const char* measured;
    const char* against;  ///< null for a figure that is no ratio
    std::optional<double> limit;
};

// Linear growth gives 10, and the rest is a fifth for noise.
constexpr double kTenTimesLinear = 12;
// The formula comes to about 12.88, so this limit leaves hardly any slack beyond the growth
// itself.
constexpr double kTenTimesNLogN = 12.9;  // 10 log(30000) / log(3000)

// The names must match the registered ones exactly, for a row whose name is not found is left out
// without a word. Empty braces mean that the figure is printed without a limit.
constexpr Figure kFigures[] = {
    {"import / plain loop", "Import/20000/100", "PlainLoop/20000/100", 1.25},
    {"menu command / plain loop", "MenuCommand/20000/100", "PlainLoop/20000/100", 3},
    {"import / plain loop, paged in", "PagedImport/20000/100", "PagedPlainLoop/20000/100", {}},
    {"command / plain loop, paged in",
     "PagedMenuCommand/20000/100",
     "PagedPlainLoop/20000/100",
     {}},
    {"bytes of drawing a point", "Import/20000/100 bytes", nullptr, 90},
    {"import, 10 x the runs of 100", "Import/20000/100", "Import/2000/100", kTenTimesLinear},
    {"import, 10 x one run", "Import/1/2000000", "Import/1/200000", kTenTimesLinear},
    {"import, 10 x the runs of 2", "Import/200000/2", "Import/20000/2", kTenTimesLinear},
    {"command, 10 x one run", "MenuCommand/1/2000000", "MenuCommand/1/200000", kTenTimesLinear},
    {"command, 10 x the runs of 2", "MenuCommand/200000/2", "MenuCommand/20000/2", kTenTimesLinear},
    {"nesting / flattening once", "Nest", "FlattenAll", 20},
    {"registering, 10 x the keys", "RegisterKeys/30000", "RegisterKeys/3000", kTenTimesNLogN},
    {"tracing, 10 x the keys", "TraceKeys/30000", "TraceKeys/3000", kTenTimesNLogN},
    {"tile order, 10 x the keys", "RebuildTiles/30000", "RebuildTiles/3000", kTenTimesNLogN},
    {"walking, 10 x the siblings", "WalkSiblings/100000", "WalkSiblings/10000", 12.5},
};

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const auto& [function, arguments] =
                std::tie(run.run_name.function_name, run.run_name.args);
            // Built from the function and its arguments only. The library's full name would also
            // carry the iterations, repetitions and kind of timer, and would not match the table.
            const std::string name = arguments.empty() ? function : function + '/' + arguments;
            // This is in the benchmark's own time unit. Repeated sets milliseconds throughout, so
            // two medians can be divided as they are.
            medians[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters) medians[name + ' ' + counter] = value;
            ConsoleReporter::ReportRuns({run});
        }
    }

    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    // Left to itself, the allocator moves this threshold with what earlier runs have freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    // Interleaving spreads the machine's moods evenly over both sides of a ratio.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // Placed ahead of the caller's flags, so that the same flag given on the command line comes
    // later and wins.
    arguments.insert(arguments.begin() + 1, interleave);
    ++argc;
    benchmark::Initialize(&argc, arguments.data());
    // Initialize has taken out the flags it knows, so what is left is a mistake in the command
    // line.
    if (benchmark::ReportUnrecognizedArguments(argc, arguments.data())) return 2;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto& medians = reporter.medians;
    std::printf("\n%-32s %8s %8s\n", "", "measured", "at most");
    for (const auto& [what, measured, against, limit] : kFigures) {
        // A filter on the command line can leave out either side of a ratio.
        if (!medians.contains(measured) || (against && !medians.contains(against))) continue;
        // Medians of 60 and 50 give 1.20, which keeps within a limit of 1.25. Without a second
        // name the figure stands as it is.
        const double figure = medians.at(measured) / (against ? medians.at(against) : 1);
        std::printf("%-32s %8.2f", what, figure);
        if (limit) std::printf(" %8.2f%s", *limit, figure > *limit ? "  missed" : "");
        std::printf("\n");
    }
}
