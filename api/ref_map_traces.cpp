// The six traces. Each first notes what it will hand over and then leaves the tables alone, because
// a callback may change or delete them.
#include "api/ref_map_manager.h"
#include "model/path_walk.h"
#include "model/registry.h"
#include "pq/ref_map.h"

namespace pq {
namespace {

// Hands the art listed in a ref-map table to a visitor, with or without the text stored beside it.
// The handles are first copied out, into a Route or a plain vector, and only then is the visitor
// called, so no loop reads the table while the visitor runs. Walk adds the optional descent into
// groups and compound paths. The order trace differs in visiting one key per call: it keeps its
// place in m_orderTrace between calls, with a revision by which it notices that the order has
// changed.
struct Stop {
    PqHandle art;
    CPqRefMapEntry::Text userInfo;

    // Null when the entry has no user info, so a visitor must be ready for that.
    char* Text() const { return userInfo ? userInfo->data() : nullptr; }
};
using Route = std::vector<Stop>;

// A mask of 0 lets every entry through. Otherwise one common bit is enough: info 6 passes mask 2
// but not mask 1.
bool Passes(const CPqRefMapEntry& entry, std::uint8_t mask) {
    return mask == 0 || (entry.GetInfo() & mask) != 0;
}

Route RouteThrough(const CPqRefMapEntry& entry, Route route = {}) {
    for (auto art = entry.ArtsBegin(); art != entry.ArtsEnd(); ++art) {
        route.push_back({*art, entry.GetUserInfo()});
    }
    return route;
}

Route RouteThrough(const CPqRefMapTable& table, std::uint8_t mask) {
    Route route;
    for (const auto* element : table.CutOrder()) {
        // The stops so far are moved in and handed back longer, not copied for each entry.
        if (Passes(element->second, mask)) route = RouteThrough(element->second, std::move(route));
    }
    return route;
}

/// With `recurse`, a group or compound path stands for the paths below it.
void Walk(const Route& route, const CPqRefMapManager::Visitor& visit, bool recurse) {
    for (const Stop& stop : route) {
        const PqArtType type = Registry().GetArtType(AsArt(stop.art));
        if (recurse && (type == kPqGroupArt || type == kPqCompoundArt)) {
            // The group itself is not visited. The paths below it all get the text of the group's
            // stop.
            ForEachPathBelow(*AsArt(stop.art), [&](CPqArt& path) { visit(&path, stop.Text()); });
        } else {
            visit(stop.art, stop.Text());
        }
    }
}

}  // namespace

void CPqRefMapManager::RefMapTablePathTrace(std::int16_t table, std::uint8_t mask,
                                            const Visitor& visit) {
    for (const Stop& stop : RouteThrough(Table(table), mask)) visit(stop.art, stop.Text());
}

void CPqRefMapManager::RefMapTableUniqTrace(std::int16_t table, const Visitor& visit) {
    std::vector<PqHandle> newest;
    for (const auto* element : Table(table).CutOrder()) {
        // Takes the first art alone, unchecked, so an entry must list at least one.
        newest.push_back(*element->second.ArtsBegin());
    }
    for (PqHandle art : newest) visit(art, nullptr);
}

void CPqRefMapManager::RefMapTableTraceWithInfo(std::int16_t table, std::uint8_t mask,
                                                const Visitor& visit, bool recurse) {
    Walk(RouteThrough(Table(table), mask), visit, recurse);
}

void CPqRefMapManager::RefMapTableMatchTrace(std::int16_t table, std::string_view key,
                                             std::uint8_t mask, const Visitor& visit,
                                             bool recurse) {
    const CPqRefMapEntry* const entry = Table(table).FindEntry(key);
    if (!entry) return;
    // An unknown key ends quietly, but a known one that shares no bit with the mask is an error.
    // Mask 0 therefore fails here for a key that exists, unlike in Passes.
    Require((entry->GetInfo() & mask) != 0, kPqErrKeyMasked);
    Walk(RouteThrough(*entry), visit, recurse);
}

void CPqRefMapManager::RefMapTableOrderTrace(std::int16_t table, std::uint8_t mask,
                                             std::int16_t& state, const Visitor& visit,
                                             bool recurse) {
    // Every way of going nowhere ends the caller's loop.
    const auto requireSequence = [&](bool condition) {
        if (!condition) state = kPqOrderDone;
        Require(condition, kPqErrTableIndex);
    };
    requireSequence(HasTable(table));
    const CPqRefMapTable::Order& order = Table(table).CutOrder();
    const std::uint64_t revision = Table(table).CutOrderRevision();
    const std::size_t length = order.size();
    const auto advanceTo = [&](std::size_t next) {
        // There is one remembered place, so starting another trace replaces that of a trace under
        // way.
        m_orderTrace = {revision, next};
        state = next < length ? kPqOrderMore : kPqOrderDone;
    };
    if (length == 0) return advanceTo(0);

    const std::size_t index = state == kPqOrderStart ? 0 : m_orderTrace.next;
    // A first call needs no check, as the order is not empty here. A later one must find the same
    // revision and an index still in range.
    requireSequence(state == kPqOrderStart ||
                    (m_orderTrace.revision == revision && index < length));
    const bool passes = Passes(order[index]->second, mask);
    if (passes) Walk(RouteThrough(order[index]->second), visit, recurse);
    // The place moves on before the masked key is reported, so the caller can take kPqErrMissing
    // and go on with the next key.
    advanceTo(index + 1);
    Require(passes, kPqErrMissing);
}

}  // namespace pq
