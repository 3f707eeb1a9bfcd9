/*
 * Decides where new or copied art goes. ContainerFor turns a placement and its target into a
 * container, or null for nowhere; Place then hands the art to that container, or to the unlisted
 * art if there is none or it does not accept the type.
 */
#include "model/workspace.h"

namespace pq {
namespace {

/// Null for a placement that means nowhere.
CPqArt* ContainerFor(const CPqVGFMemoryData& document, PqPlacement placement, CPqArt* target) {
    switch (placement) {
    case kPqPlaceLayerFront:
    case kPqPlaceLayerBack: {
        Require(target == nullptr, kPqErrPlacement);
        return &document.GetCurrentLayer();
    }
    case kPqPlaceBefore:
    case kPqPlaceAfter: {
        // Art outside a container's list has no position to insert beside.
        Require(Required(target, kPqErrPlacement).IsListed(), kPqErrNoContainer);
        return target->GetParent();
    }
    case kPqPlaceInsideFront:
    case kPqPlaceInsideBack: return &Required(target, kPqErrPlacement);
    default: return nullptr;
    }
}

}  // namespace

CPqArt* Workspace::Place(std::unique_ptr<CPqArt> art, PqPlacement placement, CPqArt* target) const {
    // Taken first, since ownership moves away below; the caller gets this handle even when the art
    // ends up unlisted.
    CPqArt* const placed = art.get();
    CPqArt* const container = ContainerFor(Document(), placement, target);
    if (!container || !container->Accepts(art->GetType())) {
        if (container) art->SetParent(container);
        unlisted.Keep(std::move(art));
    } else if (placement == kPqPlaceBefore || placement == kPqPlaceAfter) {
        const Side side = placement == kPqPlaceBefore ? Side::Before : Side::After;
        container->InsertChildAt(side, target, std::move(art));
    } else {
        const bool front = placement == kPqPlaceLayerFront || placement == kPqPlaceInsideFront;
        container->InsertChild(front ? ListEnd::Front : ListEnd::Back, std::move(art));
    }
    return placed;
}

}  // namespace pq
