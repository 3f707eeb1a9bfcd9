// The menu command. It gets a file and a step size from the user or, when another program of the
// family has switched the dialogs off, from the host's preferences.
#include <clocale>
#include <new>
#include <string>

#include "plugin/import_context.h"
#include "plugin/language.h"
#include "plugin/plt_plugin.h"
#include "plugin/step_size_dialog.h"
#include "resources/resource_ids.h"

namespace plugin {
namespace {

using namespace platform;

constexpr const char* kSection = "VeltorImportPlotFile";
constexpr const char* kStepSizeKey = "StepSize";

/// Puts the process's locale back on every way out.
class SavedLocale {
public:
    SavedLocale() = default;
    SavedLocale(const SavedLocale&) = delete;
    ~SavedLocale() { std::setlocale(LC_ALL, m_setting.c_str()); }

private:
    std::string m_setting = std::setlocale(LC_ALL, nullptr);
};

double RealPreference(const HostSuites& host, const char* key) {
    double value = 0;
    host.Get<PreferenceSuite>().GetReal(kSection, key, &value);
    return value;
}

}  // namespace

// The host is told of no failure: the user has had an alert.
void PLTPlugin::DoMenuCommand(const Message& message) {
    try {
        GetHideDialogPref() ? ImportDelivery() : ImportInteractively(message.self);
    } catch (const std::bad_alloc&) {
        PLTImportContext(Host()).ShowError(kImportFailed);
    }
}

void PLTPlugin::ImportDelivery() const {
    HostText path(Host());
    GetDeliveryFilePathPref(path);
    PLTImportContext(Host()).ImportPlotFile(path.Text(), GetDeliveryStepSizePref(),
                                            /*noCentre=*/true);
}

void PLTPlugin::ImportInteractively(PluginRef self) const {
    g_UILanguage = GetUILanguageIndex(Host());
    const SavedLocale locale;
    HostText path(Host());
    if (!AskForFile(path)) return;
    const double stepSize = AskForStepSize(self);
    SetStepSizePref(stepSize);
    PLTImportContext(Host()).ImportPlotFile(path.Text(), stepSize, /*noCentre=*/false);
}

// A dialog that cannot be shown counts as cancelled. A path that cannot be had stays empty, and is
// reported as an unreadable file.
bool PLTPlugin::AskForFile(HostText& path) const {
    const auto& strings = Host().Get<UnicodeStringSuite>();
    HostString title(Host());
    HostFilePath file(Host());
    if (strings.FromWide(resources::OpenPlotFileTitles[g_UILanguage], title.Out()) != kNoError ||
        Host().Get<UserSuite>().OpenFileDialog(title.Get(), nullptr, file.Out()) != kNoError) {
        return false;
    }
    HostString fullPath(Host());
    if (Host().Get<FilePathSuite>().GetFullPath(file.Get(), fullPath.Out()) == kNoError) {
        strings.ToNarrow(fullPath.Get(), path.Out());
    }
    return true;
}

// When the dialog cannot be made, the step of the last one stands.
double PLTPlugin::AskForStepSize(PluginRef self) const {
    FileSpecification module{};
    void* owner = nullptr;
    Host().Get<PluginsSuite>().GetFileSpecification(self, &module);
    Host().Get<ContextSuite>().GetMainWindow(&owner);
    std::setlocale(LC_NUMERIC, GetUILanguageName(Host()));
    // Null would stand for the host's executable, which may have a dialog of the same number.
    if (HMODULE handle = GetModuleHandleW(module.path)) {
        DialogBoxParamW(handle, MAKEINTRESOURCEW(IDD_STEP_SIZE), static_cast<HWND>(owner),
                        StepSizeDialogProc, 0);
    }
    return g_StepSize;
}

bool PLTPlugin::GetHideDialogPref() const {
    Boolean hide = 0;
    Host().Get<PreferenceSuite>().GetBoolean(kSection, "HideDialog", &hide);
    return hide != 0;
}

void PLTPlugin::GetDeliveryFilePathPref(HostText& path) const {
    Host().Get<PreferenceSuite>().GetString(kSection, "DeliveryFilePath", path.Out());
}

double PLTPlugin::GetDeliveryStepSizePref() const {
    return RealPreference(Host(), "DeliveryStepSize");
}

double PLTPlugin::GetStepSizePref() const { return RealPreference(Host(), kStepSizeKey); }

void PLTPlugin::SetStepSizePref(double stepSize) const {
    Host().Get<PreferenceSuite>().PutReal(kSection, kStepSizeKey, stepSize);
}

}  // namespace plugin
