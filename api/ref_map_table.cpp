#include "api/ref_map_table.h"

#include <algorithm>

namespace pq {
namespace {

/// 1 or more, in plain decimal, of any length.
bool IsTileNumber(std::string_view text) {
    return !text.empty() && text.front() != '0' &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void CPqRefMapEntry::SetUserInfo(std::int16_t kind, Text text) noexcept {
    m_userInfoKind = kind;
    if (text) m_userInfo = std::move(text);
}

void CPqRefMapTable::AddEntry(std::string_view key, CPqRefMapEntry entry) {
    const auto element = m_entries.emplace(key, std::move(entry)).first;
    try {
        m_registrationOrder.push_front(&*element);
        m_cutOrder.push_front(&*element);
    } catch (const std::bad_alloc&) {
        // A key in no cut order would be art that is never cut.
        std::erase(m_registrationOrder, &*element);
        m_entries.erase(element);
        throw;
    }
    CutOrderChanged();
}

CPqRefMapEntry* CPqRefMapTable::FindEntry(std::string_view key) {
    const auto element = m_entries.find(key);
    return element == m_entries.end() ? nullptr : &element->second;
}

void CPqRefMapTable::InitializeCutOrder() {
    if (m_cutOrder == m_registrationOrder) return;
    m_cutOrder = m_registrationOrder;  // never the shorter one, so this allocates nothing
    CutOrderChanged();
}

void CPqRefMapTable::ReverseCutOrder() {
    std::ranges::reverse(m_cutOrder);
    CutOrderChanged();
}

void CPqRefMapTable::ChangeCutOrder(std::string_view key, std::int32_t position) {
    const auto element = m_entries.find(key);
    if (element == m_entries.end()) return;
    auto from = std::ranges::find(m_cutOrder, &*element);
    const bool dropped = from == m_cutOrder.end();  // by a tile rebuild
    if (dropped) from = m_cutOrder.insert(from, &*element);

    const auto to =
        m_cutOrder.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(m_cutOrder) - 1);
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
    if (dropped || to != from) CutOrderChanged();
}

const CPqRefMapTable::Entries::value_type* CPqRefMapTable::GetInfoAtCutOrder(
    std::int16_t position) const {
    return position >= 0 && position < std::ssize(m_cutOrder) ? m_cutOrder[position] : nullptr;
}

void CPqRefMapTable::RegistTileCutOrder(std::string_view base, std::int32_t count) {
    std::vector<Order::value_type> tiles;
    for (auto element = m_entries.lower_bound(base);
         element != m_entries.end() && element->first.starts_with(base); ++element) {
        if (IsTileNumber(std::string_view(element->first).substr(base.size()))) {
            tiles.push_back(&*element);
        }
    }
    // Numbers of one length are in order already.
    std::ranges::stable_sort(tiles, {}, [](const auto* tile) { return tile->first.size(); });
    tiles.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(tiles)));

    Order registrationOrder(tiles.rbegin(), tiles.rend());
    Order cutOrder = registrationOrder;
    m_registrationOrder.swap(registrationOrder);
    m_cutOrder.swap(cutOrder);
    if (m_cutOrder != cutOrder) CutOrderChanged();
}

void CPqRefMapTable::CutOrderChanged() noexcept {
    static std::uint64_t revisions = 0;
    m_revision = ++revisions;
}

}  // namespace pq
