#pragma once

#include "1_foundation/engine/InputActionState.h"
#include "1_foundation/engine/InputElements.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/InputActionName.h"

#include <functional>
#include <span>
#include <string_view>

namespace Velmora::Engine {
class InputPlayer;
}

namespace Velmora::UI {

// The game's door to the input mapping's player 0: the action names asked for by constant, the
// one switch that turns game input off and on, and ready-made queries for menus, dialogs, dock
// hotkeys, debug shortcuts and the virtual cursor. Queries gated on InputsAreEnabled answer false
// while game input is off (or a bug report is being written). Static; Reset() is for tests.
class InputManager {
public:
    static constexpr int PLAYER_ID = 0;
    static constexpr int DEFAULT_BEHAVIOUR_ID = 0;
    static constexpr std::string_view ACTION_DISPLAY_MENU = "Menu";
    static constexpr std::string_view ACTION_VALIDATE = "Validate";
    static constexpr std::string_view ACTION_CANCEL = "Back";
    static constexpr std::string_view ACTION_SKIP_DIALOG = ACTION_VALIDATE;
    static constexpr std::string_view ACTION_MAIN_AXIS_H = "MainAxisH";
    static constexpr std::string_view ACTION_MAIN_AXIS_V = "MainAxisV";
    static constexpr std::string_view ACTION_MORE_INFO = "CenterLeft";
    static constexpr std::string_view ACTION_DEBUG_SPEEDUP = "DebugSpeedup";
    static constexpr std::string_view ACTION_DISPLAY_DEBUG_COMMANDS = "DisplayDebugCommands";
    // The virtual cursor has no actions of its own: all four read the action "None".
    static constexpr std::string_view ACTION_VIRTUAL_CURSOR_H = "None";
    static constexpr std::string_view ACTION_VIRTUAL_CURSOR_V = "None";
    static constexpr std::string_view ACTION_VIRTUAL_CURSOR_VALIDATE = "None";
    static constexpr std::string_view ACTION_VIRTUAL_CURSOR_CANCEL = "None";
    static constexpr std::string_view RULESET_TAG_DISABLE = "DisableAll";
    static constexpr int FIRST_WEAPON_VIRTUAL_DOCK_INDEX = 5;
    static constexpr int FIRST_WEAPON_KEY = 6;
    static constexpr Engine::KeyCode undeployKey = Engine::KeyCode::U;

    // --- Global switch and player
    static bool InputsAreEnabled();
    // Player 0 of the mapping, fetched on first use.
    static Engine::InputPlayer* PlayerInput();
    static void DisableInputs();
    static void EnableInputs();
    // Sets the "DisableAll" rule sets to the opposite of the switch and the others on, then lets
    // the mapping re-evaluate its maps. Does nothing before the player was first fetched.
    static void RefreshInputRules();
    // Where InputsAreEnabled learns that a bug report is being prepared or shown.
    static void SetBugReportInProgressQuery(std::function<bool()> query);

    // --- Actions by name (player 0), through a cached index table.
    static const Engine::InputActionState& ActionState(InputActionName action);
    static const Engine::InputActionState& ActionState(std::string_view action);
    static bool Pressed(std::string_view action) { return ActionState(action).Down(); }
    static bool Released(std::string_view action) { return ActionState(action).Up(); }
    static bool Held(std::string_view action) { return ActionState(action).Held(); }

    // --- Menu, dialog and debug queries
    static bool HasValidationKeyDown();
    static bool HasCancelKeyDown();
    static bool HasInfoKeyDown();
    static bool IsOptionsKeyDown();
    static bool IsOptionsExitKeyDown();
    static bool IsOptionsBackKeyDown();
    static bool IsMenuBackToGameKeyDown();
    static bool IsMenuOptionKeyDown();
    static bool IsMenuRestartKeyDown();
    static bool IsMenuMainMenuKeyDown();
    static bool IsMenuQuitKeyDown();
    static bool IsDialogSkipButtonUp();
    static bool IsDialogSpeedUpActive();
    static bool IsUndeployKeyDown();
    static bool IsDebugSpeedUp();
    static bool ShouldToggleDebugCommands();
    // Ignores the switch: the system back key always reaches the game on Android.
    static bool IsAndroidBackButtonDown();

    // --- Axes, repeat and the virtual cursor (the axes ignore the switch)
    static Engine::Vector2 GetMainAxis();
    static Engine::Vector2 GetVirtualCursorPositionDelta();
    static bool GetVirtualCursorButtonDown();
    static bool GetVirtualCursorValidationButtonDown();
    static bool GetVirtualCursorValidationButtonUp();
    static bool GetVirtualCursorCancelationButtonDown();
    static bool GetVirtualCursorCancelationButtonUp();
    static float GetRepeatingDelay();
    static float GetRepeatingRate();

    // --- Digit keys and dock hotkeys
    static bool IsNumInputDownThisFrame(int i);
    static bool IsNumInputDown(int i);
    // Digit d of 1 to 9 gives d - 1 (the lowest digit wins); none gives -1. Digit 0 is never read.
    static int GetVirtualDockIndexFromInputThisFrame();
    static int GetVirtualDockIndexFromInput();

    // The dock view of a virtual dock index: 0 to 4 address the squadron dock views, 5 to 9 the
    // weapon dock views; nothing beyond a list or outside 0..9.
    template <typename View>
    static View* GetDockUIByVirtualDockIndex(std::span<View* const> squadronDockViews,
                                             std::span<View* const> weaponDockViews, int index) {
        if (index >= 0 && index < FIRST_WEAPON_VIRTUAL_DOCK_INDEX) {
            return static_cast<std::size_t>(index) < squadronDockViews.size()
                       ? squadronDockViews[static_cast<std::size_t>(index)]
                       : nullptr;
        }
        const int weapon = index - FIRST_WEAPON_VIRTUAL_DOCK_INDEX;
        if (weapon >= 0 && weapon < 5) {
            return static_cast<std::size_t>(weapon) < weaponDockViews.size()
                       ? weaponDockViews[static_cast<std::size_t>(weapon)]
                       : nullptr;
        }
        return nullptr;
    }
    template <typename View>
    static View* GetDockUIByInputForThisFrame(std::span<View* const> squadronDockViews,
                                              std::span<View* const> weaponDockViews) {
        return GetDockUIByVirtualDockIndex(squadronDockViews, weaponDockViews,
                                           GetVirtualDockIndexFromInputThisFrame());
    }
    template <typename View>
    static View* GetDockUIByInputFor(std::span<View* const> squadronDockViews,
                                     std::span<View* const> weaponDockViews) {
        return GetDockUIByVirtualDockIndex(squadronDockViews, weaponDockViews,
                                           GetVirtualDockIndexFromInput());
    }

    // The kind of dock a hotkey is shown for.
    enum class DockKind { Squadron, Weapon, Other };
    // The digit shown as a dock's hotkey from its position in the player battleship's list of
    // its kind (-1 when it is not in the list): squadron docks position + 1, weapon docks
    // position + 6, any other kind -1.
    static int GetDockHotKeyIndexFromDock(DockKind kind, int positionInList);

    // Back to inputs on, no player fetched, no bug-report query.
    static void Reset();
};

}  // namespace Velmora::UI
