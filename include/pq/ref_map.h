/// \file
/// Ref-map tables: art registered under text keys, with an order in which to cut the keys.
///
/// The module owns the tables and copies every text. An entry does not own its art and is not told
/// when that is destroyed: registered art must be alive and not null when a trace or a query
/// reaches it.
///
/// Tables are numbered from 0 without gaps. A number that names no table changes nothing: a
/// function with a code returns kPqErrTableIndex, the others nothing or 0.
#pragma once

#include <cstdint>

#include "pq/export.h"
#include "pq/records.h"

/// The bit of an entry's info that the bounds by key and the mark check select on.
constexpr std::uint8_t kPqInfoMeasured = 0x02;

/// The kind of user info whose data is a zero-terminated text.
constexpr std::int16_t kPqUserInfoText = 1;

/// The states of PqGiRefMapTableOrderTrace.
constexpr std::int16_t kPqOrderStart = 0;
constexpr std::int16_t kPqOrderMore = 1;
constexpr std::int16_t kPqOrderDone = 2;

// Tables ------------------------------------------------------------------------------------------

/// Appends an empty table. kPqErrTableIndex past number 32767.
PQ_API PqResult PqGiCreateRefMapTable(std::int16_t* table);

/// Deletes one table. Later tables move down by one; the role indices do not follow.
PQ_API PqResult PqGiDeleteSpecificRefMapTable(std::int16_t table);

/// Deletes every table.
PQ_API PqResult PqGiDeleteRefMapTable();

/// The number of keys, not of arts.
PQ_API std::int32_t PqGiGetRefMapArtCount(std::int16_t table);

// Roles: numbers stored unchecked. All start at -1, but the plot condition index at 0 -------------

/// The current table, which the bounds functions measure.
PQ_API PqResult PqGiSetRefMapIndex(std::int16_t table);

/// The table that PqGiRegistTileCutOrder rebuilds.
PQ_API PqResult PqGiSetRefMapTileIndex(std::int16_t table);

/// Roles that the module only keeps.
PQ_API PqResult PqGiSetRefMapLayerIndex(std::int16_t table);
PQ_API PqResult PqGiSetRefMapColorIndex(std::int16_t table);
PQ_API PqResult PqGiSetRefMapRouterOffsetSIndex(std::int16_t table);
PQ_API PqResult PqGiSetRefMapRouterOffsetEIndex(std::int16_t table);
PQ_API PqResult PqGiSetRefMapRouterPlotIndex(std::int16_t table);
PQ_API std::int16_t PqGiGetRefMapRouterPlotIndex();
PQ_API PqResult PqGiSetRefMapPlotConditionIndex(std::int16_t table);
PQ_API std::int16_t PqGiGetRefMapPlotConditionIndex();

// Entries: an absent key is no failure, reads as 0 and changes nothing ----------------------------

/// Registers art under a key, ahead of the art already there. A new key takes `info` and goes to
/// the front of the registration order and of the cut order; a known key ignores `info`.
PQ_API PqResult PqGiAddRefMapData(std::int16_t table, const char* key, std::uint8_t info,
                                  PqHandle art);

/// An entry's info byte, which the traces compare with their masks.
PQ_API PqResult PqGiSetRefMapInfo(std::int16_t table, const char* key, std::uint8_t info);
PQ_API PqResult PqGiFindRefMapInfo(std::int16_t table, const char* key, std::uint8_t* info);

/// With kPqUserInfoText, copies the text at `data` into one entry, or into each. With any other
/// kind `data` is not read, and a text that the entry has stays.
PQ_API PqResult PqGiSetRefMapUserInfo(std::int16_t table, const char* key, std::int16_t kind,
                                      void* data);
PQ_API PqResult PqGiSetAllRefMapUserInfo(std::int16_t table, std::int16_t kind, void* data);

/// Writes the low 32 bits of the text's address, or 0 without a text. That is no usable pointer:
/// PqGiGetInfoAtCutOrder gives the text.
PQ_API PqResult PqGiGetRefMapUserInfo(std::int16_t table, const char* key, std::int32_t* address);

// The cut order -----------------------------------------------------------------------------------

/// Makes every table's cut order a copy of its registration order.
PQ_API void PqGiInitializeCutOrder();

