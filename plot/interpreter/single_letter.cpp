// The lines and settings of the single-letter language.
#include "plot/interpreter/angles.h"
#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

constexpr double kFactorLimit = 8;

// The pen changes even when the coordinates are missing. Drawing to the current point emits
// nothing.
void PltGoAbsolute(PltState& state, PltPen pen) {
    const PltParameters& p = state.parameters;
    PltSetPen(state, pen);
    if (p.count != 2) return;
    // After `/` or `&` even a move to the current point can be a real one.
    const bool displaced = pen == PltPen::Up && !PltIsPenAtCurrentPoint(state);
    if (p.PointAt(0) != state.current || displaced) PltEmitLine(state, p.PointAt(0));
}

void PltGoRelative(PltState& state, PltPen pen) {
    const PltParameters& p = state.parameters;
    PltSetPen(state, pen);
    // Has no such test: a displacement of zero is emitted as well.
    if (p.count == 2) PltEmitLine(state, state.current + p.PointAt(0));
}

/// A ratio that is too large leaves its axis as it was.
void PltUpdateFactors(PQPOINT& factor, PQPOINT ratios) {
    // Only the size counts for the factor. Ratios of (-2, 9) set x to 2 and leave y alone, while
    // the settings keep both ratios with their signs.
    if (std::abs(ratios.x) < kFactorLimit) factor.x = std::abs(ratios.x);
    if (std::abs(ratios.y) < kFactorLimit) factor.y = std::abs(ratios.y);
}

void PltUpdateRotation(PltSingleLetterSettings& settings, PQPOINT pivot, double angle) {
    settings.rotated = angle != 0;
    settings.pivot = pivot;
    settings.rotation = PltSinCosDeg(angle);
}

}  // namespace

void PltMoveAbsolute(PltState& state) { PltGoAbsolute(state, PltPen::Up); }
void PltDrawAbsolute(PltState& state) { PltGoAbsolute(state, PltPen::Down); }
void PltMoveRelative(PltState& state) { PltGoRelative(state, PltPen::Up); }
void PltDrawRelative(PltState& state) { PltGoRelative(state, PltPen::Down); }

void PltHome(PltState& state) {
    // The settings are put aside so that the origin is meant without offset or rotation. They
    // include the terminators, so all of them must come back afterwards.
    const PltSingleLetterSettings settings = std::exchange(state.singleLetter, {});
    PltEmitLine(state, {0, 0}, PltPen::Up);
    state.singleLetter = settings;
}

void PltOffset(PltState& state) {
    const PltParameters& p = state.parameters;
    // Too few parameters leave the old offset; surplus ones are ignored.
    if (p.count < 2) return;
    state.singleLetter.offset = PltTruncate(p.PointAt(0));
    PltReemitCurrentPoint(state);
}

void PltFactor(PltState& state) {
    const PltParameters& p = state.parameters;
    // The third value is the divisor, and a zero in either of the others would flatten its axis.
    if (p.count < 3 || p[0] == 0 || p[1] == 0 || p[2] == 0) return;
    // The input 3,1,2 gives ratios of 1.5 and 0.5.
    state.singleLetter.ratios = p.PointAt(0) / p[2];
    PltUpdateFactors(state.scaling.factor, state.singleLetter.ratios);
    // Judged by the resulting factor, not by the ratios, because a refused ratio leaves its old
    // factor in force.
    state.scaling.on = state.scaling.factor != PQPOINT{1, 1};
}

void PltRotate(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count < 3) return;
    // The first two values are the pivot; the third is in tenths of a degree, so 900 means 90.
    PltUpdateRotation(state.singleLetter, p.PointAt(0), PltNormalizeAngle(p[2] / 10));
}

void PltSetTerminators(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count < 2) return;
    // Both are replaced together, and PltFeedByteSingleLetter obeys them from the next byte on.
    state.singleLetter.terminators = {static_cast<std::uint8_t>(p[0]),
                                      static_cast<std::uint8_t>(p[1])};
}

}  // namespace pq
