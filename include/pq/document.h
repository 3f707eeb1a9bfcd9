/// \file
/// Documents and their layers.
///
/// The module owns every document, a document its layers, and a layer its art. Layer functions
/// work on the active document and fail with kPqErrNoDocument when they need one and there is
/// none. All calls come from the host's thread.
///
/// A text buffer has no length: it must hold the whole text and its terminating zero. A call that
/// fails leaves it as it was.
#pragma once

#include <cstdint>

#include "pq/export.h"
#include "pq/records.h"

/// Writes 1, 3 and 0. No pointer may be null.
PQ_API void PqGiGetLibVersion(std::int16_t* major, std::int16_t* minor, std::int16_t* revision);

/// Records the version that the caller was written for. It changes no behaviour.
PQ_API void PqGiSetUseLibVersion(std::int16_t major, std::int16_t minor);

/// Stores five progress callbacks, any of which may be null. The module never calls them.
PQ_API PqResult PqGiSetProgressFunction(void (*first)(void*, std::int16_t, std::int32_t*),
                                        void (*second)(void*, std::int16_t, std::int16_t),
                                        void (*third)(void*), void (*fourth)(void*),
                                        void (*fifth)(void*, const char*));

// Documents ---------------------------------------------------------------------------------------

/// Appends an empty document and makes it active; it keeps its index for life. kPqErrDocumentKind
/// for a kind other than 0, kPqErrNoDocument past index 32767.
PQ_API PqResult PqGiCreateDocument(std::int16_t kind, std::int16_t* index);

/// Writes -1 when no document is active.
PQ_API PqResult PqGiGetActiveDocumentIndex(std::int16_t* index);

/// kPqErrNoDocument when the index names no living document.
PQ_API PqResult PqGiSetActiveDocument(std::int16_t index);

/// Destroys the active document, if any, with its art, and activates the nearest one below it.
PQ_API PqResult PqGiDeleteActiveDocument();

/// Destroys every document. Indices start from 0 again.
PQ_API PqResult PqGiDeleteAllDocuments();

/// A rectangle that the active document keeps for its callers; all 0 until one is stored.
PQ_API PqResult PqGiSetDocBoundingBox(const PQRECT* bounds);
PQ_API PqResult PqGiGetDocBoundBox(PQRECT* bounds);

// Layers ------------------------------------------------------------------------------------------

/// Makes a black layer named "Layer" and the layer count, and makes it the current layer. Writes
/// null on failure: kPqErrPlacement when `reference` is no layer, or is needed and null;
/// kPqErrLayerIndex beyond 32767 layers.
PQ_API PqResult PqGiCreateLayer(PqLayerPlacement placement, PqHandle reference, PqHandle* layer);

/// Destroys a layer with its art. kPqErrNoContainer for null, kPqErrNotLayer for other art,
/// kPqErrLayerIndex when the active document does not list it.
PQ_API PqResult PqGiDeleteLayer(PqHandle layer);

/// Writes 0 when no document is active.
PQ_API PqResult PqGiGetLayerCount(std::int16_t* count);

/// Index 0 is the front. kPqErrLayerIndex when there is no such layer.
PQ_API PqResult PqGiGetLayer(PqHandle* layer, std::int16_t index);

/// The frontmost layer of exactly that name, or null.
PQ_API PqResult PqGiGetLayerFromName(PqHandle* layer, const char* name);

/// kPqErrNotLayer for other art. Reading the name of null is kPqErrNoContainer.
PQ_API PqResult PqGiSetLayerName(PqHandle layer, const char* name);
PQ_API PqResult PqGiGetLayerName(PqHandle layer, char* nameBuffer);

/// A layer's colour and the colour's name. kPqErrLayerColorArt for other art.
PQ_API PqResult PqGiSetLayerColor(PqHandle layer, const PQCOLOR* color, const char* name);
PQ_API PqResult PqGiGetLayerColor(PqHandle layer, PQCOLOR* color, std::int32_t* hasColor);
PQ_API PqResult PqGiGetLayerColorName(PqHandle layer, char* nameBuffer);
