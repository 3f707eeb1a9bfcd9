#pragma once

#include <memory>
#include <vector>

#include "model/art.h"

namespace pq {

/// Owns the art that no container lists. Callers still hold its handles, so it lives as long as
/// the process.
class UnlistedArt {
public:
    void Keep(std::unique_ptr<CPqArt> art) { m_art.push_back(std::move(art)); }

    /// Takes art out of its container's list, if it is in one, and has it name `parent`.
    void Unlink(CPqArt& art, CPqArt& parent) {
        if (!art.IsListed()) return;
        // What can run out of memory comes first, while the container still owns the art.
        art.SetParent(&parent);
        std::unique_ptr<CPqArt>& slot = m_art.emplace_back();
        slot = art.GetParent()->RemoveChild(&art);
    }

private:
    std::vector<std::unique_ptr<CPqArt>> m_art;
};

}  // namespace pq
