#pragma once

#include <cstdint>
#include <string>

namespace pq {

/// A colour as the model keeps it. Callers exchange kind and value in a PQCOLOR.
struct Color {
    std::int16_t kind = 0;
    std::uint32_t value = 0;
    std::string name;
};

}  // namespace pq