/// Reverses one table's cut order.
PQ_API void PqGiReverseRefMapCurOrder(std::int16_t table);

/// Moves a key to `position`: 0 or less is the front, anything past the end the back.
PQ_API void PqGiChangeCutOrder(std::int16_t table, const char* key, std::int32_t position);

/// Copies the key at `position`, and its user-info text if it has one. Each buffer must hold the
/// whole text and its terminating zero. Outside the order nothing is written.
PQ_API void PqGiGetInfoAtCutOrder(std::int16_t table, std::int16_t position, char* keyBuffer,
                                  char* infoBuffer);

/// Rebuilds both orders of the tile table from the keys `base`1, `base`2 and so on: the `count`
/// lowest that exist, highest first. Other keys stay registered but leave both orders.
/// kPqErrNoTileTable when the tile index names no table.
PQ_API PqResult PqGiRegistTileCutOrder(const char* base, std::int32_t count);

// Traces ------------------------------------------------------------------------------------------
//
// A trace follows the cut order and takes each entry's art newest first, as both were when it
// began. An entry passes `mask` when that is 0 or has a bit of its info. With `recurse` set, a
// group or compound path stands for the paths below it. Null art fails a trace that has a
// `recurse` parameter with kPqErrMissing.

/// Every art of the entries that pass, as it was registered.
PQ_API PqResult PqGiRefMapTablePathTrace(std::int16_t table, std::uint8_t mask, void* context,
                                         PqTraceCallback callback);

/// Every art of the entries that pass.
PQ_API PqResult PqGiRefMapTableTrace(std::int16_t table, std::uint8_t mask, void* context,
                                     PqTraceCallback callback, std::int32_t recurse);

/// The newest art of every entry.
PQ_API PqResult PqGiRefMapTableUniqTrace(std::int16_t table, void* context,
                                         PqTraceCallback callback);

/// As PqGiRefMapTableTrace, with the entry's user-info text, which lasts for the callback at least.
PQ_API PqResult PqGiRefMapTableTraceWithInfo(std::int16_t table, std::uint8_t mask, void* context,
                                             PqTraceInfoCallback callback, std::int32_t recurse);

/// One entry a call: start with kPqOrderStart and call until `state` is kPqOrderDone. An entry
/// that does not pass is skipped with kPqErrMissing; one whose callback fails comes up again. Null
/// art gives the code of a skipped entry but does not advance, so such a loop would never end.
///
/// The process keeps one position. Going on after the end, after another table or after a change
/// of the cut order sets kPqOrderDone and fails with kPqErrTableIndex. An empty order is done at
/// once, whatever the state.
PQ_API PqResult PqGiRefMapTableOrderTrace(std::int16_t table, std::uint8_t mask,
                                          std::int16_t& state, void* context,
                                          PqTraceCallback callback, std::int32_t recurse);

/// The art of one key, in the cut order or not. kPqErrKeyMasked when its info has no bit of `mask`,
/// as is always so with 0.
PQ_API PqResult PqGiRefMapTableMatchTrace(std::int16_t table, const char* key, std::uint8_t mask,
                                          void* context, PqTraceCallback callback,
                                          std::int32_t recurse);

// Questions about a table's art -------------------------------------------------------------------

/// The union of the bounds of the current table's art that has kPqAttrMeasured, in the entries
/// that pass `mask`; all 0 when there is none. A group counts as one art. Art with kPqAttrMarked
/// counts only with `includeMarked`. kPqErrLayerIndex when no active document has a layer.
PQ_API PqResult PqGiGetArtsBoundsByFlag(PQRECT* bounds, std::uint8_t mask,
                                        std::int32_t includeMarked);

/// The same for one key, path by path and marked or not. kPqErrKeyMasked when its info lacks
/// kPqInfoMeasured.
PQ_API PqResult PqGiGetArtsBoundsByKey(PQRECT* bounds, const char* key);

/// Succeeds when every path under the keys with kPqInfoMeasured is a registration mark: open, of
/// three points, without a fill, directly in a group. Otherwise kPqErrInvalidMark, or
/// kPqErrPathType for art that is no path.
PQ_API PqResult PqGiCheckTombo(std::int16_t table);
