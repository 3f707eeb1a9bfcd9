#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pq {

struct PqPlotInfo {
    static constexpr std::int32_t kNoPattern = -1;

    std::int32_t patternId = kNoPattern;
    std::int32_t value = 0;
    std::string text;
};

/// What callers attach to an art, on demand.
struct PqPathAttr {
    std::uint32_t word = 0;  ///< flags in bits 0-15, the start index in bits 16-31
    std::unique_ptr<PqPlotInfo> plotInfo;

    std::uint16_t Flags() const { return static_cast<std::uint16_t>(word); }
    std::int16_t StartIndex() const { return static_cast<std::int16_t>(word >> 16); }
    void SetStartIndex(std::int16_t index) {
        word = Flags() | std::uint32_t{static_cast<std::uint16_t>(index)} << 16;
    }
};

}  // namespace pq
