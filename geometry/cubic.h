#pragma once

#include <cmath>

#include "pq/records.h"

namespace pq {

/// One piece of a Bezier outline.
struct Cubic {
    PQPOINT p0, p1, p2, p3;
};

constexpr Cubic PieceOf(const PQBEZIERPOINT& first, const PQBEZIERPOINT& second) {
    return {first.anchor, first.out, second.in, second.anchor};
}

/// A piece in two parts, which meet at `head.p3`.
struct Division {
    Cubic head, tail;

    /// Writes the parts back as (first, middle) and (middle, second).
    constexpr void Store(PQBEZIERPOINT& first, PQBEZIERPOINT& middle, PQBEZIERPOINT& second) const {
        first.out = head.p1;
        middle = {head.p3, head.p2, tail.p1, middle.user};
        second.in = tail.p2;
    }
};

inline bool IsFinite(PQPOINT p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline bool IsFinite(const Cubic& c) {
    return IsFinite(c.p0) && IsFinite(c.p1) && IsFinite(c.p2) && IsFinite(c.p3);
}

constexpr bool IsPoint(const Cubic& c) { return c.p0 == c.p1 && c.p0 == c.p2 && c.p0 == c.p3; }

/// The point's cell of the 1/100 grid, on which near points count as equal. Truncation makes the
/// cells around 0 twice as wide.
inline PQPOINT GridCell(PQPOINT p) { return {std::trunc(p.x * 100), std::trunc(p.y * 100)}; }

}  // namespace pq
