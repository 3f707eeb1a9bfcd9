/*
 * Gives callers one object through which to work on art by pointer, whatever its type. Most
 * operations are inline: Required turns a null pointer into a kPqErrMissing failure, and the art
 * itself does the rest. Operations that create or unlink art also need the workspace, which is
 * held by value.
 */
#pragma once

#include <optional>

#include "model/workspace.h"

namespace pq {

/// The registry's operations on art of any type.
class CPqArtCmd {
public:
    explicit CPqArtCmd(Workspace workspace) : m_workspace(workspace) {}

    // Fails with kPqErrLayerIndex while the document has no layer, as CopyArt does.
    CPqArt* CreateArt(PqArtType type, PqPlacement placement, CPqArt* target);
    CPqArt* CopyArt(PqArtType type, PqPlacement placement, CPqArt* target, CPqArt* source);
    void DeleteArt(CPqArt* art);
    void ConvertCompoundToGroup(CPqArt* group, CPqArt* compound);

    PqArtType GetArtType(CPqArt* art) { return Required(art).GetType(); }
    // Can answer with a parent that does not list the art, so a non-null result does not prove
    // that the art is in a child list.
    CPqArt* GetArtParent(CPqArt* art) { return Required(art).GetParent(); }
    // Null when the art has no children.
    CPqArt* GetArtFirstChild(CPqArt* art) { return Required(art).GetEndChild(ListEnd::Front); }
    CPqArt* GetArtSibling(CPqArt* art) { return Required(art).GetSibling(Side::After); }
    CPqArt* GetArtPreSibling(CPqArt* art) { return Required(art).GetSibling(Side::Before); }

    void SetBoundingBox(CPqArt* art, const PQRECT& bounds) { Required(art).SetBounds(bounds); }
    // Goes through GetTransformedBounds, so the answer need not equal the rectangle given to
    // SetBoundingBox.
    PQRECT GetArtBounds(CPqArt* art) { return Required(art).GetTransformedBounds(); }
    void SetArtMatrix(CPqArt* art, const PQVGFMATRIX& matrix) { Required(art).SetMatrix(matrix); }
    PQVGFMATRIX GetArtMatrix(CPqArt* art) { return Required(art).GetMatrix(); }

    void SetArtTag(CPqArt* art, std::string_view key, std::string_view value) {
        Required(art).SetTag(key, value);
    }
    // The view refers to the string that GetTag returns by reference. Copy it if it must outlast a
    // change to the tag or the art.
    std::string_view GetArtTag(CPqArt* art, std::string_view key) {
        return Required(art).GetTag(key);
    }

    // Of a path's slot, or of a layer, which ignores the slot.
    void SetPathColor(CPqArt* art, std::int16_t slot, Color color);
    // Takes the slot before the art, as both getters do; SetPathColor takes them the other way
    // round.
    void SetPathColorName(std::int16_t slot, CPqArt* art, std::string_view name);
    const Color* GetPathColor(std::int16_t slot, CPqArt* art);
    std::string_view GetPathColorName(std::int16_t slot, CPqArt* art);

    // The art keeps ownership; null means that no record is set.
    PqPathAttr* GetAttrRecord(CPqArt* art) { return Required(art).GetPathAttr(); }
    // The art takes the record over and destroys the one it held, so pointers obtained earlier
    // from GetAttrRecord dangle.
    void SetAttrRecord(CPqArt* art, std::unique_ptr<PqPathAttr> record) {
        Required(art).SetPathAttr(std::move(record));
    }
    void MarkAttrRecord(CPqArt* art) { Required(art).MarkPathAttr(); }
    // Reports the mark set by MarkAttrRecord, not whether a record is present. Setting a record
    // does not raise the mark, and setting null does not lower it.
    bool HasAttrRecord(CPqArt* art) { return Required(art).OwnsPathAttr(); }

    // These run over the ref-map tables, and are defined in api/.
    PQRECT GetArtsBoundsByFlag(std::uint8_t mask, bool includeMarked);
    PQRECT GetArtsBoundsByKey(std::string_view key);
    void CheckTombo(std::int16_t table);

private:
    void UnionBoundsByAttr(CPqArt* art);
    void UnionBoundsByAttrExcluding(CPqArt* art);
    static void CheckTomboArt(CPqArt* art);

    Workspace m_workspace;
    std::optional<PQRECT> m_bounds;  ///< the union so far
};

}  // namespace pq
