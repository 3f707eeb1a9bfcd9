/*
 * Draws a whole ellipse around the current point as a chain of chords, and decides how finely a
 * thin one is cut. PltEllipse builds the figure and hands it to PltArcToChords; the planning there
 * may call PltEllipseZones, and the chain then calls PltAdvanceEllipseZone for each computed
 * point. PltZones carries counts and steps from the one to the other.
 */
#include "plot/interpreter/ellipse.h"

#include <algorithm>

#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/figure.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

constexpr double kQuarterTurn = 90;

/// Where the first four zones end: the tangents of 60, 80, 86.667 and 88.889 degrees.
constexpr double kZoneLimits[] = {1.7320500808, 5.67128182, 17.16933693, 51.55973722};
/// Each zone's chords, as a share of the first zone's.
constexpr double kZoneShares[] = {1, 0.666666666, 0.222222222, 0.074074074, 0.037037037};
/// From one end of the long axis to the other; the second half repeats it.
constexpr std::size_t kZoneOrder[] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0};

double RotationOfMirror(PQPOINT factor) {
    if (factor.x < 0) return factor.y < 0 ? 180 : 90;
    return factor.y < 0 ? 270 : 0;
}

}  // namespace

double PltEllipseZones(PQPOINT axes, double chordAngle, std::optional<PltZones>& zones) {
    // An angle of 0 comes in when no deviation is set, and would make the division for
    // `firstCount` one by zero.
    if (chordAngle == 0) chordAngle = 1;
    const double ratio = 2 * (std::min(axes.x, axes.y) / std::max(axes.x, axes.y));
    // With a short axis of more than half the long one, the cut is even and `zones` stays empty.
    if (ratio > 1) return chordAngle;

    const double widest = chordAngle / 2;
    const auto polarAngle = [&](double tangent) {
        return PltAtan2Deg({1, ratio * ratio * tangent});
    };
    std::array<double, PltZones::kZones + 1> limits{};
    std::ranges::transform(kZoneLimits, limits.begin() + 1, polarAngle);
    limits[5] = kQuarterTurn;
    // A last zone narrower than the widest chord joins the fourth. Axes of 400 and 100 put this
    // limit at about 85.6 degrees; if `widest` is 5, the fourth zone runs on to 90 and the fifth
    // keeps a count of 0.
    if (limits[4] + widest > kQuarterTurn) limits[4] = kQuarterTurn;
    const double firstCount = limits[1] / polarAngle(std::tan(PltDegToRad(widest)));

    PltZones& z = zones.emplace();
    const std::size_t used = limits[4] == kQuarterTurn ? PltZones::kZones - 1 : PltZones::kZones;
    for (std::size_t i = 0; i < used; ++i) {
        const double width = limits[i + 1] - limits[i];
        double count = std::max(std::trunc(firstCount * kZoneShares[i]), 1.0);
        // The zone is wider than `widest` here, so the new count is still at least 1.
        if (width / count > widest) count = std::trunc(width / widest);
        z.zoneCounts[i] = count;
        z.zoneSteps[i] = width / count;
        z.zoneTotal += 4 * count;
    }
    z.chordsLeft = z.zoneCounts[0];
    return z.zoneSteps[0];
}

void PltAdvanceEllipseZone(PltZones& zones, PQPOINT& step) {
    // An unused fifth zone has no chords, so the loop passes over it. It ends because the zones in
    // use have at least one.
    while (zones.chordsLeft == 0) {
        const std::size_t zone = kZoneOrder[++zones.zoneIndex % std::size(kZoneOrder)];
        zones.chordsLeft = zones.zoneCounts[zone];
        step = PltSinCosDeg(zones.zoneSteps[zone]);
    }
    --zones.chordsLeft;
}

void PltEllipse(PltState& state) {
    const PltParameters& p = state.parameters;
    if (p.count < 2 || p[0] * p[1] == 0) return;
    const PQPOINT centre = state.current;
    {
        // The longer axis lies at the rotation angle, and always takes the x factor.
        const PltScaledScope scope(state);
        const PQPOINT factor = scope.Factor();
        const double a = std::abs(std::max(std::abs(p[0]), std::abs(p[1])) * factor.x);
        const double b = std::abs(std::min(std::abs(p[0]), std::abs(p[1])) * factor.y);
        const double rotation = PltNormalizeAngle(p.OrZero(2) + RotationOfMirror(factor));
        const PltFigure ellipse{.arcCentre = state.current,
                                .arcRadius = {a, b},
                                .arcEnd = PltSinCosDeg(kFullTurn),
                                .ellipseRotation = rotation};

        PltEmitLine(state, ellipse.arcCentre + a * PltSinCosDeg(rotation), PltPen::Up);
        const PltPenScope pen(state, PltPen::Down);
        PltArcToChords(state, ellipse);
    }
    // The centre was saved in user units, so this move must wait until the scope has put the scale
    // factors back.
    PltEmitLine(state, centre, PltPen::Up);
}

}  // namespace pq
