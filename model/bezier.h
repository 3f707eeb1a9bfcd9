#pragma once

#include <optional>

#include "model/segment.h"

namespace pq {

constexpr PQBEZIERPOINT Corner(PQPOINT anchor) { return {anchor, anchor, anchor}; }

/// In a closed outline the last point repeats the first anchor and carries its incoming control
/// point, which is also kept apart as the start-in point.
class CPqBezier final : public PointListSegment<PQBEZIERPOINT, kPqBezierArt> {
public:
    void InsertPoint(std::int32_t index, const PQBEZIERPOINT& point);
    void ReplacePoint(std::int32_t index, const PQBEZIERPOINT& point) { PointAt(index) = point; }
    void SetStartInPoint(PQPOINT point) { m_startIn = point; }

    std::int32_t GetPrevPointIndex(std::int32_t index) const {
        return (index > 0 ? index : GetPointCount()) - 1;
    }
    std::int32_t GetNextPointIndex(std::int32_t index) const {
        return index + 1 == GetPointCount() ? 0 : index + 1;
    }

    void Reverse();
    /// Brings the point at `index` to the front, in cyclic order.
    void RotatePoints(std::int32_t index);
    /// As RotatePoints, but a closed outline stays closed.
    void SortPoints(std::int32_t index, bool closed);

private:
    PQPOINT m_startIn{};
    std::optional<PQPOINT> m_endOut;  ///< becomes the start-in point when the direction is reversed
};

}  // namespace pq
