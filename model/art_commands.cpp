/*
 * Carries out the art operations that take more than one forwarded call: making, copying,
 * deleting, dissolving a compound, and colour access that serves layers and paths alike. The
 * checks written here run before the first change, and a failed one leaves by exception. New art
 * goes through the factory and then to the workspace, which places it.
 */
#include "model/art_commands.h"

#include "model/art_factory.h"
#include "model/path.h"

namespace pq {
namespace {

// Null art fails here with kPqErrMissing, so a null result means art of another type and the
// caller can go on to try a path.
CPqLayer* AsLayer(CPqArt* art) { return ArtCast<CPqLayer>(Required(art)); }

// `refusal` is the code for art that is neither layer nor path, which lets reads and writes report
// different codes.
CPqPath& ColoredPath(CPqArt* art, PqResult refusal) {
    return RequiredArt<CPqPath>(art, kPqErrMissing, refusal);
}

}  // namespace

CPqArt* CPqArtCmd::CreateArt(PqArtType type, PqPlacement placement, CPqArt* target) {
    Require(m_workspace.Document().GetLayerCount() > 0, kPqErrLayerIndex);
    return m_workspace.Place(MakeArt(type), placement, target);
}

CPqArt* CPqArtCmd::CopyArt(PqArtType type, PqPlacement placement, CPqArt* target, CPqArt* source) {
    Require(m_workspace.Document().GetLayerCount() > 0, kPqErrLayerIndex);
    Require(type >= kPqGroupArt && type <= kPqPathArt, kPqErrArtArgument);
    // `type` only confirms what the source is; the copy is made by the source's own type.
    Require(source && source->GetType() == type, kPqErrArtArgument);
    return m_workspace.Place(MakeCopy(*source), placement, target);
}

void CPqArtCmd::DeleteArt(CPqArt* art) {
    // Art without a parent fails like null art. The parent may be one that the art merely names,
    // so unlisted art can get past this line.
    CPqArt& parent = Required(GetArtParent(art));
    m_workspace.unlisted.Unlink(*art, parent);
}

// Each accepted child goes from the front of one list to the front of the other, which reverses
// their order: A, B, C arrive as C, B, A, ahead of what the group already held.
void CPqArtCmd::ConvertCompoundToGroup(CPqArt* group, CPqArt* compound) {
    CPqArt& heir = Required(group);
    CPqArt& parent = Required(GetArtParent(compound));
    // The walk starts at the group itself. If the compound were the group or stood above it, its
    // children would be moved into their own descendant.
    for (const CPqArt* above = group; above; above = above->GetParent()) {
        Require(above != compound, kPqErrArtArgument);
    }

    m_workspace.unlisted.Unlink(*compound, parent);
    heir.SetBounds(compound->GetTransformedBounds());
    if (auto* const selectable = ArtCast<CPqGroup>(heir)) selectable->SetSelect(0);
    // The loop ends only because both branches take the front child off the compound's list. The
    // compound is still read here, so it has to outlive its own unlinking above.
    while (CPqArt* const child = compound->GetEndChild(ListEnd::Front)) {
        if (heir.Accepts(child->GetType())) {
            heir.InsertChild(ListEnd::Front, compound->RemoveChild(child));
        } else {
            m_workspace.unlisted.Unlink(*child, heir);
        }
    }
}

void CPqArtCmd::SetPathColor(CPqArt* art, std::int16_t slot, Color color) {
    if (CPqLayer* const layer = AsLayer(art)) return layer->SetColor(std::move(color));
    ColoredPath(art, kPqErrColorWrite).SetColor(slot, std::move(color));
}

void CPqArtCmd::SetPathColorName(std::int16_t slot, CPqArt* art, std::string_view name) {
    if (CPqLayer* const layer = AsLayer(art)) return layer->SetColorName(name);
    ColoredPath(art, kPqErrColorWrite).SetColorName(slot, name);
}

// A layer without a colour fails with kPqErrLayerNoColor, while an empty path slot gives null. The
// pointer leads into the art and shows later changes to that colour.
const Color* CPqArtCmd::GetPathColor(std::int16_t slot, CPqArt* art) {
    if (const CPqLayer* const layer = AsLayer(art)) return &layer->GetColor();
    return ColoredPath(art, kPqErrColorRead).GetColor(slot);
}

std::string_view CPqArtCmd::GetPathColorName(std::int16_t slot, CPqArt* art) {
    if (const CPqLayer* const layer = AsLayer(art)) return layer->GetColorName();
    return ColoredPath(art, kPqErrColorRead).GetColorName(slot);
}

}  // namespace pq
