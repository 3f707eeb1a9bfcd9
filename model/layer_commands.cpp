/*
 * Creates, finds, names and deletes layers through the workspace's document. Layer arguments are
 * checked for null and for type before use.
 */
#include "model/layer_commands.h"

#include <string>

namespace pq {

CPqArt* CPqLayerCmd::CreateLayer(PqLayerPlacement placement, CPqArt* reference) {
    CPqVGFMemoryData& document = m_workspace.Document();
    Require(!reference || reference->GetType() == kPqLayerArt, kPqErrPlacement);
    // Any other placement makes a layer that stays out of the document and is kept by the
    // workspace instead.
    const bool listed = placement >= kPqLayerFront && placement <= kPqLayerBefore;

    auto layer = std::make_unique<CPqLayer>();
    // A listed layer counts itself: with two layers present it becomes "Layer3", an unlisted one
    // "Layer2". Names can repeat after a deletion.
    layer->SetName("Layer" + std::to_string(document.GetLayerCount() + (listed ? 1 : 0)));
    layer->SetColor({kPqColorRgb, 0, "R=0,G=0,B=0"});

    // Taken before the move, which leaves `layer` null.
    CPqArt* const created = layer.get();
    if (listed) {
        document.InsertLayer(placement, reference, std::move(layer));
    } else {
        m_workspace.unlisted.Keep(std::move(layer));
    }
    return created;
}

void CPqLayerCmd::DeleteLayer(CPqArt* layer) {
    const auto& doomed = RequiredArt<CPqLayer>(layer, kPqErrNoContainer, kPqErrNotLayer);
    // The returned owner is a temporary, so the layer is destroyed when this statement ends.
    Require(m_workspace.Document().RemoveLayer(doomed) != nullptr, kPqErrLayerIndex);
}

CPqArt* CPqLayerCmd::GetLayer(std::int16_t index) {
    return &m_workspace.Document().GetLayer(index);
}

CPqArt* CPqLayerCmd::GetLayerFromName(std::string_view name) {
    const CPqVGFMemoryData& document = m_workspace.Document();
    for (std::int16_t index = 0; index < document.GetLayerCount(); ++index) {
        // Names need not be unique; the frontmost match wins.
        if (CPqLayer& layer = document.GetLayer(index); layer.GetName() == name) return &layer;
    }
    return nullptr;
}

void CPqLayerCmd::SetLayerName(CPqArt* layer, std::string_view name) {
    RequiredArt<CPqLayer>(layer, kPqErrMissing, kPqErrNotLayer).SetName(name);
}

std::string_view CPqLayerCmd::GetLayerName(CPqArt* layer) {
    return RequiredArt<CPqLayer>(layer, kPqErrNoContainer, kPqErrNotLayer).GetName();
}

}  // namespace pq
