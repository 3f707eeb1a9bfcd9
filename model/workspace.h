#pragma once

#include <memory>

#include "model/document.h"
#include "model/unlisted_art.h"

namespace pq {

/// What the registry lends a command object for one call.
struct Workspace {
    CPqVGFMemoryData* activeDocument;  ///< null when there is none
    UnlistedArt& unlisted;

    CPqVGFMemoryData& Document() const { return Required(activeDocument, kPqErrNoDocument); }

    /// Puts new or copied art where the placement says, or among the unlisted art.
    CPqArt* Place(std::unique_ptr<CPqArt> art, PqPlacement placement, CPqArt* target) const;
};

}  // namespace pq
