#pragma once

#include "model/art.h"

namespace pq {

/// Visits the paths below `root`, depth first. Every step asks the tree afresh, so the visitor may
/// move and unlink art.
template <class Visit>
void ForEachPathBelow(CPqArt& root, const Visit& visit) {
    CPqArt* art = root.GetEndChild(ListEnd::Front);
    while (art) {
        CPqArt* next = nullptr;
        if (art->GetType() == kPqPathArt) {
            visit(*art);
        } else {
            next = art->GetEndChild(ListEnd::Front);
        }
        for (; !next && art && art != &root; art = art->GetParent()) {
            next = art->GetSibling(Side::After);
        }
        art = next;
    }
}

}  // namespace pq
