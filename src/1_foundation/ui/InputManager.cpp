/*
 * Answers the game's input queries from the mapping's player and from raw keys, with one static
 * State behind them. An action query runs from Pressed, Released or Held through ActionState,
 * which turns the name into an index in the player's action list and falls back to a released
 * state when no player or action is found. Gated queries ask InputsAreEnabled first, so they stop
 * together when DisableInputs is called or a bug report is in progress. DisableInputs and
 * EnableInputs also pass the switch on to the mapping's rule sets, once PlayerInput has been
 * called.
 */
#include "1_foundation/ui/InputManager.h"

#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputPlayer.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/InputActionNameExtensions.h"

#include <array>
#include <cmath>

namespace Velmora::UI {

namespace {

using Engine::Input;
using Engine::KeyCode;

struct State {
    bool allowInput = true;
    bool playerFetched = false;
    std::function<bool()> bugReportInProgress;
    // Index of each InputActionName in the player's actions, valid for `cachedFor`.
    const void* cachedFor = nullptr;
    std::size_t cachedCount = 0;
    std::array<int, InputActionNameExtensions::kCount> indices{};
};

State& S() {
    static State state;
    return state;
}

// A lasting object, because ActionState returns a reference and needs something to refer to when
// there is no player or action.
const Engine::InputActionState& NothingPressed() {
    static const Engine::InputActionState released;
    return released;
}

Engine::InputPlayer* Player() {
    return Engine::InputMapper::GetPlayer(InputManager::PLAYER_ID);
}

void RefreshIndices(const Engine::InputPlayer& player) {
    State& s = S();
    const auto actions = player.Actions();
    // The address and length of the player's action list serve as the cache key, so the name
    // lookups below run only when either of them differs.
    if (s.cachedFor == actions.data() && s.cachedCount == actions.size()) return;
    s.cachedFor = actions.data();
    s.cachedCount = actions.size();
    const auto& names = InputActionNameExtensions::InputActionNames();
    for (std::size_t i = 0; i < names.size(); ++i) s.indices[i] = player.ActionIndex(names[i]);
}

constexpr std::array<KeyCode, 10> kKeypad = {
    KeyCode::Keypad0, KeyCode::Keypad1, KeyCode::Keypad2, KeyCode::Keypad3, KeyCode::Keypad4,
    KeyCode::Keypad5, KeyCode::Keypad6, KeyCode::Keypad7, KeyCode::Keypad8, KeyCode::Keypad9};
constexpr std::array<KeyCode, 10> kAlpha = {
    KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
    KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9};

}  // namespace

bool InputManager::InputsAreEnabled() {
    const State& s = S();
    // An unset query counts as no bug report, and the query is not called while the switch is
    // already off.
    return s.allowInput && !(s.bugReportInProgress && s.bugReportInProgress());
}

Engine::InputPlayer* InputManager::PlayerInput() {
    // Set even when there is no player yet; RefreshInputRules looks the player up again and checks
    // for null itself.
    S().playerFetched = true;
    return Player();
}

void InputManager::DisableInputs() {
    S().allowInput = false;
    RefreshInputRules();
}

void InputManager::EnableInputs() {
    S().allowInput = true;
    RefreshInputRules();
}

void InputManager::RefreshInputRules() {
    if (!S().playerFetched) return;
    Engine::InputPlayer* player = Player();
    if (player == nullptr) return;
    for (Engine::MapEnablerRuleSet& set : player->MapEnabler().ruleSets) {
        // After DisableInputs, allowInput is false and the "DisableAll" sets become enabled; after
        // EnableInputs they are disabled. Other sets are enabled in both cases, so a set turned
        // off elsewhere comes back on here.
        set.enabled = set.tag == RULESET_TAG_DISABLE ? !S().allowInput : true;
    }
    player->MapEnabler().Apply();
}

void InputManager::SetBugReportInProgressQuery(std::function<bool()> query) {
    S().bugReportInProgress = std::move(query);
}

const Engine::InputActionState& InputManager::ActionState(InputActionName action) {
    Engine::InputPlayer* player = PlayerInput();
    const auto i = static_cast<int>(action);
    // Catches the -1 of a failed name lookup cast to InputActionName, as well as numbers past the
    // table.
    if (player == nullptr || i < 0 || i >= InputActionNameExtensions::kCount) return NothingPressed();
    RefreshIndices(*player);
    const int index = S().indices[static_cast<std::size_t>(i)];
    return index >= 0 ? player->Action(index) : NothingPressed();
}

const Engine::InputActionState& InputManager::ActionState(std::string_view action) {
    const int i = InputActionNameExtensions::IndexOf(action);
    // Names of the enumeration use the index table; any other name is searched for in the player
    // on each call.
    if (i >= 0) return ActionState(static_cast<InputActionName>(i));
    Engine::InputPlayer* player = PlayerInput();
    if (player == nullptr) return NothingPressed();
    const int index = player->ActionIndex(action);
    return index >= 0 ? player->Action(index) : NothingPressed();
}

bool InputManager::HasValidationKeyDown() {
    return InputsAreEnabled() && Pressed(ACTION_VALIDATE);
}
bool InputManager::HasCancelKeyDown() {
    return InputsAreEnabled() && Pressed(ACTION_CANCEL);
}
bool InputManager::HasInfoKeyDown() {
    return InputsAreEnabled() && Pressed(ACTION_MORE_INFO);
}
bool InputManager::IsOptionsKeyDown() {
    return InputsAreEnabled() && Pressed(ACTION_DISPLAY_MENU);
}
bool InputManager::IsOptionsExitKeyDown() {
    return IsOptionsKeyDown();
}

bool InputManager::IsOptionsBackKeyDown() {
    return InputsAreEnabled() && (Pressed(ACTION_CANCEL) || Input::GetKeyDown(KeyCode::B));
}

bool InputManager::IsMenuBackToGameKeyDown() {
    return InputsAreEnabled() &&
           (Pressed(ACTION_CANCEL) || Pressed(ACTION_DISPLAY_MENU) || Input::GetKeyDown(KeyCode::G));
}

bool InputManager::IsMenuOptionKeyDown() {
    return InputsAreEnabled() && Input::GetKeyDown(KeyCode::O);
}
bool InputManager::IsMenuRestartKeyDown() {
    return InputsAreEnabled() && Input::GetKeyDown(KeyCode::R);
}
bool InputManager::IsMenuMainMenuKeyDown() {
    return InputsAreEnabled() && Input::GetKeyDown(KeyCode::M);
}
bool InputManager::IsMenuQuitKeyDown() {
    return InputsAreEnabled() && Input::GetKeyDown(KeyCode::Q);
}
bool InputManager::IsDialogSkipButtonUp() {
    // Reacts to the release of the key, whereas IsDialogSpeedUpActive reads the same key while it
    // is held: holding Space speeds the dialog up, and letting go reports a skip.
    return InputsAreEnabled() && Input::GetKeyUp(KeyCode::Space);
}

bool InputManager::IsDialogSpeedUpActive() {
    if (!InputsAreEnabled()) return false;
    if (Held(ACTION_SKIP_DIALOG)) return true;
    // The touch count is what this adds on mobile; the mouse button is read again below for all
    // platforms.
    if (Tools::PlatformOverride::IsMobile() && (Input::TouchCount() > 0 || Input::GetMouseButton(0)))
        return true;
    // The configuration's debug speed-up switch is always off in this game.
    return Input::GetMouseButton(0) || Input::GetKey(KeyCode::Space);
}

bool InputManager::IsUndeployKeyDown() {
    return InputsAreEnabled() && Input::GetKeyDown(undeployKey);
}
bool InputManager::IsDebugSpeedUp() {
    return InputsAreEnabled() && Held(ACTION_DEBUG_SPEEDUP);
}
bool InputManager::ShouldToggleDebugCommands() {
    return InputsAreEnabled() && Pressed(ACTION_DISPLAY_DEBUG_COMMANDS);
}

bool InputManager::IsAndroidBackButtonDown() {
    return Tools::PlatformOverride::IsAndroid() && Input::GetKeyDown(KeyCode::Escape);
}

Engine::Vector2 InputManager::GetMainAxis() {
    return {ActionState(ACTION_MAIN_AXIS_H).Value(), ActionState(ACTION_MAIN_AXIS_V).Value()};
}

Engine::Vector2 InputManager::GetVirtualCursorPositionDelta() {
    return {ActionState(ACTION_VIRTUAL_CURSOR_H).Value(), ActionState(ACTION_VIRTUAL_CURSOR_V).Value()};
}

bool InputManager::GetVirtualCursorButtonDown() {
    if (!InputsAreEnabled()) return false;
    const Engine::Vector2 d = GetVirtualCursorPositionDelta();
    // There is no dead zone: a small deflection counts too, for example 0.3 on both axes gives a
    // length of about 0.42.
    return std::sqrt(d.x * d.x + d.y * d.y) > 0.0f;
}

bool InputManager::GetVirtualCursorValidationButtonDown() {
    return InputsAreEnabled() && Pressed(ACTION_VIRTUAL_CURSOR_VALIDATE);
}
bool InputManager::GetVirtualCursorValidationButtonUp() {
    return InputsAreEnabled() && Released(ACTION_VIRTUAL_CURSOR_VALIDATE);
}
bool InputManager::GetVirtualCursorCancelationButtonDown() {
    return InputsAreEnabled() && Pressed(ACTION_VIRTUAL_CURSOR_CANCEL);
}
bool InputManager::GetVirtualCursorCancelationButtonUp() {
    return InputsAreEnabled() && Released(ACTION_VIRTUAL_CURSOR_CANCEL);
}

float InputManager::GetRepeatingDelay() {
    Engine::InputPlayer* player = PlayerInput();
    return player != nullptr ? player->GetInputBehaviour(DEFAULT_BEHAVIOUR_ID).buttonRepeatDelay : 0.0f;
}

float InputManager::GetRepeatingRate() {
    Engine::InputPlayer* player = PlayerInput();
    return player != nullptr ? player->GetInputBehaviour(DEFAULT_BEHAVIOUR_ID).buttonRepeatRate : 0.0f;
}

bool InputManager::IsNumInputDownThisFrame(int i) {
    // The range check keeps i inside both ten-entry tables, where position equals digit: 7 reads
    // Keypad7 and Alpha7.
    if (!InputsAreEnabled() || i < 0 || i > 9) return false;
    const auto at = static_cast<std::size_t>(i);
    return Input::GetKeyDown(kKeypad[at]) || Input::GetKeyDown(kAlpha[at]);
}

bool InputManager::IsNumInputDown(int i) {
    if (!InputsAreEnabled() || i < 0 || i > 9) return false;
    const auto at = static_cast<std::size_t>(i);
    return Input::GetKey(kKeypad[at]) || Input::GetKey(kAlpha[at]);
}

int InputManager::GetVirtualDockIndexFromInputThisFrame() {
    // Digit 6 gives index 5, which GetDockUIByVirtualDockIndex resolves to the first weapon dock
    // (5 - 5 = 0). With inputs off each test fails and the result is -1.
    for (int d = 1; d <= 9; ++d) {
        if (IsNumInputDownThisFrame(d)) return d - 1;
    }
    return -1;
}

int InputManager::GetVirtualDockIndexFromInput() {
    for (int d = 1; d <= 9; ++d) {
        if (IsNumInputDown(d)) return d - 1;
    }
    return -1;
}

// Runs opposite to the digit queries: the first squadron dock, position 0, shows 1, and the first
// weapon dock, also position 0, shows 6, the digits that select them.
int InputManager::GetDockHotKeyIndexFromDock(DockKind kind, int positionInList) {
    switch (kind) {
        case DockKind::Squadron:
            return positionInList + 1;
        case DockKind::Weapon:
            return positionInList + FIRST_WEAPON_KEY;
        case DockKind::Other:
            break;
    }
    return -1;
}

// The indices stay as they are, since clearing the cache key has them rebuilt for the next
// non-empty action list. Rule sets already applied to the player are not touched.
void InputManager::Reset() {
    State& s = S();
    s.allowInput = true;
    s.playerFetched = false;
    s.bugReportInProgress = nullptr;
    s.cachedFor = nullptr;
    s.cachedCount = 0;
}

}  // namespace Velmora::UI
