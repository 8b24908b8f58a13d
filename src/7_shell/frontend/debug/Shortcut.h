#pragma once

#include "1_foundation/engine/InputElements.h"
#include "1_foundation/tools/PlatformGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Platform {

// One developer cheat: a key chord bound to an action. All keys but the last must be held, the
// last pressed in this frame; no keys means the row runs only from a list button. The platform
// groups say which lists show the row: -1 every list, 0 none (the keys still work).
struct Shortcut {
    static constexpr int ALL_PLATFORM_GROUPS = -1;

    std::vector<Engine::KeyCode> keyCodes;
    std::string name;
    int allowedPlatformGroups = ALL_PLATFORM_GROUPS;
    std::function<void()> action;
    std::optional<std::string> category;

    Shortcut(std::optional<std::string> _category, std::string _name, std::function<void()> _action,
             std::vector<Engine::KeyCode> _keys);
    Shortcut(std::optional<std::string> _category, std::string _name, int _allowedGroups,
             std::function<void()> _action, std::vector<Engine::KeyCode> _keys);

    // The group has no bit outside the allowed ones.
    bool ValidFor(Tools::PlatformGroup _group) const;
    bool ValidForCurrentPlatform() const;
    // The key names joined by " + ".
    std::string ShortCutKeyCodes() const;
    // The name, " :\t\t", then the keys.
    std::string ToString() const;
    // The sort key: the category (or "_") directly followed by the name.
    std::string SortKey() const;
};

}  // namespace Velmora::Platform
