/*
 * Switches the game between star map, system view and fight, and keeps dialogs, outcomes and the
 * HUD in step. A mode change records the new main scene, hides the previous screen through
 * HidePrevious and shows the next one from the continuation, usually once the old screen has
 * reported itself hidden. Awake publishes the controller as host to other modules, Start finds the
 * scene's parts and subscribes, and DelayedLoading leads to FinishInit, which opens the first
 * mode. OnDestroy withdraws the hosts again.
 */
#include "commandcenter/CommandCenterController.h"
#include "commandcenter/BridgeLightsLink.h"

#include "commandcenter/CommandCenterInfoPanels.h"
#include "commandcenter/BridgeCrew.h"
#include "commandcenter/CommandCenterView.h"
#include "commandcenter/cutscenes/CutsceneComponents.h"
#include "commandcenter/SurrenderPanel.h"
#include "commandcenter/tutorial/TutorialComponents.h"
#include "commandcenter/ToggleStarMap.h"

#include "core/ReloadingStrategy.h"
#include "core/SceneNameExtensions.h"
#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "core/profile/SaveState.h"
#include "core/profile/StoryProgression.h"
#include "core/root/ILoadingOverlays.h"
#include "core/root/RootScene.h"
#include "definitions/BattleshipDefinition.h"
#include "definitions/DialogDefinition.h"
#include "definitions/OutcomeResult.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/SceneManager.h"
#include "engine/WaitForEndOfFrame.h"
#include "events/DialogChoiceController.h"
#include "events/DialogModel.h"
#include "events/view/DialogScreen.h"
#include "events/view/OutcomeResultUI.h"
#include "exploration/view/AnomalyIndicator.h"
#include "exploration/view/SystemPOIVis.h"
#include "exploration/view/DebugEventSelector.h"
#include "exploration/view/SystemViewController.h"
#include "exploration/view/SystemViewDebug.h"
#include "exploration/view/SystemViewFsmListener.h"
#include "fight/flow/FightController.h"
#include "fight/hud/BattleshipStateUI.h"
#include "fight/hud/RunningDialogProbe.h"
#include "infopanels/UnitInfoPopupUI.h"
#include "navigation/NavigationContext.h"
#include "navigation/NavigationSystem.h"
#include "navigation/POI.h"
#include "navigation/SystemType.h"
#include "navigation/view/NavigationControllerBehaviour.h"
#include "navigation/view/StarMapHost.h"
#include "playerstatus/BattleshipState.h"
#include "playerstatus/FightDescriptor.h"
#include "playerstatus/TutorialController.h"
#include "playerstatus/player/PlayerState.h"
#include "rendering/CameraHelpers.h"
#include "space/IStellarSystem.h"
#include "space/StellarSystemController.h"
#include "tools/SeededRandomizer.h"
#include "tools/WwiseEventLinks.h"
#include "ui/CinemaMode.h"
#include "ui/ConfinedMode.h"
#include "ui/InputManager.h"

#include <algorithm>

