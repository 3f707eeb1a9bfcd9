#pragma once

#include <cstdint>

#include "pq/point.h"

namespace pq {

enum class PltPen : std::uint16_t { Up, Down };

/// A line or an arc, in whole plotter units.
struct PltSegment {
    PQPOINT start{};
    PQPOINT end{};
    PQPOINT centre{};            ///< of an arc, as are the next two
    double sweep = 0;            ///< degrees
    std::int16_t direction = 1;  ///< +1 counter-clockwise, -1 clockwise, 0 with a sweep of 0
    PltPen pen = PltPen::Up;     ///< a line with the pen up is a move; an arc is always drawn
};

/// Takes what the interpreter draws, in order. It ends the interpretation by throwing.
class PltSink {
public:
    virtual void EmitLine(const PltSegment& line) = 0;
    virtual void EmitArc(const PltSegment& arc) = 0;
    /// Comes before points that are computed rather than read, so that the sink can refuse them.
    /// A hostile count need not fit any integer.
    virtual void AnnounceComputedPoints(double count) = 0;

protected:
    ~PltSink() = default;
};

}  // namespace pq
