// The import, alone and under the menu command, against the least that any reader must do.
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>

#include "bench/measure.h"
#include "host/host.h"
#include "host/module.h"
#include "pq/document.h"
#include "pq/import.h"

namespace bench {
namespace {

/// A file of so many pen-down runs of so many points, one command a point.
class Job {
public:
    // Times three readers on the same generated plot files: a bare parsing loop, the import called
    // directly, and the import picked from the menu of a host. Job writes a file when its shape is
    // first asked for and keeps it until the program ends, so the benchmarks of one shape read the
    // same bytes. Of the two callbacks given to Measure, the first is timed and the second throws
    // away what the run has built.
    Job(std::int64_t runs, std::int64_t points)
        : m_path(std::filesystem::temp_directory_path() /
                 ("job-" + std::to_string(getpid()) + '-' + std::to_string(runs) + '-' +
                  std::to_string(points) + ".plt")) {
        std::ofstream file(m_path, std::ios::binary);
        // The fixed seed makes the coordinates the same each time the program runs.
        std::mt19937 random(1);
        std::uniform_int_distribution coordinate(1000, 40000);
        file << "IN;";
        for (std::int64_t i = 0; i < runs * points; ++i) {
            // The first point of each run gets PU and the others PD, so runs of 2 points alternate
            // between them.
            file << (i % points == 0 ? "PU" : "PD") << coordinate(random) << ','
                 << coordinate(random) << ';';
        }
    }
    // A copy would remove the file while the other object still names it.
    Job(const Job&) = delete;
    ~Job() { std::filesystem::remove(m_path); }

    static const std::string& For(const benchmark::State& state) {
        static std::map<std::pair<std::int64_t, std::int64_t>, Job> jobs;
        const std::pair shape{state.range(0), state.range(1)};
        // The Job is built in place, and only for a new shape. Elements of a map stay where they
        // are, so the returned reference remains good as more shapes are added.
        return jobs.try_emplace(shape, shape.first, shape.second).first->second.m_path;
    }

private:
    std::string m_path;
};

std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that the allocator maps singly are counted apart from those in its arenas, so both
    // figures are needed.
    return heap.uordblks + heap.hblkhd;
}

template <Heap heap>
void PlainLoop(benchmark::State& state) {
    const std::string& path = Job::For(state);
    std::vector<std::vector<PQBEZIERPOINT>> runs;
    const auto read = [&] {
        const std::size_t size = std::filesystem::file_size(path);
        // The buffer is left unset, since clearing bytes that the read overwrites would add to the
        // time.
        const auto text = std::make_unique_for_overwrite<char[]>(size);
        std::ifstream(path, std::ios::binary).read(text.get(), static_cast<std::streamsize>(size));
        const char* const end = text.get() + size;
        // The 3 skips "IN;". The first command after it is a PU, so there is a run before
        // runs.back() is used.
        for (const char* next = text.get() + 3; next < end;) {
            if (next[1] == 'U') runs.emplace_back();
            int x = 0;
            int y = 0;
            // In "PU1234,5678;" the first number ends at the comma and the second at the
            // semicolon. Stepping over each leaves `next` on the following command.
            next = std::from_chars(next + 2, end, x).ptr;
            next = std::from_chars(next + 1, end, y).ptr + 1;
            const PQPOINT point{x * 0.025, y * 0.025};
            runs.back().push_back({point, point, point});
        }
    };
    Measure<heap>(state, read, [&] { runs = {}; });
}

template <Heap heap>
void Import(benchmark::State& state) {
    const std::string& path = Job::For(state);
    const double step = 0.025;
    std::int16_t document = 0;
    Measure<heap>(
        state, [&] { Must(PqImPLTToVGF(path.c_str(), 0, &document, &step)); },
        [&] {
            // The heap is read with the drawing and again without it. The difference over the
            // number of points is the counter that bench/main.cpp looks up as "Import/20000/100
            // bytes".
            const std::size_t withDrawing = HeapInUse();
            Must(PqGiDeleteAllDocuments());
            state.counters["bytes"] = static_cast<double>(withDrawing - HeapInUse()) /
                                      static_cast<double>(state.range(0) * state.range(1));
        });
}

host::Host& TheHost() {
    // The host is built from the module and, being the later static, is destroyed before it.
    static const host::Module module(host::Module::BesideProgram());
    static host::Host host(module.Entry(), module.WideFileName());
    return host;
}

template <Heap heap>
void MenuCommand(benchmark::State& state) {
    host::Host& host = TheHost();
    // Startup and shutdown stay outside Measure, so neither is timed.
    Must(host.Send(platform::kStartup));
    host.fileToOpen = Job::For(state);
    Measure<heap>(
        state, [&] { Must(host.PickMenuItem("Sabrel Import Plot File")); },
        [&] {
            // A command that ends in an alert must not pass for a fast import.
            if (!host.alerts.empty()) throw std::runtime_error(host.alerts.front());
            host.document.emplace();
            Must(PqGiDeleteAllDocuments());
        });
    Must(host.Send(platform::kShutdown));
}

void Shapes(benchmark::internal::Benchmark* benchmark) {
    // Each line pairs a size with a tenth of it, for the growth ratios: 400,000 points against
    // 40,000 in the last.
    benchmark->Args({20000, 100})->Args({2000, 100});
    benchmark->Args({1, 2000000})->Args({1, 200000});
    benchmark->Args({200000, 2})->Args({20000, 2});
}

BENCHMARK(PlainLoop<Heap::Trimmed>)->Name("PlainLoop")->Args({20000, 100})->Apply(Repeated);
BENCHMARK(Import<Heap::Trimmed>)->Name("Import")->Apply(Shapes)->Apply(Repeated);
BENCHMARK(MenuCommand<Heap::Trimmed>)->Name("MenuCommand")->Apply(Shapes)->Apply(Repeated);

BENCHMARK(PlainLoop<Heap::PagedIn>)->Name("PagedPlainLoop")->Args({20000, 100})->Apply(Repeated);
BENCHMARK(Import<Heap::PagedIn>)->Name("PagedImport")->Args({20000, 100})->Apply(Repeated);
BENCHMARK(MenuCommand<Heap::PagedIn>)
    ->Name("PagedMenuCommand")
    ->Args({20000, 100})
    ->Apply(Repeated);

}  // namespace
}  // namespace bench