namespace Velmora::CommandCenter {

namespace {

// The static is returned by reference so that Awake, Instance and the teardown all write the same
// pointer. It does not own the controller, so it has to be cleared when the controller goes.
CommandCenterController*& ControllerSlot() {
    static CommandCenterController* instance = nullptr;
    return instance;
}

Navigation::NavigationControllerBehaviour* StarMap() {
    return Navigation::NavigationControllerBehaviour::Instance();
}

Exploration::SystemViewController* SystemView() {
    return Exploration::SystemViewController::Instance();
}

// Searched anew at each call, because the fight scene loads beside the hub and goes again after
// the fight. Null is a normal answer while it is still loading; ShowFight relies on that to wait.
Fight::FightController* FightScene() {
    return Engine::SceneManager::FindFirstActive<Fight::FightController>();
}

// Falls back to 1 without a run, so the loading screen still gets a sector number.
int SectorNumber() {
    const RunState* run = GameState::CurrentRunState();
    return run != nullptr ? run->SectorNumber() : 1;
}

bool Confined() {
    return Root::RootScene::GameInConfinedMode();
}

void ReportMissing() {
    Engine::PlatformLog::Assert("Unable to find needed controllers");
}

// The scenes listed here are left through HideCutScene. A cutscene missing from the list would end
// in the assert of HidePrevious, where the continuation still runs but nothing hides the cutscene.
bool IsCutscene(SceneName _scene) {
    switch (_scene) {
        case SceneName::CS100_Vidiza:
        case SceneName::CS002_Jail:
        case SceneName::CS004_Master_Node_Terminal:
        case SceneName::CS004_Master_Node_Terminal_part_2:
        case SceneName::CS005_Dedirir_Cryoprison:
        case SceneName::CS003_Awakening_Scene: return true;
        default: return false;
    }
}

}  // namespace

// --- Access

CommandCenterController::~CommandCenterController() {
    // Repeats some of OnDestroy's releases, which also covers a controller that is destroyed
    // without that call.
    if (Fight::IHudCommandCenter::Get() == this) Fight::IHudCommandCenter::Set(nullptr);
    if (ControllerSlot() == this) ControllerSlot() = nullptr;
    if (Root::RootScene::CutsceneReturn() == this) Root::RootScene::SetCutsceneReturn(nullptr);
}

CommandCenterController* CommandCenterController::Instance() {
    // Awake normally fills the slot. Before that, an active controller is searched for and
    // remembered; a search that finds none is repeated at the next call.
    if (ControllerSlot() == nullptr) ControllerSlot() = Engine::SceneManager::FindFirstActive<CommandCenterController>();
    return ControllerSlot();
}

bool CommandCenterController::IsCommandCenterDisplayed() {
    // Reads the slot without the search that Instance does, so asking changes nothing. True means
    // that the hub has a view, whichever mode is on.
    const CommandCenterController* controller = ControllerSlot();
    return controller != nullptr && controller->View() != nullptr;
}

void CommandCenterController::RefreshOfficerHoverActivation() {
    if (BridgeCrew* crew = BridgeCrew::Instance()) crew->RefreshOfficerHoverActivation();
}

void CommandCenterController::ActivateOfficerHoverPanel() {
    if (BridgeCrew* crew = BridgeCrew::Instance()) crew->ActivateOfficerHoverPanel();
}

Dialogs::DialogChoiceController* CommandCenterController::DialogController() const {
    // Resolved through the handle at each call, so a dialog screen that has gone gives null rather
    // than a stale pointer.
    Dialogs::DialogScreen* screen = dialogScreen.Get();
    return screen != nullptr ? &screen->Controller() : nullptr;
}

Outcomes::OutcomeResultUI* CommandCenterController::OutcomeResultUI() const {
    Dialogs::DialogScreen* screen = dialogScreen.Get();
    return screen != nullptr ? &screen->OutcomePanel() : nullptr;
}

void CommandCenterController::Register() {
    Engine::ComponentRegistry::Register<CommandCenterController>("CommandCenterController");
    Engine::ComponentRegistry::Register<CommandCenterView>("CommandCenterView");
    Engine::ComponentRegistry::Register<Exploration::SystemViewController>("SystemViewController");
    Engine::ComponentRegistry::Register<Exploration::SystemPOIVis>("SystemPOIVis");
    Engine::ComponentRegistry::Register<Exploration::SystemViewDebug>("SystemViewDebug");
    Exploration::SystemViewFsmListener::Register();
    RegisterExpeditionScreen();
    Exploration::DebugEventSelector::Register();
    Rendering::RegisterCameraHelpers();
    Tutorial::RegisterTutorialComponents();
    Cutscenes::RegisterCutsceneComponents();
    Space::StellarSystemController::Register();
    BridgeLightsLink::Register();
}

// --- Start-up

void CommandCenterController::Awake() {
    // Plain pointers to this object are handed out here, before its own Start. OnDestroy withdraws
    // each of them, so a host added here needs its counterpart there.
    Fight::IHudCommandCenter::Set(this);
    ControllerSlot() = this;
    Navigation::StarMapHost::Set(this);
    Exploration::SystemViewHost::Set(this);
    Expedition::ExpeditionHost::Set(this);
    Root::RootScene::SetCutsceneReturn(this);
}

void CommandCenterController::Start() {
    // Every part of the scene is awake now.
    if (!commandCenterView) {
        // Handles that are already set are kept; only empty ones are searched for. The links have
        // to come first, since Initialize reads the view and its panels, and FinishInit needs the
        // dialog screen.
        if (auto* view = Engine::SceneManager::FindFirstActive<CommandCenterView>())
            commandCenterView = Engine::ObjectHandle<CommandCenterView>(*view);
    }
    if (!dialogScreen) {
        if (auto* screen = Engine::SceneManager::FindFirstActive<Dialogs::DialogScreen>())
            dialogScreen = Engine::ObjectHandle<Dialogs::DialogScreen>(*screen);
    }
    if (!cinemaModeController) {
        if (auto* cinema = Engine::SceneManager::FindFirstActive<UI::CinemaMode>())
            cinemaModeController = Engine::ObjectHandle<UI::CinemaMode>(*cinema);
    }
    if (holoMaterialSwitchers.empty()) {
        std::vector<Rendering::MaterialSwitcher*> switchers;
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
            for (std::size_t i = 0; i < scene->RootCount(); ++i) {
                // The vector is emptied for each root object, so what was found under one root
                // cannot be added again under the next.
                switchers.clear();
                scene->GetRoot(i)->GetComponentsInChildren(switchers, true);
                for (Rendering::MaterialSwitcher* found : switchers) holoMaterialSwitchers.emplace_back(found);
            }
        }
    }
    if (CommandCenterView* view = View()) {
        // DisableInput and EnableInput use this handle directly. Without a view it stays empty,
        // and they then switch only the input manager.
        blockingOverlay = Engine::ObjectHandle<Engine::GameObject>(view->BlockingOverlay());
        if (Exploration::SystemViewController* systemView = SystemView()) view->LinkSystemView(*systemView);
    }
    // The outcome panel hides the system view while it is up.
    if (Outcomes::OutcomeResultUI* panel = OutcomeResultUI()) {
        // Bound to both the start and the end of the panel's opening, so a system view that was
        // shown in between is hidden again.
        const auto shown = [](UI::UIGroupManager&) {
            if (Exploration::SystemViewController* systemView = SystemView()) systemView->HideSystemUI(true);
        };
        const auto hidden = [](UI::UIGroupManager&) {
            Exploration::SystemViewController* systemView = SystemView();
            // The system view comes back only while Exploration is the main scene. When the
            // closing panel leads into a fight, the recorded scene may already be Fight, and the
            // system view must then stay hidden.
            if (systemView != nullptr && GameState::IsInScene(SceneName::Exploration)) systemView->ShowSystemUI();
        };
        subscriptions.push_back(panel->OnGroupShowing.Subscribe(shown));
        subscriptions.push_back(panel->OnGroupShown.Subscribe(shown));
        subscriptions.push_back(panel->OnGroupHiding.Subscribe(hidden));
        subscriptions.push_back(panel->OnGroupHidden.Subscribe(hidden));
    }
    if (!surrenderPanelUI) surrenderPanelUI = Engine::ObjectHandle<SurrenderPanel>(SurrenderPanel::Create(gameObject()));
    JoinStellarSystem();
    Initialize();
    StartRoutine(DelayedLoading());
}

void CommandCenterController::JoinStellarSystem() {
    Space::StellarSystemController* space = Space::StellarSystemController::Instance();
    if (space == nullptr) return;
    // The stellar system keeps this callback and may outlive the hub, so it holds a handle instead
    // of this and does nothing once the hub is gone.
    Engine::ObjectHandle<CommandCenterController> self(*this);
    space->onIntersticeExited = [self] {
        if (CommandCenterController* hub = self.Get()) hub->TryResetMusicAtMove();
    };
}

void CommandCenterController::OnDestroy() {
    // The subscriptions go first: their lambdas capture this, and none of them may run while the
    // rest is taken down.
    subscriptions.clear();
    Fight::RunningDialogProbe::Reset();
    screenShown.Reset();
    screenHidden.Reset();
    outcomeAcknowledged.Reset();
    fightHandle.Reset();
    surrenderClosed.Reset();
    // The input manager is shared by the whole game. A hub destroyed in the middle of a mode
    // change would otherwise leave its inputs disabled for whatever comes next.
    if (inputBlocked) EnableInput();
    // Each host is withdrawn only while it still names this controller, so an old hub that is
    // destroyed after a new one has awoken does not unhook the new one.
    if (&Navigation::StarMapHost::Get() == this) Navigation::StarMapHost::Set(nullptr);
    if (Exploration::SystemViewHost::Get() == this) Exploration::SystemViewHost::Reset();
    if (Expedition::ExpeditionHost::Get() == this) Expedition::ExpeditionHost::Reset();
    if (Fight::IHudCommandCenter::Get() == this) Fight::IHudCommandCenter::Set(nullptr);
    if (ControllerSlot() == this) ControllerSlot() = nullptr;
    if (Root::RootScene::CutsceneReturn() == this) Root::RootScene::SetCutsceneReturn(nullptr);
}

