// One PqMi function for each input, on curves and outlines of any shape.
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "fuzz/fuzz.h"
#include "pq/curves.h"
#include "pq/matrix.h"
#include "pq/outlines.h"

namespace {

using namespace fuzz;
using Input = FuzzedDataProvider;
using Chain = std::vector<PQBEZIERPOINT>;

// Tries one geometry function per input on curves and paths drawn from the fuzzer's bytes, and
// checks what must hold whatever their shape. The entry point makes a document and a layer, picks
// one test and deletes all documents afterwards. ChainOf and PathOf supply the shapes. The rule
// behind many of the checks is that a call that fails leaves its arguments and outputs as they
// were, which is tested against bytes taken beforehand.
Chain ChainOf(Input& input, std::size_t least = 0) {
    Chain chain(input.ConsumeIntegralInRange<std::size_t>(least, 6));
    for (PQBEZIERPOINT& point : chain) point = BezierPoint(input);
    return chain;
}

PqHandle PathOf(Input& input, const Chain& chain) {
    PqHandle path = nullptr;
    PqHandle segment = nullptr;
    const PQVGFMATRIX matrix = Matrix(input);
    // No art is named to place the path by, so there must be a layer already; the entry point
    // makes one before it picks a test.
    PqGiCreateArt(kPqPathArt, kPqPlaceLayerBack, nullptr, &path);
    PqGiCreateArt(kPqBezierArt, kPqPlaceInsideBack, path, &segment);
    // Join and Restart compare the segment with the chain byte for byte, so the points must be
    // stored just as they are given.
    for (const PQBEZIERPOINT& point : chain) PqGiSetBezierPoint(segment, &point);
    PqGiSetArtMatrix(path, &matrix);
    PqGiSetPathClosed(path, 1);
    // The start is set through the path or through its segment, with a number from -128 to 127, so
    // many of them lie outside the chain.
    PqGiSetPathStartSegment(input.ConsumeBool() ? path : segment, input.ConsumeIntegral<int8_t>());
    return path;
}

void Convert(Input& input) {
    Chain chain = ChainOf(input);
    const std::string before = Bytes(chain);
    const auto count = static_cast<std::int32_t>(chain.size());
    const double limit = Number(input), tolerance = Number(input), divisor = Number(input);
    const PQARCPOINT arc{Point(input), Point(input), Point(input), Number(input) * 64,
                         input.ConsumeIntegral<std::int8_t>()};
    PqPointRecord* out = nullptr;
    // No success writes -1, so an output that was not touched can be told apart.
    std::int32_t written = -1;
    const std::function<PqResult()> conversions[] = {
        [&] {
            return PqMiCurvesToPoints(chain.data(), count, limit, tolerance, &out, &written,
                                      divisor > 0);
        },
        [&] {
            return PqMiCurvesToArc(chain.data(), count, limit, tolerance, &out, &written, divisor);
        },
        [&] {
            return PqMiCurvesToSpline(chain.data(), count, limit, tolerance, &out, &written,
                                      divisor);
        },
        [&] { return PqMiArcToCurves(&arc, &out, &written); },
    };
    // All four calls are prepared and one is made. After a failure there must be no block to free,
    // no count, and no change to the chain.
    if (input.PickValueInArray(conversions)() != kPqSuccess) {
        MUST_HOLD(!out && written == -1 && Bytes(chain) == before);
        return;
    }
    for (const PqPointRecord& record : std::span(out, written)) {
        // The input may hold NaN or infinity, but a conversion that reports success must not pass
        // them on.
        for (const PQPOINT p : record.points) MUST_HOLD(std::isfinite(p.x) && std::isfinite(p.y));
    }
    // Success must hand over a block even when it holds no records, and the caller has to free it.
    MUST_HOLD(out && PqMiFreePoints(out) == kPqSuccess);
}

void SampleSpline(Input& input) {
    std::vector<PQPOINT> points(input.ConsumeIntegralInRange(3, 9));
    for (PQPOINT& point : points) point = Point(input);
    // The function is told the index of the last point, not the number of points. Five points give
    // a count of 4 and room for 21 * 3 = 63 samples, so this size is the most it may write.
    std::vector<PQPOINT> samples(21 * (points.size() - 2));
    std::int32_t written = -1;
    const auto count = static_cast<std::int32_t>(points.size() - 1);
    const PqResult code = PqMiSplineToPoints(points.data(), count, samples.data(), &written);
    MUST_HOLD(code == kPqSuccess ? written > 0 : written == -1);
}

void Divide(Input& input) {
    // The first two points are the ends of the curve, and the third is overwritten with the point
    // that divides it.
    Chain chain = ChainOf(input, 3);
    const std::string before = Bytes(chain);
    const double target = Number(input);
    if (PqMiDivideBezierByLength(&chain[0], &chain[1], target, &chain[2]) != kPqSuccess) {
        MUST_HOLD(Bytes(chain) == before);
        return;
    }
    double length = 0;
    MUST_HOLD(PqMiGetBezierLength(&chain[0], &chain[2], &length) == kPqSuccess);
    // The piece may miss the target by 1 plus a billionth of its length. A negative target counts
    // as 0, and so does NaN, since fmax returns its other argument.
    MUST_HOLD(std::abs(length - std::fmax(target, 0)) <= 1 + 1e-9 * std::abs(length));
    // Runs on the curve as the first division left it. Its result is not checked, so only a crash
    // would show.
    PqMiDivideBezier(&chain[0], &chain[1], target, &chain[2]);
}

void Join(Input& input) {
    Chain chain = ChainOf(input, 2);
    PqHandle segment = Children(PathOf(input, chain))[0];
    const std::string before = Bytes(chain);
    const PQVGFMATRIX matrix = Matrix(input);
    // Chains have 2 to 6 points, so this range takes in indexes before the first point and beyond
    // the last.
    const std::int32_t index = input.ConsumeIntegralInRange(-1, 6);
    // A nonzero code is a failure. One copy of the bytes serves for both checks, because the
    // segment was filled from this chain.
    if (PqMiCreateJointSegment(segment, index, &chain[0], &chain[1], &matrix, Number(input))) {
        MUST_HOLD(Bytes(chain) == before && Bytes(BezierPoints(segment)) == before);
    } else {
        // A joint adds exactly one point.
        MUST_HOLD(BezierPoints(segment).size() == chain.size() + 1);
    }
}

void Restart(Input& input) {
    const Chain chain = ChainOf(input);
    PqHandle path = PathOf(input, chain);
    const PQVGFMATRIX matrix = Matrix(input);
    std::uint16_t start = 0;
    const std::uint16_t mode = input.ConsumeBool() ? kPqStartAtEdgeEnd : 0;
    if (PqMiOptimizeStartSegment(path, &matrix, mode, &start) != kPqSuccess) {
        // A start that could not be moved must leave the points in their old order.
        MUST_HOLD(Bytes(BezierPoints(Children(path)[0])) == Bytes(chain));
    }
    // Called before the points are read back, so the checks below also show that judging the
    // direction loses none of them.
    PqMiJudgePathClockwise(Children(path)[0]);

    // No corner is lost.
    const Chain after = BezierPoints(Children(path)[0]);
    MUST_HOLD(after.size() == chain.size());
    for (const PQBEZIERPOINT& point : chain) {
        // A NaN anchor equals nothing, itself included, so it could not be found again and is let
        // through.
        MUST_HOLD(point.anchor != point.anchor ||
                  std::ranges::count(after, point.anchor, &PQBEZIERPOINT::anchor) > 0);
    }
}

void Nest(Input& input) {
    std::vector<PqInsideOutsideEntry> entries(input.ConsumeIntegralInRange(1, 4));
    for (auto& entry : entries) {
        // The flag starts with an arbitrary value, so the judgement cannot count on finding it
        // cleared.
        entry = {PathOf(input, ChainOf(input)), input.ConsumeIntegral<int8_t>()};
    }
    const PQPOINT point = Point(input);
    std::int32_t inside = -1;
    MUST_HOLD(PqMiJudgeInsidePoint(entries[0].path, &point, &inside) == kPqSuccess);
    // With a single entry the path is judged against itself.
    MUST_HOLD(PqMiJudgeInsidePath(entries[0].path, entries.back().path, &inside) == kPqSuccess);

    const std::string before = Bytes(entries);
    if (PqMiJudgeInsideOutsidePath(&entries, input.ConsumeBool()) != kPqSuccess) {
        // Neither the order of the entries nor their flags may change when the judgement fails.
        MUST_HOLD(Bytes(entries) == before);
    }
}

void Calculate(Input& input) {
    const Chain chain = ChainOf(input, 3);
    const PQARCPOINT arc{Point(input), {}, Point(input), 0, input.ConsumeIntegral<std::int16_t>()};
    PQVGFMATRIX matrix = Matrix(input);
    // None of the results in this test are checked. The calls only have to return, whatever the
    // numbers.
    PqMiCalcAngleOfBezier(chain[0], chain[1], chain[2]);
    PqMiGetCenterAngle(&arc, &chain[0].anchor, input.ConsumeBool());
    PqMiConcatMatrixRotate(&matrix, Number(input));
    // One matrix is both source and target, so the inversion must not overwrite values that it has
    // still to read.
    PqMiSetInvertMatrix(&matrix, &matrix);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    std::int16_t document = 0;
    PqHandle layer = nullptr;
    PqGiCreateDocument(0, &document);
    PqGiCreateLayer(kPqLayerFront, nullptr, &layer);
    // A new test needs the same signature and a place in this list. Adding one changes which test
    // a stored input selects.
    input.PickValueInArray({Convert, SampleSpline, Divide, Join, Restart, Nest, Calculate})(input);
    // Whichever test ran, and whether or not its calls failed, no error frame may still be linked
    // when it has returned.
    MUST_HOLD(g_ExceptionContext.innermost == nullptr);
    PqGiDeleteAllDocuments();
    return 0;
}
