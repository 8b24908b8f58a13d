/*
 * Takes the hub into a fight and out again, and answers what the running fight asks of the hub.
 * Entering raises the event for the fight scene, hides the previous mode, then waits for the
 * fight's controller before starting its display. Leaving goes the other way: the display hides
 * first, and only its report raises the event that ends the scene. One subscription slot serves
 * both the shown and the hidden report, so the mode follows a single transition at a time. The
 * fight's other requests are passed to the hub's panels, its view or the star system, looked up at
 * each call because they can be absent.
 */
#include "7_shell/commandcenter/FightMode.h"

#include "7_shell/commandcenter/BridgeLightsLink.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/SurrenderPanel.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/events/view/OutcomeResultUI.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/space/IStellarSystem.h"

#include <optional>

namespace Velmora::CommandCenter {

namespace {

Fight::FightController* FightScene() {
    return Engine::SceneManager::FindFirstActive<Fight::FightController>();
}

// Shared by Hide and by Show's wait when it runs out. Both still run their continuation after it,
// so whoever asked for the mode change is not left waiting.
void ReportMissing() {
    Engine::PlatformLog::Assert("Unable to find needed controllers");
}

}  // namespace

// --- Mode

void FightMode::Enter(Callback _onShown) {
    // Read before SetCurrentScene, so that it names the scene being left, which HidePrevious is
    // given below.
    const SceneName previous = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Fight);
    Engine::ObjectHandle<CommandCenterController> self(hub);
    // Wraps a possibly empty callback, because Show and its routine call theirs without testing
    // it.
    const Callback end = [callback = std::move(_onShown)] {
        if (callback) callback();
    };
    hub.RefreshPlayerBattleshipStateUIAndResources();
    // The fight scene loads beside the hub; showing it waits for its controller.
    Root::RootScene::TriggerEvent("fightEnter");
    // The hub is captured through a handle because hiding can finish later: if the hub has gone by
    // then, nothing is shown and the callback is not run.
    hub.Modes().HidePrevious(previous, [self, end] {
        CommandCenterController* controller = self.Get();
        if (controller == nullptr) return;
        if (CommandCenterView* view = controller->View()) {
            view->SetHolopodCameraState(false);
            view->Hide();
            if (CommandCenterInfoPanels* panels = view->BridgeInfoPanels()) panels->SetInFightMode();
        }
        controller->PlayerHudToCombatMode();
        controller->GetFightMode().Show(end);
    });
    // Stands outside the callback, so it runs as soon as HidePrevious returns, whether or not the
    // previous mode has finished hiding.
    hub.RefreshToggleStarMap();
}

// Input goes off here and is not turned on again in this method, on either path. The continuation
// is called untested, so it must not be empty.
void FightMode::Hide(Callback _continuation) {
    hub.Modes().DisableInput();
    Fight::FightController* fight = FightScene();
    if (fight == nullptr || Exploration::SystemViewController::Instance() == nullptr) {
        ReportMissing();
        _continuation();
        return;
    }
    // Subscribed before StartHidding, so that a display which hides at once is still heard.
    fightHandle = fight->DisplayHandle().OnHidden.Subscribe(
        [this, callback = std::move(_continuation)](UI::AbstractDisplayableHandle&) {
            fightHandle.Reset();
            // The HUD lets go of the fight's views before the fight scene goes, which it does only
            // now that it has hidden.
            hub.InitPlayerBattleshipStateUI();
            Root::RootScene::TriggerEvent("fightHidden");
            callback();
        });
    fight->StartHidding();
}

// With a slow scene this runs twice: the first call finds no controller and starts the routine,
// which calls it again with the same callback once there is one.
void FightMode::Show(Callback _callback) {
    Fight::FightController* fight = FightScene();
    if (fight == nullptr) {
        // The fight scene is still loading: look again next frame.
        Engine::ObjectHandle<CommandCenterController> self(hub);
        // The handle and the callback are passed as parameters, not captured: a coroutine keeps
        // its parameters in its own frame, while the captures would go with this temporary lambda
        // at the first wait.
        hub.StartRoutine(
            [](Engine::ObjectHandle<CommandCenterController> _self, Callback _cb) -> Engine::Routine {
                // The limit counts frames, not time: 600 is ten seconds at 60 frames a second and
                // twenty at 30.
                for (int frame = 0; frame < 600; ++frame) {
                    co_await Engine::WaitForEndOfFrame();
                    // Asked again after each wait, since the hub may go in between; the routine
                    // then ends without running the callback.
                    CommandCenterController* owner = _self.Get();
                    if (owner == nullptr) co_return;
                    if (FightScene() != nullptr) {
                        owner->GetFightMode().Show(std::move(_cb));
                        co_return;
                    }
                }
                ReportMissing();
                _cb();
                // Giving up still ends the switch: the callback has run and input comes back. The
                // hub is looked up once more because the callback came in between.
                if (CommandCenterController* owner = _self.Get()) owner->Modes().EnableInput();
            }(self, std::move(_callback)));
        return;
    }
    fightHandle = fight->DisplayHandle().OnShown.Subscribe(
        [this, callback = std::move(_callback)](UI::AbstractDisplayableHandle&) {
            fightHandle.Reset();
            callback();
            hub.Modes().EnableInput();
            // The fight is on screen with the player's HUD, which it shows and hides from now on.
            hub.RefreshPlayerBattleshipStateUI(true);
        });
    fight->StartShowing();
}

