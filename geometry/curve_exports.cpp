/*
 * Exposes the curve engine as plain functions that report a PqResult. Each one checks its
 * pointers, runs the conversion or division inside Guarded() or Raising(), and stores results only
 * after that work has succeeded. Conversions build their records in a local engine and pass them
 * out through HandOut(), while divisions write back into the caller's points.
 */
#include <algorithm>

#include "geometry/engine.h"
#include "geometry/splines.h"
#include "pq/curves.h"

using namespace pq;

namespace {

/// Fewer than two points make no piece, and are not read.
template <class Point>
std::span<Point> Chain(Point* points, std::int32_t count) {
    // A null pointer is therefore accepted along with a count below 2, negative ones included, but
    // refused from 2 upwards.
    return count < 2 ? std::span<Point>() : std::span(&Required(points), count);
}

Cubic Piece(const PQBEZIERPOINT* first, const PQBEZIERPOINT* second) {
    return PieceOf(Required(first), Required(second));
}

}  // namespace

PqResult PqMiFreePoints(PqPointRecord* records) {
    return Guarded([&] { CPqConvertPt::FreePoints(records); });
}

PqResult PqMiCurvesToPoints(const PQBEZIERPOINT* points, std::int32_t count, double lengthLimit,
                            double tolerance, PqPointRecord** records, std::int32_t* recordCount,
                            std::uint32_t useLengthLimit) {
    return Guarded([&] {
        CPqConvertPt engine(lengthLimit, tolerance, useLengthLimit != 0);
        engine.CurvesToPoints(Chain(points, count));
        // Comes last, so a conversion that fails leaves the caller's two outputs untouched.
        engine.HandOut(Required(records), Required(recordCount));
    });
}

PqResult PqMiArcToCurves(const PQARCPOINT* arc, PqPointRecord** records,
                         std::int32_t* recordCount) {
    return Guarded([&] {
        CPqConvertPt engine;
        engine.ArcToCurves(Required(arc));
        engine.HandOut(Required(records), Required(recordCount));
    });
}

PqResult PqMiCurvesToArc(const PQBEZIERPOINT* points, std::int32_t count, double lengthLimit,
                         double tolerance, PqPointRecord** records, std::int32_t* recordCount,
                         double divisor) {
    return Guarded([&] {
        CPqConvertPt engine(lengthLimit, tolerance);
        engine.CurvesToArc(Chain(points, count), divisor);
        engine.HandOut(Required(records), Required(recordCount));
    });
}

PqResult PqMiCurvesToSpline(PQBEZIERPOINT* points, std::int32_t count, double lengthLimit,
                            double tolerance, PqPointRecord** records, std::int32_t* recordCount,
                            double divisor) {
    return Guarded([&] {
        // The caller's points are straightened only once nothing can fail any more.
        const std::span chain = Chain(points, count);
        // The engine works on this copy because it changes the points it is given.
        std::vector<PQBEZIERPOINT> straightened(chain.begin(), chain.end());
        CPqConvertPt engine(lengthLimit, tolerance);
        engine.CurvesToSpline(straightened, divisor);
        engine.HandOut(Required(records), Required(recordCount));
        std::ranges::copy(straightened, chain.begin());
    });
}

PqResult PqMiSplineToPoints(const PQPOINT* points, std::int32_t count, PQPOINT* samples,
                            std::int32_t* sampleCount) {
    return Guarded([&] {
        // Checked before any work, but written only at the end.
        std::int32_t& written = Required(sampleCount);
        // The first point is skipped and not counted: with a count of 3, points[1] to points[3]
        // are read, so the array needs four entries. The null test keeps a null pointer null, for
        // Chain() to refuse.
        const std::vector result = SplineToPoints(Chain(points ? points + 1 : nullptr, count));
        // No capacity is passed in, so the caller must have room for every sample. An empty result
        // needs no buffer at all.
        if (!result.empty()) std::ranges::copy(result, &Required(samples));
        written = static_cast<std::int32_t>(result.size());
    });
}

PqResult PqMiDivideBezier(PQBEZIERPOINT* first, PQBEZIERPOINT* second, double t,
                          PQBEZIERPOINT* middle) {
    return Guarded([&] {
        // Piece() has refused null for both ends, which is what makes the plain dereferences below
        // valid.
        const Cubic piece = Piece(first, second);
        RequireUsable(IsFinite(piece) && std::isfinite(t));
        // A null `middle` is refused before Store() writes anything. The `user` value already in
        // `middle` survives, and t may lie outside 0 to 1.
        CPqConvertPt::DivideBezier(piece, t).Store(*first, Required(middle), *second);
    });
}

PqResult PqMiGetBezierLength(const PQBEZIERPOINT* first, const PQBEZIERPOINT* second,
                             double* length) {
    // The right side is evaluated first, so a failed measurement leaves *length as it was.
    return Raising([&] { Required(length) = CPqConvertPt::GetBezierLength(Piece(first, second)); });
}

PqResult PqMiDivideBezierByLength(PQBEZIERPOINT* first, PQBEZIERPOINT* second, double length,
                                  PQBEZIERPOINT* middle) {
    return Raising([&] {
        const Division division = CPqConvertPt::DivideBezierByLength(Piece(first, second), length);
        // Unlike PqMiDivideBezier, this clears the `user` value of `middle`, and only once the
        // division has succeeded.
        Required(middle) = {};
        division.Store(*first, *middle, *second);
    });
}

PqResult PqMiCreateJointSegment(PqHandle segment, std::int32_t index, PQBEZIERPOINT* first,
                                PQBEZIERPOINT* second, const PQVGFMATRIX* matrix, double length) {
    return Raising([&] {
        // The division takes place in the coordinates of the given points. The results go through
        // the inverse matrix into the segment at index, index + 1 and index + 2, and `first` and
        // `second` come back in the segment's coordinates too.
        CPqConvertPt::CreateJointSegment(AsArt(segment), index, Required(first), Required(second),
                                         Required(matrix), length);
    });
}
