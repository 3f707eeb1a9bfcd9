/// \file
/// What a cutter asks about outlines: angles, orientation, where to start, and what lies in what.
///
/// Angles are in radians, counter-clockwise. A path's *outline* is its first segment, which must
/// be a Bezier segment, closed and mapped by the path's matrix.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pq/export.h"
#include "pq/records.h"

struct PqInsideOutsideEntry {
    PqHandle path;
    std::int32_t inside;  ///< any value on entry; 0 or 1 afterwards
    std::int32_t reserved = 0;
};
static_assert(sizeof(PqInsideOutsideEntry) == 16 && offsetof(PqInsideOutsideEntry, inside) == 8);

constexpr std::int32_t kPqNoOrientation = 0;
constexpr std::int32_t kPqClockwise = 1;
constexpr std::int32_t kPqCounterClockwise = 2;

/// The mode of PqMiOptimizeStartSegment that starts at the far end of the chosen edge.
constexpr std::uint16_t kPqStartAtEdgeEnd = 5;

extern "C" {

/// The angle at a joint, from the incoming to the outgoing curve, in [0, 2 pi): pi where the
/// outline runs straight through.
PQ_API double PqMiCalcAngleOfBezier(PQBEZIERPOINT joint, PQBEZIERPOINT before, PQBEZIERPOINT after);

/// 1 when `angle` exceeds `limit` and the two flags differ, or lies below `-limit` and they agree.
PQ_API std::int32_t PqMiIsBothSidesCutLine(double angle, double limit, std::int32_t bInside,
                                           std::int32_t bClockwise);

/// The angle that an arc sweeps from its start to a point of its circle, in (0, 2 pi], running
/// backwards when `reverse` is set; 0 for an arc of direction 0. Neither pointer may be null.
PQ_API double PqMiGetCenterAngle(const PQARCPOINT* arc, const PQPOINT* point, std::int32_t reverse);

/// How a Bezier segment runs, closed and without a matrix; kPqNoOrientation on any failure.
PQ_API std::int32_t PqMiJudgePathClockwise(PqHandle segment);

/// Restarts a closed path at the corner before its longest straight edge, as seen through
/// `matrix`, and writes 0. With kPqStartAtEdgeEnd it rotates the points to that edge's other end
/// and writes the index which that point had. An open path is left alone and nothing is written; a
/// path of several segments is left alone and 0 is written.
///
/// Fails with kPqErrPathArgument (null, or a coordinate that is not finite), kPqErrPathType (no
/// path, or its one segment is no Bezier segment) or kPqErrArtArgument (no segment).
PQ_API PqResult PqMiOptimizeStartSegment(PqHandle path, const PQVGFMATRIX* matrix,
                                         std::uint16_t mode, std::uint16_t* startIndex);

/// Each writes 1 for inside and 0 for outside. A path without a usable outline is no failure:
/// the answer is "outside".
PQ_API PqResult PqMiJudgeInsidePoint(PqHandle path, const PQPOINT* point, std::int32_t* inside);
PQ_API PqResult PqMiJudgeInsidePath(PqHandle inner, PqHandle outer, std::int32_t* inside);

/// Sorts the list by area, largest first, and gives each path the opposite flag of the paths
/// around it: with all flags 0 on entry, holes end as 1. `invert` then flips every flag.
///
/// In a list of two or more, a null handle fails with kPqErrPathArgument and art without an
/// outline with kPqErrPathType; the list is then unchanged.
PQ_API PqResult PqMiJudgeInsideOutsidePath(std::vector<PqInsideOutsideEntry>* entries,
                                           std::uint32_t invert);
}
