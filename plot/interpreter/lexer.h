// Numbers and code values, a byte at a time and in no locale.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "plot/interpreter/byte_classes.h"

namespace pq {

enum class PltLexResult { Nothing, Parameter, End, ParameterAndEnd, Error };

struct PltNumber {
    bool started = false;
    bool pointSeen = false;
    bool negative = false;
    bool nextNegative = false;  ///< a sign that ends this number belongs to the next
    int integerDigits = 0;
    int fractionDigits = 0;
    int firstFractionDigit = 0;
    std::int32_t integer = 0;
    std::int32_t fraction = 0;
};

inline constexpr double PltFractionScales[] = {1,    0.1,  0.01, 0.001, 1e-4,
                                               1e-5, 1e-6, 1e-7, 1e-8,  1e-9};

constexpr int kPltMostIntegerDigits = 8;

/// Takes a run of integer digits off the front of `bytes`, as PltLexNumber would one by one. Most
/// of a plot file is such runs.
inline void PltLexIntegerDigits(PltNumber& number, std::span<const std::uint8_t>& bytes) {
    if (number.pointSeen) return;
    const std::size_t room = kPltMostIntegerDigits - number.integerDigits;
    std::int32_t integer = number.integer;
    std::size_t taken = 0;
    for (const std::uint8_t byte : bytes.first(std::min(room, bytes.size()))) {
        if (byte < '0' || byte > '9') break;
        integer = integer * 10 + (byte - '0');
        ++taken;
    }
    number.integer = integer;
    number.integerDigits += static_cast<int>(taken);
    number.started |= taken > 0;
    bytes = bytes.subspan(taken);
}

/// Fraction digits beyond `mostFractionDigits` are dropped.
inline PltLexResult PltLexNumber(PltNumber& number, PltByte byte, int mostFractionDigits) {
    using enum PltLexResult;
    if (byte.kind == PltByteClass::Digit) {
        const int digit = byte.value - '0';
        number.started = true;
        if (!number.pointSeen) {
            if (number.integerDigits++ == kPltMostIntegerDigits) return Error;
            number.integer = number.integer * 10 + digit;
        } else if (number.fractionDigits < mostFractionDigits) {
            if (number.fractionDigits++ == 0) number.firstFractionDigit = digit;
            number.fraction = number.fraction * 10 + digit;
        }
        return Nothing;
    }
    switch (byte.kind) {
    case PltByteClass::Terminator:
    case PltByteClass::Command: return number.started ? ParameterAndEnd : End;
    case PltByteClass::Separator: return number.started ? Parameter : Nothing;
    case PltByteClass::Control: return Nothing;
    case PltByteClass::Sign:
        (number.started ? number.nextNegative : number.negative) = byte.value == '-';
        return std::exchange(number.started, true) ? Parameter : Nothing;
    case PltByteClass::Point:
        number.started = true;
        return std::exchange(number.pointSeen, true) ? Error : Nothing;
    default: return Error;
    }
}

/// Rounds by the first fraction digit alone.
inline std::int32_t PltNumberToInt(const PltNumber& number) {
    const std::int32_t size = number.integer + (number.firstFractionDigit >= 5 ? 1 : 0);
    return number.negative ? -size : size;
}

inline double PltNumberToReal(const PltNumber& number) {
    const double size = number.integer + number.fraction * PltFractionScales[number.fractionDigits];
    return number.negative ? -size : size;
}

/// A character code: decimal, or hexadecimal after "&H".
struct PltCodeValue {
    enum class Mode { Decimal, AfterAmpersand, Hexadecimal };

    Mode mode = Mode::Decimal;
    std::size_t digitCount = 0;
    std::array<char, 5> digits{};
};

PltLexResult PltLexCodeValue(PltCodeValue& code, PltByte byte);
/// Empty when the digits make no code.
std::optional<std::uint16_t> PltCodeValueOf(const PltCodeValue& code);

}  // namespace pq
