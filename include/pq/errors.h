/// \file
/// The codes that the module returns.
///
/// No exception leaves an export. Every function that can fail may return kPqErrOutOfMemory, and
/// refuses a null text, record, callback or out pointer with kPqErrMissing, unless it says
/// otherwise. The code of a failed call is also left in `g_ExceptionContext.lastError`, except by
/// the three functions of pq/curves.h that raise it, when they find no frame.
#pragma once

#include <cstdint>

/// 0 for success; otherwise a code below, or whatever a trace callback returned.
using PqResult = std::uint32_t;

/// Packs a code: the category in bits 24-31, the number in bits 8-23, and 1 in the low byte.
constexpr PqResult PqCode(std::uint8_t category, std::uint16_t number) {
    return PqResult{category} << 24 | PqResult{number} << 8 | 1;
}

constexpr PqResult kPqSuccess = 0;

// Files
constexpr PqResult kPqErrFileOpen = PqCode(1, 2);
constexpr PqResult kPqErrFileRead = PqCode(1, 3);
constexpr PqResult kPqErrFileClose = PqCode(1, 4);
constexpr PqResult kPqErrFileTooComplex = PqCode(1, 5);    ///< over 2^24 computed points
constexpr PqResult kPqErrFileUnsupported = PqCode(1, 17);  ///< the format cannot do that

// Document kinds
constexpr PqResult kPqErrDocumentKind = PqCode(2, 28);  ///< the only kind is 0

// Layers and placements
constexpr PqResult kPqErrLayerIndex = PqCode(3, 6);     ///< no such layer, or no room for one more
constexpr PqResult kPqErrLayerColorArt = PqCode(3, 7);  ///< a layer's colour asked of other art
constexpr PqResult kPqErrLayerNoColor = PqCode(3, 9);
constexpr PqResult kPqErrPlacement = PqCode(3, 13);    ///< the target does not suit the placement
constexpr PqResult kPqErrNotLayer = PqCode(3, 14);     ///< the art is of another type
constexpr PqResult kPqErrNoContainer = PqCode(3, 16);  ///< a null layer, or an unlisted target

// Paths, segments and geometry
constexpr PqResult kPqErrPathIndex = PqCode(5, 6);      ///< no such point, or no layer to copy to
constexpr PqResult kPqErrPathEmpty = PqCode(5, 8);      ///< the path has no segment
constexpr PqResult kPqErrPathSlot = PqCode(5, 9);       ///< there is no such colour slot to read
constexpr PqResult kPqErrColorKind = PqCode(5, 10);     ///< the slot cannot take that kind
constexpr PqResult kPqErrPathArgument = PqCode(5, 13);  ///< a null path, or unusable geometry
constexpr PqResult kPqErrPathType = PqCode(5, 14);      ///< not the kind of path or segment needed
constexpr PqResult kPqErrKeyMasked = PqCode(5, 16);     ///< the key's info has no bit of the mask

// Art in general, and ref-map tables
constexpr PqResult kPqErrTableIndex = PqCode(6, 6);    ///< no such table, or no room for one more
constexpr PqResult kPqErrColorRead = PqCode(6, 9);     ///< only layers and paths have colours
constexpr PqResult kPqErrColorWrite = PqCode(6, 10);   ///< no such colour to write
constexpr PqResult kPqErrArtArgument = PqCode(6, 13);  ///< art, or a type, that the call refuses
constexpr PqResult kPqErrArtType = PqCode(6, 14);      ///< neither a path nor a segment
constexpr PqResult kPqErrMissing = PqCode(6, 16);      ///< a null argument, or nothing to act on
constexpr PqResult kPqErrNoSuchTag = PqCode(6, 26);

// Matrices
constexpr PqResult kPqErrSingularMatrix = PqCode(8, 25);

// Documents
constexpr PqResult kPqErrNoDocument = PqCode(9, 29);  ///< none active, no such index, or no room

// The process
constexpr PqResult kPqErrOutOfMemory = PqCode(10, 1);
constexpr PqResult kPqErrCallbackThrew = PqCode(10, 2);  ///< a callback let an exception out

// Codes without a category
constexpr PqResult kPqErrNothingDrawn = 1;  ///< the plot file never puts the pen down
constexpr PqResult kPqErrInvalidMark = 0xFFFFFFFF;
constexpr PqResult kPqErrNoTileTable = 0xFFFFFFFF;
