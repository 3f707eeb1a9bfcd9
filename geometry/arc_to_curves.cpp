// One circular arc as a chain of Bezier points.
#include <numbers>

#include "geometry/engine.h"

namespace pq {
namespace {

constexpr double kDegreesPerPiece = 60;
constexpr double kLargestSweep = 32767;

PQPOINT Rounded(PQPOINT p) {
    return {CPqConvertPt::RoundTo1000th(p.x), CPqConvertPt::RoundTo1000th(p.y)};
}

/// The counter-clockwise tangent at `p`, as long as `handle`; none on the centre itself. It goes by
/// way of the slope, on whose rounding the result's last digit depends.
PQPOINT Tangent(PQPOINT p, PQPOINT centre, double handle) {
    if (p == centre) return {};
    // Straight above or below the centre the slope would divide by 0.
    if (p.x == centre.x) return {p.y > centre.y ? -handle : handle, 0};
    const double slope = (centre.y - p.y) / (p.x - centre.x);
    // Right of the centre the tangent points up, left of it down. For p (3,4), centre (0,0) and
    // handle 5, the slope is -4/3, y is 3 and x is -4.
    const double y =
        std::copysign(std::sqrt(handle * handle / (slope * slope + 1)), p.x - centre.x);
    return {slope * y, y};
}

}  // namespace

double CPqConvertPt::RoundTo1000th(double value) {
    // Halves go away from zero on both sides: 0.0006 becomes 0.001 and -0.0006 becomes -0.001.
    // Zero and NaN pass through unchanged.
    if (value > 0) return std::floor((value + 0.0005) * 1000) / 1000;
    if (value < 0) return std::ceil((value - 0.0005) * 1000) / 1000;
    return value;
}

void CPqConvertPt::ArcToCurves(const PQARCPOINT& arc) {
    const double sweep = std::abs(arc.sweep);
    const PQPOINT spoke = arc.start - arc.centre;
    const double radius = Length(spoke);
    // NaN fails both tests. The limit also bounds the pieces, to 547 at most.
    RequireUsable(sweep <= kLargestSweep && std::isfinite(radius));

    const bool curved = sweep > 0 && radius > 0;
    // A sweep of 90 gives 1.5 + 1, cut to 2 pieces; 120 divides evenly and needs no spare, so it
    // gives 2 as well.
    const double spare = std::fmod(sweep, kDegreesPerPiece) == 0 ? 0 : 1;
    const int pieces = curved ? static_cast<int>(sweep / kDegreesPerPiece + spare) : 1;
    const double step = sweep / 180 * std::numbers::pi / pieces;
    const double handle = curved ? std::tan(step / 4) * 4 * radius / 3 : 0;
    const double sense = arc.direction == 1 ? 1 : -1;
    const double startAngle = std::atan2(spoke.y, spoke.x);

    const auto exactAnchor = [&](int k) {
        // The ends are taken as given, not computed from the angle, so that the chain meets its
        // neighbours.
        if (k == 0) return arc.start;
        if (k == pieces) return arc.end;
        const double angle = startAngle + sense * k * step;
        return arc.centre + radius * PQPOINT{std::cos(angle), std::sin(angle)};
    };
    m_vPoints.reserve(pieces + 1);
    for (int k = 0; k <= pieces; ++k) {
        const PQPOINT anchor = Rounded(exactAnchor(k));
        // Without a curve the handle is 0, which leaves one straight piece from start to end.
        const PQPOINT tangent = sense * Tangent(anchor, arc.centre, handle);
        Append(MakeRecord(PqRecordKind::BezierPoint, Rounded(anchor),
                          Rounded(k == 0 ? anchor : anchor - tangent),
                          Rounded(k == pieces ? anchor : anchor + tangent)));
    }
}

}  // namespace pq
