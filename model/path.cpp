/*
 * Gives a path its totals over its segments, which are its children, and its colour records for
 * fill and stroke. Point count and bounds come from one walk along the child list. A colour record
 * exists only once a colour with an allowed kind has been set.
 */
#include "model/path.h"

namespace pq {
namespace {

constexpr std::int16_t kLastColorKind = 3;

// Fill maps to 0 and stroke to 1; any other slot fails with the caller's code before it can index
// the array.
std::size_t SlotIndex(std::int16_t slot, PqResult refusal) {
    Require(slot == kPqFillSlot || slot == kPqStrokeSlot, refusal);
    return slot == kPqFillSlot ? 0 : 1;
}

template <class Visit>
void ForEachSegment(const CPqPath& path, const Visit& visit) {
    for (CPqArt* child = path.GetEndChild(ListEnd::Front); child;
         child = path.GetNeighbourChild(Side::After, child)) {
        // The cast is unchecked and relies on a path listing nothing but path components.
        visit(static_cast<const CPqPathComponent&>(*child));
    }
}

}  // namespace

std::int32_t CPqPath::GetPointCount() const {
    std::int32_t count = 0;
    ForEachSegment(*this, [&](const auto& segment) { count += segment.GetPointCount(); });
    return count;
}

void CPqPath::CalcBounds(PQRECT& bounds) const {
    bounds = kEmptyRect;
    // Without a segment the inverted starting rectangle would pass for a result.
    Require(GetEndChild(ListEnd::Front) != nullptr, kPqErrPathEmpty);
    ForEachSegment(*this, [&](const auto& segment) { bounds = segment.Enclose(bounds); });
}

// Kinds 0 to 3 are known. Those above kPqColorRgb are for the fill slot only, even when the stroke
// slot already has a record.
Color& CPqPath::EnsureColorRecord(std::int16_t slot, std::int16_t kind) {
    std::optional<Color>& record = m_colors[SlotIndex(slot, kPqErrColorWrite)];
    const bool known = kind >= 0 && kind <= kLastColorKind;
    // An unknown kind may overwrite a colour, but makes no record.
    Require(known ? kind <= kPqColorRgb || slot == kPqFillSlot : record.has_value(),
            kPqErrColorKind);
    return record ? *record : record.emplace();
}

void CPqPath::SetColor(std::int16_t slot, Color color) {
    // The kind is checked before the assignment, so a refused colour leaves the slot as it was.
    Color& record = EnsureColorRecord(slot, color.kind);
    record = std::move(color);
}

const Color* CPqPath::GetColor(std::int16_t slot) const {
    const std::optional<Color>& record = m_colors[SlotIndex(slot, kPqErrPathSlot)];
    return record ? &*record : nullptr;
}

void CPqPath::SetColorName(std::int16_t slot, std::string_view name) {
    std::optional<Color>& record = m_colors[SlotIndex(slot, kPqErrColorWrite)];
    // Naming an empty slot does nothing and makes no record.
    if (record) record->name = name;
}

std::string_view CPqPath::GetColorName(std::int16_t slot) const {
    const Color* const color = GetColor(slot);
    return color ? std::string_view(color->name) : "None";
}

}  // namespace pq
