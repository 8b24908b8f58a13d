#pragma once

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Subscription.h"
#include "7_shell/commandcenter/HubMode.h"

#include <functional>
#include <optional>

namespace Velmora::CommandCenter {

class CommandCenterController;
class IHubMode;

// The hub's one mode switch. Every change of mode (star map, system view, fight, expedition,
// cutscene) is a call to SwitchTo, which hands it to the mode's object: the mode records its main
// screen in the game state, has the switch hide the screen shown before (player input blocked
// meanwhile) and shows its own (input given back once it reports shown). The switch owns what a
// switch waits on: the one screen being hidden, the one being shown, and the input block.
class CommandCenterModeSwitch {
public:
    using Callback = std::function<void()>;

    explicit CommandCenterModeSwitch(CommandCenterController& _hub);
    CommandCenterModeSwitch(const CommandCenterModeSwitch&) = delete;
    CommandCenterModeSwitch& operator=(const CommandCenterModeSwitch&) = delete;

    // Enters the mode; `_onShown` runs once its screen is up. A cutscene needs its scene
    // (SwitchToCutscene): asked for here it is reported and nothing changes. Once the run is being
    // left (the game menu's main menu or restart), no mode is entered any more.
    void SwitchTo(HubMode _mode, Callback _onShown = {});
    // Loads the cutscene's scene beside the hub; `_onLaunched` runs once it covers the hub.
    void SwitchToCutscene(SceneName _scene, Callback _onLaunched = {});

    // The mode a main screen belongs to; none for the screens outside the hub (nothing yet, the
    // run's customisation, the menus).
    static std::optional<HubMode> ModeOf(SceneName _scene);
    // The mode of the main screen recorded in the game state.
    std::optional<HubMode> ActiveMode() const;
    IHubMode& Mode(HubMode _mode) const;

    // --- For the modes
    // Hides the screen of `_previous` (the main screen recorded before the switch), then continues;
    // a screen the hub does not own is reported and the switch goes on.
    void HidePrevious(SceneName _previous, Callback _continuation);
    void DisableInput();
    void EnableInput();
    bool InputBlocked() const { return inputBlocked; }
    // Takes down the loading screen once a mode is up (not once the run is being left).
    void FinishSectorLoading();
    // The screen being shown and the one being hidden: a later switch replaces what an earlier one
    // still waits for.
    Engine::Subscription screenShown;
    Engine::Subscription screenHidden;

    // The hub goes: nothing is waited for any more and the input block is lifted.
    void Release();

private:
    CommandCenterController& hub;
    bool inputBlocked = false;
    // The run is being left: the main screen was cleared for what comes after the hub.
    bool runLeft = false;
    Engine::Subscription mainSceneCleared;
};

}  // namespace Velmora::CommandCenter
