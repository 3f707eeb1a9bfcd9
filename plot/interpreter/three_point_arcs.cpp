// Arcs from the current point through a second point to a third.
#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/figure.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

constexpr double kLargestCircle = (1 << 26) - 1;

/// Where the perpendicular bisectors meet. With one division and no slopes, a centre that lies on a
/// half unit comes out exactly, and so rounds the right way.
PQPOINT Circumcentre(PQPOINT p0, PQPOINT p1, PQPOINT p2) {
    const PQPOINT u = p1 - p0;
    const PQPOINT v = p2 - p0;
    const PQPOINT w = Dot(u, u) * v - Dot(v, v) * u;
    return p0 + PQPOINT{w.y, -w.x} / (2 * Cross(u, v));
}

int PltArcDirection(PQPOINT p0, PQPOINT p1, PQPOINT p2) {
    return Cross(p1 - p0, p2 - p0) > 0 ? kCounterClockwise : kClockwise;
}

/// None when the circle is too large to be told from a line.
std::optional<PltFigure> PltCircleThroughPoints(PQPOINT p0, PQPOINT p1, PQPOINT p2) {
    const PQPOINT centre = Circumcentre(p0, p1, p2);
    const double radius = PltHypot(p0 - centre);
    const bool usable = std::abs(centre.x) <= kLargestCircle &&
                        std::abs(centre.y) <= kLargestCircle && radius > 0 &&
                        radius <= kLargestCircle;
    if (!usable) return std::nullopt;

    const int direction = PltArcDirection(p0, p1, p2);
    const double sweep = PltAtan2Deg(p2 - centre) - PltAtan2Deg(p0 - centre);
    return PltFigure{.arcCentre = centre,
                     .arcRadius = {radius, radius},
                     .arcSweep = PltSweepTowards(direction, sweep),
                     .arcDirection = direction,
                     .arcStart = (p0 - centre) / radius,
                     .arcEnd = (p2 - centre) / radius};
}

PltFigure CircleOnDiameter(PQPOINT p0, PQPOINT p1) {
    const PQPOINT centre = (p0 + p1) / 2;
    const double radius = PltHypot(p1 - p0) / 2;
    const PQPOINT start = (p0 - centre) / radius;
    return {.arcCentre = centre, .arcRadius = {radius, radius}, .arcStart = start, .arcEnd = start};
}

void PltArcThreePoint(PltState& state, PQPOINT origin) {
    const PltParameters& p = state.parameters;
    if (p.count < 4) return;
    const PQPOINT p0 = state.current;
    const PQPOINT p1 = p.PointAt(0) + origin;
    const PQPOINT p2 = p.PointAt(2) + origin;

    const bool fullCircle = p0 == p2 && p0 != p1;
    const bool straight = !fullCircle && Cross(p1 - p0, p2 - p0) == 0;
    std::optional<PltFigure> arc;
    if (!straight) arc = fullCircle ? CircleOnDiameter(p0, p1) : PltCircleThroughPoints(p0, p1, p2);

    if (arc) {
        arc->chordAngle = p.OrZero(4);
        PltDrawArc(state, *arc, p2);
        state.current = p2;
    } else {
        PltEmitLine(state, p0);
        if (!straight) PltEmitLine(state, p1);
        PltEmitLine(state, p2);
    }
}

}  // namespace

void PltArcAbsoluteThreePoint(PltState& state) { PltArcThreePoint(state, {0, 0}); }

void PltArcRelativeThreePoint(PltState& state) { PltArcThreePoint(state, state.current); }

void PltArcThreePointPenDown(PltState& state) {
    const PltPenScope pen(state, PltPen::Down);
    PltArcAbsoluteThreePoint(state);
}

}  // namespace pq
