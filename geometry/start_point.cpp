/*
 * Chooses where a closed path begins and reorders its points to match. BestStart only reads: it
 * rates the pieces, as mapped by the matrix, by straightness and length. OptimizeStartSegment then
 * resets the stored start and reorders the points through the registry, in one of two ways
 * depending on the mode. The choice is made before anything is changed, so geometry that is
 * refused leaves the path as it was.
 */
#include "geometry/start_point.h"

#include <numbers>
#include <utility>

#include "geometry/engine.h"
#include "geometry/matrix.h"
#include "model/registry.h"

namespace pq {
namespace {

constexpr double kTenDegrees = 0.1745329350233078;
constexpr double kOneDegree = 0.01745329238474369;

/// The corner before the longest straight piece or, without one, before the longest piece.
std::int32_t BestStart(const CPqBezier& segment, const PQVGFMATRIX& matrix, bool atEdgeEnd) {
    std::int32_t bestIndex = 0;
    // Pairs compare straightness first: a straight piece of length 5 beats a curved one of 50. The
    // comparison is strict, so equals keep the earlier index, and 0 remains if nothing qualifies.
    std::pair best{false, 0.0};
    for (std::int32_t index = 0; index < segment.GetPointCount(); ++index) {
        const std::int32_t nextIndex = segment.GetNextPointIndex(index);
        const PQBEZIERPOINT previous = matrix * segment.GetPoint(segment.GetPrevPointIndex(index));
        const PQBEZIERPOINT current = matrix * segment.GetPoint(index);
        const PQBEZIERPOINT next = matrix * segment.GetPoint(nextIndex);
        RequireUsable(IsFinite(PieceOf(current, next)));
        const double angle = CPqConvertPt::CalcAngleOfBezier(current, previous, next);
        // Near half a turn the path runs almost straight through the point, so it is no corner.
        if (std::abs(angle - std::numbers::pi) < kTenDegrees) continue;

        const std::pair edge{CPqConvertPt::IsStraight(PieceOf(current, next), kOneDegree),
                             Length(next.anchor - current.anchor)};
        if (edge > best) {
            best = edge;
            bestIndex = atEdgeEnd ? nextIndex : index;
        }
    }
    return bestIndex;
}

bool RepeatsFirstAnchor(std::span<const PQBEZIERPOINT> points) {
    return !points.empty() && points.front().anchor == points.back().anchor;
}

}  // namespace

void OptimizeStartSegment(CPqArt* path, const PQVGFMATRIX& matrix, std::uint16_t mode,
                          std::uint16_t& startIndex) {
    CPqDataAccess& registry = Registry();
    if (!registry.GetPathClosed(path)) return;
    CPqArt* const first = &Required(registry.GetArtFirstChild(path), kPqErrArtArgument);
    if (registry.GetArtSibling(first)) {
        startIndex = 0;  // turning one segment would tear it from the others
        return;
    }

    auto& segment = RequiredArt<CPqBezier>(first);
    const bool atEdgeEnd = mode == kPqStartAtEdgeEnd;
    const std::int32_t best = BestStart(segment, matrix, atEdgeEnd);
    // The stored index refers to the old order and could name another point once the points have
    // moved.
    registry.SetPathStartSegment(&segment, std::int16_t{0});
    if (atEdgeEnd) {
        registry.RotateBezierPoints(&segment, best);
    } else {
        // The closed sort drops the last point, which it may only do with a repeat.
        registry.SortBezierPoint(&segment, best, RepeatsFirstAnchor(segment.Points()));
    }
    // The index reported at an edge end is counted in the order before the points were turned.
    startIndex = atEdgeEnd ? static_cast<std::uint16_t>(best) : 0;
}

}  // namespace pq
