// The two-letter commands that set up the coordinate system and the defaults.
#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

// All of the low eight bits but bit 5, so by default an error of value 6 is recorded without
// raising the error bit.
constexpr unsigned kDefaultInputMask = 223;

// Bits of the status byte
constexpr unsigned kPointsChanged = 2;
constexpr unsigned kInitialized = 8;
constexpr unsigned kReady = 16;
constexpr unsigned kError = 32;

void PltResetSplineAndResolution(PltCurveSettings& curves) {
    curves.splineStepMode = PltSplineStepMode::Default;
    curves.resolutionMode = PltResolutionMode::None;
}

// These two run other commands without parameters, which is how each restores its default.

void PltDefaults(PltState& state) {
    state.relative = false;
    state.parameters.count = 0;
    PltScale(state);
    PltResetSplineAndResolution(state.curves);
    PltChordTolerance(state);
    PltLabelTerminator(state);
    PltInputMask(state);
}

// The order matters: PltDefaults takes the scaling range from P1 and P2, so these are reset first.
// The status comes last, because PltInputP1P2 sets the very bit that is cleared here.
void PltInitialize(PltState& state) {
    state.parameters.count = 0;
    PltRotateCoordinates(state);
    PltInputP1P2(state);
    PltDefaults(state);
    state.status.error = PltError::None;
    state.status.statusByte = (state.status.statusByte & ~kPointsChanged) | kInitialized | kReady;
}

}  // namespace

// Keeps the latest error in any case, but raises the status bit only if the mask allows it. The
// value must be at least 1, since error 3 tests bit 2, and so on.
void PltRecordError(PltState& state, PltError error) {
    PltStatus& status = state.status;
    status.error = error;
    if (status.inputMask & 1U << (static_cast<int>(error) - 1)) {
        status.statusByte |= kError;
        status.maskedError = error;
    }
}

void PltInitializeCmd(PltState& state) {
    PltSetPen(state, PltPen::Up);
    PltInitialize(state);
}

void PltDefaultsCmd(PltState& state) { PltDefaults(state); }

// Without parameters the range becomes P1 to P2 and scaling is off; four parameters turn it on.
// Other counts change nothing.
void PltScale(PltState& state) {
    const PltParameters& p = state.parameters;
    PltScaling& scaling = state.scaling;
    if (p.count == 0) {
        scaling.min = scaling.p1;
        scaling.max = scaling.p2;
        PltUpdateScaling(state);
        scaling.on = false;
    } else if (p.count == 4) {
        // The parameters go by axis, not by point: 0,100,0,50 means from (0, 0) to (100, 50).
        const PQPOINT min{p[0], p[2]};
        const PQPOINT max{p[1], p[3]};
        if (scaling.on && min == scaling.min && max == scaling.max) return;
        // An empty range on either axis is refused, but a reversed one is allowed.
        if (min.x == max.x || min.y == max.y) return PltRecordError(state, PltError::OutOfRange);
        scaling.on = true;
        scaling.min = min;
        scaling.max = max;
        PltUpdateScaling(state);
    }
}

void PltInputP1P2(PltState& state) {
    const PltParameters& p = state.parameters;
    PltScaling& scaling = state.scaling;
    if (p.count == 2) {
        // With one point given, P2 keeps its distance from P1, so it must be worked out before P1
        // is overwritten. For P1 (0, 0) and P2 (100, 50), the input 10,10 gives P2 (110, 60).
        scaling.p2 = p.PointAt(0) + (scaling.p2 - scaling.p1);
        scaling.p1 = p.PointAt(0);
    } else {
        // There is no paper, so the default for both is the origin.
        scaling.pointsGiven = p.count == 4;
        scaling.p1 = scaling.pointsGiven ? p.PointAt(0) : PQPOINT{};
        scaling.p2 = scaling.pointsGiven ? p.PointAt(2) : PQPOINT{};
    }
    // Keeps the two apart on both axes, so that a range taken from them is never empty. By default
    // P2 thus ends up at (1, 1).
    if (scaling.p1.x == scaling.p2.x) scaling.p2.x += 1;
    if (scaling.p1.y == scaling.p2.y) scaling.p2.y += 1;
    PltUpdateScaling(state);
    state.status.statusByte |= kPointsChanged;
}

// Only 0 and 90 are accepted, after the fraction is dropped: 90.7 counts as 90. A missing angle
// means 0, which is how PltInitialize undoes a rotation.
void PltRotateCoordinates(PltState& state) {
    const auto angle =
        static_cast<std::int16_t>(static_cast<std::int32_t>(state.parameters.OrZero(0)));
    if (angle != 0 && angle != 90) return PltRecordError(state, PltError::OutOfRange);
    // Without this, repeating the command would turn the current point a second time.
    if ((angle == 90) == state.scaling.rotated) return;
    PltRotateCurrentPoint(state, /*forward=*/angle == 90);
    PltReemitCurrentPoint(state);
}

void PltInputWindow(PltState& /*state*/) {}  // lines are never clipped

// A missing parameter reads as 0, so PltDefaults gets the mode that is not a deviation.
void PltChordTolerance(PltState& state) {
    const double mode = state.parameters.OrZero(0);
    if (mode != 0 && mode != 1) return PltRecordError(state, PltError::OutOfRange);
    state.curves.chordIsDeviation = mode == 1;
}

void PltInputMask(PltState& state) {
    const double mask = state.parameters.count == 0 ? kDefaultInputMask : state.parameters[0];
    // A mask outside 0 to 255 is ignored without recording an error.
    if (mask >= 0 && mask <= UINT8_MAX) state.status.inputMask = static_cast<unsigned>(mask);
}

void PltLabelTerminator(PltState& state) {
    const PltParameters& p = state.parameters;
    // Takes effect with the next label byte, as the parser compares each one with this field.
    state.labelTerminator = p.count == 0 ? kEtx : static_cast<std::uint8_t>(p[0]);
}

}  // namespace pq
