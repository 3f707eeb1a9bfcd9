// Angles in degrees, counter-clockwise from the x axis. A direction is a unit vector: its cosine
// and sine.
#pragma once

#include <cmath>

#include "pq/point.h"

namespace pq {

/// A plotter's pi. Which way a point rounds can depend on these very digits.
constexpr double kPltPi = 3.141592654;
constexpr double kFullTurn = 360;

/// Every other turning direction counts as counter-clockwise.
constexpr int kClockwise = -1;
constexpr int kCounterClockwise = 1;

constexpr int PltSign(double x) {
    if (x == 0) return 0;
    return x > 0 ? 1 : -1;
}

constexpr double PltDegToRad(double degrees) { return degrees * 0.017453292522222223; }
constexpr double PltRadToDeg(double radians) { return radians * 57.29577950560105; }

inline PQPOINT PltSinCosDeg(double angle) {
    return {std::cos(PltDegToRad(angle)), std::sin(PltDegToRad(angle))};
}

inline double PltHypot(PQPOINT v) { return Length(v); }

/// From 0 up to a full turn.
inline double PltAtan2Deg(PQPOINT v) {
    const double angle = PltRadToDeg(std::atan2(v.y, v.x));
    return angle < 0 ? angle + kFullTurn : angle;
}

/// Keeps the sign.
inline double PltAngleMod360(double angle) {
    return angle - std::trunc(angle / kFullTurn) * kFullTurn;
}

/// From 0 to a full turn, both included.
inline double PltNormalizeAngle(double angle) {
    const double size = std::abs(angle);
    const double reduced = size <= kFullTurn ? size : PltAngleMod360(size);
    return angle < 0 ? kFullTurn - reduced : reduced;
}

/// Makes a difference of two angles that runs against `direction` go the other way round.
constexpr double PltSweepTowards(int direction, double sweep) {
    if (sweep == 0 || PltSign(sweep) == direction) return sweep;
    return direction == kCounterClockwise ? sweep + kFullTurn : kFullTurn - sweep;
}

/// The size of a turn in the sense of `direction`, with its whole turns kept.
inline double PltNormalizeSweep(int direction, double sweep) {
    const double size = std::abs(sweep);
    const double turns = size > kFullTurn ? std::trunc(size / kFullTurn) : 0;
    const double rest = turns > 0 ? (size / kFullTurn - turns) * kFullTurn : size;
    return turns * kFullTurn + std::abs(PltSweepTowards(direction, std::copysign(rest, sweep)));
}

/// `v`, turned by the angle whose direction is `by`.
constexpr PQPOINT PltTurn(PQPOINT v, PQPOINT by, int direction = kCounterClockwise) {
    if (direction == kClockwise) by.y = -by.y;
    return {v.x * by.x - v.y * by.y, v.y * by.x + v.x * by.y};
}

}  // namespace pq
