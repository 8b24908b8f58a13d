#pragma once

#include "7_shell/frontend/debug/IDebugShortcutsVisibilityHandler.h"
#include "7_shell/frontend/debug/Shortcut.h"

#include "1_foundation/engine/Subscription.h"

#include <span>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Platform {

// One list of the developer layer's panel, made under the panel's holder from the shortcuts it
// is given.
class AbstractDebugShortcutList {
public:
    virtual ~AbstractDebugShortcutList() = default;
    // How many shortcuts one list takes out of `_total`.
    virtual int GetShortcutCountPerInstance(int _total) const = 0;
    // Builds one list under `_parent` at column `_column` of `_columns`.
    virtual void InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                                  std::span<const Shortcut* const> _shortcuts, Engine::GameObject& _parent,
                                  int _column, int _columns) = 0;
};

// Two text columns: names (with their category) and chords.
class DebugShortcutList : public AbstractDebugShortcutList {
public:
    int GetShortcutCountPerInstance(int _total) const override;
    void InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                          std::span<const Shortcut* const> _shortcuts, Engine::GameObject& _parent,
                          int _column, int _columns) override;
    // The two texts of a list: per shortcut, the name, " (" + category + ")" when it has one, then
    // " :\r\n"; and the keys followed by "\r\n".
    static std::string ActionListText(std::span<const Shortcut* const> _shortcuts);
    static std::string ShortcutListText(std::span<const Shortcut* const> _shortcuts);
};

// Three columns of buttons labelled with the names; a click runs the cheat (no chord check, no
// bug-report check, nothing logged) and hides the lists.
class ButtonDebugShortcutList : public AbstractDebugShortcutList {
public:
    int GetShortcutCountPerInstance(int _total) const override;
    void InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                          std::span<const Shortcut* const> _shortcuts, Engine::GameObject& _parent,
                          int _column, int _columns) override;

private:
    std::vector<Engine::Subscription> clicks;
};

}  // namespace Velmora::Platform
