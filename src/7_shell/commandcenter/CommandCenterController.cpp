/*
 * Brings the in-run hub up, keeps its shared displays current and takes it down again. Awake puts
 * the hub's mode objects into the global host slots, and Start finds the scene's parts, subscribes
 * to run and player events and launches a routine that ends in FinishInit, where the dialog events
 * are hooked up and the first mode is chosen. After that the refresh methods work out from the
 * current scene, dialog and player state what to show, rather than keeping flags of their own.
 * Teardown drops the subscriptions first and then empties the slots that still point at this hub.
 */
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/BridgeLightsLink.h"
#include "7_shell/commandcenter/CommandCenterGlassWindow.h"

#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/SurrenderPanel.h"
#include "7_shell/commandcenter/ToggleStarMap.h"
#include "7_shell/commandcenter/cutscenes/CutsceneComponents.h"
#include "7_shell/commandcenter/tutorial/TutorialComponents.h"

#include "1_foundation/core/ReloadingStrategy.h"
#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/CinemaMode.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/ILoadingOverlays.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "6_screens/battleship/RunningDialogProbe.h"
#include "6_screens/events/view/DialogScreen.h"
#include "6_screens/events/view/OutcomeResultUI.h"
#include "6_screens/exploration/view/AnomalyIndicator.h"
#include "6_screens/exploration/view/DebugEventSelector.h"
#include "6_screens/exploration/view/SystemPOIVis.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewDebug.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/navigation/view/StarMapHost.h"
#include "6_screens/space/IStellarSystem.h"
#include "6_screens/space/StellarSystemController.h"

#include <algorithm>

