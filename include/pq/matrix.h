/// \file
/// Matrices and points. Angles are in radians, counter-clockwise.
///
/// Only PqMiSetInvertMatrix can fail. The others check nothing, so no pointer may be null.
#pragma once

#include <cstdint>

#include "pq/export.h"
#include "pq/records.h"

extern "C" {

PQ_API PqResult PqMiSetMatrix(PQVGFMATRIX* matrix, double a, double b, double c, double d,
                              double tx, double ty);
PQ_API PqResult PqMiSetMatrixIdentity(PQVGFMATRIX* matrix);
PQ_API PqResult PqMiSetMatrixTranslate(PQVGFMATRIX* matrix, double tx, double ty);
PQ_API PqResult PqMiSetMatrixScale(PQVGFMATRIX* matrix, double sx, double sy);
PQ_API PqResult PqMiSetMatrixRotate(PQVGFMATRIX* matrix, double angle);

/// Writes 1 when the matrix is exactly the identity, else 0.
PQ_API PqResult PqMiIsMatrixIdentity(const PQVGFMATRIX* matrix, std::int32_t* isIdentity);

/// Each adds a step that acts after what the matrix already does.
PQ_API PqResult PqMiConcatMatrixTranslate(PQVGFMATRIX* matrix, double dx, double dy);
PQ_API PqResult PqMiConcatMatrixScale(PQVGFMATRIX* matrix, double sx, double sy);
PQ_API PqResult PqMiConcatMatrixRotate(PQVGFMATRIX* matrix, double angle);

/// The two may be one record. kPqErrSingularMatrix when the determinant is exactly 0.
PQ_API PqResult PqMiSetInvertMatrix(const PQVGFMATRIX* source, PQVGFMATRIX* inverse);

/// `point` and `mapped` may be one record.
PQ_API PqResult PqMiMatrixCalcPoint(const PQVGFMATRIX* matrix, const PQPOINT* point,
                                    PQPOINT* mapped);

/// Maps the corners (left, top), (left, bottom), (right, top) and (right, bottom), in this order.
PQ_API PqResult PqMiMatrixCalcRect(const PQVGFMATRIX* matrix, const PQRECT* rect,
                                   PQPOINT corners[4]);

/// The distance between two points.
PQ_API double PqMiPointLength(const PQPOINT* p, const PQPOINT* q);

/// 1 when neither coordinate differs by more than `tolerance`, else 0.
PQ_API std::int32_t PqMiPointEqual(const PQPOINT* p, const PQPOINT* q, double tolerance);

/// The angle at `vertex` from `from` to `to`, in [-pi, pi]; 0 when two of the points coincide.
PQ_API double PqMiCalcAngleOfThreePoints(const PQPOINT* from, const PQPOINT* vertex,
                                         const PQPOINT* to);
}
