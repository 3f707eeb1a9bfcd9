#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/document.h"
#include "host/loans.h"
#include "host/menus.h"
#include "host/window.h"
#include "platform/messages.h"
#include "platform/suite_set.h"

namespace host {

using Preference = std::variant<bool, double, std::string>;

/// What the plug-in holds of the host's, and which of its calls were refused.
struct Books {
    std::array<int, platform::HostSuites::kIds.size()> acquired{};
    Loans<char*> blocks;
    Loans<platform::StringHandle> strings;
    Loans<platform::FilePathHandle> filePaths;
    std::vector<std::string> misuses;
};

/// A strict stand-in for the drawing application, with one plug-in. Its suites are plain functions,
/// so there is one at a time. Texts are UTF-8; paths are whatever `fopen` takes.
class Host {
public:
    static constexpr platform::PluginRef kPlugin{1};

    Host(platform::EntryPoint* entry, std::wstring file);
    Host(const Host&) = delete;
    ~Host();
    static Host& Current();

    platform::Status Send(platform::MessageName name, platform::MenuItemHandle item = {});
    platform::Status PickMenuItem(std::string_view key);

    /// What the plug-in did wrong: the calls that were refused, and what it has not given back.
    /// Suites count only once it has been shut down or unloaded.
    std::vector<std::string> Complaints() const;

    // The application
    std::optional<Document> document{std::in_place};
    Menus menus;
    std::map<std::string, Preference> preferences;  ///< by "section/key"
    std::string formatLocale = "en_US";
    std::string interfaceLocale = "en_US";

    // The user
    std::optional<std::string> fileToOpen;  ///< none cancels the open-file dialog
    MainWindow::User dialogUser = [](const Dialog& dialog) { dialog.Dismiss(Dismissal::OkButton); };

    // What the plug-in has said and shown
    std::string pluginName;
    std::map<std::string, std::string> notifiers;  ///< type by name
    std::vector<std::string> fileDialogTitles;
    std::vector<std::string> alerts;

    // Fault injection. Calls that give something back or have no status are not counted.
    std::size_t callsUntilFailure = 0;  ///< 1 fails the next call, 0 none
    const char* failedCall = nullptr;

    // What the suites work with
    std::wstring pluginFile;
    MainWindow window{dialogUser};
    Books books;

private:
    platform::EntryPoint* m_entry;
    bool m_running = false;
};

/// The way to all other suites. Defined with them, in suite_tables.cpp.
extern const platform::BasicSuite kBasicSuite;

}  // namespace host
