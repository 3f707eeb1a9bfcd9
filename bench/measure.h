#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <climits>
#include <stdexcept>

#include "pq/errors.h"

namespace bench {

inline void Must(PqResult code) {
    if (code != kPqSuccess) throw std::runtime_error("failed with " + std::to_string(code));
}

/// On a trimmed heap a small job pays for its pages as a large one must. On one that is paged in,
/// no job does.
enum class Heap { Trimmed, PagedIn };

/// Keeps the allocator from giving memory back to the system, or lets it again.
inline void KeepPages(bool keep) {
    constexpr int kUsualMappings = 65536;
    constexpr int kUsualTrimThreshold = 128 << 10;
    mallopt(M_MMAP_MAX, keep ? 0 : kUsualMappings);
    mallopt(M_TRIM_THRESHOLD, keep ? INT_MAX : kUsualTrimThreshold);
    if (!keep) malloc_trim(0);
}

inline long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

/// The time of the first run that needs no new pages. One run beforehand is not enough: the next
/// may put its blocks elsewhere.
template <class Run>
double PagedInTime(const Run& run) {
    constexpr int kMostRuns = 20;
    constexpr long kStrayFaults = 32;
    KeepPages(true);
    for (int i = 0; i < kMostRuns; ++i) {
        const long before = PageFaults();
        const double seconds = run();
        if (PageFaults() - before > kStrayFaults) continue;
        KeepPages(false);
        return seconds;
    }
    throw std::runtime_error("the heap does not stay paged in");
}

/// Times `work` alone.
template <Heap heap = Heap::Trimmed, class Work, class CleanUp>
void Measure(benchmark::State& state, const Work& work, const CleanUp& cleanUp) {
    const auto run = [&] {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        cleanUp();
        return time.count();
    };
    for ([[maybe_unused]] auto iteration : state) {
        if constexpr (heap == Heap::Trimmed) {
            malloc_trim(0);
            state.SetIterationTime(run());
        } else {
            state.SetIterationTime(PagedInTime(run));
        }
    }
}

inline void Repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Repetitions(11)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
