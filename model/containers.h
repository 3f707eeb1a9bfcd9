// The art that holds other art and has no geometry of its own.
#pragma once

#include <optional>
#include <string>

#include "model/art.h"
#include "model/color.h"

namespace pq {

// Art that takes in any type and may have a colour. Until SetColor has run there is no colour to
// read or to name.
class CPqLayer final : public CPqArt {
public:
    static constexpr PqArtType kType = kPqLayerArt;

    CPqLayer() : CPqArt(kType) {}
    bool Accepts(PqArtType /*childType*/) const override { return true; }

    void SetName(std::string_view name) { m_name = name; }
    const std::string& GetName() const { return m_name; }

    void SetColor(Color color) { m_color = std::move(color); }
    const Color& GetColor() const {
        // The colour is optional, and reading an empty optional would be undefined, so its absence
        // becomes a failure.
        Require(m_color.has_value(), kPqErrLayerNoColor);
        return *m_color;
    }
    void SetColorName(std::string_view name) {
        // A name given before any colour is dropped without a failure, so set the colour first.
        if (m_color) m_color->name = name;
    }
    // Fails like GetColor when there is no colour; otherwise the view points into the stored name.
    std::string_view GetColorName() const { return GetColor().name; }

private:
    std::optional<Color> m_color;
    std::string m_name;
};

class CPqGroup final : public CPqArt {
public:
    static constexpr PqArtType kType = kPqGroupArt;

    CPqGroup() : CPqArt(kType) {}
    bool Accepts(PqArtType /*childType*/) const override { return true; }

    // ConvertCompoundToGroup puts this back to 0 on the group that receives the children.
    void SetSelect(std::int32_t selected) { m_selected = selected; }
    std::int32_t GetSelect() const { return m_selected; }

private:
    std::int32_t m_selected = 0;
};

class CPqCompound final : public CPqArt {
public:
    static constexpr PqArtType kType = kPqCompoundArt;

    CPqCompound() : CPqArt(kType) {}
    // Inserting does not report a refusal, so callers ask this before they hand over a child.
    bool Accepts(PqArtType childType) const override { return childType == kPqPathArt; }
};

}  // namespace pq
