#pragma once

#include <cstdint>

#include "pq/errors.h"
#include "pq/export.h"

/// Reads a plot file, in either command language, into a new layer "SXPlotFileLayer" at the front
/// of a document: one path for each pen-down run, in drawing order, in millimetres.
///
/// \param path           the file, named as `fopen` takes it
/// \param useExisting    0 makes a new document; anything else imports into `*documentIndex`
/// \param documentIndex  receives the new document's index, or names the existing one
/// \param stepSize       millimetres per plotter unit; 0 stands for 0.025
///
/// The document becomes the active one and stays until someone deletes it. After a failure it
/// keeps what was drawn until then; only kPqErrFileTooComplex and kPqErrOutOfMemory destroy the
/// paths of this import and leave its layer empty.
///
/// Fails with kPqErrNoDocument, kPqErrFileOpen, kPqErrFileRead, kPqErrFileClose,
/// kPqErrFileTooComplex or kPqErrNothingDrawn.
extern "C" PQ_API PqResult PqImPLTToVGF(const char* path, std::uint16_t useExisting,
                                        std::int16_t* documentIndex, const double* stepSize);
