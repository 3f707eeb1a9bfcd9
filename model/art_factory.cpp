/*
 * Maps a run-time type to its concrete class. Making and copying share one switch, in which a null
 * source means a default-constructed object.
 */
#include "model/art_factory.h"

#include "model/bezier.h"
#include "model/containers.h"
#include "model/path.h"

namespace pq {
namespace {

// The cast is unchecked, so T must be the source's real class. MakeCopy ensures this by passing
// the source's own type.
template <class T>
std::unique_ptr<CPqArt> Make(const CPqArt* source) {
    return source ? std::make_unique<T>(static_cast<const T&>(*source)) : std::make_unique<T>();
}

std::unique_ptr<CPqArt> Make(PqArtType type, const CPqArt* source) {
    switch (type) {
    case kPqGroupArt: return Make<CPqGroup>(source);
    case kPqBezierArt: return Make<CPqBezier>(source);
    case kPqCompoundArt: return Make<CPqCompound>(source);
    case kPqPathArt: return Make<CPqPath>(source);
    case kPqArcArt: return Make<CPqArc>(source);
    case kPqSplineArt: return Make<CPqSpline>(source);
    // Layers end up here along with unknown values. Fail does not return, so no path leaves the
    // function without a result.
    default: Fail(kPqErrArtArgument);
    }
}

}  // namespace

std::unique_ptr<CPqArt> MakeArt(PqArtType type) { return Make(type, nullptr); }

std::unique_ptr<CPqArt> MakeCopy(const CPqArt& source) { return Make(source.GetType(), &source); }

}  // namespace pq
