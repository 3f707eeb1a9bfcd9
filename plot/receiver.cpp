#include "plot/receiver.h"

namespace pq {
namespace {

constexpr double kClosingGap = 0.1;  ///< millimetres
constexpr std::int16_t kImportLayer = 0;

}  // namespace

void CPqPLTImportData::OnLine(PQPOINT start, PQPOINT end, PltPen pen) {
    if (pen == PltPen::Down) {
        AddLinePoints(start, end, /*withStart=*/BeginSegment(kPqBezierArt, start));
    } else if (m_state.segment) {
        ClosePath();
    }
}

void CPqPLTImportData::OnArc(const PQARCPOINT& arc) {
    BeginSegment(kPqArcArt, arc.start);
    AddArcPoint(arc);
}

bool CPqPLTImportData::BeginSegment(PqArtType type, PQPOINT start) {
    if (m_state.segment && m_state.segment->GetType() == type) return false;
    if (m_state.segment) {
        Flush();
    } else {
        CPqArt* const layer = m_registry.GetLayer(kImportLayer);
        m_state.path = m_registry.CreateArt(kPqPathArt, kPqPlaceInsideBack, layer);
        m_state.pathStart = start;
    }
    m_state.segment = static_cast<CPqPathComponent*>(
        m_registry.CreateArt(type, kPqPlaceInsideBack, m_state.path));
    return true;
}

void CPqPLTImportData::AddLinePoints(PQPOINT start, PQPOINT end, bool withStart) {
    if (withStart) m_state.corners.push_back(start);
    m_state.corners.push_back(end);
    m_state.lastPoint = end;
}

void CPqPLTImportData::Flush() {
    if (m_state.corners.empty()) return;
    auto& segment = static_cast<CPqBezier&>(*m_state.segment);
    segment.Reserve(m_state.corners.size());
    for (const PQPOINT corner : m_state.corners) segment.AddPoint(Corner(corner));
    // Left at the origin, the start-in point would bend the outline when it is restarted.
    segment.SetStartInPoint(m_state.corners.front());
    m_state.corners.clear();
}

void CPqPLTImportData::DestroyPaths() {
    m_state = {};
    CPqArt& layer = *m_registry.GetLayer(kImportLayer);
    while (CPqArt* const path = layer.GetEndChild(ListEnd::Front)) layer.RemoveChild(path);
}

void CPqPLTImportData::AddArcPoint(const PQARCPOINT& arc) {
    m_registry.AddArcPoint(m_state.segment, arc);
    m_state.lastPoint = arc.end;
}

void CPqPLTImportData::ClosePath() {
    CPqArt* const path = &Required(m_state.path, kPqErrNothingDrawn);
    if (!m_state.segment) return;
    Flush();
    m_registry.SetPathColor(kPqStrokeSlot, path, {kPqColorRgb, 0, "Black"});
    m_registry.SetPathAttrFlag(path, kPqAttrImported);

    const bool closed = Length(m_state.lastPoint - m_state.pathStart) <= kClosingGap;
    if (closed) MoveLastPointOntoStart();
    m_registry.SetPathClosed(path, closed ? 1 : 0);

    PQRECT bounds{};
    m_registry.CalcPathBounds(path, bounds);
    m_registry.SetBoundingBox(path, bounds);
    m_state.segment = nullptr;
}

// Control points, centre and sweep stay as they were.
void CPqPLTImportData::MoveLastPointOntoStart() {
    CPqPathComponent& segment = *m_state.segment;
    const std::int32_t last = segment.GetPointCount() - 1;
    if (auto* const arcs = ArtCast<CPqArc>(segment)) {
        arcs->PointAt(last).end = m_state.pathStart;
    } else {
        static_cast<CPqBezier&>(segment).PointAt(last).anchor = m_state.pathStart;
    }
}

}  // namespace pq
