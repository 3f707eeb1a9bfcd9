// Rectangles around points and arcs.
#pragma once

#include <algorithm>

#include "pq/records.h"

namespace pq {

/// Starts a union. The first real rectangle replaces every side only if it reaches to within 32767
/// of both axes; around one that lies farther out, the union stretches back to that limit.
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

/// Holds both ends, and each extreme of the circle that the sweep passes.
PQRECT PqArcBounds(const PQARCPOINT& arc);

}  // namespace pq
