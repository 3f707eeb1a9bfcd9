/// \file
/// The records and handles that cross the interface. Their layouts never change.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pq/errors.h"
#include "pq/point.h"

/// A layer, group, compound path, path or segment. The module owns the art behind it.
using PqHandle = void*;

/// Called by a trace for one art. 0 goes on; anything else stops the trace and is its result, and
/// so is a code that the callback raises with `Exception`. It may call any export, but must not
/// destroy the art that it is given, the containers above that, or art that is still to come.
using PqTraceCallback = PqResult (*)(void* context, PqHandle art);

/// As PqTraceCallback, with the user-info text of the art's ref-map entry, or null.
using PqTraceInfoCallback = PqResult (*)(void* context, PqHandle art, void* userInfo);

using PqArtType = std::int16_t;
constexpr PqArtType kPqLayerArt = 0;     ///< holds any art
constexpr PqArtType kPqGroupArt = 1;     ///< holds any art
constexpr PqArtType kPqBezierArt = 2;    ///< a segment of PQBEZIERPOINT
constexpr PqArtType kPqCompoundArt = 3;  ///< holds paths
constexpr PqArtType kPqPathArt = 4;      ///< holds segments
constexpr PqArtType kPqArcArt = 5;       ///< a segment of PQARCPOINT
constexpr PqArtType kPqSplineArt = 6;    ///< a segment of PQPOINT
constexpr PqArtType kPqPlainArt = 7;     ///< never made

/// Where new or copied art goes. Any other value makes the art and places it nowhere.
using PqPlacement = std::int16_t;
constexpr PqPlacement kPqPlaceLayerFront = 0;   ///< first in the current layer; no target
constexpr PqPlacement kPqPlaceBefore = 1;       ///< directly before the target
constexpr PqPlacement kPqPlaceAfter = 2;        ///< directly after the target
constexpr PqPlacement kPqPlaceLayerBack = 3;    ///< last in the current layer; no target
constexpr PqPlacement kPqPlaceInsideFront = 4;  ///< first in the target
constexpr PqPlacement kPqPlaceInsideBack = 5;   ///< last in the target

/// Where a new layer goes. Any other value makes the layer and places it nowhere.
using PqLayerPlacement = std::int16_t;
constexpr PqLayerPlacement kPqLayerFront = 0;
constexpr PqLayerPlacement kPqLayerBack = 1;
constexpr PqLayerPlacement kPqLayerAfter = 2;
constexpr PqLayerPlacement kPqLayerBefore = 3;

/// `top` is the largest y and `bottom` the smallest.
struct PQRECT {
    double top;
    double left;
    double right;
    double bottom;

    friend constexpr bool operator==(const PQRECT&, const PQRECT&) = default;
};
static_assert(sizeof(PQRECT) == 32 && offsetof(PQRECT, left) == 8 && offsetof(PQRECT, right) == 16);

struct PQVGFMATRIX {
    double a, b, c, d, tx, ty;

    friend constexpr bool operator==(const PQVGFMATRIX&, const PQVGFMATRIX&) = default;
    friend constexpr PQPOINT operator*(const PQVGFMATRIX& m, PQPOINT p) {
        return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
    }
};
static_assert(sizeof(PQVGFMATRIX) == 48 && offsetof(PQVGFMATRIX, tx) == 32);

constexpr PQVGFMATRIX kPqIdentity{1, 0, 0, 1, 0, 0};

/// An anchor with its control points. A corner has both on the anchor.
struct PQBEZIERPOINT {
    PQPOINT anchor;
    PQPOINT in;
    PQPOINT out;
    /// The module gives it no meaning. It travels with the point, except that a closed sort clears
    /// it at the old and the new start.
    std::uint64_t user = 0;

    friend constexpr bool operator==(const PQBEZIERPOINT&, const PQBEZIERPOINT&) = default;
};
static_assert(sizeof(PQBEZIERPOINT) == 56 && offsetof(PQBEZIERPOINT, in) == 16 &&
              offsetof(PQBEZIERPOINT, out) == 32 && offsetof(PQBEZIERPOINT, user) == 48);

/// One circular arc.
struct PQARCPOINT {
    PQPOINT start;
    PQPOINT end;
    PQPOINT centre;
    double sweep;            ///< degrees; only its size counts
    std::int16_t direction;  ///< +1 counter-clockwise, -1 clockwise, 0 with a sweep of 0
};
static_assert(sizeof(PQARCPOINT) == 64 && offsetof(PQARCPOINT, end) == 16 &&
              offsetof(PQARCPOINT, centre) == 32 && offsetof(PQARCPOINT, sweep) == 48 &&
              offsetof(PQARCPOINT, direction) == 56);

#pragma pack(push, 2)
struct PQCOLOR {
    char name[40];        ///< neither read nor written: names travel as separate texts
    std::int16_t kind;    ///< 0 to 3
    std::uint32_t value;  ///< stored as given; red, green and blue for kPqColorRgb
    char padding[2];
};
#pragma pack(pop)
static_assert(sizeof(PQCOLOR) == 48 && offsetof(PQCOLOR, kind) == 40 &&
              offsetof(PQCOLOR, value) == 42);

constexpr std::int16_t kPqColorRgb = 1;

/// A path's two colour slots. The stroke slot takes the kinds 0 and 1 only.
constexpr std::int16_t kPqFillSlot = 1;
constexpr std::int16_t kPqStrokeSlot = 2;

/// Attribute flags that the module itself reads or writes.
constexpr std::uint8_t kPqAttrImported = 0x07;  ///< what every imported path gets
constexpr std::uint8_t kPqAttrMeasured = 0x02;  ///< takes part in the bounds of ref-map entries
constexpr std::uint8_t kPqAttrMarked = 0x10;    ///< left out of those bounds on request
