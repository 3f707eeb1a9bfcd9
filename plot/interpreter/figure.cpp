/*
 * Turns a worked-out figure into output, either as one arc record for the sink or as a chain of
 * lines. For a chain, PlanChords first settles the angle and number of chords from the command or
 * the settings, then PltEmitChords walks an ArcRun from point to point through PltEmitLine. Both
 * ways leave the current point at the end of the figure. PltArcResolution stores the settings that
 * later plans read.
 */
#include "plot/interpreter/figure.h"

#include <algorithm>

#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/ellipse.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

// Chord angles, in degrees
constexpr double kFinestChord = 0.05;
constexpr double kChordWithinDeviation = 5;  ///< when the whole figure is smaller than that
constexpr double kWidestDeviationChord = 45;
constexpr double kChordForHalfTurn = 120;

/// How a sweep is cut into equal chords.
struct Chords {
    double chordAngle;
    double chordCount;
    std::optional<PltZones> zones;  ///< of a thin ellipse, which then govern the count
};

/// The chord that strays from its arc by `deviation`.
double ChordForDeviation(double radius, double deviation) {
    // Half the chord, the apothem and the radius form a right triangle. Radius 100 and deviation 1
    // give an apothem of 99, half a chord of 14.1 and an angle of about 16.2 degrees. The callers
    // keep the deviation below the radius, and a deviation of 0 gives 0.
    const double apothem = radius - deviation;
    return 2 * PltAtan2Deg({apothem, std::sqrt(radius * radius - apothem * apothem)});
}

double ChordFromCommand(const PltCurveSettings& settings, const PltFigure& figure) {
    const double given = std::abs(figure.chordAngle);
    if (!settings.chordIsDeviation) return given;
    if (figure.arcRadius.x <= given) return kChordWithinDeviation;
    // Half the radius as deviation would allow 120 degrees, so the result is capped.
    return std::min(ChordForDeviation(figure.arcRadius.x, given), kWidestDeviationChord);
}

/// `radii` are in plotter units. Sets up the zones of an ellipse that needs them.
double ChordFromSettings(const PltCurveSettings& settings, const PltFigure& figure, PQPOINT radii,
                         std::optional<PltZones>& zones) {
    if (settings.resolutionMode == PltResolutionMode::ChordLength) {
        // The circumference, taken from the mean of both radii, over the wanted chord length.
        // Radii of 1000 and a length of 100 give 62.8 chords a turn, or 5.73 degrees. The minimum
        // count keeps small figures from becoming too coarse.
        const double perTurn = (radii.x + radii.y) * kPltPi / settings.resolutionValue;
        return kFullTurn / std::max(perTurn, settings.resolutionMinChords);
    }
    const double radius = std::max(radii.x, radii.y);
    const double deviation =
        settings.resolutionMode == PltResolutionMode::Deviation ? settings.resolutionValue : 0;
    // No arc can stray further than its radius here, so the triangle below would have no positive
    // apothem.
    if (radius <= deviation) return kChordWithinDeviation;
    const double angle = ChordForDeviation(radius, deviation);
    // This asks whether a rotation is present, not whether it is nonzero: an ellipse at 0 degrees
    // counts too.
    return figure.ellipseRotation ? PltEllipseZones(radii, angle, zones) : angle;
}

/// Only a scaled spiral keeps the sign of its radius.
PQPOINT RadiiInPlotterUnits(const PltScaling& scaling, const PltFigure& figure) {
    const PQPOINT radii = scaling.on ? figure.arcRadius * scaling.factor : figure.arcRadius;
    if (scaling.on && figure.spiralEndRadius) return radii;
    return {std::abs(radii.x), std::abs(radii.y)};
}

Chords PlanChords(const PltState& state, const PltFigure& figure) {
    const PQPOINT radii = RadiiInPlotterUnits(state.scaling, figure);
    std::optional<PltZones> zones;
    double angle = figure.ChordFromSettings()
                       ? ChordFromSettings(state.curves, figure, radii, zones)
                       : ChordFromCommand(state.curves, figure);
    // A chord of half a turn or more would flatten a circle into a line; 120 degrees still leaves
    // a triangle.
    if (angle >= kFullTurn / 2) angle = kChordForHalfTurn;
    // The zones have counted their chords already; wider ones would overshoot.
    if (!zones) angle = std::max(angle, kFinestChord);

    const double sweep = std::abs(figure.arcSweep);
    // Rounding up makes the chords equal and never wider than planned: a sweep of 90 at 40 degrees
    // gives 3 chords of 30. The sweep is not 0, as PltArcToChords has returned by then.
    const double count = std::ceil(sweep / angle);
    if (count != sweep / angle) angle = sweep / count;
    return {angle, zones ? zones->zoneTotal : count, zones};
}

/// Steps along a figure by turning one direction, with no sine or cosine for a chord.
struct ArcRun {
    PQPOINT arcRun;  ///< the direction of the last point
    PQPOINT arcRunRadius;
    PQPOINT arcStep;
    double spiralRadiusStep;
    std::optional<PltZones> zones;
    PQPOINT ellipseAxis;
};

ArcRun PltBeginArcRun(const PltFigure& figure, const Chords& chords) {
    // The radius of a spiral grows evenly by chord: from 10 to 20 in 5 chords is 2 each. For other
    // figures the growth is 0.
    const double growth = figure.spiralEndRadius.value_or(figure.arcRadius.x) - figure.arcRadius.x;
    return {.arcRun = figure.arcStart,
            .arcRunRadius = figure.arcRadius,
            .arcStep = PltSinCosDeg(chords.chordAngle),
            .spiralRadiusStep = growth / chords.chordCount,
            .zones = chords.zones,
            .ellipseAxis = PltSinCosDeg(figure.ellipseRotation.value_or(0))};
}

