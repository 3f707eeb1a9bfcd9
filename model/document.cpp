/*
 * Keeps the document's layers in an owning vector and the current layer as an index into it.
 * Inserting moves that index to the new layer.
 */
#include "model/document.h"

#include <algorithm>

namespace pq {

CPqLayer& CPqVGFMemoryData::GetLayer(std::int16_t index) const {
    Require(index >= 0 && index < GetLayerCount(), kPqErrLayerIndex);
    // The reference is to the layer, not to its vector slot, so it survives insertions.
    return *m_layers[index];
}

void CPqVGFMemoryData::InsertLayer(PqLayerPlacement placement, const CPqArt* reference,
                                   std::unique_ptr<CPqLayer> layer) {
    auto place = placement == kPqLayerFront ? m_layers.begin() : m_layers.end();
    if (placement == kPqLayerAfter || placement == kPqLayerBefore) {
        place = Find(Required(reference, kPqErrPlacement));
        // A reference that is not listed leaves `place` at the end, which must not be advanced.
        if (placement == kPqLayerAfter && place != m_layers.end()) ++place;
    }
    // Keeps the count within 16 bits: at 32767 layers another is refused, so the highest index is
    // 32766.
    Require(GetLayerCount() < INT16_MAX, kPqErrLayerIndex);
    place = m_layers.insert(place, std::move(layer));
    // Placed after the layer at index 1, the new one becomes current with index 2.
    m_currentLayer = static_cast<std::int16_t>(place - m_layers.begin());
}

std::unique_ptr<CPqLayer> CPqVGFMemoryData::RemoveLayer(const CPqArt& layer) {
    const auto place = Find(layer);
    if (place == m_layers.end()) return nullptr;
    std::unique_ptr<CPqLayer> removed = std::move(*place);
    m_layers.erase(place);
    return removed;
}

CPqVGFMemoryData::Layers::iterator CPqVGFMemoryData::Find(const CPqArt& layer) {
    return std::find_if(m_layers.begin(), m_layers.end(),
                        [&](const auto& listed) { return listed.get() == &layer; });
}

}  // namespace pq
