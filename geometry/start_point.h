#pragma once

#include <cstdint>

#include "model/art.h"

namespace pq {

/// Restarts a closed path at the corner where the knife enters best. An open path and `startIndex`
/// are left alone.
void OptimizeStartSegment(CPqArt* path, const PQVGFMATRIX& matrix, std::uint16_t mode,
                          std::uint16_t& startIndex);

}  // namespace pq
