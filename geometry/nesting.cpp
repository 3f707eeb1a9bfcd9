// What lies inside what.
#include <algorithm>

#include "geometry/engine.h"
#include "geometry/outline.h"

namespace pq {
namespace {

Outline OutlineOf(CPqArt* path) { return Outline(RequiredArt<CPqPath>(path)); }

/// A path that cannot be read is "outside" and no failure; exhausted memory still is one.
template <class Test>
bool InsideUnlessUnreadable(const Test& test) {
    // Set only when the test runs to its end, so a failure part way leaves false.
    bool inside = false;
    const PqResult code = Guarded([&] { inside = test(); });
    Require(code != kPqErrOutOfMemory, code);
    return inside;
}

// Shared edges count as enclosed, so a box encloses its equal.
bool Encloses(const PQRECT& outer, const PQRECT& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

struct Shape {
    PqInsideOutsideEntry entry;
    Outline outline;
    double area;
};

std::vector<Shape> LargestFirst(const std::vector<PqInsideOutsideEntry>& entries) {
    std::vector<Shape> shapes;
    shapes.reserve(entries.size());
    for (const PqInsideOutsideEntry& entry : entries) {
        Outline outline = OutlineOf(AsArt(entry.path));
        const double area = std::abs(outline.SignedArea());
        // A NaN has no place in an ordering and would break what the sort requires.
        RequireUsable(!std::isnan(area));
        shapes.push_back({entry, std::move(outline), area});
    }
    // Stable, so outlines of equal area stay in the caller's order.
    std::ranges::stable_sort(shapes, std::greater(), &Shape::area);
    return shapes;
}

void Nest(std::vector<PqInsideOutsideEntry>& entries) {
    const std::vector<Shape> shapes = LargestFirst(entries);
    // The boxes settle nearly every pair, so they lie side by side in memory.
    std::vector<PQRECT> boxes;
    boxes.reserve(shapes.size());
    for (const Shape& shape : shapes) boxes.push_back(shape.outline.Bounds());

    for (std::size_t inner = 0; inner < shapes.size(); ++inner) {
        PqInsideOutsideEntry entry = shapes[inner].entry;
        entry.inside = entry.inside != 0;
        // The shapes before this one already have their final flags. The flag flips whenever a
        // container shares it, so three nested outlines that come in as 0 leave as 0, 1, 0: the
        // third turns to 1 inside the first and back to 0 inside the second.
        for (std::size_t outer = 0; outer < inner; ++outer) {
            if (Encloses(boxes[outer], boxes[inner]) && entries[outer].inside == entry.inside &&
                shapes[outer].outline.Contains(shapes[inner].outline)) {
                entry.inside = !entry.inside;
            }
        }
        // Replaces the caller's order with largest first. The shapes hold copies of the entries,
        // so nothing still needed is lost.
        entries[inner] = entry;
    }
}

}  // namespace

bool CPqConvertPt::JudgeInsidePoint(CPqArt* path, PQPOINT point) {
    return InsideUnlessUnreadable([&] { return OutlineOf(path).Contains(point); });
}

bool CPqConvertPt::JudgeInsidePath(CPqArt* inner, CPqArt* outer) {
    return InsideUnlessUnreadable([&] { return OutlineOf(outer).Contains(OutlineOf(inner)); });
}

void CPqConvertPt::JudgeInsideOutsidePath(std::vector<PqInsideOutsideEntry>& entries, bool invert) {
    // A single entry has nothing to nest in, and its path is not read at all.
    if (entries.size() > 1) Nest(entries);
    for (PqInsideOutsideEntry& entry : entries) entry.inside = (entry.inside != 0) != invert;
}

}  // namespace pq
