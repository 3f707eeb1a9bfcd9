#pragma once

#include <vector>

#include "model/bezier.h"
#include "model/path.h"

namespace pq {

/// A Bezier segment, closed and flattened once, for any number of questions.
class Outline {
public:
    /// The area's last digit depends on where its sum starts. A start that names no point is 0.
    Outline(const CPqBezier& segment, const PQVGFMATRIX& matrix, std::int32_t start);
    /// The path's first segment, through the path's matrix and from the path's start index.
    explicit Outline(const CPqPath& path);

    /// Positive when the outline runs clockwise.
    double SignedArea() const;
    const PQRECT& Bounds() const { return m_bounds; }
    bool Contains(PQPOINT point) const;
    /// Whether every vertex of `inner` is inside. An outline without points is inside nothing.
    bool Contains(const Outline& inner) const;

private:
    double SubtendedAngle(PQPOINT point) const;

    std::vector<PQPOINT> m_ring;      ///< ends where it starts
    std::vector<PQRECT> m_runBounds;  ///< of each run of consecutive edges
    PQRECT m_bounds{};
};

}  // namespace pq
