#pragma once

#include <memory>
#include <string_view>

#include "platform/messages.h"
#include "platform/suite_set.h"

namespace platform {

/// The framework of a plug-in: it holds the suites and turns the host's messages into calls. An
/// operation fails by raising a Status.
class Plugin {
public:
    Plugin(const Plugin&) = delete;
    virtual ~Plugin() = default;

    /// Messages that mean nothing to the plug-in succeed.
    void Dispatch(MessageName name, const Message& message);

protected:
    Plugin(PluginRef self, std::string_view name);

    virtual void Startup(const Message& message);
    virtual void Shutdown(const Message& message);
    virtual void About() = 0;
    /// Told of the object while it serves the host, and of null afterwards.
    virtual void SetInstance(Plugin* instance) = 0;
    virtual void DoMenuCommand(const Message& message) = 0;

    PluginRef Self() const { return m_self; }
    const HostSuites& Host() const { return m_suites; }

private:
    void Attach(const Message& message);
    void Detach(const Message& message);

    PluginRef m_self;
    char m_name[257]{};
    HostSuites m_suites;
    NotifierHandle m_notifier{};
};

/// Defined by the plug-in. Null when no memory is left.
std::unique_ptr<Plugin> AllocatePlugin(PluginRef self) noexcept;

}  // namespace platform
