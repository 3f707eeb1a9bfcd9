#include "plugin/host_path_writer.h"

#include "plugin/import_error.h"

namespace plugin {
namespace {

using namespace platform;

/// Not quite 25.4 / 72, and to stay so: every placed coordinate depends on it.
constexpr double kMillimetresPerPoint = 0.35277829;

constexpr PathStyle kCutLine{.strokePaint = 1,
                             .strokeGrey = 1.0,
                             .strokeWidth = 0.25,
                             .miterLimit = 1.0,
                             .resolution = 800.0};

/// Rounded to single precision.
RealPoint ToPoints(PQPOINT millimetres) {
    const PQPOINT points = millimetres / kMillimetresPerPoint;
    return {static_cast<float>(points.x), static_cast<float>(points.y)};
}

bool IsStrictlyInside(RealPoint p, const RealRect& area) {
    return area.left < p.h && p.h < area.right && area.bottom < p.v && p.v < area.top;
}

}  // namespace

HostPathWriter::HostPathWriter(const HostSuites& host, ArtHandle group)
    : m_host(host), m_group(group) {
    ExpectHost(host.Get<DocumentSuite>().GetMaxDrawingArea(&m_maxArea));
    BeginPiece();
}

void HostPathWriter::Place(PQPOINT anchor, PQPOINT in, PQPOINT out) {
    if (m_segments > INT16_MAX) {
        m_split = true;
        EndPiece(/*closed=*/false);
        BeginPiece();
        Append(m_last);
    }
    m_last = {ToPoints(anchor), ToPoints(in), ToPoints(out), 1};
    Append(m_last);
    Expect(IsStrictlyInside(m_last.anchor, m_maxArea), kImportBeyondMaxArea);
}

void HostPathWriter::Finish(bool closed) {
    EndPiece(closed && !m_split);
    Expect(m_segments > 0, kImportNoValidPath);
}

void HostPathWriter::BeginPiece() {
    ExpectHost(
        m_host.Get<ArtSuite>().NewArt(ArtType::Path, PaintOrder::InsideOnTop, m_group, &m_path));
    m_segments = 0;
}

void HostPathWriter::Append(const PathSegment& segment) {
    const auto index = static_cast<std::int16_t>(m_segments++);
    ExpectHost(m_host.Get<PathSuite>().SetSegments(m_path, index, 1, &segment));
}

void HostPathWriter::EndPiece(bool closed) {
    ExpectHost(m_host.Get<PathStyleSuite>().SetStyle(m_path, &kCutLine));
    ExpectHost(m_host.Get<PathSuite>().SetClosed(m_path, closed ? 1 : 0));
}

}  // namespace plugin
