// The commands. Each handler takes its parameters from the state; each group is defined in the file
// named above it.
#pragma once

#include "plot/interpreter/state.h"

namespace pq {

// dispatch.cpp
/// Runs the command that the parser has read, and makes room for the next.
void PltCompleteCommand(PltState& state);

// settings.cpp
void PltRecordError(PltState& state, PltError error);
void PltInitializeCmd(PltState& state);      // IN
void PltDefaultsCmd(PltState& state);        // DF
void PltScale(PltState& state);              // SC
void PltInputP1P2(PltState& state);          // IP
void PltRotateCoordinates(PltState& state);  // RO
void PltInputWindow(PltState& state);        // IW
void PltChordTolerance(PltState& state);     // CT
void PltInputMask(PltState& state);          // IM
void PltLabelTerminator(PltState& state);    // DT

// lines.cpp
void PltPenUp(PltState& state);             // PU
void PltPenDown(PltState& state);           // PD
void PltPlotAbsolute(PltState& state);      // PA
void PltPlotRelative(PltState& state);      // PR
void PltEdgeRectAbsolute(PltState& state);  // EA
void PltEdgeRectRelative(PltState& state);  // ER

// polyline_encoded.cpp
/// Takes every byte after PE, and makes the commands below due.
void PltDecodePolylineEncoded(PltState& state, PltByte byte);
void PltPolylineEncodedBegin(PltState& state);
void PltPeMoveUpRelative(PltState& state);
void PltPeMoveDownAbsolute(PltState& state);
void PltPeMoveUpAbsolute(PltState& state);
void PltPeMoveDownRelative(PltState& state);
void PltPolylineEncodedEnd(PltState& state);

// single_letter.cpp
void PltMoveAbsolute(PltState& state);    // M
void PltDrawAbsolute(PltState& state);    // D
void PltMoveRelative(PltState& state);    // O
void PltDrawRelative(PltState& state);    // E
void PltHome(PltState& state);            // H
void PltOffset(PltState& state);          // ^
void PltFactor(PltState& state);          // &
void PltRotate(PltState& state);          // /
void PltSetTerminators(PltState& state);  // =

// single_letter_arcs.cpp
void PltArcStartEndCentre(PltState& state);  // *
void PltCircleRelative(PltState& state);     // ]
void PltCircleAbsolute(PltState& state);     // W

// centred_arcs.cpp
void PltCircle(PltState& state);       // CI
void PltArcAbsolute(PltState& state);  // AA
void PltArcRelative(PltState& state);  // AR
void PltEdgeWedge(PltState& state);    // EW

// three_point_arcs.cpp
void PltArcAbsoluteThreePoint(PltState& state);  // AT
void PltArcRelativeThreePoint(PltState& state);  // RT
void PltArcThreePointPenDown(PltState& state);   // ZC

// figure.cpp
void PltArcResolution(PltState& state);  // ZW

// ellipse.cpp
void PltEllipse(PltState& state);  // ZE

// spline.cpp
void PltSpline(PltState& state);      // ZS
void PltSplineStep(PltState& state);  // ZD

}  // namespace pq
