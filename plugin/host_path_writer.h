#pragma once

#include "platform/suite_set.h"
#include "pq/point.h"

namespace plugin {

/// Writes one drawing path into the host, on top inside a group. Fails with a PLTImportError.
///
/// The host numbers a path's segments in 16 bits. A longer path goes on in further host paths, each
/// from the last anchor of the one before, and all of them open.
class HostPathWriter {
public:
    HostPathWriter(const platform::HostSuites& host, platform::ArtHandle group);

    /// Takes millimetres. Coincident points are not merged.
    void Place(PQPOINT anchor, PQPOINT in, PQPOINT out);
    void Finish(bool closed);

private:
    void BeginPiece();
    void Append(const platform::PathSegment& segment);
    void EndPiece(bool closed);

    const platform::HostSuites& m_host;
    platform::ArtHandle m_group;
    platform::RealRect m_maxArea{};
    platform::ArtHandle m_path{};
    std::int32_t m_segments = 0;  ///< in m_path
    platform::PathSegment m_last{};
    bool m_split = false;
};

}  // namespace plugin
