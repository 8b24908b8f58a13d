#pragma once

namespace Velmora::Platform {

// What a shortcut list tells the layer that made it: a button that ran its cheat hides the lists.
class IDebugShortcutsVisibilityHandler {
public:
    virtual ~IDebugShortcutsVisibilityHandler() = default;
    virtual void HideShortcuts() = 0;
    virtual void ShowShortcuts() = 0;
};

}  // namespace Velmora::Platform
