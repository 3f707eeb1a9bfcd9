#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <stdexcept>

#include "pq/errors.h"

namespace bench {

inline void Must(PqResult code) {
    if (code != kPqSuccess) throw std::runtime_error("failed with " + std::to_string(code));
}

/// Times `work` alone. Each run starts from a trimmed heap, so that a small job pays for its pages
/// as a large one must.
template <class Work, class CleanUp>
void Measure(benchmark::State& state, const Work& work, const CleanUp& cleanUp) {
    for ([[maybe_unused]] auto iteration : state) {
        malloc_trim(0);
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(time.count());
        cleanUp();
    }
}

inline void Repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Repetitions(11)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
