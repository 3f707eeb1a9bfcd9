#pragma once

#include "platform/host_types.h"

namespace plugin {

/// What the user is told. A step of the import fails by throwing one of these.
enum PLTImportError : std::uint32_t {
    kImportNoDocument = 1,
    kImportLayerNotEditable,
    kImportPlotFileUnreadable,
    kImportNoValidPath,  ///< reaches the user as kImportFailed
    kImportFailed,
    kImportBeyondMaxArea,
};

inline void Expect(bool condition, PLTImportError error = kImportFailed) {
    if (!condition) throw error;
}

/// The host's own status is not passed on.
inline void ExpectHost(platform::Status status, PLTImportError error = kImportFailed) {
    Expect(status == platform::kNoError, error);
}

}  // namespace plugin