namespace Velmora::CommandCenter {

namespace {

// Returned by reference so that callers can write the slot as well as read it. It holds a bare
// pointer that owns nothing, which is why UnregisterHosts has to clear it before the hub goes
// away.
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

// Searches the active scenes on each call and keeps nothing, so the result is meant for use on the
// spot.
Fight::FightController* FightScene() {
    return Engine::SceneManager::FindFirstActive<Fight::FightController>();
}

// Without a run this answers 1, so DelayedLoading has a sector number to pass on in that case too.
int SectorNumber() {
    const RunState* run = GameState::CurrentRunState();
    return run != nullptr ? run->SectorNumber() : 1;
}

bool Confined() {
    return Root::RootScene::GameInConfinedMode();
}

}  // namespace

// --- Access

CommandCenterController::~CommandCenterController() {
    // Runs while the mode members still exist, so no slot is left pointing at a destroyed one.
    // After OnDestroy nothing matches any more and this changes nothing; a copy that never woke
    // leaves another hub's slots alone.
    UnregisterHosts();
}

CommandCenterController* CommandCenterController::Instance() {
    // The search covers calls made before the hub's Awake has filled the slot. A failed search
    // leaves the slot null, so the next call searches again.
    if (ControllerSlot() == nullptr)
        ControllerSlot() = Engine::SceneManager::FindFirstActive<CommandCenterController>();
    return ControllerSlot();
}

bool CommandCenterController::IsCommandCenterDisplayed() {
    // Reads the slot directly instead of calling Instance(), so the question never starts a scene
    // search or fills the slot. A hub that has not yet found its view counts as not displayed.
    const CommandCenterController* controller = ControllerSlot();
    return controller != nullptr && controller->View() != nullptr;
}

Dialogs::DialogChoiceController* CommandCenterController::DialogController() const {
    // The controller belongs to the dialog screen, so it is looked up through the handle on each
    // call. The answer is null until the screen is set or Start finds it; callers have to check.
    Dialogs::DialogScreen* screen = dialogScreen.Get();
    return screen != nullptr ? &screen->Controller() : nullptr;
}

Outcomes::OutcomeResultUI* CommandCenterController::OutcomeResultUI() const {
    Dialogs::DialogScreen* screen = dialogScreen.Get();
    return screen != nullptr ? &screen->OutcomePanel() : nullptr;
}

// Makes the hub scene's component types known to the registry under their string names. Some types
// are registered here one by one, while others come in groups through their own Register
// functions.
void CommandCenterController::Register() {
    Engine::ComponentRegistry::Register<CommandCenterController>("CommandCenterController");
    Engine::ComponentRegistry::Register<CommandCenterView>("CommandCenterView");
    Engine::ComponentRegistry::Register<CommandCenterGlassWindow>("CommandCenterGlassWindow");
    Engine::ComponentRegistry::Register<CommandCenterCharacterReflectionDyer>(
        "CommandCenterCharacterReflectionDyer");
    Engine::ComponentRegistry::Register<Exploration::SystemViewController>("SystemViewController");
    Engine::ComponentRegistry::Register<Exploration::SystemPOIVis>("SystemPOIVis");
    Engine::ComponentRegistry::Register<Exploration::SystemViewDebug>("SystemViewDebug");
    Exploration::SystemViewFsmListener::Register();
    ExpeditionMode::Register();
    Exploration::DebugEventSelector::Register();
    Rendering::RegisterCameraHelpers();
    Tutorial::RegisterTutorialComponents();
    Cutscenes::RegisterCutsceneComponents();
    Space::StellarSystemController::Register();
    BridgeLightsLink::Register();
}

// --- Start-up

void CommandCenterController::Awake() {
    // Done in Awake rather than Start, so the hosts are already in their slots when the parts that
    // woke with the hub run their Start.
    RegisterHosts();
}

// The slots receive the addresses of this hub's own members. If a second hub wakes, its entries
// replace these, and the checks in UnregisterHosts then keep the older hub from removing them.
void CommandCenterController::RegisterHosts() {
    ControllerSlot() = this;
    Navigation::StarMapHost::Set(&starMapMode);
    Exploration::SystemViewHost::Set(&systemViewMode);
    Fight::IHudCommandCenter::Set(&fightMode);
    Expedition::ExpeditionHost::Set(&expeditionMode);
    Root::RootScene::SetCutsceneReturn(&cutsceneMode);
}

// Each slot is tested on its own before it is emptied, so one that another object has taken over
// stays as it is. This also lets OnDestroy and the destructor both call it.
void CommandCenterController::UnregisterHosts() {
    if (&Navigation::StarMapHost::Get() == &starMapMode) Navigation::StarMapHost::Set(nullptr);
    if (Exploration::SystemViewHost::Get() == &systemViewMode) Exploration::SystemViewHost::Reset();
    if (Expedition::ExpeditionHost::Get() == &expeditionMode) Expedition::ExpeditionHost::Reset();
    if (Fight::IHudCommandCenter::Get() == &fightMode) Fight::IHudCommandCenter::Set(nullptr);
    if (ControllerSlot() == this) ControllerSlot() = nullptr;
    if (Root::RootScene::CutsceneReturn() == &cutsceneMode) Root::RootScene::SetCutsceneReturn(nullptr);
}

void CommandCenterController::Start() {
    // Every part of the scene is awake now.
    if (!commandCenterView) {
        // The search is only a fallback: a view already set by the scene's layout is kept. The
        // same holds for the dialog screen and the cinema mode below. The screen has to be
        // resolved before OutcomeResultUI() is asked for further down, since that goes through its
        // handle.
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
                // The buffer is shared by all roots, so it is emptied first to keep one root's
                // switchers from being added again with the next root's.
                switchers.clear();
                scene->GetRoot(i)->GetComponentsInChildren(switchers, true);
                for (Rendering::MaterialSwitcher* found : switchers)
                    holoMaterialSwitchers.emplace_back(found);
            }
        }
    }
    if (CommandCenterView* view = View()) {
        // Taken from the view whenever there is one, replacing a handle set earlier.
        blockingOverlay = Engine::ObjectHandle<Engine::GameObject>(view->BlockingOverlay());
        if (Exploration::SystemViewController* systemView = SystemView()) view->LinkSystemView(*systemView);
    }
    // The outcome panel hides the system view while it is up.
    if (Outcomes::OutcomeResultUI* panel = OutcomeResultUI()) {
        const auto shown = [](UI::UIGroupManager&) {
            if (Exploration::SystemViewController* systemView = SystemView()) systemView->HideSystemUI(true);
        };
        // Checks the scene because the panel can also close elsewhere, for example after a fight,
        // where bringing the system UI back would put it over the wrong screen.
        const auto hidden = [](UI::UIGroupManager&) {
            Exploration::SystemViewController* systemView = SystemView();
            if (systemView != nullptr && GameState::IsInScene(SceneName::Exploration))
                systemView->ShowSystemUI();
        };
        // Each handler serves both the start and the end of the panel's transition, so the system
        // view is put right once more when the transition has finished. Neither captures anything;
        // they look the system view up when they run.
        subscriptions.push_back(panel->OnGroupShowing.Subscribe(shown));
        subscriptions.push_back(panel->OnGroupShown.Subscribe(shown));
        subscriptions.push_back(panel->OnGroupHiding.Subscribe(hidden));
        subscriptions.push_back(panel->OnGroupHidden.Subscribe(hidden));
    }
    if (!surrenderPanelUI)
        surrenderPanelUI = Engine::ObjectHandle<SurrenderPanel>(SurrenderPanel::Create(gameObject()));
    music.JoinStellarSystem();
    // The glass and the HUD are set at once, while dialogs and the first mode wait for the routine
    // started next.
    Initialize();
    StartRoutine(DelayedLoading());
}

