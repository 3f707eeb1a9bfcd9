// The arcs and spirals of the single-letter language. Each leaves the pen down.
#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/figure.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

/// Within the same whole unit the pen does not move, so that the figure continues the path.
void LowerPenAt(PltState& state, PQPOINT start) {
    if (PltTruncate(state.current) != PltTruncate(start) || !PltIsPenAtCurrentPoint(state)) {
        PltEmitLine(state, start, PltPen::Up);
    }
    PltSetPen(state, PltPen::Down);
}

/// From one angle to another, both in tenths of a degree, with all the turns between them.
PltFigure ArcBetween(double radius, double startTenths, double endTenths) {
    const double start = startTenths / 10;
    const double end = endTenths / 10;
    const int direction = PltSign(end - start);
    return {.arcRadius = {radius, radius},
            .arcSweep = PltNormalizeSweep(direction, end - start),
            .arcDirection = direction,
            .arcStart = PltSinCosDeg(PltNormalizeAngle(start)),
            .arcEnd = PltSinCosDeg(PltNormalizeAngle(end))};
}

}  // namespace

void PltArcStartEndCentre(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count < 7 || std::abs(p[0]) != 1) return;
    const PQPOINT start = p.PointAt(1);
    const PQPOINT end = p.PointAt(3);
    const PQPOINT centre = p.PointAt(5);
    const int direction = -PltSign(p[0]);
    const double sweep = PltAtan2Deg(end - centre) - PltAtan2Deg(start - centre);

    const PltFigure arc{.arcCentre = centre,
                        .arcSweep = sweep == 0 ? kFullTurn : PltSweepTowards(direction, sweep),
                        .arcDirection = direction};
    LowerPenAt(state, start);
    PltEmitArc(state, arc, end);
}

void PltCircleRelative(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count < 4) return;
    PltFigure arc = ArcBetween(p[0], p[2], p[3]);
    if (arc.arcDirection == 0) return;
    arc.arcCentre = state.current - p[0] * arc.arcStart;
    PltSetPen(state, PltPen::Down);
    PltEmitArc(state, arc, PltArcEndPoint(state, arc));
}

void PltCircleAbsolute(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count < 6) return;
    PltFigure figure = ArcBetween(p[2], p[4], p[5]);
    if (figure.arcDirection == 0) return;
    figure.arcCentre = p.PointAt(0);
    figure.spiralEndRadius = p[3];

    LowerPenAt(state, figure.PointAt(figure.arcStart));
    const PQPOINT ratios = state.singleLetter.ratios;
    if (ratios.x == ratios.y && p[2] == p[3]) {
        PltEmitArc(state, figure, PltArcEndPoint(state, figure));
    } else {
        PltArcToChords(state, figure);
        state.current = PltArcEndPoint(state, figure);  // also when a radius of 0 drew nothing
    }
}

}  // namespace pq
