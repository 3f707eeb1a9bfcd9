// Making art of a type that is known only at run time.
#pragma once

#include <memory>

#include "model/art.h"

namespace pq {

/// Both refuse layers, which only the layer commands make.
std::unique_ptr<CPqArt> MakeArt(PqArtType type);
std::unique_ptr<CPqArt> MakeCopy(const CPqArt& source);

}  // namespace pq
