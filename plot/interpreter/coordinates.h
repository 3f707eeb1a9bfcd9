// From user units to plotter units, and the pen that moves in them.
#pragma once

#include <utility>

#include "plot/interpreter/state.h"

namespace pq {

inline PQPOINT PltTruncate(PQPOINT p) { return {std::trunc(p.x), std::trunc(p.y)}; }

/// Whole plotter units within 32 bits: what lies beyond saturates, and what is no number is 0.
PQPOINT PltToDeviceXY(const PltState& state, PQPOINT user);

/// Takes factors and offsets anew from P1, P2 and their user coordinates. The pen does not move.
void PltUpdateScaling(PltState& state);

/// Switches the rotation by 90 degrees on or off. The pen stays where it is.
void PltRotateCurrentPoint(PltState& state, bool forward);

inline void PltSetPen(PltState& state, PltPen pen) { state.segment.pen = pen; }
inline bool PltIsPenDown(const PltState& state) { return state.segment.pen == PltPen::Down; }

/// Whether the last line or arc ended where the settings now in force put the current point.
inline bool PltIsPenAtCurrentPoint(const PltState& state) {
    return PltToDeviceXY(state, state.current) == state.segment.end;
}

/// Draws or moves, as the pen stands, from the current point to `target`, which becomes current.
void PltEmitLine(PltState& state, PQPOINT target);

/// The same with the given pen, which is given back afterwards.
void PltEmitLine(PltState& state, PQPOINT target, PltPen pen);

/// A move on the spot, which ends the path being drawn.
inline void PltReemitCurrentPoint(PltState& state) {
    PltEmitLine(state, state.current, PltPen::Up);
}

/// Holds the pen up or down for a scope.
class PltPenScope {
public:
    PltPenScope(PltState& state, PltPen pen) : m_state(state), m_before(state.segment.pen) {
        PltSetPen(state, pen);
    }
    PltPenScope(const PltPenScope&) = delete;
    ~PltPenScope() { PltSetPen(m_state, m_before); }

private:
    PltState& m_state;
    PltPen m_before;
};

/// For a figure that is worked out in scaled units: applies the scale factors to the current point
/// and keeps them out of the conversion for a scope. The caller applies Factor() to the figure.
class PltScaledScope {
public:
    explicit PltScaledScope(PltState& state)
        : m_state(state), m_wasOn(std::exchange(state.scaling.on, false)) {
        state.current = state.current * Factor();
    }
    PltScaledScope(const PltScaledScope&) = delete;
    ~PltScaledScope() {
        m_state.scaling.on = m_wasOn;
        m_state.current = m_state.current / Factor();
    }

    PQPOINT Factor() const { return m_wasOn ? m_state.scaling.factor : PQPOINT{1, 1}; }

private:
    PltState& m_state;
    bool m_wasOn;
};

}  // namespace pq
