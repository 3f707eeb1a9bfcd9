// What the host says to a plug-in, through its one entry point.
#pragma once

#include <string_view>

#include "platform/suites.h"

namespace platform {

struct Message {
    PluginRef self;
    const BasicSuite* basic;
    MenuItemHandle menuItem{};  ///< the one that was picked, in kMenuGo
};

struct MessageName {
    const char* caller;
    const char* selector;

    friend constexpr bool operator==(MessageName a, MessageName b) {
        return std::string_view(a.caller) == b.caller && std::string_view(a.selector) == b.selector;
    }
};

constexpr MessageName kStartup{"SP Interface", "Startup"};
constexpr MessageName kShutdown{"SP Interface", "Shutdown"};
constexpr MessageName kAbout{"SP Interface", "About"};
constexpr MessageName kUnload{"SP Access", "Unload"};
constexpr MessageName kReload{"SP Access", "Reload"};
constexpr MessageName kMenuGo{"AI Menu", "AI Go"};
constexpr MessageName kNotify{"AI Notifier", "AI Notify"};

/// The type of `PluginMain`. The message is a Message.
using EntryPoint = Status(const char* caller, const char* selector, void* message);

}  // namespace platform
