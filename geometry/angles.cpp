/*
 * Measures angles in radians between points, at the joints of Bezier outlines and around the
 * centre of an arc. The work on joints and straightness rests on one signed three-point angle,
 * which is 0 when two of its points coincide. The exported functions at the end pass their
 * arguments on, except for the centre angle, which is computed in place.
 */
#include <numbers>

#include "geometry/engine.h"

using std::numbers::pi;

namespace pq {

double CPqConvertPt::CalcAngleOfThreePoints(PQPOINT from, PQPOINT vertex, PQPOINT to) {
    if (from == vertex || vertex == to || to == from) return 0;
    const PQPOINT u = from - vertex;
    const PQPOINT v = to - vertex;
    return std::atan2(Cross(u, v), Dot(u, v));
}

double CPqConvertPt::CalcAngleOfBezier(const PQBEZIERPOINT& joint, const PQBEZIERPOINT& before,
                                       const PQBEZIERPOINT& after) {
    // A retracted control point has no direction; a point of the curve nearby stands in for it.
    const auto heading = [&](PQPOINT control, const Cubic& piece, float t) {
        // Being in the same 1/100 cell is enough: 1.001 and 1.009 both truncate to 100.
        const bool retracted = GridCell(control) == GridCell(joint.anchor);
        return retracted ? DivideBezier(piece, t).head.p3 : control;
    };
    // The piece before ends at the joint and the piece after starts there, so 0.9 and 0.1 both lie
    // close to it.
    const double angle =
        CalcAngleOfThreePoints(heading(joint.in, PieceOf(before, joint), 0.9F), joint.anchor,
                               heading(joint.out, PieceOf(joint, after), 0.1F));
    return angle < 0 ? angle + 2 * pi : angle;
}

bool CPqConvertPt::IsBothSidesCutLine(double angle, double limit, std::int32_t bInside,
                                      std::int32_t bClockwise) {
    // The flags are compared as numbers, so two different nonzero values count as unequal. With
    // limit 1, unequal flags accept 1.5 and equal ones accept -1.5.
    return bInside != bClockwise ? angle > limit : -limit > angle;
}

bool CPqConvertPt::IsStraight(const Cubic& piece, double angle) {
    // Each handle may stray from the chord by `angle` at most. A retracted handle measures 0 and
    // so passes.
    return std::abs(CalcAngleOfThreePoints(piece.p1, piece.p0, piece.p3)) <= angle &&
           std::abs(CalcAngleOfThreePoints(piece.p2, piece.p3, piece.p0)) <= angle;
}

}  // namespace pq

double PqMiCalcAngleOfBezier(PQBEZIERPOINT joint, PQBEZIERPOINT before, PQBEZIERPOINT after) {
    return pq::CPqConvertPt::CalcAngleOfBezier(joint, before, after);
}

std::int32_t PqMiIsBothSidesCutLine(double angle, double limit, std::int32_t bInside,
                                    std::int32_t bClockwise) {
    return pq::CPqConvertPt::IsBothSidesCutLine(angle, limit, bInside, bClockwise);
}

double PqMiGetCenterAngle(const PQARCPOINT* arc, const PQPOINT* point, std::int32_t reverse) {
    if (arc->direction == 0) return 0;
    const int direction = reverse ? -arc->direction : arc->direction;
    const PQPOINT chord = *point - arc->start;
    const double chordSquared = Dot(chord, chord);
    // A point on the start counts as a full turn, which also keeps the division below from meeting
    // 0.
    if (chordSquared == 0) return 2 * pi;
    const double k = Cross(arc->centre - arc->start, *point - arc->centre);
    if (k == 0) return pi;
    // For centre (0,0), start (1,0), point (0,1) and direction 1, k is -1 and chordSquared 2, so
    // -pi/2 + pi gives a quarter turn. Direction -1 gives 3pi/2.
    return std::abs(2 * std::atan(2 * k / chordSquared) + direction * pi);
}