void CommandCenterController::Initialize() {
    InitPlayerBattleshipStateUI();
    // The auxiliary systems list and the mutator badges follow the player's battleship.
    if (CommandCenterInfoPanels* panels = View() != nullptr ? View()->BridgeInfoPanels() : nullptr)
        panels->InitForBattleship(RunState::PlayerBattleship());
    // These subscriptions belong to the run and the player that are current at this moment; a run
    // that replaced them later would not be followed by them.
    if (RunState* run = GameState::CurrentRunState()) {
        subscriptions.push_back(run->OnFightGenerated.Subscribe([this](const std::string& _data) { OnFightGeneratedCb(_data); }));
        subscriptions.push_back(run->OnSectorChanged.Subscribe([this] { OnSectorChangedCb(); }));
    }
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        subscriptions.push_back(player->OnCurrentPoiChanged.Subscribe([this](Navigation::POI*) { OnCurrentPoiChangedCb(); }));
    // This sets only the starting look of the glass; FinishInit picks the mode later. A continued
    // run whose player is in no initialised system, for example, starts lightened here and is
    // darkened by SetNavigationMode.
    if (CommandCenterView* view = View()) {
        // A run whose bridge broke comes back to it broken; the glass then takes no tint.
        if (const RunState* run = GameState::CurrentRunState(); run != nullptr && run->commandCenterBroken) {
            view->BrokeCommandCenter();
        } else if (GameState::GetReloadingStrategy() == ReloadingStrategy::ContinueGame) {
            view->LightenCommandCenter({});
        } else {
            view->DarkenCommandCenter({});
        }
    }
}

Engine::Routine CommandCenterController::DelayedLoading() {
    // Ten frames pass before anything else happens, so the dialog subscriptions and the first mode
    // are not in place right after Start.
    for (int i = 0; i < 10; ++i) co_await Engine::WaitForEndOfFrame();
    if (Confined()) {
        FinishInit();
        co_return;
    }
    Root::RootScene* root = Root::RootScene::Instance();
    const Root::ILoadingOverlays* overlays = root != nullptr ? root->LoadingController() : nullptr;
    // Asked before FinishLoading, since that call may change the answer on which the direct call
    // at the end depends.
    const bool loadingUp = overlays != nullptr && overlays->IsLoading();
    Engine::ObjectHandle<CommandCenterController> self(*this);
    Root::RootScene::FinishLoading(SectorNumber(), GameState::CurrentChapterNumber(), [self] {
        if (CommandCenterController* controller = self.Get()) controller->FinishInit();
    });
    // Without a loading screen up nothing calls back: the hub goes on by itself.
    if (!loadingUp) FinishInit();
}

void CommandCenterController::FinishInit() {
    // The loading screen's callback and the direct call in DelayedLoading both lead here. A second
    // pass would subscribe to the dialog events twice and enter a mode again, so the flag lets
    // only the first one through.
    if (finishInitDone) return;
    finishInitDone = true;
    // The dialog events are subscribed before a mode opens, so a dialog that starts with the mode
    // is already heard.
    InitDialogController();
    // A confined game enters neither the star map nor the system view here; it only gets its
    // dialog links and a HUD refresh.
    if (!Confined()) {
        // A run saved before its player reached the entrance has no system to wait in: it goes on
        // from the star map, as a new run does, rather than on an empty system view.
        const PlayerStatus::PlayerState* player = GameState::PlayerState();
        const bool placed = player != nullptr && player->CurrentSystemIsInitialized();
        if (GameState::GetReloadingStrategy() == ReloadingStrategy::ContinueGame && placed) {
            SetSystemViewMode(Callback{});
            Root::RootScene::TriggerEvent("explorationEnter");
        } else {
            SetNavigationMode();
            Root::RootScene::TriggerEvent("navigationEnter");
        }
    }
    RefreshPlayerBattleshipStateUIAndResources();
}

void CommandCenterController::InitDialogController() {
    Dialogs::DialogChoiceController* dialog = DialogController();
    if (dialog == nullptr) return;
    // A wreck's death animation plays only while a dialog runs.
    Fight::RunningDialogProbe::Set([]() -> const Dialogs::DialogDefinition* {
        // The lambda captures nothing and finds the hub through Instance, so the probe holds no
        // pointer to this object.
        CommandCenterController* hub = Instance();
        Dialogs::DialogChoiceController* running = hub != nullptr ? hub->DialogController() : nullptr;
        Dialogs::DialogModel* model = running != nullptr ? running->CurrentDialog() : nullptr;
        return model != nullptr ? &model->CurrentClonedDefinition() : nullptr;
    });
    // The current POI may have been set before there was a dialog controller to tell, so its
    // randomizer is passed on by hand once.
    OnCurrentPoiChangedCb();
    subscriptions.push_back(dialog->OnOutcomeGenerated.Subscribe(
        [this](const Outcomes::OutcomeResult& _outcome) { OnDialogOutcomeGeneratedCb(_outcome); }));
    subscriptions.push_back(dialog->OnDialogCompletedEvent().Subscribe([this] { OnDialogEndedCb(); }));
    subscriptions.push_back(dialog->OnDialogStartedOrResumed.Subscribe(
        [this](const std::function<void()>& _starter) { OnDialogStartedOrResumedCb(_starter); }));
    subscriptions.push_back(dialog->OnDialogStarted.Subscribe([this] { OnDialogStarted(); }));
    // Cinema mode keeps resources hidden in several cases, so its end has to run the refresh that
    // decides about them.
    if (UI::CinemaMode* cinema = cinemaModeController.Get())
        subscriptions.push_back(
            cinema->OnCinemaModeDeactivated.Subscribe([this] { RefreshPlayerBattleshipStateUIAndResources(); }));
}

void CommandCenterController::OnCurrentPoiChangedCb() {
    Dialogs::DialogChoiceController* dialog = DialogController();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // Without an initialised current POI the dialog keeps the randomizer it already has. Otherwise
    // it gets an object of its own built from the POI's randomizer.
    if (dialog == nullptr || player == nullptr || !player->CurrentPOIInitialized()) return;
    if (Navigation::POI* poi = player->CurrentPOI())
        dialog->OverwriteRandomizer(std::make_shared<Tools::SeededRandomizer>(poi->Randomizer()));
}

void CommandCenterController::OnSectorChangedCb() {
    if (Dialogs::DialogChoiceController* dialog = DialogController()) dialog->ClearDialogInProgress();
}

// --- Input

void CommandCenterController::DisableInput() {
    // The flag is no count: one EnableInput clears it however many DisableInput calls came before.
    // OnDestroy reads it to decide whether input must be given back.
    inputBlocked = true;
    if (Engine::GameObject* overlay = blockingOverlay.Get()) overlay->SetActive(true);
    UI::InputManager::DisableInputs();
}

void CommandCenterController::EnableInput() {
    inputBlocked = false;
    if (Engine::GameObject* overlay = blockingOverlay.Get()) overlay->SetActive(false);
    UI::InputManager::EnableInputs();
}

