#include "api/marshalling.h"
#include "api/ref_map_manager.h"
#include "model/foreign_call.h"
#include "model/registry.h"
#include "pq/ref_map.h"

using namespace pq;

namespace {

CPqRefMapManager::Visitor Calling(PqTraceCallback callback, void* context) {
    Required(callback);
    return [=](PqHandle art, char* /*userInfo*/) { CallForeign(callback, context, art); };
}

CPqRefMapManager::Visitor Calling(PqTraceInfoCallback callback, void* context) {
    Required(callback);
    return [=](PqHandle art, char* userInfo) { CallForeign(callback, context, art, userInfo); };
}

}  // namespace

PqResult PqGiCreateRefMapTable(std::int16_t* table) {
    return GuardedCreate(table, [&] { return RefMaps().CreateRefMapTable(); });
}

PqResult PqGiDeleteSpecificRefMapTable(std::int16_t table) {
    return Guarded([&] { RefMaps().DeleteSpecificRefMapTable(table); });
}

PqResult PqGiDeleteRefMapTable() {
    return Guarded([&] { RefMaps().DeleteRefMapTable(); });
}

std::int32_t PqGiGetRefMapArtCount(std::int16_t table) {
    std::int32_t count = 0;
    Attempt([&] { count = RefMaps().GetRefMapArtCount(table); });
    return count;
}

PqResult PqGiSetRefMapIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapIndex(table); });
}

PqResult PqGiSetRefMapTileIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapTileIndex(table); });
}

PqResult PqGiSetRefMapLayerIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapLayerIndex(table); });
}

PqResult PqGiSetRefMapColorIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapColorIndex(table); });
}

PqResult PqGiSetRefMapRouterOffsetSIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapRouterOffsetSIndex(table); });
}

PqResult PqGiSetRefMapRouterOffsetEIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapRouterOffsetEIndex(table); });
}

PqResult PqGiSetRefMapRouterPlotIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapRouterPlotIndex(table); });
}

std::int16_t PqGiGetRefMapRouterPlotIndex() { return RefMaps().GetRefMapRouterPlotIndex(); }

PqResult PqGiSetRefMapPlotConditionIndex(std::int16_t table) {
    return Guarded([&] { RefMaps().SetRefMapPlotConditionIndex(table); });
}

std::int16_t PqGiGetRefMapPlotConditionIndex() { return RefMaps().GetRefMapPlotConditionIndex(); }

PqResult PqGiAddRefMapData(std::int16_t table, const char* key, std::uint8_t info, PqHandle art) {
    return Guarded([&] { RefMaps().AddRefMapData(table, RequiredText(key), info, art); });
}

PqResult PqGiSetRefMapInfo(std::int16_t table, const char* key, std::uint8_t info) {
    return Guarded([&] { RefMaps().SetRefMapInfo(table, RequiredText(key), info); });
}

PqResult PqGiFindRefMapInfo(std::int16_t table, const char* key, std::uint8_t* info) {
    return Guarded([&] { Required(info) = RefMaps().FindRefMapInfo(table, RequiredText(key)); });
}

PqResult PqGiSetRefMapUserInfo(std::int16_t table, const char* key, std::int16_t kind, void* data) {
    return Guarded([&] { RefMaps().SetRefMapUserInfo(table, RequiredText(key), kind, data); });
}

PqResult PqGiSetAllRefMapUserInfo(std::int16_t table, std::int16_t kind, void* data) {
    return Guarded([&] { RefMaps().SetAllRefMapUserInfo(table, kind, data); });
}

PqResult PqGiGetRefMapUserInfo(std::int16_t table, const char* key, std::int32_t* address) {
    return Guarded([&] {
        const char* const text = RefMaps().GetRefMapUserInfo(table, RequiredText(key));
        Required(address) = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(text));
    });
}

void PqGiInitializeCutOrder() {
    Attempt([] { RefMaps().InitializeCutOrder(); });
}

void PqGiReverseRefMapCurOrder(std::int16_t table) {
    Attempt([&] { RefMaps().ReverseRefMapCurOrder(table); });
}

void PqGiChangeCutOrder(std::int16_t table, const char* key, std::int32_t position) {
    Attempt([&] { RefMaps().ChangeCutOrder(table, RequiredText(key), position); });
}

void PqGiGetInfoAtCutOrder(std::int16_t table, std::int16_t position, char* keyBuffer,
                           char* infoBuffer) {
    Attempt([&] {
        const auto& [key, entry] = Required(RefMaps().GetInfoAtCutOrder(table, position));
        CopyText(key, keyBuffer);
        if (entry.GetUserInfo()) CopyText(*entry.GetUserInfo(), infoBuffer);
    });
}

PqResult PqGiRegistTileCutOrder(const char* base, std::int32_t count) {
    return Guarded([&] { RefMaps().RegistTileCutOrder(RequiredText(base), count); });
}

PqResult PqGiRefMapTablePathTrace(std::int16_t table, std::uint8_t mask, void* context,
                                  PqTraceCallback callback) {
    return Guarded(
        [&] { RefMaps().RefMapTablePathTrace(table, mask, Calling(callback, context)); });
}

PqResult PqGiRefMapTableTrace(std::int16_t table, std::uint8_t mask, void* context,
                              PqTraceCallback callback, std::int32_t recurse) {
    return Guarded(
        [&] { RefMaps().RefMapTableTrace(table, mask, Calling(callback, context), recurse != 0); });
}

PqResult PqGiRefMapTableUniqTrace(std::int16_t table, void* context, PqTraceCallback callback) {
    return Guarded([&] { RefMaps().RefMapTableUniqTrace(table, Calling(callback, context)); });
}

PqResult PqGiRefMapTableTraceWithInfo(std::int16_t table, std::uint8_t mask, void* context,
                                      PqTraceInfoCallback callback, std::int32_t recurse) {
    return Guarded([&] {
        RefMaps().RefMapTableTraceWithInfo(table, mask, Calling(callback, context), recurse != 0);
    });
}

PqResult PqGiRefMapTableOrderTrace(std::int16_t table, std::uint8_t mask, std::int16_t& state,
                                   void* context, PqTraceCallback callback, std::int32_t recurse) {
    return Guarded([&] {
        RefMaps().RefMapTableOrderTrace(table, mask, state, Calling(callback, context),
                                        recurse != 0);
    });
}

PqResult PqGiRefMapTableMatchTrace(std::int16_t table, const char* key, std::uint8_t mask,
                                   void* context, PqTraceCallback callback, std::int32_t recurse) {
    return Guarded([&] {
        RefMaps().RefMapTableMatchTrace(table, RequiredText(key), mask, Calling(callback, context),
                                        recurse != 0);
    });
}

PqResult PqGiGetArtsBoundsByFlag(PQRECT* bounds, std::uint8_t mask, std::int32_t includeMarked) {
    return Guarded(
        [&] { Required(bounds) = Registry().GetArtsBoundsByFlag(mask, includeMarked != 0); });
}

PqResult PqGiGetArtsBoundsByKey(PQRECT* bounds, const char* key) {
    return Guarded([&] { Required(bounds) = Registry().GetArtsBoundsByKey(RequiredText(key)); });
}

PqResult PqGiCheckTombo(std::int16_t table) {
    return Guarded([&] { Registry().CheckTombo(table); });
}
