/*
 * Collects the point records of one conversion and passes them out as a plain array. Append checks
 * the budget and the coordinates before it stores a record. HandOut copies the records into an
 * array made with new[], which FreePoints must release.
 */
#include "geometry/engine.h"

#include <algorithm>
#include <memory>

namespace pq {

CPqConvertPt::CPqConvertPt(double lengthLimit, double tolerance, bool useLengthLimit) {
    // A NaN fails these comparisons and is refused; the length limit is checked only where it is
    // used.
    RequireUsable(tolerance > 0 && (lengthLimit > 0 || !useLengthLimit));
    SetTolerance(tolerance);
    SetLengthLimit(lengthLimit);
    SetUseLengthLimit(useLengthLimit);
}

void CPqConvertPt::Append(const PqPointRecord& record) {
    RequireUsable(static_cast<double>(m_vPoints.size()) < Budget::kPoints);
    RequireUsable(std::ranges::all_of(record.points, [](PQPOINT p) { return IsFinite(p); }));
    m_vPoints.push_back(record);
}

void CPqConvertPt::AppendPoints(std::span<const PQPOINT> points) {
    for (const PQPOINT point : points) Append(MakeRecord(PqRecordKind::Point, point));
}

void CPqConvertPt::HandOut(PqPointRecord*& records, std::int32_t& count) const {
    auto array = std::make_unique_for_overwrite<PqPointRecord[]>(m_vPoints.size());
    std::ranges::copy(m_vPoints, array.get());
    count = static_cast<std::int32_t>(m_vPoints.size());
    records = array.release();
}

void CPqConvertPt::FreePoints(PqPointRecord* records) {
    const std::unique_ptr<PqPointRecord[]> reclaimed(records);
}

}  // namespace pq
