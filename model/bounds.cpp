#include "model/bounds.h"

#include <cmath>
#include <numbers>

namespace pq {
namespace {

/// The chord cannot tell: a closed arc has none, and rounding can skew or reverse a short one.
bool SweepPasses(const PQARCPOINT& arc, PQPOINT point) {
    const PQPOINT from = arc.start - arc.centre;
    const PQPOINT to = point - arc.centre;
    const double degrees =
        arc.direction * std::atan2(Cross(from, to), Dot(from, to)) * 180 / std::numbers::pi;
    return (degrees < 0 ? degrees + 360 : degrees) < std::abs(arc.sweep);
}

}  // namespace

PQRECT PqArcBounds(const PQARCPOINT& arc) {
    const double r = Length(arc.start - arc.centre);
    PQRECT bounds = PqRectFromPoints(arc.start, arc.end);
    if (!std::isfinite(r)) return bounds;  // an infinite side would be read back as no number
    for (const PQPOINT offset : {PQPOINT{r, 0}, {0, -r}, {-r, 0}, {0, r}}) {
        const PQPOINT extreme = arc.centre + offset;
        if (SweepPasses(arc, extreme)) bounds = PqRectUnion(bounds, BoundsOf(extreme));
    }
    return bounds;
}

}  // namespace pq
