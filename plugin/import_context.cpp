#include "plugin/import_context.h"

#include <memory>
#include <span>

#include "platform/owned.h"
#include "plugin/host_path_writer.h"
#include "plugin/language.h"
#include "pq/art.h"
#include "pq/curves.h"
#include "pq/document.h"
#include "pq/import.h"
#include "pq/path.h"

namespace plugin {
namespace {

using namespace platform;

constexpr std::int32_t kTransformObjects = 1;

// The drawing's queries do not fail for the handles that its own trace hands over.

void PlaceBezierPoint(HostPathWriter& writer, PqHandle segment, std::int32_t index) {
    PQBEZIERPOINT point{};
    PqGiGetBezierPoint(segment, index, &point);
    writer.Place(point.anchor, point.in, point.out);
}

void PlaceArcPoint(HostPathWriter& writer, PqHandle segment, std::int32_t index) {
    PQARCPOINT arc{};
    PqGiGetArcPoint(segment, index, &arc);
    PqPointRecord* records = nullptr;
    std::int32_t count = 0;
    Expect(PqMiArcToCurves(&arc, &records, &count) == kPqSuccess);
    const std::unique_ptr<PqPointRecord, decltype(&PqMiFreePoints)> owner(records, PqMiFreePoints);
    for (const PqPointRecord& record : std::span(records, count)) {
        writer.Place(record.points[0], record.points[1], record.points[2]);
    }
}

void PlacePath(HostPathWriter& writer, PqHandle path) {
    PqHandle segment = nullptr;
    for (PqGiGetArtFirstChild(path, &segment); segment; PqGiGetArtSibling(segment, &segment)) {
        PqArtType type = kPqPlainArt;
        std::int32_t count = 0;
        PqGiGetArtType(segment, &type);
        PqGiGetPathSegmentCount(segment, &count);
        for (std::int32_t index = 0; index < count; ++index) {
            if (type == kPqBezierArt) PlaceBezierPoint(writer, segment, index);
            if (type == kPqArcArt) PlaceArcPoint(writer, segment, index);
        }
    }
    std::int32_t closed = 1;
    PqGiGetPathClosed(path, &closed);
    writer.Finish(closed != 0);
}

/// How far the middle of two edges is from `target`, in the host's single precision.
double OffsetTo(double target, double low, double high) {
    const float middle = static_cast<float>(high + low) * 0.5F;
    return static_cast<float>(target - middle);
}

}  // namespace

void PLTImportContext::ImportPlotFile(const char* path, double stepSize, bool noCentre) {
    try {
        CheckDocument();
        CreateGroup();
        std::int16_t document = 0;
        Expect(PqImPLTToVGF(path, 0, &document, &stepSize) == kPqSuccess,
               kImportPlotFileUnreadable);
        PlaceDrawing();
        if (!noCentre) CenterInView();
    } catch (PLTImportError error) {
        ShowError(error);
    }
}

void PLTImportContext::ShowError(PLTImportError error) const {
    if (error < kImportNoDocument || error > kImportBeyondMaxArea) return;
    const wchar_t* const text = resources::ImportErrorTexts[error - 1][GetUILanguageIndex(m_host)];
    HostString alert(m_host);
    if (m_host.Get<UnicodeStringSuite>().FromWide(text, alert.Out()) == kNoError) {
        m_host.Get<UserSuite>().Alert(alert.Get());
    }
}

void PLTImportContext::CheckDocument() const {
    HostFilePath file(m_host);
    ExpectHost(m_host.Get<DocumentSuite>().GetFileSpecification(file.Out()), kImportNoDocument);

    const auto& layers = m_host.Get<LayerSuite>();
    for (const auto query : {layers.GetEditable, layers.GetVisible}) {
        LayerHandle layer{};
        ExpectHost(layers.GetCurrentLayer(&layer));
        Boolean answer = 0;
        const Status status = query(layer, &answer);
        Expect(answer != 0, kImportLayerNotEditable);
        ExpectHost(status);
    }
}

void PLTImportContext::CreateGroup() {
    // Should either query fail, the host refuses the new art.
    const auto& arts = m_host.Get<ArtSuite>();
    LayerHandle layer{};
    ArtHandle layerGroup{};
    m_host.Get<LayerSuite>().GetCurrentLayer(&layer);
    arts.GetFirstArtOfLayer(layer, &layerGroup);
    ExpectHost(arts.NewArt(ArtType::Group, PaintOrder::InsideAtBottom, layerGroup, &m_group));
}

void PLTImportContext::PlaceDrawing() {
    PqHandle layer = nullptr;
    PqGiGetLayer(&layer, 0);
    const PqResult code = PqGiTracePath(layer, kPqAttrImported, this, ConvertPathCallback);
    Expect(code == kPqSuccess, code == kImportBeyondMaxArea ? kImportBeyondMaxArea : kImportFailed);
}

PqResult PLTImportContext::ConvertPathCallback(void* context, PqHandle path) {
    const auto& self = *static_cast<const PLTImportContext*>(context);
    try {
        HostPathWriter writer(self.m_host, self.m_group);
        PlacePath(writer, path);
        return kPqSuccess;
    } catch (PLTImportError error) {
        self.m_host.Get<UndoSuite>().UndoChanges();
        return error;
    }
}

void PLTImportContext::CenterInView() const {
    const auto& views = m_host.Get<DocumentViewSuite>();
    const auto& arts = m_host.Get<ArtSuite>();
    ViewHandle view{};
    RealPoint centre{};
    RealRect bounds{};
    ExpectHost(views.GetNthView(0, &view));
    ExpectHost(views.GetViewCentre(view, &centre));
    ExpectHost(arts.GetArtBounds(m_group, &bounds));

    RealMatrix shift{};
    m_host.Get<RealMathSuite>().SetTranslation(&shift,
                                               OffsetTo(centre.h, bounds.left, bounds.right),
                                               OffsetTo(centre.v, bounds.bottom, bounds.top));
    ArtHandle child{};
    ExpectHost(arts.GetArtFirstChild(m_group, &child));
    while (child != ArtHandle{}) {
        ExpectHost(
            m_host.Get<TransformArtSuite>().TransformArt(child, &shift, 1.0, kTransformObjects));
        ExpectHost(arts.GetArtSibling(child, &child));
    }
}

}  // namespace plugin
