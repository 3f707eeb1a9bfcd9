#pragma once

#include <span>
#include <vector>

#include "pq/point.h"

namespace pq {

/// Samples the natural cubic spline through `points`, parametrised by chord length, from behind
/// the first point to the last. Gives the points themselves when two in a row are equal.
std::vector<PQPOINT> SplineToPoints(std::span<const PQPOINT> points);

}  // namespace pq
