/*
 * Passes messages to the one plug-in through its entry point, with Send as the single way in, and
 * tracks whether the plug-in is running. The constructor makes the object the current host, and
 * the destructor clears that pointer only after its last messages, because the plug-in may still
 * call suites while it answers them.
 */
#include "host/host.h"

#include <stdexcept>

namespace host {
namespace {

using namespace platform;

Host* g_current = nullptr;

}  // namespace

Host::Host(EntryPoint* entry, std::wstring file) : pluginFile(std::move(file)), m_entry(entry) {
    if (g_current) throw std::logic_error("there is a host already");
    g_current = this;
}

Host::~Host() {
    if (m_running) Send(kShutdown);
    Send(kUnload);
    g_current = nullptr;
}

Host& Host::Current() { return *g_current; }

Status Host::Send(MessageName name, MenuItemHandle item) {
    // Set before the call and whatever its status, so a startup that fails is still followed by a
    // shutdown in the destructor.
    if (name == kStartup || name == kReload) m_running = true;
    if (name == kShutdown || name == kUnload) m_running = false;
    Message message{kPlugin, &kBasicSuite, item};
    return m_entry(name.caller, name.selector, &message);
}

Status Host::PickMenuItem(std::string_view key) {
    const auto item = std::ranges::find(menus.items, key, &MenuItem::key);
    if (item == menus.items.end()) return kNotFound;
    if (document) document->BeginCommand();
    // Menu handles count from 1, so the first item is sent as 1.
    return Send(kMenuGo, static_cast<MenuItemHandle>(item - menus.items.begin() + 1));
}

std::vector<std::string> Host::Complaints() const {
    std::vector<std::string> complaints = books.misuses;
    if (books.blocks.Count() > 0) complaints.emplace_back("a block was not released");
    if (books.strings.Count() > 0) complaints.emplace_back("a string was not released");
    if (books.filePaths.Count() > 0) complaints.emplace_back("a file path was not released");
    // A running plug-in may keep its suites, so they are looked at only when it has stopped.
    for (std::size_t suite = 0; suite < books.acquired.size() && !m_running; ++suite) {
        if (books.acquired[suite] > 0) {
            complaints.push_back(HostSuites::kIds[suite].name + std::string(" was not released"));
        }
    }
    return complaints;
}

}  // namespace host