void CommandCenterController::FinishSectorLoading() {
    // A mode that finishes opening once the run is being left (the game menu's way back to the
    // main menu clears the main screen) must not take down the loading screen of what comes next.
    if (GameState::MainScene() == SceneName::none) return;
    if (!Confined()) Root::RootScene::FinishLoading(SectorNumber(), GameState::CurrentChapterNumber(), {});
}

// --- Modes

void CommandCenterController::SetNavigationMode() {
    // Refused when the map is already the main scene, because HidePrevious would then hide the
    // very screen that is about to be shown.
    if (GameState::IsInScene(SceneName::Navigation)) {
        Engine::PlatformLog::Assert("Main scene should not be Navigation");
        return;
    }
    // The old scene is read before the new one is recorded, as HidePrevious needs it. The new one
    // is recorded before the hiding starts, so callbacks that run during the change already see
    // the target scene.
    const SceneName previous = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Navigation);
    Engine::ObjectHandle<CommandCenterController> self(*this);
    const Callback end = [self] {
        if (CommandCenterController* controller = self.Get()) controller->FinishSectorLoading();
    };
    PlayerHudDockVisibility(false);
    // The continuation may run at once or many frames later. It holds a handle, so a hub that has
    // gone in between simply ends the change.
    HidePrevious(previous, [self, end] {
        CommandCenterController* controller = self.Get();
        if (controller == nullptr) return;
        CommandCenterView* view = controller->View();
        if (view == nullptr) {
            controller->ShowNavigation(end);
            return;
        }
        view->Show(true);
        // The glass darkens; broken, it never answers, so the map opens at once.
        const bool broken = view->State() == GlassState::broken;
        view->DarkenCommandCenter([self, end] {
            if (CommandCenterController* owner = self.Get()) owner->ShowNavigation(end);
        });
        // With broken glass the callback above stays silent, so ShowNavigation still runs only
        // once.
        if (broken) controller->ShowNavigation(end);
    });
    RefreshToggleStarMap();
}

void CommandCenterController::SetSystemViewMode(Callback _callback) {
    const SceneName recorded = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Exploration);
    // Already in the system view, the screen recorded before is hidden again.
    const SceneName previous = recorded == SceneName::Exploration ? GameState::PreviousMainScene() : recorded;
    // Passed to the view's Show; only the way back from a fight is not instant.
    bool instant = true;
    if (previous == SceneName::Navigation) Root::RootScene::TriggerEvent("explorationEnter");
    if (previous == SceneName::Fight) instant = false;
    Engine::ObjectHandle<CommandCenterController> self(*this);
    // Wraps the caller's callback so that an empty one, such as FinishInit passes, can be called
    // later without a test.
    const Callback end = [callback = std::move(_callback)] {
        if (callback) callback();
    };
    // For example, coming from the map this hides the map. With Exploration already recorded it
    // works on the scene before it, so the system view about to open is not the one being hidden.
    HidePrevious(previous, [self, end, instant] {
        CommandCenterController* controller = self.Get();
        if (controller == nullptr) return;
        // These steps wait for clear glass: the HUD and the info panels take their bridge layout,
        // then the system view opens. Without a view, or with broken glass, nothing would report
        // back, so they are run directly below.
        const auto onClear = [self, end] {
            CommandCenterController* owner = self.Get();
            if (owner == nullptr) return;
            owner->PlayerHudToCommandCenterMode();
            if (CommandCenterInfoPanels* panels = owner->View() != nullptr ? owner->View()->BridgeInfoPanels() : nullptr)
                panels->SetInCCmode();
            // A confined game may have no system view. Returning here keeps ShowSystemView from
            // reporting a missing controller; end is not called on this path.
            if (Confined() && SystemView() == nullptr) return;
            owner->ShowSystemView(end);
            // Does not wait until the system view is shown, unlike the star map, which releases
            // the loading screen through its end callback.
            owner->FinishSectorLoading();
        };
        CommandCenterView* view = controller->View();
        if (view == nullptr) {
            onClear();
            return;
        }
        view->Show(instant);
        const bool broken = view->State() == GlassState::broken;
        view->LightenCommandCenter(onClear);
        if (broken) onClear();
    });
    RefreshToggleStarMap();
}

void CommandCenterController::SetFightMode(Callback _callback) {
    const SceneName previous = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Fight);
    Engine::ObjectHandle<CommandCenterController> self(*this);
    const Callback end = [callback = std::move(_callback)] {
        if (callback) callback();
    };
    // Fight is already the main scene, so the system view and star map terms are false and the
    // resources are put away before the fight scene is up.
    RefreshPlayerBattleshipStateUIAndResources();
    // The fight scene loads beside the hub; showing it waits for its controller.
    Root::RootScene::TriggerEvent("fightEnter");
    HidePrevious(previous, [self, end] {
        CommandCenterController* controller = self.Get();
        if (controller == nullptr) return;
        if (CommandCenterView* view = controller->View()) {
            // Unlike the other two modes, the fight does not wait for the glass: the view is
            // hidden and the panels switch at once.
            view->Hide();
            if (CommandCenterInfoPanels* panels = view->BridgeInfoPanels()) panels->SetInFightMode();
        }
        controller->PlayerHudToCombatMode();
        controller->ShowFight(end);
    });
    RefreshToggleStarMap();
}

// Runs the continuation once the given screen is gone: at once where there is nothing to wait for,
// otherwise from that screen's hidden event. Every branch calls it or hands it on, even the one
// that asserts, because a lost continuation would leave the next screen unopened and the input
// possibly blocked.
void CommandCenterController::HidePrevious(SceneName _previous, Callback _continuation) {
    if (CommandCenterView* view = View()) {
        if (InfoPanels::UnitInfoPopupUI* popup = view->UnitInfoPopupUI()) popup->Hide(0.0f);
    }
    switch (_previous) {
        case SceneName::Navigation:
            // Input comes back in ShowNavigation, ShowSystemView or ShowFight, on their failure
            // paths too. A new screen reached through HidePrevious has to call EnableInput in the
            // same way.
            DisableInput();
            HideNavigation(std::move(_continuation));
            return;
        case SceneName::Fight:
            DisableInput();
            HideFight(std::move(_continuation));
            return;
        case SceneName::Exploration:
            DisableInput();
            HideSystemView(std::move(_continuation));
            return;
        case SceneName::Expedition:
            DisableInput();
            // Nothing waits for the expedition's screen here: the anomaly indicator returns and
            // the next mode goes on within the same call.
            if (CommandCenterView* view = View()) view->RefreshAnomalyIndicator(true);
            _continuation();
            return;
        case SceneName::none:
        case SceneName::RunCustomization: _continuation(); return;
        default: break;
    }
    if (IsCutscene(_previous)) {
        HideCutScene(std::move(_continuation));
        return;
    }
    Engine::PlatformLog::Assert("Unandheld hiding of scene " + std::string(SceneNameExtensions::ToString(_previous)));
    _continuation();
}

