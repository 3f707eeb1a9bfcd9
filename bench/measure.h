#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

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

/// Times `work` alone.
template <Heap heap = Heap::Trimmed, class Work, class CleanUp>
void Measure(benchmark::State& state, const Work& work, const CleanUp& cleanUp) {
    for ([[maybe_unused]] auto iteration : state) {
        if constexpr (heap == Heap::Trimmed) {
            malloc_trim(0);
        } else {
            KeepPages(true);
            work();
            cleanUp();
        }
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(time.count());
        cleanUp();
        if constexpr (heap == Heap::PagedIn) KeepPages(false);
    }
}

inline void Repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Repetitions(11)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
