#pragma once

#include <functional>

namespace Velmora::Platform {

// What the reports and the menus read of the developer layer, which sits above them among the
// screens: whether the debug shortcuts are on, how to open their lists and whether their speed-up
// may act. Set by the layer; false and nothing while none is set.
class DiagnosticsQueries {
public:
    static bool DebugShortcutsActive();
    static void SetDebugShortcutsActiveQuery(std::function<bool()> _query);
    static void ShowDebugShortcutsPanel();
    static void SetDebugShortcutsPanelOpener(std::function<void()> _opener);
    // Allows (true) or stops (false) the layer's debug speed-up: the cutscenes stop it while their
    // animations play and allow it again once their dialog starts. Nothing without a layer.
    static void AllowDebugFastForward(bool _allow);
    static void SetDebugFastForwardSwitch(std::function<void(bool)> _switch);
    // Switches the layer's shortcuts on (true) or off (false): the bug-report form turns them off
    // while the player types. Nothing without a layer.
    static void EnableDebugShortcuts(bool _enabled);
    static void SetDebugShortcutsEnabler(std::function<void(bool)> _enabler);
    // No query, no opener and no switches (tests).
    static void Reset();
};

}  // namespace Velmora::Platform