void CommandCenterController::OnDestroy() {
    // The handlers hold a bare `this`, so they are cut off before anything else is taken down. An
    // event raised during the remaining steps then no longer reaches the hub through them.
    subscriptions.clear();
    // The probe's function asks Instance() for the hub, which would start a new scene search once
    // the slot is empty.
    Fight::RunningDialogProbe::Reset();
    outcomeAcknowledged.Reset();
    starMapMode.Release();
    fightMode.Release();
    modeSwitch.Release();
    UnregisterHosts();
}

void CommandCenterController::Initialize() {
    InitPlayerBattleshipStateUI();
    // The auxiliary systems list and the mutator badges follow the player's battleship.
    if (CommandCenterInfoPanels* panels = View() != nullptr ? View()->BridgeInfoPanels() : nullptr)
        panels->InitForBattleship(RunState::PlayerBattleship());
    // The run and the player are looked up once, here. If either is missing at this point, its
    // events are not subscribed to later by this class.
    if (RunState* run = GameState::CurrentRunState()) {
        subscriptions.push_back(run->OnFightGenerated.Subscribe(
            [this](const std::string& _data) { dialogHooks.OnFightGeneratedCb(_data); }));
        subscriptions.push_back(run->OnSectorChanged.Subscribe([this] { OnSectorChangedCb(); }));
    }
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        subscriptions.push_back(
            player->OnCurrentPoiChanged.Subscribe([this](Navigation::POI*) { OnCurrentPoiChangedCb(); }));
    // One of three glass states is chosen, and the broken one is tested first because it outranks
    // the reloading strategy: a continued run with a broken bridge stays broken instead of being
    // lightened. A run that is not being continued starts dark.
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
    // Lets ten frames end before the hub asks for loading to finish or sets itself up.
    for (int i = 0; i < 10; ++i) co_await Engine::WaitForEndOfFrame();
    // In confined mode the root's loading flow is not used, so the hub finishes by itself.
    if (Confined()) {
        FinishInit();
        co_return;
    }
    Root::RootScene* root = Root::RootScene::Instance();
    const Root::ILoadingOverlays* overlays = root != nullptr ? root->LoadingController() : nullptr;
    // Read before FinishLoading is called, because that call may change the state of the overlays.
    const bool loadingUp = overlays != nullptr && overlays->IsLoading();
    // The callback can come after the hub has been destroyed. It therefore captures a handle,
    // which then yields null, and not a bare `this`.
    Engine::ObjectHandle<CommandCenterController> self(*this);
    Root::RootScene::FinishLoading(SectorNumber(), GameState::CurrentChapterNumber(), [self] {
        if (CommandCenterController* controller = self.Get()) controller->FinishInit();
    });
    // Without a loading screen up nothing calls back: the hub goes on by itself.
    if (!loadingUp) FinishInit();
}

