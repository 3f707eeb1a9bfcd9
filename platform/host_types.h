// The values that pass between the drawing application and a plug-in. Lengths are in points, and
// the vertical axis grows upwards.
#pragma once

#include <cstdint>

namespace platform {

/// 0 for success.
using Status = std::int32_t;
constexpr Status kNoError = 0;
constexpr Status kCancelled = 1;
constexpr Status kBadParameter = 2;
constexpr Status kNotFound = 3;
constexpr Status kOutOfMemory = 4;
constexpr Status kFailed = 5;

/// Raises a failing status as an exception of type Status.
inline void Check(Status status) {
    if (status != kNoError) throw Status{status};
}

using Boolean = std::int32_t;

// Handles. The value 0 names nothing.
enum class PluginRef : std::uintptr_t {};
enum class ArtHandle : std::uintptr_t {};
enum class LayerHandle : std::uintptr_t {};
enum class ViewHandle : std::uintptr_t {};
enum class MenuItemHandle : std::uintptr_t {};
enum class MenuGroupHandle : std::uintptr_t {};
enum class NotifierHandle : std::uintptr_t {};
enum class StringHandle : std::uintptr_t {};
enum class FilePathHandle : std::uintptr_t {};

enum class ArtType : std::int16_t { Group = 1, Path = 2 };
enum class PaintOrder : std::int16_t { InsideOnTop = 3, InsideAtBottom = 4 };

/// Which of the host's two locale settings is asked for.
enum class LocaleSelector : std::int32_t { Formats = 1, Interface = 2 };

struct RealPoint {
    double h, v;

    friend constexpr bool operator==(RealPoint, RealPoint) = default;
};

struct RealRect {
    double left, top, right, bottom;
};

struct RealMatrix {
    double a, b, c, d, tx, ty;
};

struct PathSegment {
    RealPoint anchor, in, out;
    Boolean corner;
};

struct PathStyle {
    Boolean fillPaint = 0;
    Boolean strokePaint = 0;
    std::int32_t strokeColorKind = 0;  ///< 0 is grey
    double strokeGrey = 0;             ///< 1 is black
    Boolean strokeOverprint = 0;
    double strokeWidth = 0;
    std::int32_t dashCount = 0;
    std::int32_t lineCap = 0;
    std::int32_t lineJoin = 0;
    double miterLimit = 0;
    Boolean clip = 0;
    Boolean lockClip = 0;
    Boolean evenOdd = 0;
    double resolution = 0;

    friend constexpr bool operator==(const PathStyle&, const PathStyle&) = default;
};

struct FileSpecification {
    wchar_t path[301];
};

}  // namespace platform
