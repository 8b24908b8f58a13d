/*
 * Runs the debug shortcut layer: a single registered instance builds the panel and the shortcut
 * table, then polls the keyboard each frame. Update passes through authorization, the
 * configuration's permission and the active state before it tries chords, changes the time scale
 * or toggles the panel. Other code reaches the layer through static functions or through callbacks
 * handed to DiagnosticsQueries, which are registered in Initialize and cleared in OnDestroy. The
 * active state is also written to the stored settings, and is restored from there only if the
 * layer is authorized at that moment.
 */
#include "7_shell/frontend/debug/DebugShortcuts.h"

#include "7_shell/frontend/debug/FpsCounter.h"

#include "7_shell/frontend/debug/DebugShortcutEffects.h"
#include "7_shell/frontend/debug/DebugShortcutTable.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/diagnostics/DiagnosticsQueries.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "7_shell/frontend/options/GameOptionsMenu.h"

#include <algorithm>

namespace Velmora::Platform {

using Widgets::Palette;

namespace {

using K = Engine::KeyCode;
using B = Widgets::WidgetKit;
constexpr std::string_view kLogContext = "Debug";

// A non-owning pointer inside a function, so it is set up on first use and does not depend on the
// order in which static objects are initialized.
DebugShortcuts*& InstanceSlot() {
    static DebugShortcuts* instance = nullptr;
    return instance;
}

// Has three states: unset leaves the decision to the configuration, while true or false overrules
// it.
std::optional<bool>& AllowOverride() {
    static std::optional<bool> allow;
    return allow;
}

// Without a configuration and without an override the answer is no.
bool ShortcutsAllowed() {
    if (AllowOverride()) return *AllowOverride();
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr && configuration->AllowDebugShortcuts();
}

bool Held(K _a, K _b) {
    return Engine::Input::GetKey(_a) || Engine::Input::GetKey(_b);
}

}  // namespace

// Copies only the two activation keys. The lists are held by unique_ptr and cannot be copied, and
// the panel handles would point at the source's objects; Initialize builds both afresh.
DebugShortcuts::DebugShortcuts(const DebugShortcuts& _other)
    : ComponentOf<DebugShortcuts>(_other),
      activationHeldKey(_other.activationHeldKey),
      activationPressedKey(_other.activationPressedKey) {}

DebugShortcuts::~DebugShortcuts() {
    // The comparison matters for duplicates, whose destruction must not unregister the real
    // instance.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

DebugShortcuts* DebugShortcuts::Instance() {
    return InstanceSlot();
}

bool DebugShortcuts::IsActive() {
    return Instance() != nullptr && Instance()->isActive;
}

bool DebugShortcuts::IsVisualActive() {
    return Instance() != nullptr && Instance()->isVisualActive;
}

void DebugShortcuts::SetIsVisualActive(bool _visualActive) {
    DebugShortcuts* layer = Instance();
    if (layer == nullptr) return;
    layer->isVisualActive = _visualActive;
    layer->RefreshMarker();
}

// Creates nothing; it only logs an error when there is no instance.
void DebugShortcuts::InitDebug() {
    if (!HasInstance())
        Engine::PlatformLog::Write(Engine::LogType::Error, "Cannot Initialize Debug Shortcuts", kLogContext);
}

// Only the chord check asks this. The speed keys and the panel toggle keep working during a
// report.
bool DebugShortcuts::AreShortcutsEnabled() {
    return !UserReportVelxSpecifics::ReportInProgress();
}

void DebugShortcuts::DestroyHullPart() {
    if (!GameState::HasBattleship()) return;
    if (const auto battleship = RunState::PlayerBattleship())
        if (battleship->BattleshipLife() != nullptr) battleship->BattleshipLife()->DestroyHullPart();
}

// --- Life

void DebugShortcuts::Awake() {
    // A second instance destroys its own object and returns before Initialize, so the first one
    // keeps the slot, the callbacks and the panel.
    if (InstanceSlot() != nullptr && InstanceSlot() != this) {
        Engine::EngineObject::Destroy(gameObject());
        return;
    }
    Initialize();
}

void DebugShortcuts::Initialize() {
    InstanceSlot() = this;
    registered = true;
    // The callbacks capture nothing and look up the instance on each call, so they do nothing
    // harmful once it has gone.
    DiagnosticsQueries::SetDebugShortcutsActiveQuery([] { return DebugShortcuts::IsActive(); });
    DiagnosticsQueries::SetDebugShortcutsPanelOpener([] {
        if (DebugShortcuts* layer = DebugShortcuts::Instance()) layer->ShowShortcuts();
    });
    DiagnosticsQueries::SetDebugFastForwardSwitch([](bool _allow) {
        DebugShortcuts* layer = DebugShortcuts::Instance();
        if (layer == nullptr) return;
        if (_allow) {
            layer->ActivateFastForward();
        } else {
            layer->DeactivateFastForward();
        }
    });
    DiagnosticsQueries::SetDebugShortcutsEnabler([](bool _enabled) {
        if (DebugShortcuts* layer = DebugShortcuts::Instance()) layer->SetEnabled(_enabled);
    });

    // The panel: a canvas above every screen, hidden until asked for.
    Engine::GameObject& canvas = gameObject().CreateChild("DebugCanvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>().sortingOrder = 2000;
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    canvas.AddComponent<Engine::GraphicRaycaster>();
    Engine::GameObject& holder = B::FillWith(canvas, "ShortcutLists", {0.0f, 0.0f, 0.0f, 0.85f});
    shortcutListsHolder = &holder;
    // Measured from the centre of the 1280 by 720 reference, the marker spans -630 to -510 across
    // and 328 to 352 up, just inside the top left corner.
    Engine::GameObject& marker = B::Centred(canvas, "ActivationIndicator", {120, 24}, {-570, 340});
    B::CentredText(marker, "Label", {120, 24}, {0, 0}, B::SMALL_SIZE, Palette::ACCENT,
                   Engine::TextAlignment::Left)
        .SetText("DEBUG");
    activationIndicator = &marker;
    fpsCounter = Engine::ObjectHandle<FpsCounter>(FpsCounter::Create(gameObject()));
    HideShortcuts();

    // The table must be complete before GenerateLists, which takes pointers to its elements.
    shortcuts = DebugShortcutTable::Build();
    GenerateLists();
    // Settles a pending authorization before the stored state is read below. SetActiveState also
    // writes, so a stored 1 without authorization is replaced by 0.
    RefreshDebugAuthorization();
    isVisualActive = !Frontend::GameOptionsMenu::ShouldHideExtraText();
    const int stored = Engine::StoredSettings::GetInt(ACTIVATION_SETTING, 0);
    SetActiveState(stored == 1 && debugAuthorized);
}

void DebugShortcuts::OnDestroy() {
    // A destroyed duplicate must not clear the callbacks that belong to the live instance.
    if (InstanceSlot() != this) return;
    InstanceSlot() = nullptr;
    DiagnosticsQueries::SetDebugShortcutsActiveQuery(nullptr);
    DiagnosticsQueries::SetDebugShortcutsPanelOpener(nullptr);
    DiagnosticsQueries::SetDebugFastForwardSwitch(nullptr);
    DiagnosticsQueries::SetDebugShortcutsEnabler(nullptr);
}

void DebugShortcuts::GenerateLists() {
    // Lives only for this call, so a list must copy whatever it needs from its span while it is
    // being built.
    std::vector<const Shortcut*> listed;
    for (const Shortcut& shortcut : shortcuts)
        if (shortcut.ValidForCurrentPlatform()) listed.push_back(&shortcut);
    buttonLists = Tools::PlatformOverride::IsMobile();
    auto make = [this]() -> std::unique_ptr<AbstractDebugShortcutList> {
        if (buttonLists) return std::make_unique<ButtonDebugShortcutList>();
        return std::make_unique<DebugShortcutList>();
    };
    lists.clear();
    Engine::GameObject* holder = shortcutListsHolder.Get();
    if (holder == nullptr || listed.empty()) return;
    const int total = static_cast<int>(listed.size());
    // This temporary list only answers how many shortcuts one list takes. The minimum of 1
    // protects the division and the loop step below.
    const int perList = std::max(1, make()->GetShortcutCountPerInstance(total));
    // Division rounded up. Ten buttons at 4 per list give (10 + 3) / 4 = 3 columns, filled with 4,
    // 4 and 2.
    const int columns = (total + perList - 1) / perList;
    for (int start = 0, column = 0; start < total; start += perList, ++column) {
        std::unique_ptr<AbstractDebugShortcutList> list = make();
        const int count = std::min(perList, total - start);
        list->InitShortcutList(*this, std::span<const Shortcut* const>(listed.data() + start, count), *holder,
                               column, columns);
        lists.push_back(std::move(list));
    }
}

// --- Authorisation and activation

void DebugShortcuts::ForceActivate() {
    // Clearing the pending flag is essential, because the next refresh would otherwise set the
    // authorization back to false. The layer still has to be made active separately.
    debugAuthorized = true;
    shouldRefreshDebugAuthorization = false;
}

void DebugShortcuts::RefreshDebugAuthorization() {
    // Does its work once per raised flag, so calling it every frame costs only this test.
    if (!shouldRefreshDebugAuthorization) return;
    debugAuthorized = false;
    shouldRefreshDebugAuthorization = false;
    if (FpsCounter* counter = fpsCounter.Get()) counter->gameObject().SetActive(false);
}

void DebugShortcuts::ToggleFpsCounter() {
    FpsCounter* counter = fpsCounter.Get();
    if (counter == nullptr) return;
    // This is the state to switch to, taken from the counter's mode and not from whether its
    // object is active.
    const bool shown = counter->CurrentMode() != FpsCounter::Mode::Normal;
    counter->gameObject().SetActive(shown);
    counter->SetMode(shown ? FpsCounter::Mode::Normal : FpsCounter::Mode::Disabled);
}

// Keeps the flag, the stored setting and the marker in step, so isActive should be changed only
// through here.
void DebugShortcuts::SetActiveState(bool _active) {
    isActive = _active;
    Engine::StoredSettings::SetInt(ACTIVATION_SETTING, _active ? 1 : 0);
    RefreshMarker();
}

void DebugShortcuts::RefreshMarker() {
    if (Engine::GameObject* marker = activationIndicator.Get()) marker->SetActive(isActive && isVisualActive);
}

void DebugShortcuts::CheckActivationChord() {
    if (!Held(K::LeftControl, K::RightControl) || !Held(K::LeftAlt, K::RightAlt) ||
        !Held(K::LeftShift, K::RightShift))
        return;
    // The second key must go down in this frame, so keeping the whole chord held toggles the layer
    // once.
    if (!Engine::Input::GetKey(activationHeldKey) || !Engine::Input::GetKeyDown(activationPressedKey)) return;
    SetActiveState(!isActive);
}

// --- Each frame

void DebugShortcuts::Update() {
    RefreshDebugAuthorization();
    if (!debugAuthorized || !ShortcutsAllowed()) return;
    // Comes before the isActive test, since this chord is what switches an inactive layer on.
    CheckActivationChord();
    if (!isActive) return;
    TryShortcuts();
    CheckSpeedUp();
    if (UI::InputManager::ShouldToggleDebugCommands()) {
        if (ShortcutsShown()) {
            HideShortcuts();
        } else {
            ShowShortcuts();
        }
    }
}

bool DebugShortcuts::ChordPressed(const Shortcut& _shortcut) {
    const std::vector<K>& keys = _shortcut.keyCodes;
    // Also protects keys.back() below, which is undefined on an empty vector.
    if (keys.empty()) return false;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (!Engine::Input::GetKey(keys[i])) return false;
    return Engine::Input::GetKeyDown(keys.back());
}

// Does not stop at the first match, so several shortcuts can run in one frame. A row with an empty
// action is still logged and counted.
int DebugShortcuts::TryShortcuts() {
    if (!AreShortcutsEnabled()) return 0;
    int ran = 0;
    for (const Shortcut& shortcut : shortcuts) {
        if (!ChordPressed(shortcut)) continue;
        if (shortcut.action) shortcut.action();
        Engine::PlatformLog::Write(Engine::LogType::Log, "[Cheat Mode] " + shortcut.name, kLogContext);
        ++ran;
    }
    return ran;
}

void DebugShortcuts::CheckSpeedUp() {
    if (!canFastForward) return;
    const SceneName screen = GameState::MainScene();
    if (screen != SceneName::Fight && screen != SceneName::Expedition) {
        if (UI::InputManager::IsDebugSpeedUp()) {
            // Without this latch the scale would be multiplied again on every frame the key is
            // held. From 1 it goes to 10 once.
            if (!isSpedUp) {
                prevTimeScale = Engine::Time::TimeScale();
                curTimeScale = prevTimeScale * 10.0f;
                Engine::Time::SetTimeScale(curTimeScale);
                isSpedUp = true;
            }
        } else if (isSpedUp) {
            // Restores the old scale only if nobody else has changed it since it was set here.
            if (Engine::Time::TimeScale() == curTimeScale) Engine::Time::SetTimeScale(prevTimeScale);
            isSpedUp = false;
        }
    }
    // Slow motion works on every screen and reacts to the press and the release, going from 1 to
    // 0.1 and back.
    if (Engine::Input::GetKeyDown(K::KeypadMinus)) {
        prevTimeScale = Engine::Time::TimeScale();
        curTimeScale = prevTimeScale / 10.0f;
        Engine::Time::SetTimeScale(curTimeScale);
    }
    if (Engine::Input::GetKeyUp(K::KeypadMinus)) {
        if (Engine::Time::TimeScale() == curTimeScale) Engine::Time::SetTimeScale(prevTimeScale);
    }
}

void DebugShortcuts::DeactivateFastForward() {
    canFastForward = false;
    // A running speed-up has to end here, because CheckSpeedUp returns at once from now on and
    // could not restore the scale.
    if (!isSpedUp) return;
    isSpedUp = false;
    Engine::Time::SetTimeScale(prevTimeScale);
}

// --- Lists

bool DebugShortcuts::ShortcutsShown() const {
    const Engine::GameObject* holder = shortcutListsHolder.Get();
    return holder != nullptr && holder->ActiveSelf();
}

void DebugShortcuts::ShowShortcuts() {
    Engine::GameObject* holder = shortcutListsHolder.Get();
    // Returning when the panel is already open keeps the remembered selection from being
    // overwritten.
    if (holder == nullptr || holder->ActiveSelf()) return;
    previouslySelectedGO = UI::EventSystemTools::GetCurrentSelectedObject();
    holder->SetActive(true);
}

void DebugShortcuts::HideShortcuts() {
    if (Engine::GameObject* holder = shortcutListsHolder.Get()) holder->SetActive(false);
    if (Engine::GameObject* previous = previouslySelectedGO.Get())
        UI::EventSystemTools::SetCurrentSelectedObject(previous);
    // Forgetting the selection makes a repeated call harmless: it will not move the focus a second
    // time.
    previouslySelectedGO = nullptr;
}

// Leaves the DiagnosticsQueries callbacks registered; with no instance they find nothing to act
// on.
void DebugShortcuts::ResetStatics() {
    InstanceSlot() = nullptr;
    AllowOverride().reset();
    DebugShortcutEffects::SpecialOfficerIndex() = 0;
}

void DebugShortcuts::OverrideAllowDebugShortcuts(std::optional<bool> _allow) {
    AllowOverride() = _allow;
}

}  // namespace Velmora::Platform
