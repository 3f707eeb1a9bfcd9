/*
 * Runs the handler that belongs to the command code the parser has left in the state, then readies
 * the state for the next command. The handlers take nothing but the state, so parameters, pen and
 * settings all reach them through it. PltCompleteCommand is the way in; the switch behind it is
 * private to this file.
 */
#include "plot/interpreter/handlers.h"

namespace pq {
namespace {

void PltExecuteCommand(PltState& state) {
    using enum PltCommandCode;
    switch (state.parser.command) {
    case PU: return PltPenUp(state);
    case PD: return PltPenDown(state);
    case PA: return PltPlotAbsolute(state);
    case PR: return PltPlotRelative(state);
    case QU:
    case QD:
    case QA:
    // These four are recognised but not drawn: the error is recorded, and no handler runs that
    // could plot.
    case QR: return PltRecordError(state, PltError::Unsupported);
    case AT: return PltArcAbsoluteThreePoint(state);
    case RT: return PltArcRelativeThreePoint(state);
    case ZC: return PltArcThreePointPenDown(state);
    case ZS: return PltSpline(state);
    case CI: return PltCircle(state);
    case AA: return PltArcAbsolute(state);
    case AR: return PltArcRelative(state);
    case DF: return PltDefaultsCmd(state);
    case IN: return PltInitializeCmd(state);
    case IP: return PltInputP1P2(state);
    case SC: return PltScale(state);
    case RO: return PltRotateCoordinates(state);
    case IW: return PltInputWindow(state);
    case ZD: return PltSplineStep(state);
    case ZW: return PltArcResolution(state);
    case ZE: return PltEllipse(state);
    case EA: return PltEdgeRectAbsolute(state);
    case ER: return PltEdgeRectRelative(state);
    case EW: return PltEdgeWedge(state);
    case CT: return PltChordTolerance(state);
    case IM: return PltInputMask(state);
    case DT: return PltLabelTerminator(state);
    case PeBegin: return PltPolylineEncodedBegin(state);
    case PeUpRelative: return PltPeMoveUpRelative(state);
    case PeDownAbsolute: return PltPeMoveDownAbsolute(state);
    case PeUpAbsolute: return PltPeMoveUpAbsolute(state);
    case PeDownRelative: return PltPeMoveDownRelative(state);
    case PeEnd: return PltPolylineEncodedEnd(state);
    case MoveAbsolute: return PltMoveAbsolute(state);
    case MoveRelative: return PltMoveRelative(state);
    case DrawAbsolute: return PltDrawAbsolute(state);
    case DrawRelative: return PltDrawRelative(state);
    case ArcStartEndCentre: return PltArcStartEndCentre(state);
    case CircleAbsolute: return PltCircleAbsolute(state);
    case CircleRelative: return PltCircleRelative(state);
    case Factor: return PltFactor(state);
    case Rotate: return PltRotate(state);
    case Home: return PltHome(state);
    case SetTerminators: return PltSetTerminators(state);
    case Offset: return PltOffset(state);
    // A code without a handler does nothing and records no error, yet the caller still clears its
    // parameters.
    default: return;
    }
}

}  // namespace

void PltCompleteCommand(PltState& state) {
    PltExecuteCommand(state);
    // The handlers read the parameters and their count, so both resets must follow the call. With
    // the count left at 2, PltPenUp for a bare PU would plot the old pair again.
    state.parameters.count = 0;
    state.parser.execute = PltExecute::No;
}

}  // namespace pq
