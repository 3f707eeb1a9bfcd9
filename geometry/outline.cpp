/*
 * Turns a Bezier segment into a closed ring of points and answers questions of area, extent and
 * containment from it. The constructor maps and flattens the pieces, then boxes the edges in runs
 * of kEdgesPerRun. Contains uses those boxes to pass over runs that cannot matter, counts
 * crossings for a point off the outline, and falls back on a sum of angles for a point on it.
 */
#include "geometry/outline.h"

#include <algorithm>
#include <numbers>

#include "geometry/engine.h"
#include "geometry/matrix.h"

namespace pq {
namespace {

constexpr double kLengthLimit = 2.0;
constexpr double kTolerance = 2.0;
constexpr std::size_t kEdgesPerRun = 16;

const CPqBezier& FirstSegment(const CPqPath& path) {
    return RequiredArt<CPqBezier>(path.GetEndChild(ListEnd::Front), kPqErrPathType);
}

}  // namespace

Outline::Outline(const CPqBezier& segment, const PQVGFMATRIX& matrix, std::int32_t start) {
    const std::int32_t count = segment.GetPointCount();
    CPqConvertPt engine(kLengthLimit, kTolerance);
    std::int32_t index = start >= 0 && start < count ? start : 0;
    for (std::int32_t piece = 0; piece < count; ++piece) {
        const PQBEZIERPOINT first = matrix * segment.GetPoint(index);
        index = segment.GetNextPointIndex(index);
        if (piece > 0) m_ring.pop_back();  // the next piece brings this point again
        engine.FlattenBezier(PieceOf(first, matrix * segment.GetPoint(index)), m_ring);
    }

    for (std::size_t i = 0; i + 1 < m_ring.size(); ++i) {
        const PQRECT edge = PqRectFromPoints(m_ring[i], m_ring[i + 1]);
        // Each box starts from a real edge, since a zero rectangle would pull the origin into the
        // union.
        if (i % kEdgesPerRun == 0) m_runBounds.push_back(edge);
        m_runBounds.back() = PqRectUnion(m_runBounds.back(), edge);
        m_bounds = i == 0 ? edge : PqRectUnion(m_bounds, edge);
    }
}

Outline::Outline(const CPqPath& path)
    : Outline(FirstSegment(path), path.GetMatrix(),
              path.GetPathAttr() ? path.GetPathAttr()->StartIndex() : 0) {}

double Outline::SignedArea() const {
    double area = 0;
    // Adds the signed trapezoid between each edge and the x axis. The square (0, 0), (0, 1), (1,
    // 1), (1, 0) gives 0 + 1 + 0 + 0 = 1, and -1 when run the other way.
    for (std::size_t i = 1; i < m_ring.size(); ++i) {
        area += (m_ring[i].x - m_ring[i - 1].x) * (m_ring[i].y + m_ring[i - 1].y) * 0.5;
    }
    return area;
}

// A point is inside when the outline subtends more than half a turn at it. Off the outline that
// angle is a whole number of turns, which the edges crossing a ray to the right count for less.
bool Outline::Contains(PQPOINT point) const {
    if (!IsFinite(point)) return false;
    int turns = 0;
    for (std::size_t run = 0; run < m_runBounds.size(); ++run) {
        const PQRECT& box = m_runBounds[run];
        if (!(point.y >= box.bottom && point.y <= box.top && point.x <= box.right)) continue;
        // A run exists only if there is an edge, so the ring has at least two points and the
        // subtraction cannot wrap.
        const std::size_t end = std::min((run + 1) * kEdgesPerRun, m_ring.size() - 1);
        for (std::size_t i = run * kEdgesPerRun; i < end; ++i) {
            const PQPOINT u = m_ring[i] - point;
            const PQPOINT v = m_ring[i + 1] - point;
            if (u.y * v.y > 0) continue;
            const double side = Cross(u, v);
            // The point lies on this edge, where crossings do not settle the matter. The float pi
            // is a little above pi, so an angle of exactly half a turn stays outside.
            if (side == 0 && Dot(u, v) <= 0) {
                return std::abs(SubtendedAngle(point)) > std::numbers::pi_v<float>;
            }
            // An edge counts only one of its ends, so a vertex level with the point is not counted
            // twice: for heights -1, 0, 1 the step from 0 to 1 counts and the step from -1 to 0
            // does not.
            if (u.y <= 0 && v.y > 0 && side > 0) ++turns;
            if (u.y > 0 && v.y <= 0 && side < 0) --turns;
        }
    }
    return turns != 0;
}

bool Outline::Contains(const Outline& inner) const {
    return !inner.m_ring.empty() &&
           std::ranges::all_of(inner.m_ring, [&](PQPOINT point) { return Contains(point); });
}

double Outline::SubtendedAngle(PQPOINT point) const {
    double angle = 0;
    for (std::size_t i = 1; i < m_ring.size(); ++i) {
        angle += CPqConvertPt::CalcAngleOfThreePoints(m_ring[i - 1], point, m_ring[i]);
    }
    return angle;
}

double CPqPath::GetSignedArea() const { return Outline(*this).SignedArea(); }

}  // namespace pq