void CommandCenterController::FinishInit() {
    // Both the loading callback and the direct call in DelayedLoading can lead here. The flag is
    // set before the work begins, so a second arrival cannot subscribe to the dialog events twice
    // or switch the mode again.
    if (finishInitDone) return;
    finishInitDone = true;
    // Comes before the mode switch, so a dialog started on entering the mode already finds the
    // hub's handlers in place.
    InitDialogController();
    if (!Confined()) {
        // A run saved before its player reached the entrance has no system to wait in: it goes on
        // from the star map, as a new run does, rather than on an empty system view.
        const PlayerStatus::PlayerState* player = GameState::PlayerState();
        // Both conditions are needed for the system view. A continued run without an initialized
        // system goes to the star map, and so does a new run even if its system is initialized.
        const bool placed = player != nullptr && player->CurrentSystemIsInitialized();
        if (GameState::GetReloadingStrategy() == ReloadingStrategy::ContinueGame && placed) {
            modeSwitch.SwitchTo(HubMode::SystemView);
            Root::RootScene::TriggerEvent("explorationEnter");
        } else {
            modeSwitch.SwitchTo(HubMode::StarMap);
            Root::RootScene::TriggerEvent("navigationEnter");
        }
    }
    // Runs after the switch because the rules in it depend on the main scene and on the system
    // view's state. It is also reached in confined mode, where no mode has been chosen here.
    RefreshPlayerBattleshipStateUIAndResources();
}

void CommandCenterController::InitDialogController() {
    Dialogs::DialogChoiceController* dialog = DialogController();
    // Without a dialog screen the whole setup is skipped, including the cinema-mode subscription
    // at the end.
    if (dialog == nullptr) return;
    // A wreck's death animation plays only while a dialog runs.
    Fight::RunningDialogProbe::Set([]() -> const Dialogs::DialogDefinition* {
        // The function captures nothing and finds the hub afresh each time. A missing hub, dialog
        // controller or model all give null, which means that no dialog runs.
        CommandCenterController* hub = Instance();
        Dialogs::DialogChoiceController* running = hub != nullptr ? hub->DialogController() : nullptr;
        Dialogs::DialogModel* model = running != nullptr ? running->CurrentDialog() : nullptr;
        return model != nullptr ? &model->CurrentClonedDefinition() : nullptr;
    });
    // Called directly because the subscription made in Initialize only reports later changes; the
    // point the player is already at would otherwise be missed.
    OnCurrentPoiChangedCb();
    subscriptions.push_back(
        dialog->OnOutcomeGenerated.Subscribe([this](const Outcomes::OutcomeResult& _outcome) {
            dialogHooks.OnDialogOutcomeGeneratedCb(_outcome);
        }));
    subscriptions.push_back(
        dialog->OnDialogCompletedEvent().Subscribe([this] { dialogHooks.OnDialogEndedCb(); }));
    subscriptions.push_back(dialog->OnDialogStartedOrResumed.Subscribe(
        [this](const std::function<void()>& _starter) { dialogHooks.OnDialogStartedOrResumedCb(_starter); }));
    subscriptions.push_back(dialog->OnDialogStarted.Subscribe([this] { dialogHooks.OnDialogStarted(); }));
    if (UI::CinemaMode* cinema = cinemaModeController.Get())
        subscriptions.push_back(cinema->OnCinemaModeDeactivated.Subscribe(
            [this] { RefreshPlayerBattleshipStateUIAndResources(); }));
}