void CommandCenterController::HideNavigation(Callback _callback) {
    Navigation::NavigationControllerBehaviour* map = StarMap();
    if (map == nullptr || Confined()) {
        // The problem is reported, but the mode change goes on; stopping here would leave the
        // input disabled and no screen open. The other hide and show functions follow the same
        // rule.
        ReportMissing();
        _callback();
        return;
    }
    // Subscribed before HideNavigation is called, so a map that hides at once is still heard. The
    // other hide and show functions keep this order as well.
    screenHidden = map->OnNavigationHidden.Subscribe([this, callback = std::move(_callback)] {
        // Reset before the callback runs, because the callback may lead to another hide that
        // stores its subscription in this same field; a reset afterwards would drop that new one.
        screenHidden.Reset();
        // Undoes the SetBridgeVisible(false) of ShowNavigation; without it the next mode would
        // open with the bridge still invisible.
        if (CommandCenterView* view = View()) view->SetBridgeVisible(true);
        callback();
    });
    map->HideNavigation();
}

void CommandCenterController::ShowNavigation(Callback _callback) {
    Navigation::NavigationControllerBehaviour* map = StarMap();
    if (map == nullptr) {
        ReportMissing();
        _callback();
        EnableInput();
        return;
    }
    if (CommandCenterView* view = View()) {
        view->RefreshAnomalyIndicator(false);
        // The map draws its own space over the darkened bridge.
        view->SetBridgeVisible(false);
    }
    PlayerHudToCommandCenterMode();
    screenShown = map->OnNavigationShown.Subscribe([this, callback = std::move(_callback)] {
        screenShown.Reset();
        // The mode's own callback, which releases the loading screen, comes before input is given
        // back.
        callback();
        EnableInput();
        const SaveState* profile = GameState::CurrentSaveState();
        // The map's tutorials are tried each time it has finished opening, but not during the
        // story premises or in a confined game.
        if (profile != nullptr && !profile->StoryProgression().IsInStoryPremises() && !Confined()) {
            for (const char* key : {"navigation_all", "navigation_legend", "navigation_alert"})
                TutorialController::TryStartTutorial(key, 0.0f, false);
        }
    });
    map->ShowNavigation();
}

void CommandCenterController::HideSystemView(Callback _callback) {
    Exploration::SystemViewController* systemView = SystemView();
    if (systemView == nullptr) {
        ReportMissing();
        _callback();
        return;
    }
    screenHidden = systemView->OnSystemViewHidden.Subscribe([this, callback = std::move(_callback)] {
        screenHidden.Reset();
        // The main scene already names the target here. On the way to an expedition the state
        // machine is left where it is; for other targets it returns to navigation before the next
        // screen opens.
        if (!GameState::IsInScene(SceneName::Expedition)) {
            if (Exploration::SystemViewController* view = SystemView()) view->ReturnToNavigationFSM();
        }
        callback();
    });
    systemView->SetNavigationPoiButtonsDisplayed(false);
    systemView->HideSystemUI(false);
}

void CommandCenterController::ShowSystemView(Callback _callback) {
    Exploration::SystemViewController* systemView = SystemView();
    if (systemView == nullptr) {
        ReportMissing();
        _callback();
        EnableInput();
        return;
    }
    screenShown = systemView->OnSystemViewShown.Subscribe([this, callback = std::move(_callback)] {
        // Dropped after the first showing, so a later ShowSystemUI, such as the one after the
        // outcome panel closes, does not run the mode's callback again.
        screenShown.Reset();
        callback();
        EnableInput();
    });
    systemView->ShowSystemUI();
}

void CommandCenterController::HideFight(Callback _callback) {
    Fight::FightController* fight = FightScene();
    // The system view is tested as well, although only the fight is hidden here. If either is
    // missing, the change goes on at once without the fight's closing display.
    if (fight == nullptr || SystemView() == nullptr) {
        ReportMissing();
        _callback();
        return;
    }
    fightHandle = fight->DisplayHandle().OnHidden.Subscribe([this, callback = std::move(_callback)](UI::AbstractDisplayableHandle&) {
        fightHandle.Reset();
        // The HUD lets go of the fight's views before the fight scene goes, which it does only
        // now that it has hidden.
        InitPlayerBattleshipStateUI();
        Root::RootScene::TriggerEvent("fightHidden");
        callback();
    });
    fight->StartHidding();
}

void CommandCenterController::ShowFight(Callback _callback) {
    Fight::FightController* fight = FightScene();
    if (fight == nullptr) {
        // The fight scene is still loading: look again next frame.
        Engine::ObjectHandle<CommandCenterController> self(*this);
        // The lambda captures nothing and takes the handle and the callback as parameters.
        // Parameters are copied into the coroutine's frame, while captures would be lost with the
        // temporary lambda at the first wait.
        StartRoutine([](Engine::ObjectHandle<CommandCenterController> _self, Callback _cb) -> Engine::Routine {
            // Waits for at most 600 frames, about ten seconds at 60 frames per second. After that
            // the change is reported and finished without a fight, and the player gets the input
            // back.
            for (int frame = 0; frame < 600; ++frame) {
                co_await Engine::WaitForEndOfFrame();
                CommandCenterController* owner = _self.Get();
                if (owner == nullptr) co_return;
                if (FightScene() != nullptr) {
                    // The second call finds the controller and takes the direct path below. The
                    // callback has been moved into it, so the routine has to end right here.
                    owner->ShowFight(std::move(_cb));
                    co_return;
                }
            }
            ReportMissing();
            _cb();
            if (CommandCenterController* owner = _self.Get()) owner->EnableInput();
        }(self, std::move(_callback)));
        return;
    }
    // HideFight uses the same field, so a new wait for showing or hiding takes the place of the
    // one before.
    fightHandle = fight->DisplayHandle().OnShown.Subscribe([this, callback = std::move(_callback)](UI::AbstractDisplayableHandle&) {
        fightHandle.Reset();
        callback();
        EnableInput();
        // The fight is on screen with the player's HUD, which it shows and hides from now on.
        RefreshPlayerBattleshipStateUI(true);
    });
    fight->StartShowing();
}

// --- HUD and star-map button

