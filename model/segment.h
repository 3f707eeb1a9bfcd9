// The segments of a path: lists of points of one kind.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/art.h"
#include "model/bounds.h"

namespace pq {

// Common base of the segment kinds, so that callers can count points and grow a box without
// knowing the point type.
class CPqPathComponent : public CPqArt {
public:
    virtual std::int32_t GetPointCount() const = 0;
    /// `bounds`, grown to hold every anchor and arc. Control points take no part.
    virtual PQRECT Enclose(PQRECT bounds) const = 0;

protected:
    using CPqArt::CPqArt;
};

// CPqPath accepts exactly these kinds as children, so a new kind of segment has to be added here
// too.
constexpr bool IsSegment(PqArtType type) {
    return type == kPqBezierArt || type == kPqArcArt || type == kPqSplineArt;
}

constexpr PQRECT BoundsOf(const PQBEZIERPOINT& point) { return BoundsOf(point.anchor); }
inline PQRECT BoundsOf(const PQARCPOINT& arc) { return PqArcBounds(arc); }

template <class Point, PqArtType Type>
class PointListSegment : public CPqPathComponent {
public:
    static constexpr PqArtType kType = Type;

    PointListSegment() : CPqPathComponent(kType) {}

    std::int32_t GetPointCount() const final { return static_cast<std::int32_t>(m_points.size()); }
    // The span is good only until points are added or removed, since the vector may move its
    // storage.
    std::span<const Point> Points() const { return m_points; }
    const Point& GetPoint(std::int32_t index) const { return m_points[Checked(index)]; }
    Point& PointAt(std::int32_t index) { return m_points[Checked(index)]; }
    void AddPoint(const Point& point) { m_points.push_back(point); }
    void Reserve(std::size_t count) { m_points.reserve(count); }

    PQRECT Enclose(PQRECT bounds) const final {
        // The point type selects the BoundsOf overload: the anchor for a Bezier point, the whole
        // arc for an arc. An empty segment returns `bounds` unchanged.
        for (const Point& point : m_points) bounds = PqRectUnion(bounds, BoundsOf(point));
        return bounds;
    }

protected:
    std::size_t Checked(std::int32_t index) const {
        // With three points, 0 to 2 pass while -1 and 3 raise an error; an empty segment refuses
        // every index.
        Require(index >= 0 && index < GetPointCount(), kPqErrPathIndex);
        return static_cast<std::size_t>(index);
    }

    std::vector<Point> m_points;
};

class CPqArc final : public PointListSegment<PQARCPOINT, kPqArcArt> {};
class CPqSpline final : public PointListSegment<PQPOINT, kPqSplineArt> {};

}  // namespace pq
