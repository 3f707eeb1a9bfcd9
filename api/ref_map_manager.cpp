#include "api/ref_map_manager.h"

#include "model/failure.h"
#include "pq/ref_map.h"

namespace pq {
namespace {

/// Null for the kinds whose data is not read.
CPqRefMapEntry::Text CopyUserInfo(std::int16_t kind, const void* data) {
    if (kind != kPqUserInfoText) return nullptr;
    return std::make_shared<std::string>(RequiredText(static_cast<const char*>(data)));
}

}  // namespace

CPqRefMapManager& CPqRefMapManager::Instance() {
    static CPqRefMapManager manager;
    return manager;
}

CPqRefMapTable& CPqRefMapManager::Table(std::int16_t table) {
    Require(HasTable(table), kPqErrTableIndex);
    return *m_tables[table];
}

std::int16_t CPqRefMapManager::CreateRefMapTable() {
    Require(m_tables.size() <= INT16_MAX, kPqErrTableIndex);
    m_tables.push_back(std::make_unique<CPqRefMapTable>());
    return static_cast<std::int16_t>(m_tables.size() - 1);
}

void CPqRefMapManager::DeleteSpecificRefMapTable(std::int16_t table) {
    Require(HasTable(table), kPqErrTableIndex);
    m_tables.erase(m_tables.begin() + table);
}

void CPqRefMapManager::AddRefMapData(std::int16_t table, std::string_view key, std::uint8_t info,
                                     PqHandle art) {
    if (CPqRefMapEntry* const known = Table(table).FindEntry(key)) return known->AddArt(art);
    CPqRefMapEntry entry(art);
    entry.SetInfo(info);
    Table(table).AddEntry(key, std::move(entry));
}

std::uint8_t CPqRefMapManager::FindRefMapInfo(std::int16_t table, std::string_view key) {
    const CPqRefMapEntry* const entry = Table(table).FindEntry(key);
    return entry ? entry->GetInfo() : 0;
}

void CPqRefMapManager::SetRefMapInfo(std::int16_t table, std::string_view key, std::uint8_t info) {
    if (CPqRefMapEntry* const entry = Table(table).FindEntry(key)) entry->SetInfo(info);
}

const char* CPqRefMapManager::GetRefMapUserInfo(std::int16_t table, std::string_view key) {
    const CPqRefMapEntry* const entry = Table(table).FindEntry(key);
    return entry && entry->GetUserInfo() ? entry->GetUserInfo()->c_str() : nullptr;
}

void CPqRefMapManager::SetRefMapUserInfo(std::int16_t table, std::string_view key,
                                         std::int16_t kind, const void* data) {
    CPqRefMapEntry* const entry = Table(table).FindEntry(key);
    CPqRefMapEntry::Text text = CopyUserInfo(kind, data);
    if (entry) entry->SetUserInfo(kind, std::move(text));
}

void CPqRefMapManager::SetAllRefMapUserInfo(std::int16_t table, std::int16_t kind,
                                            const void* data) {
    // `data` may be a text that is about to be replaced, so all copies are made first.
    CPqRefMapTable& entries = Table(table);
    Require(data || kind != kPqUserInfoText, kPqErrMissing);
    std::vector<CPqRefMapEntry::Text> copies(entries.GetEntryCount());
    for (CPqRefMapEntry::Text& copy : copies) copy = CopyUserInfo(kind, data);

    auto copy = copies.begin();
    for (auto element = entries.EntriesBegin(); element != entries.EntriesEnd(); ++element) {
        element->second.SetUserInfo(kind, std::move(*copy++));
    }
}

void CPqRefMapManager::InitializeCutOrder() {
    for (const auto& table : m_tables) table->InitializeCutOrder();
}

void CPqRefMapManager::RegistTileCutOrder(std::string_view base, std::int32_t count) {
    Require(HasTable(m_roles.tile), kPqErrNoTileTable);
    Table(m_roles.tile).RegistTileCutOrder(base, count);
}

}  // namespace pq
