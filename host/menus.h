#pragma once

#include <algorithm>
#include <deque>
#include <string>

#include "host/refusal.h"
#include "platform/host_types.h"

namespace host {

struct MenuItem {
    std::string key;
    std::string group;
    std::string text;
    std::int32_t options = 0;
};

struct MenuGroup {
    std::string name;
    std::string place;  ///< the group that it is near, or the key of the item that opens it
};

/// Both lists are in the order of adding. A handle is a position, counted from 1.
struct Menus {
    std::deque<MenuItem> items{{"Export", "Export Document", "Export..."}};
    std::deque<MenuGroup> groups{{"Export Document", "File"}};

    bool HasGroup(std::string_view name) const {
        return std::ranges::find(groups, name, &MenuGroup::name) != groups.end();
    }

    const MenuItem& Item(platform::MenuItemHandle item) const {
        const std::size_t index = static_cast<std::size_t>(item) - 1;
        Demand(index < items.size(), "no such menu item");
        return items[index];
    }

    platform::MenuItemHandle AddItem(MenuItem item) {
        platform::Check(HasGroup(item.group) ? platform::kNoError : platform::kNotFound);
        items.push_back(std::move(item));
        return platform::MenuItemHandle{items.size()};
    }

    platform::MenuGroupHandle AddGroup(MenuGroup group) {
        platform::Check(HasGroup(group.name) ? platform::kFailed : platform::kNoError);
        groups.push_back(std::move(group));
        return platform::MenuGroupHandle{groups.size()};
    }
};

}  // namespace host
