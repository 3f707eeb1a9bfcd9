// Start-up: the menus that the plug-ins of the family share, and this one's item in them.
#include "plugin/plt_plugin.h"

#include <new>

#include "plugin/language.h"

// An exception that left this noexcept function would end the process, so running out of memory
// becomes a null pointer.
std::unique_ptr<platform::Plugin> platform::AllocatePlugin(PluginRef self) noexcept {
    try {
        return std::make_unique<plugin::PLTPlugin>(self);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace plugin {
namespace {

using namespace platform;

constexpr const char* kFamily = "Sabrel Group";  ///< the item, and the submenu that it opens
constexpr const char* kImportGroup = "Sabrel FilePlot Group";
// kImportGroup has to stay in this list: AddFamilyMenu creates the groups from it, and Startup
// then puts the import item into that one.
constexpr const char* kFamilyGroups[] = {
    "Sabrel About Group",  "Sabrel Plot Group",  "Sabrel Setup Group",
    "Sabrel Filter Group", "Sabrel Tombo Group", "Sabrel Weed Group",
    "Sabrel Shadow Group", kImportGroup,         "Sabrel Tessary Group"};

constexpr std::int32_t kNoOptions = 0;
constexpr std::int32_t kImportItemOptions = 2;

/// Menus outlive the plug-in object, and are never removed.
bool g_MenusInstalled = false;

}  // namespace

Plugin* g_Plugin = nullptr;

void PLTPlugin::SetInstance(Plugin* instance) { g_Plugin = instance; }

void PLTPlugin::Startup(const Message& message) {
    Plugin::Startup(message);
    if (g_MenusInstalled) return;
    // The family menu comes first, because the import item goes into one of its groups.
    if (!HasFamilyMenu()) AddFamilyMenu();
    // Must precede AddMenuItem, since it picks the row of the item's text.
    g_UILanguage = GetUILanguageIndex(Host());
    m_importItem = AddMenuItem("Sabrel Import Plot File", kImportGroup,
                               resources::ImportMenuItemTexts[g_UILanguage], kImportItemOptions);
    // Set last, so that a failure thrown above leaves it false and a later Startup tries again.
    g_MenusInstalled = true;
}

// Compares the names of the menu items, from the last to the first, with kFamily. Without items
// the index starts at -1, the loop never runs and the answer is false.
bool PLTPlugin::HasFamilyMenu() const {
    const auto& menus = Host().Get<MenuSuite>();
    std::int32_t count = 0;
    Check(menus.CountItems(&count));
    for (std::int32_t index = count - 1; index >= 0; --index) {
        MenuItemHandle item{};
        const char* name = nullptr;
        Check(menus.GetNthItem(index, &item));
        Check(menus.GetItemName(item, &name));
        if (std::string_view(name) == kFamily) return true;
    }
    return false;
}

void PLTPlugin::AddFamilyMenu() const {
    const MenuItemHandle opener = AddMenuItem(kFamily, "Export Document", L"Sabrel", kNoOptions);
    MenuGroupHandle submenu{};
    Check(Host().Get<MenuSuite>().AddGroupAsSubmenu(kFamily, kNoOptions, opener, &submenu));
    // A group that exists already, or lacks its separator, is no reason to stop.
    for (const char* group : kFamilyGroups) AddFamilyMenuGroup(group, kFamily, L"-");
}

// Turns a thrown Status into a result, so that the loop in AddFamilyMenu goes on to the next
// group. If AddGroup fails, the separator is skipped as well.
Status PLTPlugin::AddFamilyMenuGroup(const char* name, const char* nearGroup,
                                     const wchar_t* separator) const {
    try {
        MenuGroupHandle group{};
        Check(Host().Get<MenuSuite>().AddGroup(name, kNoOptions, nearGroup, &group));
        AddMenuItem("Sabrel Dummy Menu", name, separator, kNoOptions);
        return kNoError;
    } catch (Status status) {
        return status;
    }
}

MenuItemHandle PLTPlugin::AddMenuItem(const char* key, const char* group, const wchar_t* text,
                                      std::int32_t options) const {
    MenuItemHandle item{};
    // A named local, so that the label lasts until AddItem has returned.
    const HostString label(Host(), text);
    Check(Host().Get<MenuSuite>().AddItem(Self(), key, group, label.Get(), options, &item));
    return item;
}

}  // namespace plugin
