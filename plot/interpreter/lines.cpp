// The two-letter commands that draw straight lines.
#include "plot/interpreter/coordinates.h"
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

PQPOINT Target(const PltState& state, bool relative) {
    const PQPOINT pair = state.parameters.PointAt(0);
    return relative ? state.current + pair : pair;
}

void Plot(PltState& state) {
    // Without exactly two parameters nothing is plotted, but the pen or mode set by the caller
    // stays in force.
    if (state.parameters.count == 2) PltEmitLine(state, Target(state, state.relative));
}

void PltEmitRectangle(PltState& state, PQPOINT a, PQPOINT b) {
    // From (0, 0) to (10, 5) the corners are (10, 0), (10, 5), (0, 5) and (0, 0), so the current
    // point ends where it began. Both corners are copies, as each line changes the current point.
    for (const PQPOINT corner : {PQPOINT{b.x, a.y}, b, {a.x, b.y}, a}) {
        PltEmitLine(state, corner, PltPen::Down);
    }
}

// The mode comes from the command, not from `state.relative`. No parameters at all draw nothing
// and record no error.
void EdgeRect(PltState& state, bool relative) {
    if (state.parameters.count == 1) PltRecordError(state, PltError::ParameterCount);
    if (state.parameters.count == 2) {
        PltEmitRectangle(state, state.current, Target(state, relative));
    }
}

}  // namespace

void PltPenUp(PltState& state) {
    PltSetPen(state, PltPen::Up);
    Plot(state);
}

void PltPenDown(PltState& state) {
    PltSetPen(state, PltPen::Down);
    Plot(state);
}

void PltPlotAbsolute(PltState& state) {
    state.relative = false;
    Plot(state);
}

void PltPlotRelative(PltState& state) {
    state.relative = true;
    Plot(state);
}

void PltEdgeRectAbsolute(PltState& state) { EdgeRect(state, /*relative=*/false); }

void PltEdgeRectRelative(PltState& state) { EdgeRect(state, /*relative=*/true); }

}  // namespace pq
