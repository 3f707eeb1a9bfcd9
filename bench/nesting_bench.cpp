// Nesting a line of 1,000 letters O, against flattening their 2,000 outlines once.
#include <array>

#include "bench/measure.h"
#include "pq/art.h"
#include "pq/curves.h"
#include "pq/document.h"
#include "pq/outlines.h"
#include "pq/path.h"

namespace bench {
namespace {

using Oval = std::array<PQBEZIERPOINT, 5>;

// Sets the judging of which outlines lie inside others against flattening the same outlines once.
// Both benchmarks take their shapes from Letters, which puts a smaller oval and then a larger one
// on each centre. Nest turns them into paths before the clock starts, and after each run it checks
// two neighbouring entries, so that a wrong answer cannot pass for a fast one.
Oval MakeOval(PQPOINT centre, PQPOINT radii) {
    Oval oval{};
    PQPOINT spoke{1, 0};
    for (PQBEZIERPOINT& point : oval) {
        // A quarter turn: the spoke goes through (1, 0), (0, 1), (-1, 0), (0, -1) and back to (1,
        // 0), so the fifth point closes the oval on the first.
        const PQPOINT next{-spoke.y, spoke.x};
        const PQPOINT anchor = centre + spoke * radii;
        // 0.5523 of the radius is the usual handle length for a quarter of a circle. With radii 12
        // and 22 the first handles lie about 12.15 below and above the anchor.
        point = {anchor, anchor - 0.5523 * next * radii, anchor + 0.5523 * next * radii};
        spoke = next;
    }
    return oval;
}

std::vector<Oval> Letters() {
    std::vector<Oval> ovals;
    for (int letter = 0; letter < 1000; ++letter) {
        ovals.push_back(MakeOval({letter * 50.0, 0}, {12, 22}));
        // Centres are 50 apart and the outer ovals reach 20 to each side, which leaves a gap of 10
        // between letters.
        ovals.push_back(MakeOval({letter * 50.0, 0}, {20, 30}));
    }
    return ovals;
}

void FlattenAll(benchmark::State& state) {
    const std::vector<Oval> ovals = Letters();
    const auto flatten = [&] {
        for (const Oval& oval : ovals) {
            PqPointRecord* records = nullptr;
            std::int32_t count = 0;
            Must(PqMiCurvesToPoints(oval.data(), 5, 2.0, 2.0, &records, &count, 1));
            Must(PqMiFreePoints(records));
        }
    };
    Measure(state, flatten, [] {});
}

void Nest(benchmark::State& state) {
    std::int16_t document = 0;
    PqHandle layer = nullptr;
    Must(PqGiCreateDocument(0, &document));
    Must(PqGiCreateLayer(kPqLayerFront, nullptr, &layer));
    std::vector<PqInsideOutsideEntry> entries;
    for (const Oval& oval : Letters()) {
        PqHandle path = nullptr;
        PqHandle segment = nullptr;
        Must(PqGiCreateArt(kPqPathArt, kPqPlaceInsideBack, layer, &path));
        Must(PqGiCreateArt(kPqBezierArt, kPqPlaceInsideBack, path, &segment));
        for (const PQBEZIERPOINT& point : oval) Must(PqGiSetBezierPoint(segment, &point));
        entries.push_back({path, 0});
    }
    Measure(
        state, [&] { Must(PqMiJudgeInsideOutsidePath(&entries, 0)); },
        [&] {
            // Letter n has entries 2n and 2n + 1, so 999 is the outer oval of letter 499 and 1000
            // the inner one of letter 500.
            if (entries[999].inside || !entries[1000].inside) throw std::runtime_error("no holes");
        });
    Must(PqGiDeleteAllDocuments());
}

BENCHMARK(FlattenAll)->Apply(Repeated);
BENCHMARK(Nest)->Apply(Repeated);

}  // namespace
}  // namespace bench
