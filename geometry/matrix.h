#pragma once

#include "pq/records.h"

namespace pq {

/// Fails for a determinant of exactly 0.
PQVGFMATRIX Inverse(const PQVGFMATRIX& m);

/// Maps the anchor and both control points.
constexpr PQBEZIERPOINT operator*(const PQVGFMATRIX& m, const PQBEZIERPOINT& point) {
    return {m * point.anchor, m * point.in, m * point.out, point.user};
}

}  // namespace pq
