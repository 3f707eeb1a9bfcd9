/*
 * Declares the layer operations, which work on the document and the unlisted art of a workspace
 * held by value. Layers are passed as plain art pointers.
 */
#pragma once

#include "model/workspace.h"

namespace pq {

/// The registry's operations on layers.
class CPqLayerCmd {
public:
    explicit CPqLayerCmd(Workspace workspace) : m_workspace(workspace) {}

    CPqArt* CreateLayer(PqLayerPlacement placement, CPqArt* reference);
    void DeleteLayer(CPqArt* layer);
    CPqArt* GetLayer(std::int16_t index);
    CPqArt* GetLayerFromName(std::string_view name);
    void SetLayerName(CPqArt* layer, std::string_view name);
    std::string_view GetLayerName(CPqArt* layer);

private:
    Workspace m_workspace;
};

}  // namespace pq
