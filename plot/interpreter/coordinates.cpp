#include "plot/interpreter/coordinates.h"

#include "plot/interpreter/angles.h"

namespace pq {
namespace {

double PltRoundHalfUp(double x) {
    // Most coordinates are whole already, and finding that out is quicker than rounding.
    if (std::abs(x) <= INT32_MAX && static_cast<std::int32_t>(x) == x) [[likely]] {
        return x;
    }
    return std::floor(x + 0.5);
}

PQPOINT PltRoundHalfUp(PQPOINT p) { return {PltRoundHalfUp(p.x), PltRoundHalfUp(p.y)}; }

double Saturate(double units) {
    if (std::abs(units) <= INT32_MAX) [[likely]] {
        return units + 0.0;  // never -0
    }
    if (std::isnan(units)) return 0;
    return units < 0 ? INT32_MIN : INT32_MAX;
}

PQPOINT Exchanged(PQPOINT p) { return {p.y, p.x}; }

PQPOINT PltRotateAroundPivot(const PltSingleLetterSettings& settings, PQPOINT p) {
    return PltTurn(p - settings.pivot, settings.rotation) + settings.pivot;
}

/// Without P1 and P2 there is no size to scale to, and a user unit stays a plotter unit.
PQPOINT ScaleFactors(const PltScaling& scaling) {
    const PQPOINT range = scaling.max - scaling.min;
    if (scaling.pointsGiven) return (scaling.p2 - scaling.p1) / range;
    return {range.x < 0 ? -1.0 : 1.0, range.y < 0 ? -1.0 : 1.0};
}

}  // namespace

// Each language leaves the other's rotation and offset at rest, so one formula serves both. The
// point and the offset are rounded apart.
PQPOINT PltToDeviceXY(const PltState& state, PQPOINT user) {
    const PltScaling& scaling = state.scaling;
    if (state.singleLetter.rotated) user = PltRotateAroundPivot(state.singleLetter, user);
    PQPOINT p = PltRoundHalfUp(scaling.on ? user * scaling.factor : user);
    p = scaling.rotated ? PQPOINT{-1, 1} * (Exchanged(p) + scaling.roundedOffset)
                        : p + scaling.roundedOffset + state.singleLetter.offset;
    return {Saturate(p.x), Saturate(p.y)};
}

void PltUpdateScaling(PltState& state) {
    PltScaling& scaling = state.scaling;
    if (!scaling.on) return;
    const PQPOINT position = state.current * scaling.factor + scaling.offset;
    scaling.factor = ScaleFactors(scaling);
    scaling.offset = scaling.p1 - scaling.min * scaling.factor;
    scaling.roundedOffset =
        PltRoundHalfUp(scaling.rotated ? Exchanged(scaling.offset) : scaling.offset);
    state.current = (position - scaling.offset) / scaling.factor;
}

void PltRotateCurrentPoint(PltState& state, bool forward) {
    PltScaling& scaling = state.scaling;
    const PQPOINT factor = scaling.on ? scaling.factor : PQPOINT{1, 1};
    const PQPOINT offset = scaling.on ? scaling.offset : PQPOINT{};
    const double a = offset.y - offset.x;
    const double b = offset.y + offset.x;
    const PQPOINT p = state.current * factor;
    state.current =
        (forward ? PQPOINT{p.y + a, -(p.x + b)} : PQPOINT{-(p.y + b), p.x - a}) / factor;
    scaling.roundedOffset = Exchanged(scaling.roundedOffset);
    scaling.rotated = forward;
}

// The first of a run of drawn lines starts where the settings now in force put the current point.
// The others go on from the line before, even when the settings have changed.
void PltEmitLine(PltState& state, PQPOINT target) {
    const bool continues = std::exchange(state.afterDrawnLine, PltIsPenDown(state));
    state.segment.start = continues ? state.segment.end : PltToDeviceXY(state, state.current);
    state.segment.end = PltToDeviceXY(state, target);
    state.current = target;
    state.sink.EmitLine(state.segment);
}

void PltEmitLine(PltState& state, PQPOINT target, PltPen pen) {
    const PltPenScope scope(state, pen);
    PltEmitLine(state, target);
}

}  // namespace pq
