/// \file
/// Converting, measuring and dividing curves.
///
/// A *piece* is the cubic between two Bezier points: the first's anchor and outgoing control
/// point, the second's incoming control point and anchor. Flattening halves a piece until its
/// control points lie within `tolerance` of a chord that is shorter than `lengthLimit`. That is no
/// bound on the error. Where the control points share a column or a row of the 1/100 grid with
/// their anchors, `tolerance` also serves as an angle in radians, so a flat piece can stray
/// further. A piece whose ends share a cell of that grid is flat however it loops, and a vertical
/// chord is measured against the horizontal.
///
/// kPqErrPathArgument refuses a coordinate or sweep that is not finite, a tolerance or length
/// limit that is not positive, a divisor of 0, a piece that 64 halvings do not flatten and a
/// result of more than 2^24 records. A refused call writes nothing.
///
/// Every array handed out, an empty one too, is the caller's until it goes to PqMiFreePoints.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pq/export.h"
#include "pq/records.h"

enum class PqRecordKind : std::uint8_t {
    Point,        ///< points[0]
    ArcPiece,     ///< start, end, a point between them, centre; and the direction
    BezierPoint,  ///< anchor, incoming and outgoing control point
    SplinePiece,  ///< three points
};

/// One record of a conversion's result. Whatever its kind does not use is 0.
struct PqPointRecord {
    PqRecordKind kind;
    std::uint8_t reserved[7];
    PQPOINT points[4];
    std::int16_t direction;  ///< -1 counter-clockwise, +1 clockwise: the opposite of PQARCPOINT
    std::uint8_t padding[6];
};
static_assert(sizeof(PqPointRecord) == 80 && offsetof(PqPointRecord, points) == 8 &&
              offsetof(PqPointRecord, direction) == 72);

extern "C" {

/// Releases an array that a conversion handed out. Accepts null.
PQ_API PqResult PqMiFreePoints(PqPointRecord* records);

/// Flattens a chain of Bezier points into Point records. Every piece gives both its ends, so each
/// inner anchor stands twice. With `useLengthLimit` 0 the limit is not looked at.
PQ_API PqResult PqMiCurvesToPoints(const PQBEZIERPOINT* points, std::int32_t count,
                                   double lengthLimit, double tolerance, PqPointRecord** records,
                                   std::int32_t* recordCount, std::uint32_t useLengthLimit);

/// Turns an arc of up to 32767 degrees into BezierPoint records, one piece for at most 60 degrees,
/// rounded to 1/1000. A sweep or radius of 0 gives its two ends as corners.
PQ_API PqResult PqMiArcToCurves(const PQARCPOINT* arc, PqPointRecord** records,
                                std::int32_t* recordCount);

/// Fits ArcPiece records to a chain, and flattens it into Point records where none fits. A fit is
/// tested only by the end tangents and the midpoint, so the curve may leave its arc between them.
/// Works in single precision, on coordinates within 2,147,483 of 0. Only the arcs are divided by
/// `divisor`.
PQ_API PqResult PqMiCurvesToArc(const PQBEZIERPOINT* points, std::int32_t count, double lengthLimit,
                                double tolerance, PqPointRecord** records,
                                std::int32_t* recordCount, double divisor);

/// Flattens each piece of a chain and groups its points into SplinePiece records, divided by
/// `divisor`; what is left over comes as Point records, undivided. A piece that is straight within
/// a tenth of a degree has its control points retracted in the caller's array.
PQ_API PqResult PqMiCurvesToSpline(PQBEZIERPOINT* points, std::int32_t count, double lengthLimit,
                                   double tolerance, PqPointRecord** records,
                                   std::int32_t* recordCount, double divisor);

/// Samples the natural spline through `points[1]` to `points[count]`; `points[0]` is never read.
/// `samples` needs room for 21 * (count - 1) points and gets all but the first point of the curve.
/// When two consecutive points are equal it gets the points themselves.
PQ_API PqResult PqMiSplineToPoints(const PQPOINT* points, std::int32_t count, PQPOINT* samples,
                                   std::int32_t* sampleCount);

/// Divides a piece at any parameter `t` into (first, middle) and (middle, second).
PQ_API PqResult PqMiDivideBezier(PQBEZIERPOINT* first, PQBEZIERPOINT* second, double t,
                                 PQBEZIERPOINT* middle);

// The next three raise a failure into the caller's innermost error frame (pq/error_frames.h), and
// return it only when no frame is linked.

/// The length of a piece, flattened to a tolerance of 0.042.
PQ_API PqResult PqMiGetBezierLength(const PQBEZIERPOINT* first, const PQBEZIERPOINT* second,
                                    double* length);

/// Divides a piece so that its first part is `length` long, give or take 1. A length beyond the
/// piece is sought on the cubic's continuation; kPqErrPathArgument when it cannot be met. A
/// piece of length 0 has no continuation.
PQ_API PqResult PqMiDivideBezierByLength(PQBEZIERPOINT* first, PQBEZIERPOINT* second, double length,
                                         PQBEZIERPOINT* middle);

/// Inserts a point into a Bezier segment, `length` along the piece from `index` to `index + 1`,
/// without changing the shape. `first` and `second` are those two points mapped by `matrix`, and
/// come back as they were stored. Also fails with kPqErrSingularMatrix, kPqErrPathType and
/// kPqErrPathIndex.
PQ_API PqResult PqMiCreateJointSegment(PqHandle segment, std::int32_t index, PQBEZIERPOINT* first,
                                       PQBEZIERPOINT* second, const PQVGFMATRIX* matrix,
                                       double length);
}
