// Rectangles around points and arcs.
#pragma once

#include <algorithm>

#include "pq/records.h"

namespace pq {

/// Starts a union: the first real rectangle replaces every side.
constexpr PQRECT kEmptyRect{.top = -32768, .left = 32767, .right = -32768, .bottom = 32767};

constexpr PQRECT PqRectFromPoints(PQPOINT p, PQPOINT q) {
    return {.top = std::max(p.y, q.y),
            .left = std::min(p.x, q.x),
            .right = std::max(p.x, q.x),
            .bottom = std::min(p.y, q.y)};
}

constexpr PQRECT PqRectUnion(const PQRECT& r, const PQRECT& s) {
    return {.top = std::max(r.top, s.top),
            .left = std::min(r.left, s.left),
            .right = std::max(r.right, s.right),
            .bottom = std::min(r.bottom, s.bottom)};
}

constexpr PQRECT BoundsOf(PQPOINT p) { return PqRectFromPoints(p, p); }

struct CircleFit {
    int turn = 0;  ///< +1 when the points turn clockwise, -1 when not, 0 when no circle was found
    PQPOINT centre{};
};

/// Finds no circle for a triangle of less than half a square unit, or for a radius over 14000.
CircleFit PqCircleThroughPoints(PQPOINT p0, PQPOINT p1, PQPOINT p2);

PQRECT PqArcBounds(const PQARCPOINT& arc);

}  // namespace pq
