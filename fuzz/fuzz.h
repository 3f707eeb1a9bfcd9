// What the fuzzers share.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pq/art.h"
#include "pq/document.h"
#include "pq/error_frames.h"
#include "pq/path.h"

// Turns the fuzzer's bytes into numbers, points and matrices, and reads art back so that its state
// before and after a call can be compared. The generators draw from one provider in turn, so the
// order of calls decides which bytes each value gets. Children and BezierPoints read through the
// PqGi functions, and Bytes makes the points comparable. A broken MUST_HOLD prints its place and
// aborts, which the fuzzer records as a crash; unlike assert, it also works in a build with
// NDEBUG.
#define MUST_HOLD(condition)                                                                    \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

namespace fuzz {

/// Mostly small and on a grid, so that points coincide; sometimes any 64 bits.
inline double Number(FuzzedDataProvider& input) {
    // Of the 256 choices, 200 give a whole number from -10 to 10, 50 a multiple of 1/64 within 512
    // of zero, and 6 any bit pattern, NaN and infinity among them. Once the input is used up the
    // choice is 0, which gives -10.
    const auto choice = input.ConsumeIntegral<std::uint8_t>();
    if (choice < 200) return choice % 21 - 10;
    if (choice < 250) return input.ConsumeIntegral<std::int16_t>() / 64.0;
    return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
}

// Braces fix the order, so x is drawn before y with every compiler.
inline PQPOINT Point(FuzzedDataProvider& input) { return {Number(input), Number(input)}; }

inline PQBEZIERPOINT BezierPoint(FuzzedDataProvider& input) {
    const PQPOINT anchor = Point(input);
    // About half the points have both handles on the anchor.
    if (input.ConsumeBool()) return {anchor, anchor, anchor};
    return {anchor, Point(input), Point(input)};
}

inline PQVGFMATRIX Matrix(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return kPqIdentity;
    return {Number(input), Number(input), Number(input),
            Number(input), Number(input), Number(input)};
}

/// Also checks that the links agree with each other.
inline std::vector<PqHandle> Children(PqHandle art) {
    std::vector<PqHandle> children;
    PqHandle child = nullptr;
    for (PqGiGetArtFirstChild(art, &child); child; PqGiGetArtSibling(child, &child)) {
        PqHandle parent = nullptr;
        PqHandle previous = nullptr;
        PqGiGetArtParent(child, &parent);
        PqGiGetArtPreSibling(child, &previous);
        // The first child must have no previous sibling, and each later one must name the child
        // stored just before it.
        MUST_HOLD(parent == art && previous == (children.empty() ? nullptr : children.back()));
        children.push_back(child);
    }
    return children;
}

/// Empty for art that is no Bezier segment.
inline std::vector<PQBEZIERPOINT> BezierPoints(PqHandle segment) {
    std::vector<PQBEZIERPOINT> points;
    std::int32_t count = 0;
    // Starts as a type other than Bezier, so that the count stays 0 unless the call reports a
    // segment.
    PqArtType type = kPqPlainArt;
    PqGiGetArtType(segment, &type);
    if (type == kPqBezierArt) PqGiGetPathSegmentCount(segment, &count);
    for (std::int32_t i = 0; i < count; ++i) PqGiGetBezierPoint(segment, i, &points.emplace_back());
    return points;
}

/// The values as bytes, in which a NaN equals itself.
template <class T>
std::string Bytes(const std::vector<T>& values) {
    if (values.empty()) return {};
    // 0.0 and -0.0 differ as bytes, so equal means unchanged to the last bit.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

}  // namespace fuzz
