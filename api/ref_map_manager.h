#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "api/ref_map_table.h"

namespace pq {

/// The process-wide owner of the ref-map tables, which it numbers by their position.
class CPqRefMapManager {
public:
    /// Receives one art of a trace, with its entry's user-info text or null; stops it by failing.
    using Visitor = std::function<void(PqHandle art, char* userInfo)>;

    static CPqRefMapManager& Instance();

    // Roles: plain numbers, checked only where they are used
    void SetRefMapIndex(std::int16_t table) { m_roles.current = table; }
    void SetRefMapLayerIndex(std::int16_t table) { m_roles.layer = table; }
    void SetRefMapColorIndex(std::int16_t table) { m_roles.color = table; }
    void SetRefMapTileIndex(std::int16_t table) { m_roles.tile = table; }
    void SetRefMapRouterOffsetSIndex(std::int16_t table) { m_roles.routerOffsetStart = table; }
    void SetRefMapRouterOffsetEIndex(std::int16_t table) { m_roles.routerOffsetEnd = table; }
    void SetRefMapRouterPlotIndex(std::int16_t table) { m_roles.routerPlot = table; }
    void SetRefMapPlotConditionIndex(std::int16_t table) { m_roles.plotCondition = table; }
    std::int16_t GetRefMapIndex() const { return m_roles.current; }
    std::int16_t GetRefMapRouterPlotIndex() const { return m_roles.routerPlot; }
    std::int16_t GetRefMapPlotConditionIndex() const { return m_roles.plotCondition; }

    // Tables
    std::int16_t CreateRefMapTable();
    void DeleteSpecificRefMapTable(std::int16_t table);
    void DeleteRefMapTable() { m_tables.clear(); }
    std::int32_t GetRefMapArtCount(std::int16_t table) { return Table(table).GetEntryCount(); }

    // Entries
    void AddRefMapData(std::int16_t table, std::string_view key, std::uint8_t info, PqHandle art);
    std::uint8_t FindRefMapInfo(std::int16_t table, std::string_view key);
    void SetRefMapInfo(std::int16_t table, std::string_view key, std::uint8_t info);
    const char* GetRefMapUserInfo(std::int16_t table, std::string_view key);
    void SetRefMapUserInfo(std::int16_t table, std::string_view key, std::int16_t kind,
                           const void* data);
    void SetAllRefMapUserInfo(std::int16_t table, std::int16_t kind, const void* data);

    // Orders
    void InitializeCutOrder();
    void ReverseRefMapCurOrder(std::int16_t table) { Table(table).ReverseCutOrder(); }
    void ChangeCutOrder(std::int16_t table, std::string_view key, std::int32_t position) {
        Table(table).ChangeCutOrder(key, position);
    }
    auto GetInfoAtCutOrder(std::int16_t table, std::int16_t position) {
        return Table(table).GetInfoAtCutOrder(position);
    }
    void RegistTileCutOrder(std::string_view base, std::int32_t count);

    // Traces, in ref_map_traces.cpp
    void RefMapTablePathTrace(std::int16_t table, std::uint8_t mask, const Visitor& visit);
    void RefMapTableUniqTrace(std::int16_t table, const Visitor& visit);
    void RefMapTableTraceWithInfo(std::int16_t table, std::uint8_t mask, const Visitor& visit,
                                  bool recurse);
    void RefMapTableTrace(std::int16_t table, std::uint8_t mask, const Visitor& visit,
                          bool recurse) {
        RefMapTableTraceWithInfo(table, mask, visit, recurse);
    }
    void RefMapTableOrderTrace(std::int16_t table, std::uint8_t mask, std::int16_t& state,
                               const Visitor& visit, bool recurse);
    void RefMapTableMatchTrace(std::int16_t table, std::string_view key, std::uint8_t mask,
                               const Visitor& visit, bool recurse);

private:
    struct Roles {
        std::int16_t current = -1;
        std::int16_t layer = -1;
        std::int16_t color = -1;
        std::int16_t tile = -1;
        std::int16_t routerOffsetStart = -1;
        std::int16_t routerOffsetEnd = -1;
        std::int16_t routerPlot = -1;
        std::int16_t plotCondition = 0;
    };

    /// Where the order trace goes on.
    struct OrderTracePosition {
        std::uint64_t revision = 0;  ///< of the cut order that it belongs to
        std::size_t next = 0;
    };

    CPqRefMapManager() = default;

    bool HasTable(std::int16_t table) const { return table >= 0 && table < std::ssize(m_tables); }
    CPqRefMapTable& Table(std::int16_t table);

    Roles m_roles;
    std::vector<std::unique_ptr<CPqRefMapTable>> m_tables;
    OrderTracePosition m_orderTrace;
};

inline CPqRefMapManager& RefMaps() { return CPqRefMapManager::Instance(); }

}  // namespace pq
