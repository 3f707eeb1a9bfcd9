#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pq/records.h"

namespace pq {

/// The art registered under one key, which the entry does not own.
class CPqRefMapEntry {
public:
    /// Shared with the traces that are running, so that a callback cannot free it under them.
    using Text = std::shared_ptr<std::string>;

    explicit CPqRefMapEntry(PqHandle firstArt) : m_arts{firstArt} {}

    void SetInfo(std::uint8_t info) { m_info = info; }
    std::uint8_t GetInfo() const { return m_info; }

    /// Without a text, only the kind changes.
    void SetUserInfo(std::int16_t kind, Text text) noexcept;
    const Text& GetUserInfo() const { return m_userInfo; }

    void AddArt(PqHandle art) { m_arts.push_back(art); }
    /// Newest first; there is always one.
    auto ArtsBegin() const { return m_arts.rbegin(); }
    auto ArtsEnd() const { return m_arts.rend(); }

private:
    std::uint8_t m_info = 0;
    std::int16_t m_userInfoKind = 0;
    Text m_userInfo;
    std::vector<PqHandle> m_arts;
};

/// Entries by key, and two orders of their keys. Both are newest first until rearranged.
class CPqRefMapTable {
public:
    using Entries = std::map<std::string, CPqRefMapEntry, std::less<>>;
    using Order = std::deque<const Entries::value_type*>;

    CPqRefMapTable() { CutOrderChanged(); }
    CPqRefMapTable(const CPqRefMapTable&) = delete;
    CPqRefMapTable& operator=(const CPqRefMapTable&) = delete;

    /// The key must be new.
    void AddEntry(std::string_view key, CPqRefMapEntry entry);
    /// Null for an absent key.
    CPqRefMapEntry* FindEntry(std::string_view key);
    std::int32_t GetEntryCount() const { return static_cast<std::int32_t>(m_entries.size()); }
    auto EntriesBegin() { return m_entries.begin(); }
    auto EntriesEnd() { return m_entries.end(); }

    const Order& CutOrder() const { return m_cutOrder; }
    /// Names the cut order as it stands: no other table, and no other state of this one, has it.
    std::uint64_t CutOrderRevision() const { return m_revision; }

    void InitializeCutOrder();
    void ReverseCutOrder();
    void ChangeCutOrder(std::string_view key, std::int32_t position);
    /// Null outside the order.
    const Entries::value_type* GetInfoAtCutOrder(std::int16_t position) const;
    void RegistTileCutOrder(std::string_view base, std::int32_t count);

private:
    void CutOrderChanged() noexcept;

    Entries m_entries;
    Order m_registrationOrder;
    Order m_cutOrder;
    std::uint64_t m_revision = 0;
};

}  // namespace pq
