/*
 * Declares the plug-in object that the host's messages reach through the overrides of the
 * platform's base class. Startup builds the shared menu if it is absent and adds the import item;
 * DoMenuCommand is the entry for menu commands. SetInstance publishes the object through g_Plugin
 * for code that holds no reference to it.
 */
#pragma once

#include "platform/owned.h"
#include "platform/plugin.h"

namespace plugin {

/// The module's face towards the host: a menu item, and the import command behind it.
class PLTPlugin final : public platform::Plugin {
public:
    explicit PLTPlugin(platform::PluginRef self) : Plugin(self, "Veltor Import Plot File Plugin") {}

private:
    // plt_plugin.cpp
    void Startup(const platform::Message& message) override;
    void Shutdown(const platform::Message& message) override { Plugin::Shutdown(message); }
    void About() override {}
    void SetInstance(Plugin* instance) override;
    bool HasFamilyMenu() const;
    void AddFamilyMenu() const;
    // Reports failure by its result, where AddFamilyMenu and AddMenuItem let the Status fly.
    platform::Status AddFamilyMenuGroup(const char* name, const char* nearGroup,
                                        const wchar_t* separator) const;
    platform::MenuItemHandle AddMenuItem(const char* key, const char* group, const wchar_t* text,
                                         std::int32_t options) const;

    // import_command.cpp
    void DoMenuCommand(const platform::Message& message) override;
    void ImportDelivery() const;
    void ImportInteractively(platform::PluginRef self) const;
    bool AskForFile(platform::HostText& path) const;
    double AskForStepSize(platform::PluginRef self) const;
    bool GetHideDialogPref() const;
    void GetDeliveryFilePathPref(platform::HostText& path) const;
    double GetDeliveryStepSizePref() const;
    double GetStepSizePref() const;
    void SetStepSizePref(double stepSize) const;

    // Filled by Startup when it adds the item; a null handle before that.
    platform::MenuItemHandle m_importItem{};
};

/// The plug-in object, while it serves the host.
extern platform::Plugin* g_Plugin;

}  // namespace plugin
