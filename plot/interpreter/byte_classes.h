// What a byte means to the parser, in each language.
#pragma once

#include <array>
#include <cstdint>

namespace pq {

constexpr std::uint8_t kEtx = 0x03;
constexpr std::uint8_t kSub = 0x1A;
constexpr std::uint8_t kEsc = 0x1B;

enum class PltByteClass : std::uint8_t {
    Terminator,
    Sign,
    Digit,
    Point,
    Separator,
    Command,
    Control,  ///< ignored, even inside a number
    Other,    ///< an error among parameters
};

struct PltByte {
    std::uint8_t value;
    PltByteClass kind;
};

struct PltByteRange {
    std::uint8_t first, last;
    PltByteClass kind;
};

/// What the two languages share, overlaid with what one of them adds.
template <std::size_t N>
constexpr std::array<PltByteClass, 256> MakeByteClasses(const PltByteRange (&own)[N]) {
    using enum PltByteClass;
    const PltByteRange shared[] = {
        {0x00, 0xFF, Other},   {0x00, 0x1F, Control}, {' ', ' ', Separator}, {'+', '-', Sign},
        {',', ',', Separator}, {'.', '.', Point},     {'0', '9', Digit}};
    std::array<PltByteClass, 256> classes{};
    const auto paint = [&](const auto& ranges) {
        for (const PltByteRange& range : ranges) {
            for (int byte = range.first; byte <= range.last; ++byte) classes[byte] = range.kind;
        }
    };
    paint(shared);
    paint(own);
    return classes;
}

inline constexpr auto PltTwoLetterByteClasses = MakeByteClasses({
    {';', ';', PltByteClass::Terminator},
    {'!', '!', PltByteClass::Command},
    {'A', 'Z', PltByteClass::Command},
    {'a', 'z', PltByteClass::Command},
});

/// Has no terminators: the file chooses those.
inline constexpr auto PltSingleLetterByteClasses = MakeByteClasses({
    {'\n', '\n', PltByteClass::Separator},
    {'\r', '\r', PltByteClass::Separator},
    {'!', '*', PltByteClass::Command},
    {'/', '/', PltByteClass::Command},
    {':', '_', PltByteClass::Command},
});

}  // namespace pq