void CommandCenterController::OnCurrentPoiChangedCb() {
    Dialogs::DialogChoiceController* dialog = DialogController();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // When the player has no initialized point yet, the dialog controller keeps the randomizer it
    // has. Otherwise it gets a new randomizer object built from the point's own, so its draws
    // follow from that point.
    if (dialog == nullptr || player == nullptr || !player->CurrentPOIInitialized()) return;
    if (Navigation::POI* poi = player->CurrentPOI())
        dialog->OverwriteRandomizer(std::make_shared<Tools::SeededRandomizer>(poi->Randomizer()));
}

void CommandCenterController::OnSectorChangedCb() {
    if (Dialogs::DialogChoiceController* dialog = DialogController()) dialog->ClearDialogInProgress();
}

// --- HUD and star-map button

void CommandCenterController::RefreshPlayerBattleshipStateUIAndResources() {
    CommandCenterView* view = View();
    if (view == nullptr) return;
    Dialogs::DialogChoiceController* dialog = DialogController();
    // A dialog counts as running only with a non-empty id and while it is not complete, so one
    // that has ended but still has its id does not keep the HUD up.
    const bool dialogRunning =
        dialog != nullptr && !dialog->CurrentDialogId().empty() && !dialog->DialogIsComplete();
    const Dialogs::DialogDefinition* definition = dialogRunning ? dialog->Definition() : nullptr;
    const bool storyDialog = definition != nullptr && definition->HasStoryTag();
    const UI::CinemaMode* cinema = cinemaModeController.Get();
    // The transitions count as busy too, so the HUD does not flash up while the cinema bars are
    // still moving in or out.
    const bool cinemaBusy =
        cinema != nullptr && (cinema->IsActivated() || cinema->IsTransitingBetweenState());
    const SceneName scene = GameState::MainScene();
    Exploration::SystemViewController* systemView = SystemView();
    // Either reason is enough. An ordinary dialog shows the HUD even when the player cannot act,
    // whereas a story dialog shows it only if the system view says the player can.
    const bool systemViewTerm =
        scene == SceneName::Exploration && ((dialogRunning && !storyDialog && !cinemaBusy) ||
                                            (systemView != nullptr && systemView->UserCanAct()));
    Navigation::NavigationControllerBehaviour* map = StarMap();
    const bool starMapTerm = !storyDialog && !cinemaBusy && scene == SceneName::Navigation &&
                             map != nullptr && map->CurrentStateStr() != "Moving";
    // The core system (the inhibited-fight panel) while the player is free in the system view.
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
    const bool hasMutator = battleship != nullptr && battleship->BattleshipDef() != nullptr &&
                            battleship->BattleshipDef()->HasMutator();
    // Stricter than the rule for the auxiliary systems: the shop, the drop selection and the
    // upgrade screen must also be closed, and the battleship needs a mutator. With the shop open,
    // the auxiliary systems may therefore stay while this panel goes.
    const bool coreSystemTerm = systemView != nullptr && !systemView->NavigationPoiButtonsDisplayed() &&
                                systemView->UserCanAct() && !dialogRunning && !systemView->ShopIsShown() &&
                                !systemView->SelectingDropable() && !systemView->UpgradeIsShown() &&
                                hasMutator;
    // The auxiliary systems while the player is free in the system view or fighting; the fight's
    // mutator badge in the fight.
    const bool freeSystemView = systemView != nullptr && !systemView->NavigationPoiButtonsDisplayed() &&
                                systemView->UserCanAct() && !dialogRunning;
    // The scene is tested first, so the search for a fight controller is made only during a fight.
    // In other scenes the pointer stays null and `fightTerm` is false.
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
    // This condition differs from the HUD's below. In an expedition the resources show without the
    // HUD, and in a fight the HUD can show without the resources, because `fightTerm` is not part
    // of it.
    if (systemViewTerm || starMapTerm || scene == SceneName::Expedition) {
        view->ShowResources();
    } else {
        view->HideResources(1.0f);
    }
    RefreshPlayerBattleshipStateUI(systemViewTerm || starMapTerm || fightTerm);
    // Set on every refresh, whether the HUD is shown or hidden: 64 on the star map and 0
    // elsewhere, so the inset does not linger after the map is left.
    if (Fight::BattleshipStateUI* hud = PlayerHud())
        hud->SetTopInset(scene == SceneName::Navigation ? STAR_MAP_HUD_INSET : 0.0f);
}

