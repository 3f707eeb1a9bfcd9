// Questions about the art that a ref-map table lists: its bounds, and whether it is all
// registration marks.
#include "api/ref_map_manager.h"
#include "model/registry.h"
#include "pq/ref_map.h"

namespace pq {

// Measures or checks the art of a ref-map table by giving its traces a small callback. The two
// bounds queries clear m_bounds, let the callback widen it path by path, and return a default
// PQRECT if nothing counted. The check for marks keeps no state and puts its conditions to one
// path at a time.
PQRECT CPqArtCmd::GetArtsBoundsByFlag(std::uint8_t mask, bool includeMarked) {
    Require(Registry().GetLayerCount() > 0, kPqErrLayerIndex);
    const auto take = [&](PqHandle art, char* /*userInfo*/) {
        includeMarked ? UnionBoundsByAttr(AsArt(art)) : UnionBoundsByAttrExcluding(AsArt(art));
    };
    m_bounds.reset();
    RefMaps().RefMapTableTrace(RefMaps().GetRefMapIndex(), mask, take, /*recurse=*/false);
    return m_bounds.value_or(PQRECT{});
}

PQRECT CPqArtCmd::GetArtsBoundsByKey(std::string_view key) {
    Require(Registry().GetLayerCount() > 0, kPqErrLayerIndex);
    const auto take = [&](PqHandle art, char* /*userInfo*/) { UnionBoundsByAttr(AsArt(art)); };
    // m_bounds outlives the call, so without this the bounds of an earlier query would be merged
    // in.
    m_bounds.reset();
    // A key without the measured bit is an error in this trace, while an unknown key visits
    // nothing and yields the default rectangle.
    RefMaps().RefMapTableMatchTrace(RefMaps().GetRefMapIndex(), key, kPqInfoMeasured, take,
                                    /*recurse=*/true);
    return m_bounds.value_or(PQRECT{});
}

void CPqArtCmd::UnionBoundsByAttr(CPqArt* art) {
    if (!(Registry().GetPathAttrFlag(art) & kPqAttrMeasured)) return;
    const PQRECT bounds = GetArtBounds(art);
    // The first rectangle is taken as it is, so that no invented starting rectangle widens the
    // result.
    m_bounds = m_bounds ? PqRectUnion(*m_bounds, bounds) : bounds;
}

void CPqArtCmd::UnionBoundsByAttrExcluding(CPqArt* art) {
    // Art without the marked bit must still pass the measured test in UnionBoundsByAttr.
    if (!(Registry().GetPathAttrFlag(art) & kPqAttrMarked)) UnionBoundsByAttr(art);
}

void CPqArtCmd::CheckTombo(std::int16_t table) {
    const auto check = [](PqHandle art, char* /*userInfo*/) { CheckTomboArt(AsArt(art)); };
    RefMaps().RefMapTableTrace(table, kPqInfoMeasured, check, /*recurse=*/true);
}

void CPqArtCmd::CheckTomboArt(CPqArt* art) {
    constexpr std::int32_t kMarkPoints = 3;
    const auto& path = RequiredArt<CPqPath>(art);
    const CPqArt* const parent = path.GetParent();
    // The parent is tested for null before its type is read.
    Require(!path.GetClosed() && parent && parent->GetType() == kPqGroupArt &&
                !path.GetColor(kPqFillSlot) && path.GetPointCount() == kMarkPoints,
            kPqErrInvalidMark);
}

}  // namespace pq
