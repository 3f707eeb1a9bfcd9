/*
 * Offers the outline questions as plain functions on handles. The work runs inside Guarded, which
 * turns a failure into a result code; the orientation function has no code to return and answers
 * with an orientation instead.
 */
#include "geometry/engine.h"
#include "geometry/outline.h"
#include "geometry/start_point.h"
#include "model/registry.h"
#include "pq/outlines.h"

using namespace pq;

std::int32_t PqMiJudgePathClockwise(PqHandle segment) {
    // Stays 0 when the segment cannot be read, which comes out as kPqNoOrientation, as does an
    // area of 0 or NaN.
    double area = 0;
    Guarded([&] {
        auto& bezier = RequiredArt<CPqBezier>(AsArt(segment));
        // The identity leaves the path's own matrix aside; a mirroring matrix would turn the
        // answer round.
        area = Outline(bezier, kPqIdentity, Registry().GetPathStartSegment(&bezier)).SignedArea();
    });
    if (area > 0) return kPqClockwise;
    return area < 0 ? kPqCounterClockwise : kPqNoOrientation;
}

PqResult PqMiOptimizeStartSegment(PqHandle path, const PQVGFMATRIX* matrix, std::uint16_t mode,
                                  std::uint16_t* startIndex) {
    return Guarded(
        [&] { OptimizeStartSegment(AsArt(path), Required(matrix), mode, Required(startIndex)); });
}

PqResult PqMiJudgeInsidePoint(PqHandle path, const PQPOINT* point, std::int32_t* inside) {
    return Guarded(
        [&] { Required(inside) = CPqConvertPt::JudgeInsidePoint(AsArt(path), Required(point)); });
}

PqResult PqMiJudgeInsidePath(PqHandle inner, PqHandle outer, std::int32_t* inside) {
    return Guarded(
        [&] { Required(inside) = CPqConvertPt::JudgeInsidePath(AsArt(inner), AsArt(outer)); });
}

PqResult PqMiJudgeInsideOutsidePath(std::vector<PqInsideOutsideEntry>* entries,
                                    std::uint32_t invert) {
    return Guarded([&] { CPqConvertPt::JudgeInsideOutsidePath(Required(entries), invert != 0); });
}
