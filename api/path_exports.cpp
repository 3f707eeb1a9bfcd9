#include "api/marshalling.h"
#include "model/registry.h"
#include "pq/path.h"

using namespace pq;

PqResult PqGiCopyPath(PqHandle source, PqPlacement placement, PqHandle target, PqHandle* copy) {
    return GuardedCreate(
        copy, [&] { return Registry().CopyPath(AsArt(source), placement, AsArt(target)); });
}

PqResult PqGiSetPathClosed(PqHandle path, std::int32_t closed) {
    return Guarded([&] { Registry().SetPathClosed(AsArt(path), closed); });
}

PqResult PqGiGetPathClosed(PqHandle path, std::int32_t* closed) {
    return Guarded([&] { Required(closed) = Registry().GetPathClosed(AsArt(path)); });
}

PqResult PqGiSetPathClockWise(PqHandle path, std::int32_t clockwise) {
    return Guarded([&] { Registry().SetPathClockWise(AsArt(path), clockwise); });
}

PqResult PqGiGetPathClockWise(PqHandle path, std::int32_t* clockwise) {
    return Guarded([&] { Required(clockwise) = Registry().GetPathClockWise(AsArt(path)); });
}

PqResult PqGiSetPathColor(std::int16_t slot, PqHandle art, const PQCOLOR* color, const char* name) {
    return Guarded([&] { Registry().SetPathColor(slot, AsArt(art), ColorFrom(color, name)); });
}

PqResult PqGiSetPathColorName(std::int16_t slot, PqHandle art, const char* name) {
    return Guarded([&] { Registry().SetPathColorName(slot, AsArt(art), RequiredText(name)); });
}

PqResult PqGiGetPathColor(std::int16_t slot, PqHandle art, PQCOLOR* color, std::int32_t* hasColor) {
    return Guarded([&] {
        const Color* const found = Registry().GetPathColor(slot, AsArt(art));
        CopyColor(found, Required(color), Required(hasColor));
    });
}

PqResult PqGiGetPathColorName(std::int16_t slot, PqHandle art, char* nameBuffer) {
    return Guarded([&] { CopyText(Registry().GetPathColorName(slot, AsArt(art)), nameBuffer); });
}

PqResult PqGiGetPathSegmentCount(PqHandle art, std::int32_t* count) {
    return Guarded([&] { Required(count) = Registry().GetPathSegmentCount(AsArt(art)); });
}

PqResult PqGiGetPathSegment(PqHandle segment, std::int32_t index, void* point) {
    return Guarded([&] {
        const auto fill = [&]<class Point>(const Point& value) {
            Required(static_cast<Point*>(point)) = value;
        };
        switch (Registry().GetArtType(AsArt(segment))) {
        case kPqBezierArt: return fill(Registry().GetBezierPoint(AsArt(segment), index));
        case kPqArcArt: return fill(Registry().GetArcPoint(AsArt(segment), index));
        case kPqSplineArt: return fill(Registry().GetPathSegment(AsArt(segment), index));
        default: Fail(kPqErrPathType);
        }
    });
}

PqResult PqGiGetArcPoint(PqHandle segment, std::int32_t index, PQARCPOINT* point) {
    return Guarded([&] { Required(point) = Registry().GetArcPoint(AsArt(segment), index); });
}

PqResult PqGiGetBezierPoint(PqHandle segment, std::int32_t index, PQBEZIERPOINT* point) {
    return Guarded([&] { Required(point) = Registry().GetBezierPoint(AsArt(segment), index); });
}

PqResult PqGiSetBezierPoint(PqHandle segment, const PQBEZIERPOINT* point) {
    return Guarded([&] { Registry().SetBezierPoint(AsArt(segment), Required(point)); });
}

PqResult PqGiSetBezierPoint(PqHandle segment, std::int32_t index, const PQBEZIERPOINT* point) {
    return Guarded([&] { Registry().SetBezierPointAt(AsArt(segment), index, Required(point)); });
}

PqResult PqGiReplaceBezierPoint(PqHandle segment, std::int32_t index, const PQBEZIERPOINT* point) {
    return Guarded([&] { Registry().ReplaceBezierPoint(AsArt(segment), index, Required(point)); });
}

PqResult PqGiReverseBezierPoint(PqHandle segment) {
    return Guarded([&] { Registry().ReverseBezierPoint(AsArt(segment)); });
}

PqResult PqGiSortBezierPoint(PqHandle segment, std::int32_t index, std::int32_t closed) {
    return Guarded([&] { Registry().SortBezierPoint(AsArt(segment), index, closed != 0); });
}

PqResult PqGiSetBezierStartInPoint(PqHandle segment, PQPOINT point) {
    return Guarded([&] { Registry().SetBezierStartInPoint(AsArt(segment), point); });
}
