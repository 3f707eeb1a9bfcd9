// What every curve command works out first, and the two ways in which that is drawn: handed over as
// a true arc, or as a chain of chords.
#pragma once

#include <optional>

#include "plot/interpreter/angles.h"
#include "plot/interpreter/state.h"

namespace pq {

/// A circle, arc, spiral or ellipse, in user units. It starts at the current point.
struct PltFigure {
    PQPOINT arcCentre{};
    PQPOINT arcRadius{};  ///< along x and y; an ellipse's along its own axes; a spiral's first
    double arcSweep = kFullTurn;
    int arcDirection = kCounterClockwise;
    PQPOINT arcStart{1, 0};  ///< directions from the centre
    PQPOINT arcEnd{1, 0};
    double chordAngle = 0;  ///< the command's own, or a deviation after CT1; 0 when it gave none
    std::optional<double> spiralEndRadius{};
    std::optional<double> ellipseRotation{};  ///< degrees

    bool ChordFromSettings() const { return chordAngle == 0; }
    PQPOINT PointAt(PQPOINT direction) const { return arcCentre + arcRadius * direction; }
};

/// Hands the figure over as an arc, whatever the pen, to `end`, which becomes the current point.
void PltEmitArc(PltState& state, const PltFigure& figure, PQPOINT end);

/// Draws the figure as chords, with the pen as it stands.
void PltArcToChords(PltState& state, const PltFigure& figure);

/// An arc that takes the pen as it stands: by chords when the command gave a chord angle, else as a
/// true arc to `end`, or with the pen up as a mere move there.
void PltDrawArc(PltState& state, const PltFigure& figure, PQPOINT end);

/// Where a true arc ends. A full turn comes back to exactly where it began.
PQPOINT PltArcEndPoint(const PltState& state, const PltFigure& figure);

/// A setting given in tenths, as ZW and ZD take them: at least one.
inline double PltTenths(double value) { return std::fmax(std::trunc(std::abs(value) * 10), 1); }

/// The length of one such tenth, in plotter units.
constexpr double kPltUnitsPerTenth = 20;

}  // namespace pq
