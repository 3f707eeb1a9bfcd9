#pragma once

#include <vector>

#include "model/registry.h"
#include "plot/interpreter/sink.h"

namespace pq {

/// Where the receiver is in the drawing, which the document owns.
struct PltImportState {
    CPqArt* path = nullptr;               ///< the last one begun
    CPqPathComponent* segment = nullptr;  ///< its last; null once the path is finished
    PQPOINT pathStart{};
    PQPOINT lastPoint{};
    /// Those of the last segment, gathered so that it is allocated once and at its exact size.
    std::vector<PQPOINT> corners;
};

/// Turns lines and arcs, in millimetres, into paths of layer 0 of the active document: one path for
/// each pen-down run, one segment for each run of lines or of arcs in it.
class CPqPLTImportData final {
public:
    void OnLine(PQPOINT start, PQPOINT end, PltPen pen);
    void OnArc(const PQARCPOINT& arc);
    /// Finishes the last path, if it is not finished yet. Fails when there never was one.
    void ClosePath();
    /// Writes the corners that are still held back into the drawing.
    void Flush();
    /// Leaves the layer empty. Needs no memory.
    void DestroyPaths();

private:
    /// Makes sure that the path ends in a segment of this type; true when that segment is new.
    bool BeginSegment(PqArtType type, PQPOINT start);
    void AddLinePoints(PQPOINT start, PQPOINT end, bool withStart);
    void AddArcPoint(const PQARCPOINT& arc);
    void MoveLastPointOntoStart();

    CPqDataAccess& m_registry = Registry();
    PltImportState m_state;
};

}  // namespace pq
