/// \file
/// The art tree: making, walking and describing art of any type.
///
/// A handle is valid until the layer or document that lists its art is destroyed. *Unlisted* art
/// (unlinked, refused by its container or placed nowhere) is valid until the process ends. It
/// names its parent for as long as that lives; its next sibling is the parent's first child and
/// its previous sibling the last. So a walk that unlinks the art it stands on starts again at the
/// first child, and art that it has kept comes up again.
///
/// A null handle is kPqErrMissing unless a function says otherwise. A text buffer must hold the
/// whole text and its terminating zero; a call that fails leaves it as it was.
#pragma once

#include <cstdint>

#include "pq/export.h"
#include "pq/records.h"

// Making and unlinking ----------------------------------------------------------------------------

/// Makes empty art of any type but a layer, and places it. Art that the container does not accept
/// is left unlisted, which is no failure.
///
/// Writes null on failure: kPqErrNoDocument; kPqErrLayerIndex without a current layer;
/// kPqErrArtArgument for the type; kPqErrPlacement for a target that is missing or unwanted;
/// kPqErrNoContainer beside a target that no container lists.
PQ_API PqResult PqGiCreateArt(PqArtType type, PqPlacement placement, PqHandle target,
                              PqHandle* art);

/// As PqGiCreateArt, but copies a group, compound path, path or Bezier segment: without children,
/// tags and attributes. kPqErrArtArgument when `source` is null or not of `type`.
PQ_API PqResult PqGiCopyArt(PqArtType type, PqPlacement placement, PqHandle target, PqHandle source,
                            PqHandle* copy);

/// Unlinks `*art` from its container; the handle stays valid. kPqErrMissing without a parent.
PQ_API PqResult PqGiDeleteArt(PqHandle* art);

/// Moves the children of `compound` to the front of `group`, reversing their order, and unlinks
/// the emptied compound. The group takes its bounds and is deselected. kPqErrMissing when the
/// compound has no parent, kPqErrArtArgument when the group is the compound or lies below it.
PQ_API PqResult PqGiConvertCompoundToGroup(PqHandle group, PqHandle compound);

// Walking -----------------------------------------------------------------------------------------

PQ_API PqResult PqGiGetArtType(PqHandle art, PqArtType* type);

/// Each takes constant time and writes null where there is no such art. Layers have no parent and
/// no siblings.
PQ_API PqResult PqGiGetArtParent(PqHandle art, PqHandle* parent);
PQ_API PqResult PqGiGetArtFirstChild(PqHandle art, PqHandle* child);
PQ_API PqResult PqGiGetArtSibling(PqHandle art, PqHandle* next);
PQ_API PqResult PqGiGetArtPreSibling(PqHandle art, PqHandle* previous);

/// Calls back, depth first, for every path below `root` whose attribute flags have a bit of
/// `mask`. Each step reads the tree as it is then: after a callback has unlinked its path, the walk
/// starts again at the first child of that path's parent.
PQ_API PqResult PqGiTracePath(PqHandle root, std::uint8_t mask, void* context,
                              PqTraceCallback callback);

// Describing --------------------------------------------------------------------------------------

/// Bounds are stored, not computed. They are read back with the corners (left, top) and
/// (right, bottom) mapped by the art's matrix, and are not put in order again.
PQ_API PqResult PqGiSetBoundingBox(PqHandle art, const PQRECT* bounds);
PQ_API PqResult PqGiGetArtBounds(PqHandle art, PQRECT* bounds);

/// The identity until one is stored.
PQ_API PqResult PqGiSetArtMatrix(PqHandle art, const PQVGFMATRIX* matrix);
PQ_API PqResult PqGiGetArtMatrix(PqHandle art, PQVGFMATRIX* matrix);

/// Texts under keys; both are copied and neither is changed. kPqErrNoSuchTag for an absent key.
PQ_API PqResult PqGiSetArtTag(PqHandle art, char* key, char* value);
PQ_API PqResult PqGiGetArtTag(PqHandle art, const char* key, char* valueBuffer);

/// A group's select flag. For other art both succeed and do nothing. kPqErrArtArgument for null.
PQ_API PqResult PqGiSetSelect(PqHandle art, std::int32_t selected);
PQ_API PqResult PqGiGetSelect(PqHandle art, std::int32_t* selected);

// Attributes: a word with flags in bits 0-15 and a start index in bits 16-31, at first 0 ----------

/// Replaces the whole word by the flag byte, and reads that byte.
PQ_API PqResult PqGiSetPathAttrFlag(PqHandle art, std::uint8_t flags);
PQ_API PqResult PqGiGetPathAttrFlag(PqHandle art, std::uint8_t* flags);

/// ORs `property` into the word with its sign, so that bit 15 also sets bits 16-31.
PQ_API PqResult PqGiSetPathProp(PqHandle art, std::int16_t property);

/// The start index alone.
PQ_API PqResult PqGiSetPathStartSegment(PqHandle art, std::int16_t index);
PQ_API PqResult PqGiGetPathStartSegment(PqHandle art, std::int16_t* index);

/// -1 until one is stored.
PQ_API PqResult PqGiSetPathPatternID(PqHandle art, std::int32_t patternId);
PQ_API PqResult PqGiGetPathPatternID(PqHandle art, std::int32_t& patternId);

/// A value and a text, which is copied. Reading is kPqErrMissing until they or a pattern id have
/// been stored.
PQ_API PqResult PqGiSetPathPlotInfo(PqHandle art, std::int32_t value, const char* text);
PQ_API PqResult PqGiGetPathPlotInfo(PqHandle art, std::int32_t& value, char* textBuffer);
