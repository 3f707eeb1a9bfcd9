// The commands of both languages, and the parameters that each takes.
#pragma once

#include <array>
#include <cstdint>

namespace pq {

/// The commands that have a handler. The tables hold further codes, which do nothing.
enum class PltCommandCode : std::uint16_t {
    None = 0,
    PU = 2,
    PD = 3,
    PA = 4,
    PR = 5,
    QU = 6,
    QD = 7,
    QA = 8,
    QR = 9,
    AT = 10,
    RT = 11,
    ZC = 12,
    ZS = 13,
    CI = 14,
    AA = 15,
    AR = 16,
    DF = 17,
    IN = 18,
    IP = 20,
    SC = 21,
    RO = 22,
    SP = 23,
    IW = 27,
    ZD = 29,
    ZW = 30,
    ZE = 31,
    EA = 56,
    ER = 57,
    EW = 66,
    CT = 67,
    IM = 73,
    PeBegin = 76,
    PeUpRelative = 77,
    PeDownAbsolute = 78,
    PeUpAbsolute = 79,
    PeDownRelative = 80,
    PeEnd = 81,
    DT = 86,
    MoveAbsolute = 103,
    MoveRelative = 104,
    DrawAbsolute = 105,
    DrawRelative = 106,
    ArcStartEndCentre = 107,
    CircleAbsolute = 108,
    CircleRelative = 109,
    Factor = 110,
    Rotate = 111,
    Home = 112,
    SetTerminators = 113,
    Offset = 115,
};

enum class PltParamKind : std::uint8_t { Integer, Real, RawByte, Label, CodeValue, None, Encoded };

constexpr int kPltMostParameters = 256;

struct PltSyntaxRow {
    bool repeat = false;  ///< the command runs after every full group of parameters
    bool uniform = true;  ///< every parameter has the first kind
    std::uint16_t count = 0;
    std::array<PltParamKind, 8> kinds{PltParamKind::None};

