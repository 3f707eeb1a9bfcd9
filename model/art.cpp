/*
 * Keeps art in a tree where each node owns its first child and its next sibling, while the last,
 * previous and container links are plain back pointers. Insertions all end in LinkAfter, which
 * together with RemoveChild keeps both directions in step. The parent that SetParent names is
 * recorded apart from these links.
 */
#include "model/art.h"

namespace pq {

// The copy names the same parent but is not in its child list, and it gets neither the children
// nor the tags.
CPqArt::CPqArt(const CPqArt& source)
    : m_type(source.m_type),
      m_ownsAttr(source.m_ownsAttr),
      m_bounds(source.m_bounds),
      m_matrix(source.m_matrix) {
    SetParent(source.GetParent());
}

// Each child hands its own children up before it dies, so that neither a long list nor a deep tree
// becomes a deep recursion.
CPqArt::~CPqArt() {
    while (const std::unique_ptr<CPqArt> child = std::move(m_first)) {
        m_first = std::move(child->m_next);
        if (child->m_first) {
            // Splices the grandchildren ahead of the remaining siblings: A(a1, a2), B becomes a1,
            // a2, B, and A dies with no links.
            child->m_last->m_next = std::move(m_first);
            m_first = std::move(child->m_first);
        }
    }
}

void CPqArt::SetParent(CPqArt* parent) {
    // Made on first use; the empty deleter keeps it from ever destroying the parent.
    if (parent && !parent->m_lifeline) parent->m_lifeline.reset(parent, [](CPqArt*) {});
    m_namedParent = parent ? parent->m_lifeline : nullptr;
}

void CPqArt::InsertChild(ListEnd end, std::unique_ptr<CPqArt> child) noexcept {
    LinkAfter(end == ListEnd::Front ? nullptr : m_last, std::move(child));
}

void CPqArt::InsertChildAt(Side side, Position position, std::unique_ptr<CPqArt> child) noexcept {
    // A null position appends for Before and prepends for After.
    LinkAfter(side == Side::After ? position : GetNeighbourChild(Side::Before, position),
              std::move(child));
}

void CPqArt::LinkAfter(Position previous, std::unique_ptr<CPqArt> child) noexcept {
    std::unique_ptr<CPqArt>& owner = previous ? previous->m_next : m_first;
    (owner ? owner->m_previous : m_last) = child.get();
    child->m_container = this;
    child->m_previous = previous;
    // The rest of the list must move to the child first, or the next assignment would destroy it.
    child->m_next = std::move(owner);
    owner = std::move(child);
}

std::unique_ptr<CPqArt> CPqArt::RemoveChild(Position position) noexcept {
    if (!position) return nullptr;
    // The position must be a child of this node, since its predecessor's link or m_first is taken
    // as its owner.
    std::unique_ptr<CPqArt>& owner = position->m_previous ? position->m_previous->m_next : m_first;
    std::unique_ptr<CPqArt> child = std::move(owner);
    owner = std::move(child->m_next);
    (owner ? owner->m_previous : m_last) = child->m_previous;
    child->m_container = nullptr;
    child->m_previous = nullptr;
    return child;
}

CPqArt* CPqArt::GetNeighbourChild(Side side, Position position) const {
    if (side == Side::After) return position ? position->m_next.get() : m_first.get();
    return position ? position->m_previous : m_last;
}

CPqArt* CPqArt::GetSibling(Side side) {
    const CPqArt* const parent = GetParent();
    return parent ? parent->GetNeighbourChild(side, parent->FindChild(*this)) : nullptr;
}

PQRECT CPqArt::GetTransformedBounds() const {
    const PQPOINT leftTop = m_matrix * PQPOINT{m_bounds.left, m_bounds.top};
    const PQPOINT rightBottom = m_matrix * PQPOINT{m_bounds.right, m_bounds.bottom};
    return {.top = leftTop.y, .left = leftTop.x, .right = rightBottom.x, .bottom = rightBottom.y};
}

void CPqArt::SetTag(std::string_view key, std::string_view value) {
    m_tags.insert_or_assign(std::string(key), std::string(value));
}

const std::string& CPqArt::GetTag(std::string_view key) const {
    const auto tag = m_tags.find(key);
    Require(tag != m_tags.end(), kPqErrNoSuchTag);
    return tag->second;
}

}  // namespace pq
