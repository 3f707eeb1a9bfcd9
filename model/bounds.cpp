#include "model/bounds.h"

#include <cmath>
#include <numbers>

namespace pq {
namespace {

constexpr double kLeastDoubleArea = 1.0;
constexpr double kLargestRadius = 14000.0;

/// Twice the area of the triangle, positive when the points turn clockwise.
double DoubleArea(PQPOINT p0, PQPOINT p1, PQPOINT p2) { return Cross(p2 - p0, p1 - p2); }

/// An arc is the part of its circle that lies on one side of its chord.
bool LiesOnArcSide(const PQARCPOINT& arc, PQPOINT point) {
    const double area = DoubleArea(arc.start, arc.end, point);
    if (arc.start == arc.end || area == 0) return false;
    const int turn = PqCircleThroughPoints(arc.start, arc.end, point).turn;
    const int side = area > 0 ? 1 : -1;
    return (turn != 0 ? turn : side) == arc.direction;
}

/// Rounding can skew the chord of a tiny arc, or even reverse it, and so put most of the circle on
/// the arc's side. But no arc gets farther than it is long, and twice that is a safe margin.
bool IsWithinReach(const PQARCPOINT& arc, double radius, PQPOINT point) {
    const double length = radius * std::abs(arc.sweep) * std::numbers::pi / 180;
    return Length(point - arc.start) <= 2 * std::max(length, Length(arc.end - arc.start));
}

/// A closed arc has no chord, and that of a nearly closed one is skewed by the rounding of its
/// ends. So beyond half a turn the sweep has a say too.
bool LongSweepPasses(const PQARCPOINT& arc, PQPOINT point) {
    const double sweep = std::abs(arc.sweep);
    if (sweep <= 180) return false;
    const PQPOINT from = arc.start - arc.centre;
    const PQPOINT to = point - arc.centre;
    const double degrees =
        arc.direction * std::atan2(Cross(from, to), Dot(from, to)) * 180 / std::numbers::pi;
    return (degrees < 0 ? degrees + 360 : degrees) <= sweep;
}

}  // namespace

CircleFit PqCircleThroughPoints(PQPOINT p0, PQPOINT p1, PQPOINT p2) {
    if (p0 == p1) return {1, (p0 + p2) / 2};
    const double d = DoubleArea(p0, p1, p2);
    if (std::abs(d) < kLeastDoubleArea) return {};

    const double a = p1.x * p1.x - p2.x * p2.x + p1.y * p1.y - p2.y * p2.y;
    const double b = p2.x * p2.x - p0.x * p0.x + p2.y * p2.y - p0.y * p0.y;
    const PQPOINT u = p1 - p2;
    const PQPOINT v = p2 - p0;
    const PQPOINT centre = PQPOINT{b * u.y - a * v.y, a * v.x - b * u.x} / d / 2;
    if (Length(p0 - centre) > kLargestRadius) return {};
    return {d > 0 ? 1 : -1, centre};
}

PQRECT PqArcBounds(const PQARCPOINT& arc) {
    const double r = Length(arc.start - arc.centre);
    PQRECT bounds = PqRectFromPoints(arc.start, arc.end);
    if (!std::isfinite(r)) return bounds;  // an infinite side would be read back as no number
    for (const PQPOINT offset : {PQPOINT{r, 0}, {0, -r}, {-r, 0}, {0, r}}) {
        const PQPOINT extreme = arc.centre + offset;
        if (LongSweepPasses(arc, extreme) ||
            (LiesOnArcSide(arc, extreme) && IsWithinReach(arc, r, extreme))) {
            bounds = PqRectUnion(bounds, BoundsOf(extreme));
        }
    }
    return bounds;
}

}  // namespace pq
