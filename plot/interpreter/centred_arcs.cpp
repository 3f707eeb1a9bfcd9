// The two-letter circles, arcs and wedges that are given by their centre.
#include <algorithm>

#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/figure.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

/// Too few parameters are an error; none at all are not.
bool HasThreeParameters(PltState& state) {
    const int count = state.parameters.count;
    if (count == 1 || count == 2) PltRecordError(state, PltError::ParameterCount);
    return count >= 3;
}

PQPOINT PltArcEndVector(PQPOINT start, double sweep) {
    return PltTurn(start, PltSinCosDeg(std::abs(sweep)), PltSign(sweep));
}

PltFigure ArcAbout(PQPOINT centre, double radius, PQPOINT start, double sweep, double chordAngle) {
    return {.arcCentre = centre,
            .arcRadius = {radius, radius},
            .arcSweep = std::abs(sweep),
            .arcDirection = PltSign(sweep),
            .arcStart = start,
            .arcEnd = PltArcEndVector(start, sweep),
            .chordAngle = chordAngle};
}

void PltArcCentre(PltState& state, bool relative) {
    if (!HasThreeParameters(state)) return;
    const PltParameters& p = state.parameters;
    const PQPOINT centre = relative ? state.current + p.PointAt(0) : p.PointAt(0);
    const PQPOINT spoke = relative ? -p.PointAt(0) : state.current - centre;
    if (spoke == PQPOINT{}) return;

    const double radius = PltHypot(spoke);
    const PltFigure arc = ArcAbout(centre, radius, spoke / radius, p[2], p.OrZero(3));
    PltDrawArc(state, arc, PltArcEndPoint(state, arc));
}

}  // namespace

void PltArcAbsolute(PltState& state) { PltArcCentre(state, /*relative=*/false); }

void PltArcRelative(PltState& state) { PltArcCentre(state, /*relative=*/true); }

void PltCircle(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count == 0) return;
    const PQPOINT start{p[0] < 0 ? -1.0 : 1.0, 0};
    const PltFigure circle{.arcCentre = state.current,
                           .arcRadius = {std::abs(p[0]), std::abs(p[0])},
                           .arcStart = start,
                           .arcEnd = start,
                           .chordAngle = p.OrZero(1)};

    // The moves to the rim and back make the circle a path of its own.
    const PltPenScope pen(state, PltPen::Down);
    PltEmitLine(state, circle.PointAt(start), PltPen::Up);
    PltDrawArc(state, circle, state.current);
    PltEmitLine(state, circle.arcCentre, PltPen::Up);
}

void PltEdgeWedge(PltState& state) {
    if (!HasThreeParameters(state)) return;
    const PltParameters& p = state.parameters;
    const double angle = PltAngleMod360(p[1]);
    const PQPOINT start = PltSinCosDeg(angle < 0 ? angle + kFullTurn : angle);
    const PltFigure arc = ArcAbout(state.current, std::abs(p[0]), p[0] < 0 ? -start : start,
                                   std::clamp(p[2], -kFullTurn, kFullTurn), p.OrZero(3));

    const PltPen edges = arc.arcSweep == kFullTurn ? PltPen::Up : PltPen::Down;
    const PltPenScope pen(state, PltPen::Down);
    PltEmitLine(state, arc.PointAt(arc.arcStart), edges);
    PltArcToChords(state, arc);
    PltEmitLine(state, arc.arcCentre, edges);
}

}  // namespace pq
