// How the ref-map tables and the sibling walk grow.
#include <string>
#include <vector>

#include "bench/measure.h"
#include "pq/art.h"
#include "pq/document.h"
#include "pq/ref_map.h"

namespace bench {
namespace {

/// A layer of paths, and a table in which they can be registered as tiles.
class Tiles {
public:
    // Times registering keys, tracing them, rebuilding the tile order and walking siblings, each
    // at two sizes ten times apart, so that the ratio shows how the cost grows. Tiles makes the
    // document, layer, paths and table before the clock starts, and its destructor clears them
    // away. Tracing and rebuilding need Register to have been called first, while the sibling walk
    // uses the layer alone.
    explicit Tiles(const benchmark::State& state) : m_paths(state.range(0)) {
        std::int16_t document = 0;
        Must(PqGiCreateDocument(0, &document));
        Must(PqGiCreateLayer(kPqLayerFront, nullptr, &layer));
        for (PqHandle& path : m_paths) {
            Must(PqGiCreateArt(kPqPathArt, kPqPlaceInsideBack, layer, &path));
        }
        Must(PqGiCreateRefMapTable(&table));
        Must(PqGiSetRefMapTileIndex(table));
    }
    // The destructor deletes all documents, so a copy going out of scope would take them from the
    // original.
    Tiles(const Tiles&) = delete;
    // Result codes are dropped here, because an exception leaving a destructor would end the
    // program.
    ~Tiles() {
        PqGiDeleteRefMapTable();
        PqGiDeleteAllDocuments();
    }

    void Register() const {
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            // Each path gets a key of its own, T1, T2 and so on. RebuildTiles passes the same
            // letter.
            Must(PqGiAddRefMapData(table, ('T' + std::to_string(i + 1)).c_str(), 1, m_paths[i]));
        }
    }

    PqHandle layer = nullptr;
    std::int16_t table = 0;

private:
    std::vector<PqHandle> m_paths;
};

// Does nothing, so that the time is that of the trace itself.
PqResult Ignore(void* /*context*/, PqHandle /*art*/) { return kPqSuccess; }

void RegisterKeys(benchmark::State& state) {
    // Repeated asks for a single iteration, so each repetition has new Tiles and registers into an
    // empty table.
    const Tiles tiles(state);
    Measure(
        state, [&] { tiles.Register(); }, [] {});
}

void TraceKeys(benchmark::State& state) {
    const Tiles tiles(state);
    tiles.Register();
    const auto trace = [&] {
        Must(PqGiRefMapTableTrace(tiles.table, 0, nullptr, Ignore, 1));
        // Each call moves `step` on by one key until it reads kPqOrderDone. The mask of 0 holds no
        // key back, so none is reported as missing.
        for (std::int16_t step = kPqOrderStart; step != kPqOrderDone;) {
            Must(PqGiRefMapTableOrderTrace(tiles.table, 0, step, nullptr, Ignore, 1));
        }
    };
    Measure(state, trace, [] {});
}

void RebuildTiles(benchmark::State& state) {
    const Tiles tiles(state);
    tiles.Register();
    Measure(
        state, [&] { Must(PqGiRegistTileCutOrder("T", INT32_MAX)); }, [] {});
}

void WalkSiblings(benchmark::State& state) {
    const Tiles tiles(state);
    const auto walk = [&] {
        PqHandle art = nullptr;
        PqHandle previous = nullptr;
        // Every step asks for the next sibling and the previous one. If either had to be searched
        // for from the first child, ten times the paths would cost about a hundred times as much.
        for (Must(PqGiGetArtFirstChild(tiles.layer, &art)); art;
             Must(PqGiGetArtSibling(art, &art))) {
            Must(PqGiGetArtPreSibling(art, &previous));
        }
    };
    // Otherwise the smaller layer would be walked in the processor's cache, and the larger not.
    std::vector<char> ballast(256 << 20, 1);
    // Keeps the compiler from dropping a vector that nothing reads.
    benchmark::DoNotOptimize(ballast.data());
    Measure(state, walk, [] {});
}

BENCHMARK(RegisterKeys)->Arg(3000)->Arg(30000)->Apply(Repeated);
BENCHMARK(TraceKeys)->Arg(3000)->Arg(30000)->Apply(Repeated);
BENCHMARK(RebuildTiles)->Arg(3000)->Arg(30000)->Apply(Repeated);
BENCHMARK(WalkSiblings)->Arg(10000)->Arg(100000)->Apply(Repeated);

}  // namespace
}  // namespace bench
