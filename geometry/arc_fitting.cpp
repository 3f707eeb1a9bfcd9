// Curves to arcs: the longest stretch that is nearly circular becomes an arc, and one that is too
// short to tell becomes points. Where a stretch ends depends on the single precision used here.
#include <optional>

#include "geometry/engine.h"

namespace pq {
namespace {

constexpr double kLargestCoordinate = 2147483;  ///< its thousandths still fit 32 bits
constexpr double kShortestHandle = 0.35;
constexpr double kShortestHalfChord = 0.7;
constexpr double kStraightAngle = 3.14159265;
constexpr double kCentreTolerance = 0.001F;  ///< of the radius

PQPOINT Wide(PointF p) { return {p.x, p.y}; }
PointF Narrow(PQPOINT p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }
Cubic Wide(const CubicF& c) { return {Wide(c.p0), Wide(c.p1), Wide(c.p2), Wide(c.p3)}; }
CubicF Narrow(const Cubic& c) { return {Narrow(c.p0), Narrow(c.p1), Narrow(c.p2), Narrow(c.p3)}; }

PointF operator-(PointF p, PointF q) { return {p.x - q.x, p.y - q.y}; }

double Distance(PointF p, PointF q) {
    const PointF v = q - p;
    return std::sqrt(v.x * v.x + v.y * v.y);
}

/// To 1/1000; truncating after the half is added takes negative values upwards.
float Snap(double value) {
    RequireUsable(std::abs(value) <= kLargestCoordinate);
    const float thousandths = static_cast<float>(value) * 1000;
    const double raised = double{thousandths} + 0.5;
    return static_cast<float>(static_cast<std::int32_t>(raised) / 1000.0);
}
PointF Snap(PQPOINT p) { return {Snap(p.x), Snap(p.y)}; }
CubicF Snap(const Cubic& c) { return {Snap(c.p0), Snap(c.p1), Snap(c.p2), Snap(c.p3)}; }

bool IsTooShort(const CubicF& stretch, PointF middle) {
    const auto& [p0, p1, p2, p3] = stretch;
    return (Distance(p0, p1) < kShortestHandle && Distance(p3, p2) < kShortestHandle) ||
           Distance(p0, middle) < kShortestHalfChord;
}

bool BendsOneWay(const CubicF& stretch) {
    const PointF chord = stretch.p0 - stretch.p3;
    const auto side = [&](PointF p) {
        return (p.y - stretch.p0.y) * chord.x + chord.y * (stretch.p0.x - p.x);
    };
    return side(stretch.p1) * side(stretch.p2) > 0;
}

/// The stretch as an arc, if the centres that its two tangents point to agree.
std::optional<PqPointRecord> AsArc(const CubicF& stretch, PointF middle, double divisor) {
    if (!BendsOneWay(stretch)) return std::nullopt;
    const auto& [p0, p1, p2, p3] = stretch;
    const double chord = Distance(p0, p3);
    const double a = Distance(p0, middle);
    const double b = Distance(middle, p3);
    const double angle = std::acos((b * b + a * a - chord * chord) / (2 * a * b));
    if (!(angle <= kStraightAngle)) return std::nullopt;
    const double radius = chord / (2 * std::sin(angle));

    // The quotients may be infinite and may pick the wrong side; the centres then disagree.
    const PointF toMiddle = middle - p0;
    const PointF toEnd = p3 - p0;
    const bool turnsLeft = toMiddle.x / toMiddle.y > toEnd.x / toEnd.y;
    const auto centre = [&](PointF anchor, PointF control, bool onLeft) {
        const PQPOINT handle = Wide(control) - Wide(anchor);
        const PQPOINT left{-handle.y, handle.x};
        return Narrow(Wide(anchor) + radius / Distance(anchor, control) * (onLeft ? left : -left));
    };
    const PointF fromStart = centre(p0, p1, turnsLeft);
    const PointF fromEnd = centre(p3, p2, !turnsLeft);
    if (!(Distance(fromStart, fromEnd) < radius * kCentreTolerance)) return std::nullopt;

    return MakeRecord(PqRecordKind::ArcPiece, Wide(p0) / divisor, Wide(p3) / divisor,
                      Wide(middle) / divisor, Wide(fromStart) / divisor, turnsLeft ? -1 : 1);
}

}  // namespace

PointF CPqConvertPt::BezierMidpoint(const CubicF& piece) {
    const auto& [p0, p1, p2, p3] = piece;
    const PointF sum{3 * p1.x + p0.x + 3 * p2.x + p3.x, 3 * p1.y + p0.y + 3 * p2.y + p3.y};
    return Narrow(Wide(sum) * 0.125);
}

void CPqConvertPt::FlattenForArcFitting(const Cubic& stretch) {
    std::vector<PQPOINT> polyline;
    FlattenBezier(stretch, polyline);
    polyline.push_back(stretch.p3);  // readers of the result expect the end twice
    AppendPoints(polyline);
}

void CPqConvertPt::FitArcs(const CubicF& source, double divisor) {
    CubicF stretch = source;
    for (double from = 0; from < 1;) {
        // Halve what is left of the source until its first part can be taken.
        double to = 1;
        for (int depth = 0;; ++depth) {
            const PointF middle = BezierMidpoint(stretch);
            if (IsTooShort(stretch, middle)) {
                FlattenForArcFitting(Wide(stretch));
                break;
            }
            if (const auto arc = AsArc(stretch, middle, divisor)) {
                Append(*arc);
                break;
            }
            RequireUsable(depth < kDeepestHalving);
            stretch = Narrow(DivideBezier(Wide(stretch), 0.5).head);
            to = from + (to - from) * 0.5;
        }
        from = to;
        stretch = Narrow(DivideBezier(Wide(source), from).tail);
    }
}

void CPqConvertPt::CurvesToArc(std::span<const PQBEZIERPOINT> points, double divisor) {
    RequireUsable(std::abs(divisor) > 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        FitArcs(Snap(PieceOf(points[i - 1], points[i])), divisor);
    }
}

}  // namespace pq
