// Measuring a piece, and dividing it at a parameter or at a length.
#include <algorithm>
#include <optional>

#include "geometry/engine.h"
#include "geometry/matrix.h"
#include "model/registry.h"

namespace pq {
namespace {

constexpr double kWindow = 1.0;  ///< how far the first part's length may miss its target
constexpr int kMostPasses = 1000;
constexpr int kMostHalvings = 60;

/// All that one ruler measures comes out of one budget, which bounds the time of a search.
class Ruler {
public:
    double Measure(const Cubic& piece) {
        m_polyline.clear();
        m_engine.FlattenBezier(piece, m_polyline);
        double length = 0;
        for (std::size_t i = 1; i < m_polyline.size(); ++i) {
            length += Length(m_polyline[i] - m_polyline[i - 1]);
        }
        return length;
    }

    double MeasureUpTo(const Cubic& piece, double t) {
        return Measure(CPqConvertPt::DivideBezier(piece, t).head);
    }

private:
    CPqConvertPt m_engine{31000.0, 0.042};
    std::vector<PQPOINT> m_polyline;
};

bool Hits(double length, double target) {
    return length >= target - kWindow && length <= target + kWindow;
}

/// Scales t up or down by half. This can follow the cubic beyond its end, but need not converge.
std::optional<double> SearchByFactors(const Cubic& piece, double target) {
    std::optional<double> hit;
    const PqResult code = Attempt([&] {
        Ruler ruler;
        double t = 0.5;
        for (int pass = 0; pass < kMostPasses && !hit; ++pass) {
            const double length = ruler.MeasureUpTo(piece, t);
            if (Hits(length, target)) hit = t;
            t = target > length ? t + t * 0.5 : t - t * 0.5;
        }
    });
    Require(code != kPqErrOutOfMemory, code);  // a pass that cannot be measured is only a miss
    return hit;
}

double Bisect(const Cubic& piece, double target) {
    Ruler ruler;
    double low = 0;
    double high = 1;
    for (int halving = 0; halving < kMostHalvings; ++halving) {
        const double t = (low + high) / 2;
        const double length = ruler.MeasureUpTo(piece, t);
        if (Hits(length, target)) return t;
        (target > length ? low : high) = t;
    }
    Fail(kPqErrPathArgument);
}

}  // namespace

Division CPqConvertPt::DivideBezier(const Cubic& piece, double t) {
    const auto& [p0, p1, p2, p3] = piece;
    const double s = 1 - t;
    const PQPOINT middle =
        s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
    return {{p0, s * p0 + t * p1, s * s * p0 + 2 * t * s * p1 + t * t * p2, middle},
            {middle, s * s * p1 + 2 * t * s * p2 + t * t * p3, s * p2 + t * p3, p3}};
}

double CPqConvertPt::GetBezierLength(const Cubic& piece) { return Ruler().Measure(piece); }

Division CPqConvertPt::DivideBezierByLength(const Cubic& piece, double length) {
    const double target = std::max(length, 0.0);
    RequireUsable(IsFinite(piece) && std::isfinite(target));
    // A piece of length 0 has no continuation: the search would find only rounding noise.
    RequireUsable(!IsPoint(piece) || Hits(0, target));
    const std::optional<double> t = SearchByFactors(piece, target);
    const bool found = t && (*t <= 1 || target > GetBezierLength(piece) + kWindow);
    return DivideBezier(piece, found ? *t : Bisect(piece, target));
}

void CPqConvertPt::CreateJointSegment(CPqArt* segment, std::int32_t index, PQBEZIERPOINT& first,
                                      PQBEZIERPOINT& second, const PQVGFMATRIX& matrix,
                                      double length) {
    const PQVGFMATRIX inverse = Inverse(matrix);
    const std::int32_t count = RequiredArt<CPqBezier>(segment).GetPointCount();
    Require(index >= 0 && index < count - 1, kPqErrPathIndex);

    PQBEZIERPOINT points[] = {first, {}, second};
    DivideBezierByLength(PieceOf(first, second), length).Store(points[0], points[1], points[2]);
    for (PQBEZIERPOINT& point : points) {
        point = inverse * point;
        RequireUsable(IsFinite(point.anchor) && IsFinite(point.in) && IsFinite(point.out));
    }

    // The insertion is the one write that can fail, so it goes first.
    Registry().SetBezierPointAt(segment, index + 1, points[1]);
    Registry().ReplaceBezierPoint(segment, index, points[0]);
    Registry().ReplaceBezierPoint(segment, index + 2, points[2]);
    first = points[0];
    second = points[2];
}

}  // namespace pq
