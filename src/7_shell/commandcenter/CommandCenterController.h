#pragma once

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/CinemaMode.h"
#include "5_kit/rendering/MaterialSwitcher.h"
#include "7_shell/commandcenter/CommandCenterDialogHooks.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterMusic.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/CutsceneMode.h"
#include "7_shell/commandcenter/ExpeditionMode.h"
#include "7_shell/commandcenter/FightMode.h"
#include "7_shell/commandcenter/StarMapMode.h"
#include "7_shell/commandcenter/SurrenderPanel.h"
#include "7_shell/commandcenter/SystemViewMode.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Dialogs {
class DialogChoiceController;
class DialogScreen;
}  // namespace Velmora::Dialogs

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {
class BattleshipStateUI;
}

namespace Velmora::Outcomes {
class OutcomeResult;
class OutcomeResultUI;
}  // namespace Velmora::Outcomes

namespace Velmora::UI {
class CinemaMode;
}

namespace Velmora::CommandCenter {

class CommandCenterView;

// The in-run hub: the one scene the root flow loads for the whole of a run. Its modes (the star
// map, the system view, the fight, the expedition and the cutscenes) are small objects it owns, each
// the host of its own screen (StarMapMode, SystemViewMode, FightMode, ExpeditionMode, CutsceneMode),
// and every change of mode goes through its one mode switch (Modes()). Its hooks on the event
// dialogs told on the bridge (DialogHooks()) and the bridge's music moods (Music()) are objects of
// their own too. The hub keeps what they share: the scene's parts, the glass, the player's HUD in
// step with the screen and the dialog, the star-map button and its locks, and the outcome panel.
// Reached through Instance().
class CommandCenterController : public Engine::ComponentOf<CommandCenterController> {
public:
    using Callback = std::function<void()>;

    CommandCenterController() = default;
    // A copy has no subscriptions and no state.
    CommandCenterController(const CommandCenterController& _other) : ComponentOf(_other) {}
    ~CommandCenterController() override;

    static CommandCenterController* Instance();
    static bool IsCommandCenterDisplayed();

    CommandCenterView* View() const { return commandCenterView.Get(); }
    Dialogs::DialogChoiceController* DialogController() const;
    Outcomes::OutcomeResultUI* OutcomeResultUI() const;
    UI::CinemaMode* CinemaModeController() const { return cinemaModeController.Get(); }
    SurrenderPanel* SurrenderPanelUI() const { return surrenderPanelUI.Get(); }

    // The scene's parts, set by whoever lays the scene out.
    Engine::ObjectHandle<CommandCenterView> commandCenterView;
    Engine::ObjectHandle<Dialogs::DialogScreen> dialogScreen;
    Engine::ObjectHandle<UI::CinemaMode> cinemaModeController;
    Engine::ObjectHandle<Engine::GameObject> blockingOverlay;
    Engine::ObjectHandle<SurrenderPanel> surrenderPanelUI;
    // The holographic props that take their boss look while a boss dialog runs (every material
    // switcher of the loaded scenes when none is set at start).
    std::vector<Engine::ObjectHandle<Rendering::MaterialSwitcher>> holoMaterialSwitchers;

    // --- Modes: the one switch, and each mode's object (the host of its screen)
    CommandCenterModeSwitch& Modes() { return modeSwitch; }
    StarMapMode& GetStarMapMode() { return starMapMode; }
    SystemViewMode& GetSystemViewMode() { return systemViewMode; }
    FightMode& GetFightMode() { return fightMode; }
    ExpeditionMode& GetExpeditionMode() { return expeditionMode; }
    CutsceneMode& GetCutsceneMode() { return cutsceneMode; }
    // The event dialogs' hooks and the bridge's music.
    CommandCenterDialogHooks& DialogHooks() { return dialogHooks; }
    const CommandCenterDialogHooks& DialogHooks() const { return dialogHooks; }
    CommandCenterMusic& Music() { return music; }
    bool FinishInitDone() const { return finishInitDone; }
    bool InputBlocked() const { return modeSwitch.InputBlocked(); }

    // --- HUD and star-map button
    // How far the player's status panel stands lower on the star map, under the map's turn
    // counter at the top left.
    static constexpr float STAR_MAP_HUD_INSET = 64.0f;
    void RefreshPlayerBattleshipStateUIAndResources();
    // Keeps the star-map button inactive while `_lock` holds it.
    void LockStarMap(const void* _lock);
    void UnlockStarMap(const void* _lock);
    void RefreshToggleStarMap();
    bool IsToggleStarMapButtonActive() const;
    // The player's battleship HUD in each mode: following the run's battleship, in its
    // command-centre or combat layout, with or without its docks, shown or hidden.
    Fight::BattleshipStateUI* PlayerHud() const;
    void InitPlayerBattleshipStateUI();
    void PlayerHudToCommandCenterMode();
    void PlayerHudToCombatMode();
    void PlayerHudDockVisibility(bool _visible);
    void RefreshPlayerBattleshipStateUI(bool _shown);

    // --- The glass: cleared or darkened at once, or with a callback once done (at once when the
    // glass is broken or the view is missing).
    void LightenCommandCenter();
    void DarkenCommandCenter();
    void LightenCommandCenter(Callback _onDone);
    void DarkenCommandCenter(Callback _onDone);

    // --- The outcome panel: `_acknowledged` runs once the panel's outcome is acknowledged, with it
    // or without (a later outcome replaces what an earlier one waits for).
    using OutcomeCallback = std::function<void(const Outcomes::OutcomeResult&)>;
    void AwaitOutcomeAcknowledged(Outcomes::OutcomeResultUI& _panel, Callback _acknowledged);
    void AwaitOutcomeAcknowledged(Outcomes::OutcomeResultUI& _panel, OutcomeCallback _acknowledged);
    // An outcome panel is up and its acknowledgement not yet given.
    bool IsOutcomeAwaited() const { return outcomeAcknowledged.Active(); }

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    void FinishInit();
    void InitDialogController();
    Engine::Routine DelayedLoading();
    // The hub's hosts registered in their slots, and taken out again (only those still its own).
    void RegisterHosts();
    void UnregisterHosts();
    void OnCurrentPoiChangedCb();
    void OnSectorChangedCb();

    CommandCenterModeSwitch modeSwitch{*this};
    StarMapMode starMapMode{*this};
    SystemViewMode systemViewMode{*this};
    FightMode fightMode{*this};
    ExpeditionMode expeditionMode{*this};
    CutsceneMode cutsceneMode{*this};
    CommandCenterDialogHooks dialogHooks{*this};
    CommandCenterMusic music{*this};
    std::vector<const void*> starmapButtonLocks;
    std::vector<Engine::Subscription> subscriptions;
    Engine::Subscription outcomeAcknowledged;
    std::weak_ptr<void> followedRun;
    bool finishInitDone = false;
};

}  // namespace Velmora::CommandCenter
