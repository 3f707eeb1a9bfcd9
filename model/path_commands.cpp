/*
 * Checks the art handed to path operations, then changes it or copies it into the document. The
 * two helpers refuse null art but answer null for art of the wrong type, and that split lets the
 * setters pass over other art quietly while the counting call raises an error for it.
 */
#include "model/path_commands.h"

#include "model/art_factory.h"

namespace pq {
namespace {

CPqPath* AsPath(CPqArt* art) { return ArtCast<CPqPath>(Required(art, kPqErrPathArgument)); }
CPqGroup* AsGroup(CPqArt* art) { return ArtCast<CPqGroup>(Required(art, kPqErrArtArgument)); }

}  // namespace

// The copy is made after these checks. Place may still refuse the placement, or keep the copy
// unlisted and return its handle all the same.
CPqArt* CPqPathCmd::CopyPath(CPqArt* source, PqPlacement placement, CPqArt* target) {
    const PqArtType type = Required(source, kPqErrPathArgument).GetType();
    Require(m_workspace.Document().GetLayerCount() > 0, kPqErrPathIndex);
    Require(type == kPqPathArt || IsSegment(type), kPqErrArtArgument);
    return m_workspace.Place(MakeCopy(*source), placement, target);
}

std::int32_t CPqPathCmd::GetPathSegmentCount(CPqArt* art) {
    if (IsSegment(Required(art, kPqErrArtArgument).GetType())) {
        // IsSegment has narrowed the type to the segment kinds, so a static cast is enough.
        return static_cast<const CPqPathComponent*>(art)->GetPointCount();
    }
    return Required(AsPath(art), kPqErrArtType).GetPointCount();
}

void CPqPathCmd::SetPathClosed(CPqArt* art, std::int32_t closed) {
    if (CPqPath* const path = AsPath(art)) path->SetClosed(closed);
}

void CPqPathCmd::SetPathClockWise(CPqArt* art, std::int32_t clockwise) {
    if (CPqPath* const path = AsPath(art)) path->SetClockWise(clockwise);
}

void CPqPathCmd::SetSelect(CPqArt* art, std::int32_t selected) {
    if (CPqGroup* const group = AsGroup(art)) group->SetSelect(selected);
}

void CPqPathCmd::GetSelect(CPqArt* art, std::int32_t& selected) {
    if (const CPqGroup* const group = AsGroup(art)) selected = group->GetSelect();
}

}  // namespace pq
