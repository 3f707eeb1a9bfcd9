#include <charconv>
#include <string_view>

#include "plot/interpreter/lexer.h"

namespace pq {
namespace {

using Mode = PltCodeValue::Mode;

/// Five digits stand for one byte.
std::optional<std::uint16_t> PltCodeValueFromDecimal(std::string_view digits) {
    std::uint8_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::uint16_t PltCodeValueFromHex(std::string_view digits) {
    std::uint16_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

int PltBcdToBinary(int bcd) { return bcd == 0 ? 0 : PltBcdToBinary(bcd >> 4) * 10 + (bcd & 0xF); }

}  // namespace

PltLexResult PltLexCodeValue(PltCodeValue& code, PltByte byte) {
    using enum PltLexResult;
    const bool empty = code.digitCount == 0;
    const char lower = static_cast<char>(byte.value | 0x20);
    const auto append = [&] {
        code.digits[code.digitCount++] = lower;
        return Nothing;
    };
    const auto enter = [&](Mode mode) {
        code.mode = mode;
        return Nothing;
    };

    switch (byte.kind) {
    case PltByteClass::Digit:
        if (code.digitCount == code.digits.size() || code.mode == Mode::AfterAmpersand) {
            return Error;
        }
        return append();
    case PltByteClass::Separator:
        if (!empty) return Parameter;
        return code.mode == Mode::Decimal ? Nothing : Error;
    case PltByteClass::Command:
        if (empty && code.mode == Mode::AfterAmpersand && lower == 'h') {
            return enter(Mode::Hexadecimal);
        }
        if (code.mode == Mode::Hexadecimal && code.digitCount < 4 && lower >= 'a' && lower <= 'f') {
            return append();
        }
        [[fallthrough]];
    case PltByteClass::Terminator: return empty ? End : ParameterAndEnd;
    case PltByteClass::Control: return Nothing;
    default:
        if (byte.value != '&' || !empty || code.mode != Mode::Decimal) return Error;
        return enter(Mode::AfterAmpersand);
    }
}

std::optional<std::uint16_t> PltCodeValueOf(const PltCodeValue& code) {
    const std::string_view digits(code.digits.data(), code.digitCount);
    if (digits.size() == code.digits.size()) return PltCodeValueFromDecimal(digits);
    const std::uint16_t nibbles = PltCodeValueFromHex(digits);
    if (code.mode != Mode::Decimal) return nibbles;

    // Two codes of two digits each become a pair of lower-case characters.
    const int high = PltBcdToBinary(nibbles >> 8);
    const int low = PltBcdToBinary(nibbles & 0xFF);
    return static_cast<std::uint16_t>(high * 256 + low + (high != 0 ? 0x2020 : 0));
}

}  // namespace pq
