#include "host/svg.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

using namespace platform;

/// The shortest text that holds the value to single precision, in any locale.
std::string Number(double value) {
    char text[64];
    const float single = static_cast<float>(value) + 0.0F;  // never "-0"
    return {text, std::to_chars(text, std::end(text), single, std::chars_format::fixed).ptr};
}

/// The y axis of SVG points down.
std::string Pair(RealPoint point) { return Number(point.h) + ' ' + Number(-point.v); }

std::string PathData(const Art& path) {
    std::string data;
    for (const PathSegment& from : path.segments) {
        if (data.empty()) data = 'M' + Pair(from.anchor);
        const PathSegment* const to = path.After(from);
        if (!to) break;
        if (from.out != from.anchor || to->in != to->anchor) {
            data += " C" + Pair(from.out) + ' ' + Pair(to->in) + ' ' + Pair(to->anchor);
        } else if (to != path.segments.data()) {  // Z draws the straight way home
            data += " L" + Pair(to->anchor);
        }
    }
    return path.closed ? data + " Z" : data;
}

}  // namespace

std::string ToSvg(const Document& document) {
    const std::vector<const Art*> paths = document.Paths();
    double stroke = 0;
    for (const Art* path : paths) stroke = std::max(stroke, path->style.strokeWidth);
    const RealRect bounds = document.Bounds().value_or(RealRect{});
    const std::string width = Number(bounds.right - bounds.left + stroke);
    const std::string height = Number(bounds.top - bounds.bottom + stroke);

    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + width +
                      R"(pt" height=")" + height + R"(pt" viewBox=")" +
                      Pair({bounds.left - stroke / 2, bounds.top + stroke / 2}) + ' ' + width +
                      ' ' + height + "\">\n";
    for (const Art* path : paths) {
        svg += R"(<path fill="none" stroke="black" stroke-width=")" +
               Number(path->style.strokeWidth) + R"(" d=")" + PathData(*path) + "\"/>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace host
