/*
 * Receives the host's messages through one exported function and passes them to a single plug-in
 * object. The object is made on the first message, whichever it is, and deleted once an unload
 * message has been handled. Startup and reload attach it, which acquires the suites that menu
 * commands need; shutdown and unload detach it. Failures travel as exceptions inside and leave as
 * status codes.
 */
#include "platform/plugin.h"

#include <cstdio>
#include <new>

#ifdef _WIN32
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

namespace platform {
namespace {

/// Made for the first message, and deleted after the host's unload message.
std::unique_ptr<Plugin> g_object;

}  // namespace

Plugin::Plugin(PluginRef self, std::string_view name) : m_self(self) {
    // copy() writes no terminator, so the last byte is left alone and must already be zero.
    name.copy(m_name, sizeof m_name - 1);
}

// A message not listed here, kNotify included, does nothing and raises no error.
void Plugin::Dispatch(MessageName name, const Message& message) {
    if (name == kStartup) return Startup(message);
    if (name == kShutdown) return Shutdown(message);
    if (name == kAbout) return About();
    if (name == kReload) return Attach(message);
    if (name == kUnload) return Detach(message);
    if (name == kMenuGo) {
        Check(m_suites.IsHeld() ? kNoError : kFailed);
        DoMenuCommand(message);
    }
}

void Plugin::Startup(const Message& message) {
    Attach(message);
    Check(Host().Get<PluginsSuite>().SetName(m_self, m_name));
    // The suffix takes 21 characters and the terminator one, so 32 extra bytes are enough for the
    // longest name.
    char notifier[sizeof m_name + 32];
    std::snprintf(notifier, sizeof notifier, "%s App Started Notifier", m_name);
    Check(Host().Get<NotifierSuite>().AddNotifier(m_self, notifier,
                                                  "AI Application Started Notifier", &m_notifier));
}

void Plugin::Shutdown(const Message& message) { Detach(message); }

void Plugin::Attach(const Message& message) {
    SetInstance(this);
    Check(m_suites.Acquire(*message.basic));
}

void Plugin::Detach(const Message& message) {
    m_suites.Release(*message.basic);
    SetInstance(nullptr);
}

}  // namespace platform

extern "C" PLUGIN_EXPORT platform::Status PluginMain(const char* caller, const char* selector,
                                                     void* message) {
    using namespace platform;
    if (!caller || !selector || !message) return kBadParameter;
    const MessageName name{caller, selector};
    const Message& data = *static_cast<const Message*>(message);

    if (!g_object) g_object = AllocatePlugin(data.self);
    if (!g_object) return kOutOfMemory;
    try {
        g_object->Dispatch(name, data);
        // Waits until Dispatch has returned, since that runs inside the object. An unload that
        // throws skips this line and keeps the object.
        if (name == kUnload) g_object.reset();
        return kNoError;
    } catch (Status status) {
        return status;
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kFailed;
    }
}