PQPOINT PltNextEllipsePoint(const PltFigure& figure, ArcRun& run) {
    // The zone comes first, because the chord that opens a new zone must already turn by that
    // zone's step.
    if (run.zones) PltAdvanceEllipseZone(*run.zones, run.arcStep);
    run.arcRun = PltTurn(run.arcRun, run.arcStep, figure.arcDirection);
    // The radius is looked up in the ellipse's own frame, and only then is the direction turned by
    // the rotation.
    return figure.arcCentre +
           PltEllipseRadius(run.arcRunRadius, run.arcRun) * PltTurn(run.arcRun, run.ellipseAxis);
}

PQPOINT PltNextArcPoint(const PltFigure& figure, ArcRun& run) {
    if (figure.ellipseRotation) return PltNextEllipsePoint(figure, run);
    run.arcRunRadius = run.arcRunRadius + PQPOINT{run.spiralRadiusStep, run.spiralRadiusStep};
    run.arcRun = PltTurn(run.arcRun, run.arcStep, figure.arcDirection);
    return figure.arcCentre + run.arcRunRadius * run.arcRun;
}

PQPOINT ExactEnd(const PltFigure& figure) {
    if (figure.spiralEndRadius) return figure.arcCentre + *figure.spiralEndRadius * figure.arcEnd;
    if (!figure.ellipseRotation) return figure.PointAt(figure.arcEnd);
    // The direction is that of the start, so this holds for the full turn that PltEllipse asks
    // for.
    return figure.arcCentre + PltEllipseRadius(figure.arcRadius, figure.arcEnd) *
                                  PltSinCosDeg(kFullTurn + *figure.ellipseRotation);
}

void PltEmitChords(PltState& state, const PltFigure& figure, const Chords& chords) {
    state.sink.AnnounceComputedPoints(chords.chordCount);
    ArcRun run = PltBeginArcRun(figure, chords);
    // Stops one short of the count, as the last chord goes to the exact end: 3 chords take 2
    // computed points. Rounding gathered by the repeated turning thus never reaches the end point.
    for (std::int64_t chord = 1; static_cast<double>(chord) < chords.chordCount; ++chord) {
        PltEmitLine(state, PltNextArcPoint(figure, run));
    }
    // A chain ends on its exact end point, and then with a line of length 0.
    const PQPOINT end = ExactEnd(figure);
    PltEmitLine(state, end);
    PltEmitLine(state, end);
}

}  // namespace

void PltEmitArc(PltState& state, const PltFigure& figure, PQPOINT end) {
    const PltScaling& scaling = state.scaling;
    // One negative factor mirrors the figure and reverses its direction; two amount to half a turn
    // and leave it.
    const bool mirrored = scaling.on && (scaling.factor.x < 0) != (scaling.factor.y < 0);
    PltSegment& arc = state.segment;
    // Must be read before `end` becomes the current point below.
    arc.start = PltToDeviceXY(state, state.current);
    arc.end = PltToDeviceXY(state, end);
    arc.centre = PltToDeviceXY(state, figure.arcCentre);
    arc.sweep = figure.arcSweep;
    arc.direction =
        static_cast<std::int16_t>(mirrored ? -figure.arcDirection : figure.arcDirection);
    state.current = end;
    state.afterDrawnLine = false;
    state.sink.EmitArc(arc);
}

void PltArcToChords(PltState& state, const PltFigure& figure) {
    if (figure.arcSweep == 0 || figure.arcRadius.x == 0 || figure.arcRadius.y == 0) return;
    // Planned before the scope opens, since the scope switches scaling off and the radii would
    // then miss their factors.
    const Chords chords = PlanChords(state, figure);
    // A spiral stays in user units with scaling on, so each point is converted as it is emitted.
    if (figure.spiralEndRadius) return PltEmitChords(state, figure, chords);

    const PltScaledScope scope(state);
    PltFigure scaled = figure;
    scaled.arcCentre = figure.arcCentre * scope.Factor();
    scaled.arcRadius = figure.arcRadius * scope.Factor();
    PltEmitChords(state, scaled, chords);
}

void PltDrawArc(PltState& state, const PltFigure& figure, PQPOINT end) {
    // With a chord angle of its own the command ignores `end`; the chain finds its own.
    if (!figure.ChordFromSettings()) return PltArcToChords(state, figure);
    PltIsPenDown(state) ? PltEmitArc(state, figure, end) : PltEmitLine(state, end);
}

PQPOINT PltArcEndPoint(const PltState& state, const PltFigure& figure) {
    return figure.arcSweep == kFullTurn ? state.current : ExactEnd(figure);
}

void PltArcResolution(PltState& state) {
    constexpr double kUnitsPerDeviation = 200;
    const PltParameters& p = state.parameters;
    PltCurveSettings& curves = state.curves;
    // The third parameter outranks the first two, which count only as a pair. A third of 0.5 gives
    // a deviation of 100 plotter units.
    if (p.OrZero(2) != 0) {
        curves.resolutionMode = PltResolutionMode::Deviation;
        curves.resolutionValue = std::abs(p[2]) * kUnitsPerDeviation;
    } else if (p.OrZero(0) != 0 && p.OrZero(1) != 0) {
        curves.resolutionMode = PltResolutionMode::ChordLength;
        // The first parameter is the widest angle, kept as a count: 10 degrees become at least 36
        // chords a turn.
        curves.resolutionMinChords = kFullTurn / std::abs(p[0]);
        curves.resolutionValue = PltTenths(p[1]) * kPltUnitsPerTenth;
    } else {
        curves.resolutionMode = PltResolutionMode::None;
    }
}

}  // namespace pq
