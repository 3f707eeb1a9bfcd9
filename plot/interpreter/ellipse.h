// An ellipse is stepped by its polar angle. A thin one bends hard at the ends of its long axis, so
// each quarter is cut into five zones, from fine chords there to coarse ones at the short axis.
#pragma once

#include <array>
#include <optional>

#include "pq/point.h"

namespace pq {

struct PltZones {
    static constexpr std::size_t kZones = 5;

    std::array<double, kZones> zoneCounts{};
    std::array<double, kZones> zoneSteps{};  ///< degrees
    double zoneTotal = 0;                    ///< the chords of the whole ellipse
    std::size_t zoneIndex = 0;               ///< counts zones all the way round
    double chordsLeft = 0;                   ///< in the current zone
};

/// The distance from the centre in a direction of the ellipse's own frame.
inline double PltEllipseRadius(PQPOINT axes, PQPOINT direction) {
    return axes.x * axes.y / Length(PQPOINT{axes.x * direction.y, axes.y * direction.x});
}

/// Sets up zones when the ellipse is thin. Returns the angle of the first chords.
double PltEllipseZones(PQPOINT axes, double chordAngle, std::optional<PltZones>& zones);

/// Counts off one chord, and replaces `step` when it is the first of a further zone.
void PltAdvanceEllipseZone(PltZones& zones, PQPOINT& step);

}  // namespace pq
