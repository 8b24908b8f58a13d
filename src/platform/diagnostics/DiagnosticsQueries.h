#pragma once

#include <functional>

namespace Velmora::Platform {

// What the reports and the menus read of the developer layer, which sits above them among the
// screens: whether the debug shortcuts are on, and how to open their lists. Set by the layer;
// false and nothing while none is set.
class DiagnosticsQueries {
public:
    static bool DebugShortcutsActive();
    static void SetDebugShortcutsActiveQuery(std::function<bool()> _query);
    static void ShowDebugShortcutsPanel();
    static void SetDebugShortcutsPanelOpener(std::function<void()> _opener);
    // No query and no opener (tests).
    static void Reset();
};

}  // namespace Velmora::Platform
