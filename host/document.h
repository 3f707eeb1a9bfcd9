#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/host_types.h"

namespace host {

struct Art {
    platform::ArtType type = platform::ArtType::Group;
    platform::ArtHandle firstChild{};  ///< the topmost
    platform::ArtHandle sibling{};     ///< the next one below
    std::vector<platform::PathSegment> segments{};
    platform::PathStyle style{};
    bool closed = false;

    /// Where the curve goes from one of its segments; null at the end of an open path.
    const platform::PathSegment* After(const platform::PathSegment& segment) const {
        if (&segment != &segments.back()) return &segment + 1;
        return closed ? segments.data() : nullptr;
    }
};

/// The open document: one layer of art, and one view.
class Document {
public:
    static constexpr platform::RealRect kMaxArea{-8191.5, 8191.5, 8191.5, -8191.5};
    static constexpr platform::ArtHandle kLayerGroup{1};

    bool editable = true;
    bool visible = true;
    platform::RealPoint viewCentre{0, 0};

    /// From here on, Undo takes back what is made, and older art is not to be changed.
    void BeginCommand() { m_settled = m_art.size(); }
    void Undo();

    const Art& Get(platform::ArtHandle art) const { return m_art[IndexOf(art)]; }
    Art& EditPath(platform::ArtHandle path);
    platform::ArtHandle NewArt(platform::ArtType type, platform::PaintOrder order,
                               platform::ArtHandle container);
    void SetSegments(platform::ArtHandle path, std::int16_t index,
                     std::span<const platform::PathSegment> segments);
    void Transform(platform::ArtHandle path, const platform::RealMatrix& matrix);

    /// The paths of an art, or the path itself, in paint order: the bottom one first.
    std::vector<const Art*> Paths(platform::ArtHandle art = kLayerGroup) const;
    /// Of the curves themselves, without their stroke. None without a point.
    std::optional<platform::RealRect> Bounds(platform::ArtHandle art = kLayerGroup) const;

private:
    std::size_t IndexOf(platform::ArtHandle art) const;

    std::vector<Art> m_art{Art{}};  ///< a handle is a position here, counted from 1
    std::size_t m_settled = 1;
};

}  // namespace host
