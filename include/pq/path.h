/// \file
/// Paths, their colours, and the points of their segments. Points are copied in and out.
///
/// Unless a function says otherwise, a null handle is kPqErrPathArgument, art of another type
/// kPqErrPathType, and a point index out of range kPqErrPathIndex. A refused call changes nothing.
#pragma once

#include <cstdint>

#include "pq/export.h"
#include "pq/records.h"

// Paths -------------------------------------------------------------------------------------------

/// Copies a path without its segments, or a segment of any kind with its points, and places the
/// copy as PqGiCreateArt does. Writes null on failure: also kPqErrArtArgument for other art, and
/// kPqErrPathIndex when the active document has no layer.
PQ_API PqResult PqGiCopyPath(PqHandle source, PqPlacement placement, PqHandle target,
                             PqHandle* copy);

/// Flags that are stored as given. Setting one on art that is no path succeeds and does nothing.
PQ_API PqResult PqGiSetPathClosed(PqHandle path, std::int32_t closed);
PQ_API PqResult PqGiGetPathClosed(PqHandle path, std::int32_t* closed);
PQ_API PqResult PqGiSetPathClockWise(PqHandle path, std::int32_t clockwise);
PQ_API PqResult PqGiGetPathClockWise(PqHandle path, std::int32_t* clockwise);

// Colours: of a path's slot, or of a layer, which ignores the slot. Null art is kPqErrMissing -----

/// kPqErrColorWrite for other art or another slot; kPqErrColorKind for the kinds 2 and 3 in the
/// stroke slot, and for an unknown kind in an empty slot.
PQ_API PqResult PqGiSetPathColor(std::int16_t slot, PqHandle art, const PQCOLOR* color,
                                 const char* name);

/// An empty slot stays empty. kPqErrColorWrite for other art or another slot.
PQ_API PqResult PqGiSetPathColorName(std::int16_t slot, PqHandle art, const char* name);

/// An empty slot writes 0 to `hasColor` and leaves `color` alone. kPqErrColorRead for other art,
/// kPqErrPathSlot for another slot.
PQ_API PqResult PqGiGetPathColor(std::int16_t slot, PqHandle art, PQCOLOR* color,
                                 std::int32_t* hasColor);

/// "None" for an empty slot; fails as PqGiGetPathColor. The buffer must hold the whole name and its
/// terminating zero.
PQ_API PqResult PqGiGetPathColorName(std::int16_t slot, PqHandle art, char* nameBuffer);

// Points ------------------------------------------------------------------------------------------

/// The points of a segment, or of all segments of a path. kPqErrArtArgument for null, kPqErrArtType
/// for other art.
PQ_API PqResult PqGiGetPathSegmentCount(PqHandle art, std::int32_t* count);

/// Fills a PQBEZIERPOINT, a PQARCPOINT or a PQPOINT, by the segment's type. kPqErrMissing for null.
PQ_API PqResult PqGiGetPathSegment(PqHandle segment, std::int32_t index, void* point);

/// One point of an arc segment, and of a Bezier segment.
PQ_API PqResult PqGiGetArcPoint(PqHandle segment, std::int32_t index, PQARCPOINT* point);
PQ_API PqResult PqGiGetBezierPoint(PqHandle segment, std::int32_t index, PQBEZIERPOINT* point);

/// Appends a point.
PQ_API PqResult PqGiSetBezierPoint(PqHandle segment, const PQBEZIERPOINT* point);

/// Inserts a point before `index`: 0 or less is the front, the count the back.
PQ_API PqResult PqGiSetBezierPoint(PqHandle segment, std::int32_t index,
                                   const PQBEZIERPOINT* point);

/// Overwrites the point at `index`.
PQ_API PqResult PqGiReplaceBezierPoint(PqHandle segment, std::int32_t index,
                                       const PQBEZIERPOINT* point);

/// Reverses the drawing direction.
PQ_API PqResult PqGiReverseBezierPoint(PqHandle segment);

/// Makes the point at `index` the first. With `closed` set, the last point is taken to repeat the
/// first anchor and is rebuilt at the new start, and the old start gets the start-in point as its
/// incoming control point. The count is a valid index only for an open or empty outline.
PQ_API PqResult PqGiSortBezierPoint(PqHandle segment, std::int32_t index, std::int32_t closed);

/// Stores the incoming control point of a closed outline's first anchor; (0, 0) until then.
PQ_API PqResult PqGiSetBezierStartInPoint(PqHandle segment, PQPOINT point);
