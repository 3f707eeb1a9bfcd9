/*
 * Turns a document's paths into SVG text. WriteSvg fits the page to the art and its thickest
 * stroke, then writes an element for each path, whose outline comes from WritePathData. All text
 * goes through one Writer, which reaches the stream only when its block runs full or is flushed,
 * so the closing Flush is what completes the output.
 */
#include "host/svg.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace host {
namespace {

using namespace platform;

/// Gathers the many short texts into blocks, which costs far less than a stream call for each.
class Writer {
public:
    explicit Writer(std::ostream& out) : m_out(out) {}

    Writer& operator<<(std::string_view text) {
        MakeRoom(text.size());
        m_next = std::ranges::copy(text, m_next).out;
        return *this;
    }

    /// The shortest text that holds the value to single precision, in any locale.
    Writer& operator<<(double value) {
        MakeRoom(kLongestNumber);
        // The cast can itself make a negative zero, as from -1e-60, so the addition must follow
        // it.
        const float single = static_cast<float>(value) + 0.0F;  // never "-0"
        m_next = std::to_chars(m_next, std::end(m_block), single, std::chars_format::fixed).ptr;
        return *this;
    }

    /// The y axis of SVG points down.
    Writer& operator<<(RealPoint point) { return *this << point.h << " " << -point.v; }

    void Flush() {
        m_out.write(m_block, m_next - m_block);
        m_next = m_block;
    }

private:
    // Enough for fixed notation: the largest float has 39 digits, and tiny ones run to about 50
    // characters.
    static constexpr std::size_t kLongestNumber = 64;

    // Flushing empties the block but does not enlarge it, so a single text must fit into 65536
    // bytes.
    void MakeRoom(std::size_t size) {
        if (static_cast<std::size_t>(std::end(m_block) - m_next) < size) Flush();
    }

    std::ostream& m_out;
    char m_block[65536];
    char* m_next = m_block;
};

void WritePathData(const Art& path, Writer& svg) {
    if (!path.segments.empty()) svg << "M" << path.segments.front().anchor;
    for (const PathSegment& from : path.segments) {
        const PathSegment* const to = path.After(from);
        if (!to) break;
        // With both control points on their anchors the piece is straight. A closed square thus
        // gives M, three L and Z, while a curved last piece is written as C before the Z.
        if (from.out != from.anchor || to->in != to->anchor) {
            svg << " C" << from.out << " " << to->in << " " << to->anchor;
        } else if (to != path.segments.data()) {  // Z draws the straight way home
            svg << " L" << to->anchor;
        }
    }
    if (path.closed) svg << " Z";
}

}  // namespace

void WriteSvg(const Document& document, std::ostream& out) {
    const std::vector<const Art*> paths = document.Paths();
    double stroke = 0;
    for (const Art* path : paths) stroke = std::max(stroke, path->style.strokeWidth);
    const RealRect bounds = document.Bounds().value_or(RealRect{});
    // Half a stroke is added on every side. Bounds from 10 to 30 across and 20 to 50 up with a
    // stroke of 2 give the corner (9, 51), written as "9 -51", and a size of 22 by 32.
    const RealPoint corner{bounds.left - stroke / 2, bounds.top + stroke / 2};
    const double width = bounds.right - bounds.left + stroke;
    const double height = bounds.top - bounds.bottom + stroke;

    Writer svg(out);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << width << R"(pt" height=")"
        << height << R"(pt" viewBox=")" << corner << " " << width << " " << height << "\">\n";
    for (const Art* path : paths) {
        svg << R"(<path fill="none" stroke="black" stroke-width=")" << path->style.strokeWidth
            << R"(" d=")";
        WritePathData(*path, svg);
        svg << "\"/>\n";
    }
    svg << "</svg>\n";
    svg.Flush();
}

}  // namespace host