    constexpr PltParamKind KindAt(int index) const { return kinds[uniform ? 0 : index]; }
};

inline constexpr auto PltSyntaxRows = [] {
    using enum PltParamKind;
    std::array<PltSyntaxRow, 30> rows{};
    rows[1] = {false, true, 1, {Integer}};
    rows[2] = {false, true, 1, {Real}};
    rows[3] = {false, true, 1, {RawByte}};
    rows[4] = {false, true, 2, {Integer}};
    rows[5] = {false, true, 2, {Real}};
    rows[6] = {false, true, 2, {RawByte}};
    rows[7] = {false, false, 2, {Integer, Real}};
    rows[8] = {false, false, 2, {Real, Integer}};
    rows[9] = {false, true, 3, {Integer}};
    rows[10] = {false, true, 3, {Real}};
    rows[11] = {false, false, 3, {Integer, Integer, Real}};
    rows[13] = {false, true, 4, {Integer}};
    rows[14] = {false, true, 4, {Real}};
    rows[18] = {false, true, 5, {Real}};
    rows[21] = {false, true, 7, {Real}};
    rows[23] = {false, false, 7, {Real, Real, Real, Real, Real, Real, Real}};
    rows[24] = {false, true, kPltMostParameters, {Real}};
    rows[26] = {true, true, 2, {Real}};
    rows[27] = {true, true, 151, {Label}};
    rows[28] = {true, true, 76, {CodeValue}};
    rows[29] = {true, true, 2, {Encoded}};
    return rows;
}();

struct PltMnemonicEntry {
    char mnemonic[3];
    std::uint8_t row;   ///< of PltSyntaxRows
    std::uint8_t code;  ///< a PltCommandCode
};

// clang-format off
inline constexpr PltMnemonicEntry PltTwoLetterMnemonics[] = {
    {"PU", 26, 2},  {"PD", 26, 3},  {"PA", 26, 4},  {"PR", 26, 5},  {"QU", 26, 6},  {"QD", 26, 7},
    {"QA", 26, 8},  {"QR", 26, 9},  {"ZS", 24, 13}, {"ZC", 14, 12}, {"ZA", 4, 28},  {"ZD", 7, 29},
    {"ZW", 10, 30}, {"ZE", 10, 31}, {"ZI", 0, 40},  {"ZO", 8, 32},  {"ZT", 1, 33},  {"ZQ", 2, 34},
    {"ZR", 2, 35},  {"ZB", 1, 36},  {"ZF", 4, 37},  {"ZX", 2, 38},  {"AT", 18, 10}, {"AA", 14, 15},
    {"AR", 14, 16}, {"AS", 4, 25},  {"BL", 27, 96}, {"CI", 5, 14},  {"CT", 1, 67},  {"CS", 1, 82},
    {"CA", 1, 83},  {"CP", 5, 91},  {"CM", 4, 98},  {"DF", 0, 17},  {"DP", 0, 74},  {"DC", 0, 75},
    {"DT", 3, 86},  {"DI", 5, 89},  {"DR", 5, 90},  {"DS", 4, 99},  {"DV", 1, 101}, {"EA", 5, 56},
    {"ER", 5, 57},  {"EP", 0, 59},  {"EW", 14, 66}, {"ES", 5, 87},  {"ET", 1, 1},   {"FS", 4, 26},
    {"FP", 0, 60},  {"FT", 11, 61}, {"IN", 0, 18},  {"IM", 9, 73},  {"IP", 13, 20}, {"IW", 14, 27},
    {"IV", 4, 100}, {"JK", 28, 102},{"JO", 0, 54},  {"JS", 4, 55},  {"KL", 28, 0},  {"KB", 27, 0},
    {"LT", 7, 72},  {"LB", 27, 88}, {"LO", 1, 95},  {"NR", 0, 19},  {"OH", 0, 42},  {"OP", 0, 41},
    {"OE", 0, 43},  {"OF", 0, 44},  {"OI", 0, 45},  {"OW", 0, 46},  {"OA", 0, 47},  {"OC", 0, 48},
    {"OO", 0, 49},  {"OS", 0, 50},  {"OT", 0, 51},  {"OD", 0, 52},  {"OL", 0, 53},  {"PM", 1, 58},
    {"PT", 2, 62},  {"PB", 0, 97},  {"PE", 29, 76}, {"PS", 0, 0},   {"RT", 18, 11}, {"RO", 1, 22},
    {"RA", 5, 63},  {"RR", 5, 64},  {"SP", 1, 23},  {"SC", 13, 21}, {"SS", 0, 84},  {"SA", 0, 85},
    {"SI", 5, 92},  {"SR", 5, 93},  {"SL", 2, 94},  {"SM", 6, 71},  {"TL", 5, 70},  {"VS", 4, 24},
    {"WG", 14, 65}, {"WD", 27, 0},  {"XT", 0, 68},  {"YT", 0, 69},  {"GT", 0, 119},
};

/// The two-letter commands that follow a `!`.
inline constexpr PltMnemonicEntry PltBangMnemonics[] = {
    {"PG", 2, 39},  {"NR", 0, 19},  {"OK", 0, 0},   {"SF", 4, 0},   {"ST", 1, 0},
};

inline constexpr PltMnemonicEntry PltSingleLetterMnemonics[] = {
    {"M", 26, 103}, {"D", 26, 105}, {"*", 23, 107}, {"O", 26, 104}, {"E", 26, 106}, {"W", 21, 108},
    {"]", 18, 109}, {"H", 0, 112},  {"&", 10, 110}, {"/", 10, 111}, {"^", 5, 115},  {"U", 0, 116},
    {"?", 0, 117},  {"F", 2, 114},  {"_", 2, 38},   {"J", 1, 0},    {"=", 6, 113},  {":", 0, 0},
    {";", 0, 0},    {"V", 0, 118},
};
// clang-format on

}  // namespace pq
