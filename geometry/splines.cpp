/*
 * Samples a smooth curve through given points, and turns Bezier pieces into spline records. For
 * the first, SplineToPoints measures the chords, solves for a tangent at each point and samples
 * one cubic per chord. For the second, CurvesToSpline flattens each piece and appends its points
 * to the engine in groups. It also changes the points it is given, pulling in the handles of
 * straight pieces.
 */
#include "geometry/splines.h"

#include <algorithm>
#include <numbers>

#include "geometry/engine.h"

namespace pq {
namespace {

constexpr double kTenthOfADegree = double{std::numbers::pi_v<float>} / 1800;
constexpr double kMostSamplesPerSpan = 21;

struct Chord {
    PQPOINT direction;  ///< of length 1
    double length;
};

/// The tangent at every point, from the tridiagonal system with natural ends.
std::vector<PQPOINT> SolveTangents(std::span<const Chord> chords) {
    // The first row, 2 * t0 + t1 = 3 * d0, already divided by its diagonal of 2.
    std::vector<double> upper{0.5};
    std::vector<PQPOINT> tangents{1.5 * chords.front().direction};
    const auto eliminate = [&](double lower, double diagonal, double above, PQPOINT right) {
        // Stays positive for chords of positive length: upper starts at 0.5 and never exceeds it,
        // so the diagonal outweighs what is taken off.
        const double pivot = diagonal - lower * upper.back();
        upper.push_back(above / pivot);
        tangents.push_back((right - lower * tangents.back()) / pivot);
    };
    for (std::size_t i = 1; i < chords.size(); ++i) {
        const Chord& before = chords[i - 1];
        const Chord& after = chords[i];
        eliminate(after.length, 2 * (before.length + after.length), before.length,
                  3 * (after.length * before.direction + before.length * after.direction));
    }
    eliminate(1, 2, 0, 3 * chords.back().direction);

    // Back substitution: the last tangent is already final, and each one before it needs its
    // successor.
    for (std::size_t i = chords.size(); i-- > 0;) {
        tangents[i] = tangents[i] - upper[i] * tangents[i + 1];
    }
    return tangents;
}

}  // namespace

std::vector<PQPOINT> SplineToPoints(std::span<const PQPOINT> points) {
    if (points.size() < 2) return {};
    std::vector<Chord> chords;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PQPOINT chord = points[i] - points[i - 1];
        const double length = Length(chord);
        RequireUsable(std::isfinite(length));
        chords.push_back({chord / length, length});
    }
    // A zero chord has divided 0 by 0 above, and its NaN would spread through the whole system.
    if (std::ranges::any_of(chords, [](const Chord& chord) { return chord.length == 0; })) {
        return {points.begin(), points.end()};
    }

    const std::vector<PQPOINT> tangents = SolveTangents(chords);
    const double density = points.size() == 3 ? 1.5 : 1;
    Budget budget(kPqErrPathArgument);
    std::vector<PQPOINT> samples;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const auto [direction, length] = chords[i];
        // Three samples per whole unit, half as many again when there are three points: a chord of
        // 4.7 gets 12 or 18. A chord below 1 gets one sample, and 21 is the ceiling.
        const double count =
            std::clamp(std::trunc(3 * std::trunc(length) * density), 1.0, kMostSamplesPerSpan);
        budget.Spend(count);
        const PQPOINT a = 3 * direction - 2 * tangents[i] - tangents[i + 1];
        const PQPOINT b = tangents[i] + tangents[i + 1] - 2 * direction;
        // Starts at 1 because s = 0 is where the chord before has ended. At s = 1 the terms add up
        // to the direction, so the span ends on the next point.
        for (int j = 1; j <= count; ++j) {
            const double s = j / count;
            samples.push_back(((s * b + a) * s + tangents[i]) * s * length + points[i]);
        }
    }
    return samples;
}

void CPqConvertPt::CurvesToSpline(std::span<PQBEZIERPOINT> points, double divisor) {
    RequireUsable(std::abs(divisor) > 0);
    std::vector<PQPOINT> q;
    for (std::size_t i = 1; i < points.size(); ++i) {
        PQBEZIERPOINT& first = points[i - 1];
        PQBEZIERPOINT& second = points[i];
        RequireUsable(IsFinite(PieceOf(first, second)));
        if (IsStraight(PieceOf(first, second), kTenthOfADegree)) {
            first.out = first.anchor;
            second.in = second.anchor;
            // An inner point's in handle belongs to the piece before, so only the two ends of the
            // whole run lose their outer handles.
            if (&first == &points.front()) first.in = first.anchor;
            if (&second == &points.back()) second.out = second.anchor;
        }

        // FlattenBezier only appends, and the grouping below starts afresh with each piece.
        q.clear();
        FlattenBezier(PieceOf(first, second), q);
        for (std::size_t r = 2; r < q.size(); r += 2) {
            Append(MakeRecord(PqRecordKind::SplinePiece, q[r == 2 ? 0 : r - 3] / divisor,
                              q[r - 1] / divisor, q[r] / divisor));
        }
        // What no group of three has taken: both ends of a flat piece, or an odd point out.
        if (q.size() % 2 == 0) AppendPoints(std::span(q).last(q.size() == 2 ? 2 : 1));
    }
}

}  // namespace pq