void CommandCenterController::LockStarMap(const void* _lock) {
    // Locks are kept as a list and not as a set, so the same lock can be held several times. The
    // pointer is only compared, never followed; it serves as the holder's identity.
    starmapButtonLocks.push_back(_lock);
    RefreshToggleStarMap();
}

void CommandCenterController::UnlockStarMap(const void* _lock) {
    // Removes one entry at most. After two calls of LockStarMap with the same pointer, one unlock
    // leaves an entry behind and the button stays locked. An unknown pointer removes nothing.
    const auto found = std::find(starmapButtonLocks.begin(), starmapButtonLocks.end(), _lock);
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
    // The context is tested before Get() is called, since there may be none yet. A missing context
    // and a missing current system are treated alike, as a system that is not known.
    const Navigation::NavigationSystem* system = Navigation::NavigationContext::HasContext()
                                                     ? Navigation::NavigationContext::Get().CurrentSystem()
                                                     : nullptr;
    const bool systemKnown = player != nullptr && system != nullptr;
    const SaveState* profile = GameState::CurrentSaveState();
    const bool premises = profile != nullptr && profile->StoryProgression().IsInStoryPremises();
    const bool entrySystem = systemKnown && system->Type() == Navigation::SystemType::Enter;
    const SceneName scene = GameState::MainScene();
    // The rule can only block in chapter 1, when the profile demands an expedition first and none
    // has been done. In chapter 2, or without a profile, it stays true.
    bool expeditionRule = true;
    if (profile != nullptr && profile->forceExpeditionBeforeMap && !profile->hasDoneFirstExpedition)
        expeditionRule = GameState::CurrentChapterNumber() != 1;
    Navigation::NavigationControllerBehaviour* map = StarMap();
    // This and the system view's counterpart below are tied to different scenes, so at most one is
    // true. In a fight, an expedition or a cutscene both are false and the button is inactive.
    const bool mapIdle = scene == SceneName::Navigation && map != nullptr && map->CurrentStateStr() == "Idle";
    Exploration::SystemViewController* systemView = SystemView();
    Exploration::SystemViewFsmListener* flow = systemView != nullptr ? systemView->Flow() : nullptr;
    const bool systemAwaiting =
        scene == SceneName::Exploration && flow != nullptr && flow->CurrentStateStr() == "AwaitingAction";
    // A missing system view counts as having no shop and no lock, so the star map can still have
    // an active button without one.
    const bool noShopLock = systemView == nullptr || !systemView->ShopOrDropLock();
    const bool noShop = systemView == nullptr || !systemView->ShopIsShown();
    // A chapter's (or the game's) last system ends the run: its star map no longer opens.
    if (GameState::IsEndOfChapter() || GameState::IsEndGame()) return false;
    // Comes before the general rule, which refuses the story premises altogether. In the entry
    // system the button is active whatever the locks, the shop or the expedition rule say; only
    // the end of a chapter or of the game, tested above, outranks it.
    if (premises && entrySystem && scene == SceneName::Exploration) return true;
    return !premises && systemKnown && (mapIdle || systemAwaiting) && noShopLock && noShop &&
           starmapButtonLocks.empty() && expeditionRule;
}

// --- The glass

void CommandCenterController::LightenCommandCenter(Callback _onDone) {
    CommandCenterView* view = View();
    // The callback runs at once here, so a sequence that waits for the glass goes on even when
    // there is nothing to clear. An empty callback is allowed.
    if (view == nullptr || view->State() == GlassState::broken) {
        if (_onDone) _onDone();
        return;
    }
    view->LightenCommandCenter(std::move(_onDone));
}