// Both subscriptions capture this object, so they have to be dropped before it goes, or a late
// report would reach it.
void FightMode::Release() {
    fightHandle.Reset();
    surrenderClosed.Reset();
}

// --- Fight-scene host

Fight::IBattleshipStateUI* FightMode::PlayerBattleshipStateUI() {
    return hub.PlayerHud();
}

void FightMode::ShowOutcome(const Outcomes::OutcomeResult& _applied,
                            const Outcomes::OutcomeResult* _displayed, std::function<void()> _acknowledged) {
    Outcomes::OutcomeResultUI* panel = hub.OutcomeResultUI();
    if (panel == nullptr) {
        Fight::IFightSceneHost::ShowOutcome(_applied, _displayed, std::move(_acknowledged));
        return;
    }
    // The wait for the player's acknowledgement is set up before Init fills the panel.
    hub.AwaitOutcomeAcknowledged(*panel, std::move(_acknowledged));
    std::optional<Outcomes::OutcomeResult> shown;
    if (_displayed != nullptr) shown = *_displayed;
    panel->Init(_applied, Outcomes::OutcomeContext::FightVictory, shown);
}

void FightMode::SetSystemViewMode() {
    hub.Modes().SwitchTo(HubMode::SystemView);
}

void FightMode::MoveFightToSystemView() {
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->MoveFightToSystemView();
}

void FightMode::ApplyCameraTransition(float _x, bool _toFight) {
    (void)_toFight;
    // The fight hands the progress towards the fight view both ways.
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->ApplyFightCameraTransition(_x);
    // Outside the star system's test, so the bridge lights follow the camera even without one.
    BridgeLightsLink::FollowFightCamera(_x);
}

void FightMode::UseAsForegroundObject(Fight::IBattleshipTopViz* _topViz) {
    Space::IStellarSystem* system = Space::IStellarSystem::Get();
    if (system != nullptr && _topViz != nullptr) system->UseAsForegroundObject(*_topViz);
}

void FightMode::HideFrontObject() {
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->HideFrontObject();
}

// Answers false when there is no player or no current point yet; CurrentPOIInitialized is asked
// before the point is read.
bool FightMode::ForegroundBattleshipIsDamaged() const {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const Navigation::POI* poi =
        player != nullptr && player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;
    return poi != nullptr && poi->ForegroundBattleshipIsDamaged();
}

void FightMode::ShowSurrenderPanel(const std::string& _title, const std::string& _message,
                                   const Outcomes::OutcomeResult& _offered,
                                   std::function<void(bool)> _answered) {
    SurrenderPanel* panel = hub.SurrenderPanelUI();
    if (panel == nullptr) {
        Fight::IFightSceneHost::ShowSurrenderPanel(_title, _message, _offered, std::move(_answered));
        return;
    }
    // The offer is modal: the card of whatever the pointer was on goes.
    if (Fight::IHudInfoPopup* popup = UnitInfoPopup()) popup->Hide();
    surrenderClosed = panel->OnPanelClosed.Subscribe([this, answered = std::move(_answered)](bool _accepted) {
        // The copy keeps the answer callable after Reset gives up the subscription holding this
        // lambda. Resetting before reporting matters too: if the answer leads to a new offer, its
        // fresh subscription is not dropped here.
        const std::function<void(bool)> report = answered;
        surrenderClosed.Reset();
        if (report) report(_accepted);
    });
    panel->Display(_title, _message, _offered);
}

void FightMode::ShowSurrenderResources(bool _shown) {
    CommandCenterView* view = hub.View();
    if (view == nullptr) return;
    // Over the offer's panel, clear of both HUDs' room bars; back at the bridge's place once gone.
    if (_shown) {
        view->ShowResourceForSurrender();
    } else {
        view->HideResourceFromSurrender();
        hub.RefreshPlayerBattleshipStateUIAndResources();
    }
}

// --- The battleship HUD's widgets

Fight::IHudInfoPopup* FightMode::UnitInfoPopup() {
    // Null without a view, which ShowSurrenderPanel tests for before hiding the card.
    CommandCenterView* view = hub.View();
    return view != nullptr ? view->UnitInfoPopupUI() : nullptr;
}

void FightMode::ShowCoreSystemPanels(float _delay) {
    if (CommandCenterView* view = hub.View()) view->ShowCoreSystem(_delay);
}

void FightMode::HideCoreSystemPanels() {
    if (CommandCenterView* view = hub.View()) view->HideCoreSystem();
}

}  // namespace Velmora::CommandCenter
