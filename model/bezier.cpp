#include "model/bezier.h"

#include <algorithm>
#include <utility>

namespace pq {

void CPqBezier::InsertPoint(std::int32_t index, const PQBEZIERPOINT& point) {
    Require(index <= GetPointCount(), kPqErrPathIndex);
    m_points.insert(m_points.begin() + std::max(index, 0), point);
}

void CPqBezier::Reverse() {
    if (m_points.size() < 2) return;
    if (!m_endOut) m_endOut = m_points.front().out;
    std::swap(m_startIn, *m_endOut);
    std::reverse(m_points.begin(), m_points.end());
    for (PQBEZIERPOINT& point : m_points) std::swap(point.in, point.out);
}

void CPqBezier::RotatePoints(std::int32_t index) {
    Require(index >= 0 && index <= GetPointCount(), kPqErrPathIndex);
    std::rotate(m_points.begin(), m_points.begin() + index, m_points.end());
}

void CPqBezier::SortPoints(std::int32_t index, bool closed) {
    if (!closed || index == 0) return RotatePoints(index);
    Checked(index);

    // Open the outline into a plain ring, turn that, and close it again at its new start.
    m_points.front() = {m_points.front().anchor, m_startIn, m_points.front().out};
    m_points.pop_back();
    RotatePoints(index);
    const PQBEZIERPOINT start = m_points.front();
    m_points.front() = {start.anchor, start.anchor, start.out};
    m_points.push_back({start.anchor, start.in, start.anchor});
    m_startIn = start.in;
    m_endOut.reset();  // it belonged to the old start
}

}  // namespace pq