void CommandCenterController::DarkenCommandCenter() {
    // Hands the view an empty callback and does not look at the glass state itself, unlike the
    // overload that takes a callback.
    if (CommandCenterView* view = View()) view->DarkenCommandCenter({});
}

void CommandCenterController::LightenCommandCenter() {
    if (CommandCenterView* view = View()) view->LightenCommandCenter({});
}

void CommandCenterController::DarkenCommandCenter(Callback _onDone) {
    CommandCenterView* view = View();
    if (view == nullptr || view->State() == GlassState::broken) {
        if (_onDone) _onDone();
        return;
    }
    view->DarkenCommandCenter(std::move(_onDone));
}

// --- The outcome panel

void CommandCenterController::AwaitOutcomeAcknowledged(Outcomes::OutcomeResultUI& _panel,
                                                       Callback _acknowledged) {
    // Wraps the plain callback so that both overloads share one subscription. The wrapper is never
    // empty, which is why the test for an empty callback has to be inside it.
    AwaitOutcomeAcknowledged(_panel,
                             [acknowledged = std::move(_acknowledged)](const Outcomes::OutcomeResult&) {
                                 if (acknowledged) acknowledged();
                             });
}

void CommandCenterController::AwaitOutcomeAcknowledged(Outcomes::OutcomeResultUI& _panel,
                                                       OutcomeCallback _acknowledged) {
    // Assigning replaces the earlier subscription, so only the latest waiter is called.
    outcomeAcknowledged = _panel.OnOutcomeAcknowledged.Subscribe(
        [this, acknowledged = std::move(_acknowledged)](const Outcomes::OutcomeResult& _outcome) {
            // Ends the wait before the callback runs. If the callback waits for another outcome,
            // that new subscription stays; a reset made afterwards would remove it.
            outcomeAcknowledged.Reset();
            if (acknowledged) acknowledged(_outcome);
        });
}

// --- The player's battleship HUD

Fight::BattleshipStateUI* CommandCenterController::PlayerHud() const {
    const CommandCenterView* view = View();
    return view != nullptr ? view->PlayerBattleshipStateUI() : nullptr;
}

// Binds the HUD to the battleship the run has at the time of the call. Initialize does this once
// at start-up, before it subscribes to the run's events.
void CommandCenterController::InitPlayerBattleshipStateUI() {
    Fight::BattleshipStateUI* hud = PlayerHud();
    if (hud == nullptr) return;
    // Without a battleship the HUD follows nothing and stays empty.
    hud->Init(RunState::PlayerBattleship(), nullptr);
    // Outside a fight the rooms carry no critical effect.
    hud->CriticalManager().Init(nullptr);
}

void CommandCenterController::PlayerHudToCommandCenterMode() {
    if (Fight::BattleshipStateUI* hud = PlayerHud()) hud->SwitchToCommandCenterMode();
}

void CommandCenterController::PlayerHudToCombatMode() {
    if (Fight::BattleshipStateUI* hud = PlayerHud()) hud->SwitchToCombatMode();
}

void CommandCenterController::PlayerHudDockVisibility(bool _visible) {
    if (Fight::BattleshipStateUI* hud = PlayerHud()) hud->SetDockVisibility(_visible);
}

void CommandCenterController::RefreshPlayerBattleshipStateUI(bool _shown) {
    CommandCenterView* view = View();
    // Only shows or hides the panel. Whether it should be shown is decided by the caller, such as
    // RefreshPlayerBattleshipStateUIAndResources, whose next call overrides a state set here
    // directly.
    if (view == nullptr) return;
    if (_shown) {
        view->ShowPlayerBattleshipStateUI();
    } else {
        view->HidePlayerBattleshipStateUI();
    }
}

}  // namespace Velmora::CommandCenter