void CommandCenterController::RefreshPlayerBattleshipStateUIAndResources() {
    // Works out each panel's visibility from the current state and keeps no memory of its own, so
    // it can be called again whenever something it reads has changed. Without a view nothing is
    // refreshed.
    CommandCenterView* view = View();
    if (view == nullptr) return;
    Dialogs::DialogChoiceController* dialog = DialogController();
    // A dialog counts as running while it has an id and is not complete. The definition is read
    // only then, so a finished story dialog no longer counts as one below.
    const bool dialogRunning = dialog != nullptr && !dialog->CurrentDialogId().empty() && !dialog->DialogIsComplete();
    const Dialogs::DialogDefinition* definition = dialogRunning ? dialog->Definition() : nullptr;
    const bool storyDialog = definition != nullptr && definition->HasStoryTag();
    const UI::CinemaMode* cinema = cinemaModeController.Get();
    // Cinema mode counts as busy during its transitions too, so the panels do not appear while it
    // is still opening or closing.
    const bool cinemaBusy = cinema != nullptr && (cinema->IsActivated() || cinema->IsTransitingBetweenState());
    const SceneName scene = GameState::MainScene();
    Exploration::SystemViewController* systemView = SystemView();
    // In Exploration one of two things is enough: an ordinary dialog with cinema mode idle, or a
    // player who can act. With UserCanAct false, for example, a running story dialog gives false,
    // while an ordinary one outside cinema mode gives true.
    const bool systemViewTerm =
        scene == SceneName::Exploration &&
        ((dialogRunning && !storyDialog && !cinemaBusy) || (systemView != nullptr && systemView->UserCanAct()));
    Navigation::NavigationControllerBehaviour* map = StarMap();
    // False while the map is in its Moving state, so a refresh during a move hides the resources,
    // and they need another refresh afterwards to return.
    const bool starMapTerm = !storyDialog && !cinemaBusy && scene == SceneName::Navigation && map != nullptr &&
                             map->CurrentStateStr() != "Moving";
    // The core system (the inhibited-fight panel) while the player is free in the system view.
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
    const bool hasMutator = battleship != nullptr && battleship->BattleshipDef() != nullptr &&
                            battleship->BattleshipDef()->HasMutator();
    // Stricter than freeSystemView below: shop, drop selection and upgrades must be closed too,
    // and the battleship must have a mutator.
    const bool coreSystemTerm = systemView != nullptr && !systemView->NavigationPoiButtonsDisplayed() &&
                                systemView->UserCanAct() && !dialogRunning && !systemView->ShopIsShown() &&
                                !systemView->SelectingDropable() && !systemView->UpgradeIsShown() && hasMutator;
    // The auxiliary systems while the player is free in the system view or fighting; the fight's
    // mutator badge in the fight.
    const bool freeSystemView =
        systemView != nullptr && !systemView->NavigationPoiButtonsDisplayed() && systemView->UserCanAct() && !dialogRunning;
    // Searched for only while Fight is the main scene, so a fight scene that is still loaded after
    // the mode has changed does not count.
    Fight::FightController* fight = scene == SceneName::Fight ? FightScene() : nullptr;
    const bool fightTerm = fight != nullptr && fight->ShoulShowBattleshipStateUI();
    if (freeSystemView || fightTerm) {
        view->ShowAuxiliarySystems(0.0f);
    } else {
        view->HideAuxiliarySystems();
    }
    if (coreSystemTerm) {
        view->ShowCoreSystem(0.0f);
    } else {
        view->HideCoreSystem();
    }
    if (fightTerm && hasMutator) {
        view->ShowCoreSystemFight(0.0f);
    } else {
        view->HideCoreSystemFight();
    }
    // An expedition shows the resources and a fight does not. For the battleship HUD it is the
    // other way round: the call further down takes fightTerm and leaves the expedition out.
    if (systemViewTerm || starMapTerm || scene == SceneName::Expedition) {
        view->ShowResources();
    } else {
        view->HideResources(1.0f);
    }
    RefreshPlayerBattleshipStateUI(systemViewTerm || starMapTerm || fightTerm);
    if (Fight::BattleshipStateUI* hud = PlayerHud())
        hud->SetTopInset(scene == SceneName::Navigation ? STAR_MAP_HUD_INSET : 0.0f);
}

void CommandCenterController::LockStarMap(const void* _lock) {
    // The address serves only as a key and is never read through. The same key may be added more
    // than once, and each entry needs its own unlock: two locks and one unlock of the same key
    // leave one lock.
    starmapButtonLocks.push_back(_lock);
    RefreshToggleStarMap();
}

void CommandCenterController::UnlockStarMap(const void* _lock) {
    const auto found = std::find(starmapButtonLocks.begin(), starmapButtonLocks.end(), _lock);
    // Removes a single entry; an unknown key changes nothing.
    if (found != starmapButtonLocks.end()) starmapButtonLocks.erase(found);
    RefreshToggleStarMap();
}

void CommandCenterController::RefreshToggleStarMap() {
    CommandCenterView* view = View();
    ToggleStarMap* toggle = view != nullptr ? view->StarMapToggle() : nullptr;
    if (toggle == nullptr) return;
    if (IsToggleStarMapButtonActive()) {
        toggle->Activate();
    } else {
        toggle->Deactivate();
    }
}

bool CommandCenterController::IsToggleStarMapButtonActive() const {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const Navigation::NavigationSystem* system =
        Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentSystem() : nullptr;
    const bool systemKnown = player != nullptr && system != nullptr;
    const SaveState* profile = GameState::CurrentSaveState();
    const bool premises = profile != nullptr && profile->StoryProgression().IsInStoryPremises();
    const bool entrySystem = systemKnown && system->Type() == Navigation::SystemType::Enter;
    const SceneName scene = GameState::MainScene();
    bool expeditionRule = true;
    // Blocks only when all parts hold: the profile demands an expedition first, none has been done
    // and the chapter is 1. In chapter 2 the same profile passes.
    if (profile != nullptr && profile->forceExpeditionBeforeMap && !profile->hasDoneFirstExpedition)
        expeditionRule = GameState::CurrentChapterNumber() != 1;
    Navigation::NavigationControllerBehaviour* map = StarMap();
    // mapIdle and systemAwaiting need different main scenes, so at most one can be true. Either is
    // enough below, which lets the button work from the map as well as from the system view.
    const bool mapIdle = scene == SceneName::Navigation && map != nullptr && map->CurrentStateStr() == "Idle";
    Exploration::SystemViewController* systemView = SystemView();
    Exploration::SystemViewFsmListener* flow = systemView != nullptr ? systemView->Flow() : nullptr;
    const bool systemAwaiting =
        scene == SceneName::Exploration && flow != nullptr && flow->CurrentStateStr() == "AwaitingAction";
    const bool noShopLock = systemView == nullptr || !systemView->ShopOrDropLock();
    const bool noShop = systemView == nullptr || !systemView->ShopIsShown();
    // A chapter's (or the game's) last system ends the run: its star map no longer opens.
    if (GameState::IsEndOfChapter() || GameState::IsEndGame()) return false;
    // During the story premises this is the only way to true, and locks, shop and expedition rule
    // are not asked. Afterwards every condition of the last return has to hold; a chapter's end,
    // tested above, outranks both.
    if (premises && entrySystem && scene == SceneName::Exploration) return true;
    return !premises && systemKnown && (mapIdle || systemAwaiting) && noShopLock && noShop &&
           starmapButtonLocks.empty() && expeditionRule;
}

