#include "api/marshalling.h"
#include "model/registry.h"
#include "pq/art.h"

using namespace pq;

PqResult PqGiCreateArt(PqArtType type, PqPlacement placement, PqHandle target, PqHandle* art) {
    return GuardedCreate(art, [&] { return Registry().CreateArt(type, placement, AsArt(target)); });
}

PqResult PqGiCopyArt(PqArtType type, PqPlacement placement, PqHandle target, PqHandle source,
                     PqHandle* copy) {
    return GuardedCreate(
        copy, [&] { return Registry().CopyArt(type, placement, AsArt(target), AsArt(source)); });
}

PqResult PqGiDeleteArt(PqHandle* art) {
    return Guarded([&] { Registry().DeleteArt(AsArt(Required(art))); });
}

PqResult PqGiConvertCompoundToGroup(PqHandle group, PqHandle compound) {
    return Guarded([&] { Registry().ConvertCompoundToGroup(AsArt(group), AsArt(compound)); });
}

PqResult PqGiGetArtType(PqHandle art, PqArtType* type) {
    return Guarded([&] { Required(type) = Registry().GetArtType(AsArt(art)); });
}

PqResult PqGiGetArtParent(PqHandle art, PqHandle* parent) {
    return Guarded([&] { Required(parent) = Registry().GetArtParent(AsArt(art)); });
}

PqResult PqGiGetArtFirstChild(PqHandle art, PqHandle* child) {
    return Guarded([&] { Required(child) = Registry().GetArtFirstChild(AsArt(art)); });
}

PqResult PqGiGetArtSibling(PqHandle art, PqHandle* next) {
    return Guarded([&] { Required(next) = Registry().GetArtSibling(AsArt(art)); });
}

PqResult PqGiGetArtPreSibling(PqHandle art, PqHandle* previous) {
    return Guarded([&] { Required(previous) = Registry().GetArtPreSibling(AsArt(art)); });
}

PqResult PqGiTracePath(PqHandle root, std::uint8_t mask, void* context, PqTraceCallback callback) {
    return Guarded([&] { Registry().TracePath(AsArt(root), mask, context, callback); });
}

PqResult PqGiSetBoundingBox(PqHandle art, const PQRECT* bounds) {
    return Guarded([&] { Registry().SetBoundingBox(AsArt(art), Required(bounds)); });
}

PqResult PqGiGetArtBounds(PqHandle art, PQRECT* bounds) {
    return Guarded([&] { Required(bounds) = Registry().GetArtBounds(AsArt(art)); });
}

PqResult PqGiSetArtMatrix(PqHandle art, const PQVGFMATRIX* matrix) {
    return Guarded([&] { Registry().SetArtMatrix(AsArt(art), Required(matrix)); });
}

PqResult PqGiGetArtMatrix(PqHandle art, PQVGFMATRIX* matrix) {
    return Guarded([&] { Required(matrix) = Registry().GetArtMatrix(AsArt(art)); });
}

PqResult PqGiSetArtTag(PqHandle art, char* key, char* value) {
    return Guarded(
        [&] { Registry().SetArtTag(AsArt(art), RequiredText(key), RequiredText(value)); });
}

PqResult PqGiGetArtTag(PqHandle art, const char* key, char* valueBuffer) {
    return Guarded(
        [&] { CopyText(Registry().GetArtTag(AsArt(art), RequiredText(key)), valueBuffer); });
}

PqResult PqGiSetSelect(PqHandle art, std::int32_t selected) {
    return Guarded([&] { Registry().SetSelect(AsArt(art), selected); });
}

PqResult PqGiGetSelect(PqHandle art, std::int32_t* selected) {
    return Guarded([&] { Registry().GetSelect(AsArt(art), Required(selected)); });
}

PqResult PqGiSetPathAttrFlag(PqHandle art, std::uint8_t flags) {
    return Guarded([&] { Registry().SetPathAttrFlag(AsArt(art), flags); });
}

PqResult PqGiGetPathAttrFlag(PqHandle art, std::uint8_t* flags) {
    return Guarded([&] { Required(flags) = Registry().GetPathAttrFlag(AsArt(art)); });
}

PqResult PqGiSetPathProp(PqHandle art, std::int16_t property) {
    return Guarded([&] { Registry().SetPathProp(AsArt(art), property); });
}

PqResult PqGiSetPathStartSegment(PqHandle art, std::int16_t index) {
    return Guarded([&] { Registry().SetPathStartSegment(AsArt(art), index); });
}

PqResult PqGiGetPathStartSegment(PqHandle art, std::int16_t* index) {
    return Guarded([&] { Required(index) = Registry().GetPathStartSegment(AsArt(art)); });
}

PqResult PqGiSetPathPatternID(PqHandle art, std::int32_t patternId) {
    return Guarded([&] { Registry().SetPathPatternID(AsArt(art), patternId); });
}

PqResult PqGiGetPathPatternID(PqHandle art, std::int32_t& patternId) {
    return Guarded([&] { patternId = Registry().GetPathPatternID(AsArt(art)); });
}

PqResult PqGiSetPathPlotInfo(PqHandle art, std::int32_t value, const char* text) {
    return Guarded(
        [&] { Registry().SetPathPlotInfo(AsArt(art), value, std::string(RequiredText(text))); });
}

PqResult PqGiGetPathPlotInfo(PqHandle art, std::int32_t& value, char* textBuffer) {
    return Guarded([&] {
        const PqPlotInfo& info = Registry().GetPathPlotInfo(AsArt(art));
        CopyText(info.text, textBuffer);
        value = info.value;
    });
}
