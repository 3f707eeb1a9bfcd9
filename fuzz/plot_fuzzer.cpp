// Any bytes as a plot file, through the whole menu command. Its length picks road and step size.
#include <sys/mman.h>
#include <unistd.h>

#include "fuzz/fuzz.h"
#include "host/host.h"

extern "C" platform::EntryPoint PluginMain;

namespace {

// Only anchors and arc ends are checked, not control points or the bulge of an arc. The edges
// count as inside.
void CheckBoxHoldsAnchors(PqHandle path) {
    PQRECT box{};
    PqGiGetArtBounds(path, &box);
    const auto holds = [&](PQPOINT p) {
        return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
    };
    for (PqHandle segment : fuzz::Children(path)) {
        for (const PQBEZIERPOINT& point : fuzz::BezierPoints(segment)) {
            MUST_HOLD(holds(point.anchor));
        }
        PQARCPOINT arc{};
        // The first index that is refused ends the loop, so a segment without arcs passes at once.
        for (std::int32_t i = 0; PqGiGetArcPoint(segment, i, &arc) == kPqSuccess; ++i) {
            MUST_HOLD(holds(arc.start) && holds(arc.end));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // File and host are static: they are set up on the first input and shared by all later ones.
    static const int file = memfd_create("plot", 0);
    static host::Host host(PluginMain, L"module");
    static const platform::Status started = host.Send(platform::kStartup);
    MUST_HOLD(started == platform::kNoError);
    // Truncating first matters, since 10 bytes written over an earlier 100 would leave 90 old ones
    // behind.
    MUST_HOLD(ftruncate(file, 0) == 0 && pwrite(file, data, size, 0) == static_cast<ssize_t>(size));

    constexpr double kSteps[] = {0.025, -0.001, 1e-7, 1e290};
    const std::string section = "VeltorImportPlotFile/";
    host.fileToOpen = "/proc/self/fd/" + std::to_string(file);
    // An odd length hides the dialog, and half the length picks the step. Length 5 gives a hidden
    // dialog and 5 / 2 % 4 = 2, so 1e-7; lengths 0 to 7 cover all eight pairs.
    host.preferences[section + "HideDialog"] = size % 2 == 1;
    host.preferences[section + "DeliveryFilePath"] = *host.fileToOpen;
    host.preferences[section + "DeliveryStepSize"] = kSteps[size / 2 % std::size(kSteps)];
    host.document.emplace();
    // The host outlives the input, so old alerts would spoil the count below.
    host.alerts.clear();
    host.fileDialogTitles.clear();

    MUST_HOLD(host.PickMenuItem("Sabrel Import Plot File") == platform::kNoError);
    MUST_HOLD(g_ExceptionContext.innermost == nullptr);
    MUST_HOLD(host.Complaints().empty());
    // An import that yields no path must say so exactly once, and one that yields any must stay
    // silent.
    MUST_HOLD(host.alerts.size() == (host.document->Paths().empty() ? 1 : 0));

    PqHandle layer = nullptr;
    MUST_HOLD(PqGiGetLayer(&layer, 0) == kPqSuccess);
    const PqTraceCallback check = [](void* /*context*/, PqHandle path) {
        CheckBoxHoldsAnchors(path);
        return kPqSuccess;
    };
    MUST_HOLD(PqGiTracePath(layer, kPqAttrImported, nullptr, check) == kPqSuccess);
    PqGiDeleteAllDocuments();
    return 0;
}
