#include "api/marshalling.h"
#include "model/registry.h"
#include "pq/document.h"

using namespace pq;

namespace {

constexpr std::int16_t kAnySlot = 0;  ///< a layer has one colour

CPqArt* ColoredLayer(PqHandle layer) {
    return &RequiredArt<CPqLayer>(AsArt(layer), kPqErrMissing, kPqErrLayerColorArt);
}

}  // namespace

void PqGiGetLibVersion(std::int16_t* major, std::int16_t* minor, std::int16_t* revision) {
    const LibVersion version = CPqDataAccess::GetLibVersion();
    *major = version.major;
    *minor = version.minor;
    *revision = version.revision;
}

void PqGiSetUseLibVersion(std::int16_t major, std::int16_t minor) {
    Registry().SetUseLibVersion(major, minor);
}

PqResult PqGiSetProgressFunction(void (*first)(void*, std::int16_t, std::int32_t*),
                                 void (*second)(void*, std::int16_t, std::int16_t),
                                 void (*third)(void*), void (*fourth)(void*),
                                 void (*fifth)(void*, const char*)) {
    return Guarded([&] { Registry().SetProgressFunction({first, second, third, fourth, fifth}); });
}

PqResult PqGiCreateDocument(std::int16_t kind, std::int16_t* index) {
    return GuardedCreate(index, [&] { return Registry().CreateDocument(kind); });
}

PqResult PqGiGetActiveDocumentIndex(std::int16_t* index) {
    return Guarded([&] { Required(index) = Registry().GetActiveDocumentIndex(); });
}

PqResult PqGiSetActiveDocument(std::int16_t index) {
    return Guarded([&] { Registry().SetActiveDocument(index); });
}

PqResult PqGiDeleteActiveDocument() {
    return Guarded([&] { Registry().DeleteActiveDocument(); });
}

PqResult PqGiDeleteAllDocuments() {
    return Guarded([&] { Registry().DeleteAllDocuments(); });
}

PqResult PqGiSetDocBoundingBox(const PQRECT* bounds) {
    return Guarded([&] { Registry().SetDocBoundingBox(Required(bounds)); });
}

PqResult PqGiGetDocBoundBox(PQRECT* bounds) {
    return Guarded([&] { Required(bounds) = Registry().GetDocBoundBox(); });
}

PqResult PqGiCreateLayer(PqLayerPlacement placement, PqHandle reference, PqHandle* layer) {
    return GuardedCreate(layer,
                         [&] { return Registry().CreateLayer(placement, AsArt(reference)); });
}

PqResult PqGiDeleteLayer(PqHandle layer) {
    return Guarded([&] { Registry().DeleteLayer(AsArt(layer)); });
}

PqResult PqGiGetLayerCount(std::int16_t* count) {
    return Guarded([&] { Required(count) = Registry().GetLayerCount(); });
}

PqResult PqGiGetLayer(PqHandle* layer, std::int16_t index) {
    return Guarded([&] { Required(layer) = Registry().GetLayer(index); });
}

PqResult PqGiGetLayerFromName(PqHandle* layer, const char* name) {
    return Guarded([&] { Required(layer) = Registry().GetLayerFromName(RequiredText(name)); });
}

PqResult PqGiSetLayerName(PqHandle layer, const char* name) {
    return Guarded([&] { Registry().SetLayerName(AsArt(layer), RequiredText(name)); });
}

PqResult PqGiGetLayerName(PqHandle layer, char* nameBuffer) {
    return Guarded([&] { CopyText(Registry().GetLayerName(AsArt(layer)), nameBuffer); });
}

PqResult PqGiSetLayerColor(PqHandle layer, const PQCOLOR* color, const char* name) {
    return Guarded([&] {
        CPqArt* const art = ColoredLayer(layer);
        Registry().SetPathColor(kAnySlot, art, ColorFrom(color, name));
    });
}

PqResult PqGiGetLayerColor(PqHandle layer, PQCOLOR* color, std::int32_t* hasColor) {
    return Guarded([&] {
        const Color* const found = Registry().GetPathColor(kAnySlot, ColoredLayer(layer));
        CopyColor(found, Required(color), Required(hasColor));
    });
}

PqResult PqGiGetLayerColorName(PqHandle layer, char* nameBuffer) {
    return Guarded(
        [&] { CopyText(Registry().GetPathColorName(kAnySlot, ColoredLayer(layer)), nameBuffer); });
}
