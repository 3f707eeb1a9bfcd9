#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/containers.h"

namespace pq {

/// One drawing, in millimetres.
class CPqVGFData {
public:
    virtual ~CPqVGFData() = default;

    virtual void SetDocBoundingBox(const PQRECT& bounds) = 0;
    virtual PQRECT GetDocBoundBox() const = 0;
    virtual void SetSecondBounds(const PQRECT& bounds) = 0;
    virtual PQRECT GetSecondBounds() const = 0;
};

/// The only kind of document: a list of layers in memory, front first.
class CPqVGFMemoryData final : public CPqVGFData {
public:
    void SetDocBoundingBox(const PQRECT& bounds) override { m_bounds = bounds; }
    PQRECT GetDocBoundBox() const override { return m_bounds; }
    void SetSecondBounds(const PQRECT& bounds) override { m_secondBounds = bounds; }
    PQRECT GetSecondBounds() const override { return m_secondBounds; }

    std::int16_t GetLayerCount() const { return static_cast<std::int16_t>(m_layers.size()); }
    CPqLayer& GetLayer(std::int16_t index) const;
    /// Goes by an index, which a removal does not correct.
    CPqLayer& GetCurrentLayer() const { return GetLayer(m_currentLayer); }

    /// Makes the layer the current one. Beside a reference that is not listed means at the back.
    void InsertLayer(PqLayerPlacement placement, const CPqArt* reference,
                     std::unique_ptr<CPqLayer> layer);
    /// Null when the layer is not listed.
    std::unique_ptr<CPqLayer> RemoveLayer(const CPqArt& layer);

private:
    using Layers = std::vector<std::unique_ptr<CPqLayer>>;

    Layers::iterator Find(const CPqArt& layer);

    Layers m_layers;
    std::int16_t m_currentLayer = 0;
    PQRECT m_bounds{};
    PQRECT m_secondBounds{};
};

}  // namespace pq
