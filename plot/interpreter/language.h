#pragma once

#include <cstdint>
#include <span>

namespace pq {

enum class PltLanguage : std::uint16_t { TwoLetter = 0, SingleLetter = 2, Undetermined = 3 };

constexpr std::size_t kPltProbeSize = 15;

/// Decides by the first pair of characters in the first bytes of a file.
PltLanguage PltDetectLanguage(std::span<const std::uint8_t> probe);

}  // namespace pq