// --- Star-map host

void CommandCenterController::LightenCommandCenter(Navigation::IStarMapHost::Callback _onDone) {
    CommandCenterView* view = View();
    // Broken glass gives no answer, so the map's continuation is run here; handing it on to the
    // view would leave the map waiting.
    if (view == nullptr || view->State() == GlassState::broken) {
        if (_onDone) _onDone();
        return;
    }
    view->LightenCommandCenter(std::move(_onDone));
}

bool CommandCenterController::HasDialogActiveOrPending() const {
    const Dialogs::DialogChoiceController* dialog = DialogController();
    return dialog != nullptr && (dialog->DialogIsActive() || dialog->DialogIsPending());
}

bool CommandCenterController::TryStartingStoryDialog(Navigation::IStarMapHost::Callback _onCompleted) {
    // A story event that may start on the star map (the arrival in the first sector) plays over it;
    // the map goes on once its last dialog completes.
    SaveState* profile = GameState::CurrentSaveState();
    Dialogs::DialogChoiceController* dialog = DialogController();
    if (profile == nullptr || dialog == nullptr) return false;
    if (mapStoryDialog == nullptr) mapStoryDialog = std::make_unique<Dialogs::StoryDialogStarter>(*dialog);
    // False means that no story dialog has started. The callback is then never called, and the map
    // has to go on by itself.
    if (!profile->StoryProgression().TryStartingStoryDialog(*mapStoryDialog)) return false;
    // Subscribed after the story progression, so the event has ended when the map goes on.
    mapStoryCompleted = dialog->OnDialogCompletedEvent().Subscribe([this, done = std::move(_onCompleted)] {
        const Dialogs::DialogChoiceController* current = DialogController();
        // A completed dialog that names a next one does not end the event. If dialog A leads to B,
        // the first completion returns here, and only the second, with an empty next id, lets the
        // map go on.
        if (current != nullptr && !current->NextDialogId().empty()) return;
        mapStoryCompleted.Reset();
        if (done) done();
    });
    return true;
}

bool CommandCenterController::IsInGameMenuOpen() const {
    return Root::RootScene::MenuIsOpen();
}

// --- System-view host

void CommandCenterController::DarkenCommandCenter() {
    if (CommandCenterView* view = View()) view->DarkenCommandCenter({});
}

void CommandCenterController::LightenCommandCenter() {
    if (CommandCenterView* view = View()) view->LightenCommandCenter({});
}

void CommandCenterController::TryResetMusicAtMove() {
    const Navigation::NavigationSystem* system =
        Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentSystem() : nullptr;
    // With both flags set, the first move outside an Enter system only clears
    // directFromExpedition. The next such move starts the normal music and clears
    // shouldResetMusicAtMove, so later moves leave the music alone.
    if (shouldResetMusicAtMove && system != nullptr && system->Type() != Navigation::SystemType::Enter) {
        if (directFromExpedition) {
            directFromExpedition = false;
        } else {
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::CommandCenterMusicNormal, &gameObject());
            shouldResetMusicAtMove = false;
        }
    }
    // Cleared even when the condition above fails, so an expedition's exemption covers a single
    // move.
    directFromExpedition = false;
}

Exploration::AnomalyIndicator* CommandCenterController::Anomaly() {
    CommandCenterView* view = View();
    return view != nullptr ? view->Anomaly() : nullptr;
}

void CommandCenterController::RefreshAnomalyIndicator(bool _shown) {
    // Like the host calls after it that go to the view, this does nothing without one, so the
    // system view need not know whether the hub has found its view yet.
    if (CommandCenterView* view = View()) view->RefreshAnomalyIndicator(_shown);
}

void CommandCenterController::OnTransitingBetweenPOI() {
    if (CommandCenterView* view = View()) view->OnTransitingBetweenPOI();
}

void CommandCenterController::TryShowRefuellingElements() {
    if (CommandCenterView* view = View()) view->TryShowRefuellingElements();
}

bool CommandCenterController::RefuelBlockedByPropagation() const {
    const CommandCenterView* view = View();
    // Without a view refuelling counts as not blocked.
    return view != nullptr && view->RefuelBlockedByPropagation();
}

void CommandCenterController::SetRefuelBlockedByPropagation(bool _blocked) {
    if (CommandCenterView* view = View()) view->SetRefuelBlockedByPropagation(_blocked);
}

void CommandCenterController::HideRefuellingElements() {
    if (CommandCenterView* view = View()) view->HideRefuellingElements();
}

void CommandCenterController::StopStarMapGlowing() {
    CommandCenterView* view = View();
    if (ToggleStarMap* toggle = view != nullptr ? view->StarMapToggle() : nullptr) toggle->StopGlowing();
}

void CommandCenterController::PlayEventDialog(const std::string& _eventId,
                                              std::shared_ptr<Tools::SeededRandomizer> _randomizer) {
    // Without a dialog screen the event is not played and nothing is reported.
    if (Dialogs::DialogScreen* screen = dialogScreen.Get()) screen->PlayEvent(_eventId, std::move(_randomizer));
}

// --- Fight-scene host

void CommandCenterController::ShowOutcome(const Outcomes::OutcomeResult& _applied,
                                          const Outcomes::OutcomeResult* _displayed,
                                          std::function<void()> _acknowledged) {
    Outcomes::OutcomeResultUI* panel = OutcomeResultUI();
    if (panel == nullptr) {
        // The qualified name calls the base class's own version; an unqualified call would come
        // back to this override without end.
        Fight::IFightSceneHost::ShowOutcome(_applied, _displayed, std::move(_acknowledged));
        return;
    }
    // Subscribed before Init, so even an immediate acknowledgement is heard. Dialog outcomes use
    // the same field, so only the latest panel's acknowledgement is awaited.
    outcomeAcknowledged = panel->OnOutcomeAcknowledged.Subscribe(
        [this, acknowledged = std::move(_acknowledged)](const Outcomes::OutcomeResult&) {
            outcomeAcknowledged.Reset();
            if (acknowledged) acknowledged();
        });
    std::optional<Outcomes::OutcomeResult> shown;
    // Copied, so the caller's pointer has to be valid only during this call; null leaves the
    // optional empty.
    if (_displayed != nullptr) shown = *_displayed;
    panel->Init(_applied, Outcomes::OutcomeContext::FightVictory, shown);
}

// --- Dialog hooks

