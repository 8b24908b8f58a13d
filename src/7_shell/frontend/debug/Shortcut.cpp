/*
 * Holds the data of one cheat and derives from it the platform test, the display text and the sort
 * key. The shorter constructor forwards to the longer one with every platform group allowed, and
 * nothing here runs the action.
 */
#include "7_shell/frontend/debug/Shortcut.h"

#include "1_foundation/tools/PlatformOverride.h"

#include <utility>

namespace Velmora::Platform {

Shortcut::Shortcut(std::optional<std::string> _category, std::string _name, std::function<void()> _action,
                   std::vector<Engine::KeyCode> _keys)
    : Shortcut(std::move(_category), std::move(_name), ALL_PLATFORM_GROUPS, std::move(_action),
               std::move(_keys)) {}

Shortcut::Shortcut(std::optional<std::string> _category, std::string _name, int _allowedGroups,
                   std::function<void()> _action, std::vector<Engine::KeyCode> _keys)
    : keyCodes(std::move(_keys)),
      name(std::move(_name)),
      allowedPlatformGroups(_allowedGroups),
      action(std::move(_action)),
      category(std::move(_category)) {}

// Compared as unsigned bits. With 6 allowed (binary 110), group 2 leaves no stray bit and passes,
// while group 1 leaves bit 0 and fails. -1 inverts to 0, so every group passes.
bool Shortcut::ValidFor(Tools::PlatformGroup _group) const {
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(_group));
    return (bits & ~static_cast<std::uint32_t>(allowedPlatformGroups)) == 0;
}

bool Shortcut::ValidForCurrentPlatform() const {
    return ValidFor(Tools::PlatformOverride::GetCurrentPlatformGroup());
}

std::string Shortcut::ShortCutKeyCodes() const {
    std::string text;
    for (std::size_t i = 0; i < keyCodes.size(); ++i) {
        if (i > 0) text += " + ";
        text += std::string(Engine::InputElements::Name(keyCodes[i]));
    }
    return text;
}

std::string Shortcut::ToString() const {
    return name + " :\t\t" + ShortCutKeyCodes();
}

// No separator is added: category "Audio" and name "Mute" give "AudioMute". Without a category the
// result is "_Mute", which in a bytewise comparison falls after capitals and before lower-case
// letters.
std::string Shortcut::SortKey() const {
    return (category ? *category : std::string("_")) + name;
}

}  // namespace Velmora::Platform
