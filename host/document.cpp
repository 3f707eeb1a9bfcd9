/*
 * Keeps artwork in one array, tied into a tree by handles: a node names its first child and its
 * next sibling. A handle is the index plus one, so 0 means none. Nodes up to m_settled are the
 * user's; later ones are new, and Undo removes them together. Paths walks the tree for Bounds,
 * which measures the curves themselves and not their handles.
 */
#include "host/document.h"

#include <algorithm>
#include <cmath>

#include "host/refusal.h"

namespace host {
namespace {

using namespace platform;

/// The extent of curves along one axis.
struct Range {
    // Inverted at first, so the first value sets both ends, and low > high means empty.
    double low = HUGE_VAL;
    double high = -HUGE_VAL;

    void Add(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    /// `p0` has been added.
    void AddCubic(double p0, double p1, double p2, double p3) {
        Add(p3);
        // A cubic stays within the span of its four values, so control values inside the range
        // cannot widen it.
        if (std::min(p1, p2) >= low && std::max(p1, p2) <= high) return;
        // The roots of the derivative, in the form that also holds when it is linear.
        const double a = p3 - p0 + 3 * (p1 - p2);
        const double b = p0 - 2 * p1 + p2;
        const double c = p1 - p0;
        // b and the root get the same sign, so nothing cancels. For 0, 4, 4, 0 this gives a = 0, b
        // = -4, c = 4 and q = 8; c / q = 0.5 then adds 3. The infinite q / a fails the test below,
        // as does a NaN from a negative radicand.
        const double q = -(b + std::copysign(std::sqrt(b * b - a * c), b));
        for (const double t : {q / a, c / q}) {
            if (t > 0 && t < 1) Add(p0 + t * (3 * c + t * (3 * b + t * a)));
        }
    }
};

}  // namespace

std::size_t Document::IndexOf(ArtHandle art) const {
    // Handle 0 wraps to the largest index and fails the check as well.
    const std::size_t index = static_cast<std::size_t>(art) - 1;
    Demand(index < m_art.size(), "no such art");
    return index;
}

void Document::Undo() {
    const auto isNew = [&](ArtHandle art) { return static_cast<std::size_t>(art) > m_settled; };
    // New art may stand anywhere in a settled chain, so links step over it: with two settled
    // nodes, a link that runs through 4 and 3 to 2 ends up at 2.
    for (Art& art : std::span(m_art).first(m_settled)) {
        while (isNew(art.firstChild)) art.firstChild = Get(art.firstChild).sibling;
        while (isNew(art.sibling)) art.sibling = Get(art.sibling).sibling;
    }
    // Comes last, because the loops still follow links through the new nodes.
    m_art.resize(m_settled);
}

Art& Document::EditPath(ArtHandle path) {
    const std::size_t index = IndexOf(path);
    Demand(index >= m_settled, "the art is the user's");
    Demand(m_art[index].type == ArtType::Path, "not a path");
    return m_art[index];
}

ArtHandle Document::NewArt(ArtType type, PaintOrder order, ArtHandle container) {
    Demand(Get(container).type == ArtType::Group, "not a group");
    Demand(type == ArtType::Group || type == ArtType::Path, "no such art type");
    Demand(order == PaintOrder::InsideOnTop || order == PaintOrder::InsideAtBottom,
           "no such paint order");
    Demand(editable && visible, "the layer is locked or hidden");
    // Added before link is taken, since growth may move the array and leave the pointer dangling.
    m_art.push_back({.type = type});
    ArtHandle* link = &m_art[IndexOf(container)].firstChild;
    // For the bottom, link moves on to the empty one that ends the chain; for the top it stays at
    // the first child, and the new art goes in front.
    while (order == PaintOrder::InsideAtBottom && *link != ArtHandle{}) {
        link = &m_art[IndexOf(*link)].sibling;
    }
    m_art.back().sibling = *link;
    return *link = ArtHandle{m_art.size()};
}

void Document::SetSegments(ArtHandle path, std::int16_t index,
                           std::span<const PathSegment> segments) {
    std::vector<PathSegment>& all = EditPath(path).segments;
    Demand(index >= 0 && index <= std::ssize(all), "segment index out of range");
    std::size_t at = index;
    for (const PathSegment& segment : segments) {
        // Writes over what is there and grows past the end: two segments at index 2 of 3 replace
        // the third and add a fourth.
        if (at == all.size()) all.emplace_back();
        all[at++] = segment;
    }
}

void Document::Transform(ArtHandle path, const RealMatrix& m) {
    for (PathSegment& segment : EditPath(path).segments) {
        for (RealPoint* p : {&segment.anchor, &segment.in, &segment.out}) {
            *p = {m.a * p->h + m.c * p->v + m.tx, m.b * p->h + m.d * p->v + m.ty};
        }
    }
}

std::vector<const Art*> Document::Paths(ArtHandle art) const {
    std::vector<const Art*> paths;
    // The pointers lead into m_art, so they hold only until art is added or undone.
    std::vector<const Art*> pending{&Get(art)};
    while (!pending.empty()) {
        const Art* const next = pending.back();
        pending.pop_back();
        if (next->type == ArtType::Path) paths.push_back(next);
        for (ArtHandle child = next->firstChild; child != ArtHandle{}; child = Get(child).sibling) {
            pending.push_back(&Get(child));
        }
    }
    return paths;
}

std::optional<RealRect> Document::Bounds(ArtHandle art) const {
    Range h;
    Range v;
    for (const Art* path : Paths(art)) {
        for (const PathSegment& segment : path->segments) {
            h.Add(segment.anchor.h);
            v.Add(segment.anchor.v);
            if (const PathSegment* const next = path->After(segment)) {
                h.AddCubic(segment.anchor.h, segment.out.h, next->in.h, next->anchor.h);
                v.AddCubic(segment.anchor.v, segment.out.v, next->in.v, next->anchor.v);
            }
        }
    }
    if (h.low > h.high) return std::nullopt;
    return RealRect{h.low, v.high, h.high, v.low};
}

}  // namespace host