void CommandCenterController::OnFightGeneratedCb(const std::string& _fightData) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    RunState* run = GameState::CurrentRunState();
    if (player == nullptr || run == nullptr) return;
    // The fight's randomizer is a child of the place's own when there is a current POI, and of the
    // run's otherwise.
    Navigation::POI* poi = player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;
    Tools::SeededRandomizer randomizer =
        poi != nullptr ? poi->Randomizer().CreateChild(-1) : run->CurrentRunRandomizer().CreateChild(-1);
    // Stored before any mode change, so the descriptor is in place when the fight scene loads.
    player->SetCurrentFightDescriptor(std::make_shared<PlayerStatus::FightDescriptor>(randomizer, _fightData));
    // A confined game opens no fight. The panel comes up at once with an empty result as a
    // victory, and its acknowledgement takes the same path as that of a dialog outcome.
    if (Confined()) {
        if (Outcomes::OutcomeResultUI* panel = OutcomeResultUI()) {
            outcomeAcknowledged = panel->OnOutcomeAcknowledged.Subscribe(
                [this](const Outcomes::OutcomeResult& _result) { OnDialogOutcomeAcknowledgedCb(_result); });
            panel->Init(Outcomes::OutcomeResult(), Outcomes::OutcomeContext::FightVictory);
        }
        return;
    }
    const SceneName scene = GameState::MainScene();
    if (scene != SceneName::Exploration) {
        Engine::PlatformLog::Assert("Fight not handled for scene other than exploration for the moment " +
                                    std::string(SceneNameExtensions::ToString(scene)));
        return;
    }
    SetFightMode(Callback{});
}

void CommandCenterController::OnDialogOutcomeGeneratedCb(const Outcomes::OutcomeResult& _outcome) {
    if (_outcome.HasGeneratedFight()) fightWasGenerated = true;
    UI::CinemaMode* cinema = cinemaModeController.Get();
    if (cinema != nullptr && cinema->IsActivated()) {
        // The callback captures the pointer to its own subscription, which keeps the subscription
        // alive after this method returns; resetting it ends the wait after one call. The outcome
        // is captured by value, because the reference may no longer be valid when cinema mode has
        // closed.
        auto pending = std::make_shared<Engine::Subscription>();
        *pending = cinema->OnCinemaModeDeactivated.Subscribe([this, pending, _outcome] {
            pending->Reset();
            RefreshPlayerBattleshipStateUIAndResources();
            DisplayDialogOutcome(_outcome);
        });
        cinema->DeactivateCinemaMode(true);
        return;
    }
    DisplayDialogOutcome(_outcome);
}

void CommandCenterController::DisplayDialogOutcome(const Outcomes::OutcomeResult& _outcome) {
    Outcomes::OutcomeContext context = Outcomes::OutcomeContext::EventOutcome;
    if (_outcome.HasGeneratedFight()) {
        Dialogs::DialogChoiceController* dialog = DialogController();
        Dialogs::DialogModel* model = dialog != nullptr ? dialog->CurrentDialog() : nullptr;
        if (model != nullptr) {
            // An entry bookmarked "ask", for example, gives "ask_return". If the dialog has no
            // such bookmark, the player's dialogBookmark is left as it was.
            const std::string bookmark = model->CurrentEntryBookmark() + "_return";
            // The dialog resumes there once the fight is won.
            if (model->CurrentClonedDefinition().BookmarkExists(bookmark)) {
                if (PlayerStatus::PlayerState* player = GameState::PlayerState()) player->dialogBookmark = bookmark;
            }
        }
        context = Outcomes::OutcomeContext::PrepareToFight;
    }
    Outcomes::OutcomeResultUI* panel = OutcomeResultUI();
    if (panel == nullptr) return;
    outcomeAcknowledged = panel->OnOutcomeAcknowledged.Subscribe(
        [this](const Outcomes::OutcomeResult& _result) { OnDialogOutcomeAcknowledgedCb(_result); });
    panel->Init(_outcome, context);
}

void CommandCenterController::OnDialogOutcomeAcknowledgedCb(const Outcomes::OutcomeResult& _outcome) {
    // Reset first, because Continue may bring the next outcome, which stores its subscription in
    // this same field.
    outcomeAcknowledged.Reset();
    // With a fight the dialog waits: the fight mode follows the fight the run has raised.
    if (_outcome.HasGeneratedFight()) return;
    if (Dialogs::DialogChoiceController* dialog = DialogController()) dialog->Continue(true);
}

// --- The star system around the fight

void CommandCenterController::MoveFightToSystemView() {
    // This and the calls below reach the star system through its global access point and do
    // nothing when there is none, so a missing star system does not hold up the fight.
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->MoveFightToSystemView();
}

void CommandCenterController::ApplyCameraTransition(float _x, bool _toFight) {
    (void)_toFight;
    // The fight hands the progress towards the fight view both ways.
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->ApplyFightCameraTransition(_x);
    // Called even without a star system, so the bridge lights follow the fight's camera on their
    // own.
    BridgeLightsLink::FollowFightCamera(_x);
}

void CommandCenterController::UseAsForegroundObject(Fight::IBattleshipTopViz* _topViz) {
    Space::IStellarSystem* system = Space::IStellarSystem::Get();
    // The star system takes a reference, so a null _topViz has to be sorted out here.
    if (system != nullptr && _topViz != nullptr) system->UseAsForegroundObject(*_topViz);
}

void CommandCenterController::MoveIntoInterstice() {
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->MoveIntoInterstice();
}

void CommandCenterController::MoveFromInterstice() {
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->MoveFromInterstice();
}

void CommandCenterController::HideFrontObject() {
    if (Space::IStellarSystem* system = Space::IStellarSystem::Get()) system->HideFrontObject();
}

bool CommandCenterController::ForegroundBattleshipIsDamaged() const {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    // CurrentPOI is asked for only once it is initialised; with no place at all the foreground
    // ship counts as undamaged.
    const Navigation::POI* poi = player != nullptr && player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;
    return poi != nullptr && poi->ForegroundBattleshipIsDamaged();
}

// --- The battleship HUD's widgets

Fight::IHudInfoPopup* CommandCenterController::UnitInfoPopup() {
    CommandCenterView* view = View();
    // Null without a view, so the HUD has to test the result.
    return view != nullptr ? view->UnitInfoPopupUI() : nullptr;
}

void CommandCenterController::ShowCoreSystemPanels(float _delay) {
    // What the HUD shows or hides this way lasts only until the next
    // RefreshPlayerBattleshipStateUIAndResources, which decides about the core system anew.
    if (CommandCenterView* view = View()) view->ShowCoreSystem(_delay);
}

void CommandCenterController::HideCoreSystemPanels() {
    if (CommandCenterView* view = View()) view->HideCoreSystem();
}

}  // namespace Velmora::CommandCenter
