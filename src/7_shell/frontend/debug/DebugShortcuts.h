#pragma once

#include "7_shell/frontend/debug/DebugShortcutLists.h"
#include "7_shell/frontend/debug/FpsCounter.h"
#include "7_shell/frontend/debug/IDebugShortcutsVisibilityHandler.h"
#include "7_shell/frontend/debug/Shortcut.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/InputElements.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Platform {

// The developer cheat layer of the root scene, one per process. It holds the table of cheats,
// runs their chords each frame, shows the table as lists (text columns on the desktop, buttons on
// phones), and speeds the game up or slows it down. It does nothing until it is authorised, which
// only `ForceActivate` does (the options screen's hidden gesture, on phones only), and then
// switched on by the activation chord: Control + Alt + Shift held with the first activation
// letter, and the second one pressed. Every start de-authorises it and stores
// "velx.debug.activation" = 0, so a shipped desktop build never runs it.
class DebugShortcuts : public Engine::ComponentOf<DebugShortcuts>, public IDebugShortcutsVisibilityHandler {
public:
    static constexpr const char* ACTIVATION_SETTING = "velx.debug.activation";

    DebugShortcuts() = default;
    DebugShortcuts(const DebugShortcuts& _other);
    ~DebugShortcuts() override;

    static bool HasInstance() { return Instance() != nullptr; }
    static DebugShortcuts* Instance();
    static bool IsActive();
    static bool IsVisualActive();
    static void SetIsVisualActive(bool _visualActive);
    // The start-up check: reports "Cannot Initialize Debug Shortcuts" when no layer exists.
    static void InitDebug();
    // No bug report is being prepared or shown.
    static bool AreShortcutsEnabled();
    static void DestroyHullPart();

    void ForceActivate();
    void ShowShortcuts() override;
    void HideShortcuts() override;
    bool ShortcutsShown() const;
    void ActivateFastForward() { canFastForward = true; }
    // "Toggle FPS Counter": a counter in its Normal mode is hidden and disabled, else shown.
    void ToggleFpsCounter();
    FpsCounter* Counter() const { return fpsCounter.Get(); }
    void DeactivateFastForward();

    const std::vector<Shortcut>& Shortcuts() const { return shortcuts; }
    bool DebugAuthorized() const { return debugAuthorized; }
    bool IsSpedUp() const { return isSpedUp; }
    // How many lists the panel holds, and of which kind.
    int ListCount() const { return static_cast<int>(lists.size()); }
    bool UsesButtonLists() const { return buttonLists; }

    // The activation chord's two letters: held, then pressed.
    Engine::KeyCode activationHeldKey = Engine::KeyCode::D;
    Engine::KeyCode activationPressedKey = Engine::KeyCode::G;

    // --- Per frame
    // Runs every shortcut of the table whose chord is complete this frame; how many ran.
    int TryShortcuts();
    // Whether the chord of `_shortcut` is complete this frame.
    static bool ChordPressed(const Shortcut& _shortcut);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- Tests
    static void ResetStatics();
    // Stands in for the configuration's AllowDebugShortcuts (none: the configuration decides).
    static void OverrideAllowDebugShortcuts(std::optional<bool> _allow);

private:
    void Initialize();
    void RefreshDebugAuthorization();
    void SetActiveState(bool _active);
    void RefreshMarker();
    void CheckActivationChord();
    void CheckSpeedUp();
    void GenerateLists();

    Engine::ObjectHandle<Engine::GameObject> shortcutListsHolder;
    Engine::ObjectHandle<Engine::GameObject> activationIndicator;
    Engine::ObjectHandle<FpsCounter> fpsCounter;
    Engine::ObjectHandle<Engine::GameObject> previouslySelectedGO;
    std::vector<std::unique_ptr<AbstractDebugShortcutList>> lists;
    std::vector<Shortcut> shortcuts;
    bool buttonLists = false;
    bool isActive = false;
    bool isVisualActive = false;
    bool debugAuthorized = false;
    bool shouldRefreshDebugAuthorization = true;
    float prevTimeScale = 1.0f;
    float curTimeScale = 1.0f;
    bool isSpedUp = false;
    bool canFastForward = true;
    bool registered = false;
};

}  // namespace Velmora::Platform
