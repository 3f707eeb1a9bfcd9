#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "model/attributes.h"
#include "model/failure.h"
#include "pq/records.h"

namespace pq {

enum class ListEnd { Front, Back };
enum class Side { Before, After };

/// A node of the art tree. Every node has the one kind of child list; what it takes into the list
/// is its class's decision. All list operations take constant time.
class CPqArt {
public:
    /// A place in a child list: the child that stands there, or null for the end position.
    using Position = CPqArt*;

    virtual ~CPqArt();
    CPqArt& operator=(const CPqArt&) = delete;

    PqArtType GetType() const { return m_type; }

    /// The container that lists this art or, when none does, the living art that it still names.
    CPqArt* GetParent() const { return m_container ? m_container : m_namedParent.lock().get(); }
    /// Names the parent that this art answers with while no container lists it.
    void SetParent(CPqArt* parent);
    bool IsListed() const { return m_container != nullptr; }

    virtual bool Accepts(PqArtType /*childType*/) const { return false; }
    /// The child must be of a type that this art accepts.
    void InsertChild(ListEnd end, std::unique_ptr<CPqArt> child) noexcept;
    void InsertChildAt(Side side, Position position, std::unique_ptr<CPqArt> child) noexcept;
    std::unique_ptr<CPqArt> RemoveChild(Position position) noexcept;
    Position FindChild(CPqArt& child) const { return child.m_container == this ? &child : nullptr; }
    CPqArt* GetEndChild(ListEnd end) const {
        return end == ListEnd::Front ? m_first.get() : m_last;
    }
    /// The end position lies before the first child and after the last.
    CPqArt* GetNeighbourChild(Side side, Position position) const;
    CPqArt* GetSibling(Side side);

    void SetBounds(const PQRECT& bounds) { m_bounds = bounds; }
    PQRECT GetTransformedBounds() const;
    /// Only a path has an extent of its own; other art leaves the rectangle alone.
    virtual void CalcBounds(PQRECT& /*bounds*/) const {}

    void SetMatrix(const PQVGFMATRIX& matrix) { m_matrix = matrix; }
    const PQVGFMATRIX& GetMatrix() const { return m_matrix; }

    void SetPathAttr(std::unique_ptr<PqPathAttr> record) { m_attr = std::move(record); }
    PqPathAttr* GetPathAttr() const { return m_attr.get(); }
    void MarkPathAttr() { m_ownsAttr = true; }
    bool OwnsPathAttr() const { return m_ownsAttr; }

    void SetTag(std::string_view key, std::string_view value);
    const std::string& GetTag(std::string_view key) const;

protected:
    explicit CPqArt(PqArtType type) : m_type(type) {}
    /// A copy is unlisted, and has no children, tags or attribute record.
    CPqArt(const CPqArt& source);

private:
    void LinkAfter(Position previous, std::unique_ptr<CPqArt> child) noexcept;

    PqArtType m_type;
    bool m_ownsAttr = false;

    // A container owns its first child, and each child the next.
    CPqArt* m_container = nullptr;
    CPqArt* m_previous = nullptr;
    std::unique_ptr<CPqArt> m_next;
    std::unique_ptr<CPqArt> m_first;
    CPqArt* m_last = nullptr;

    // Unlisted art can outlive the parent it names, so it watches that parent's m_lifeline, which
    // owns nothing and is made on demand.
    std::weak_ptr<CPqArt> m_namedParent;
    std::shared_ptr<CPqArt> m_lifeline;

    PQRECT m_bounds{};
    PQVGFMATRIX m_matrix = kPqIdentity;
    std::unique_ptr<PqPathAttr> m_attr;
    std::map<std::string, std::string, std::less<>> m_tags;
};

inline CPqArt* AsArt(PqHandle handle) { return static_cast<CPqArt*>(handle); }

/// The art as a T, or null when it is of another type.
template <class T>
T* ArtCast(CPqArt& art) {
    return art.GetType() == T::kType ? static_cast<T*>(&art) : nullptr;
}

/// The art as a T, with one code for null and one for another type.
template <class T>
T& RequiredArt(CPqArt* art, PqResult ifNull = kPqErrPathArgument,
               PqResult ifOther = kPqErrPathType) {
    return Required(ArtCast<T>(Required(art, ifNull)), ifOther);
}

}  // namespace pq
