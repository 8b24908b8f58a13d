/*
 * Drives the fight scene through its state machine: each state entry does its step, and events
 * such as "showing-ended" or "tutorial-ended" move the machine on. Set-up creates the battlefield
 * and has the FightBuilder fill it, showing chains the camera move, the battlefield view and the
 * grid, and then tutorials, combat, and victory or defeat follow. Waiting is done through one-shot
 * subscriptions held as members, so a missing view or link takes a direct path that keeps the flow
 * moving. The rest serves other code through the single live instance: fight-to-world conversions,
 * surrender handling and gamepad navigation over the grid and the HUD.
 */
#include "4_game/fight/flow/FightController.h"

#include "1_foundation/engine/WaitForEndOfFrame.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/IBattlefieldUI.h"
#include "4_game/fight/flow/IBattleshipStateUI.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "4_game/fight/flow/IEnemyAdmiral.h"
#include "4_game/fight/flow/IFightSceneHost.h"
#include "4_game/fight/flow/IFightTutorials.h"
#include "4_game/fight/flow/IHexGridUI.h"
#include "4_game/fight/flow/IPlayerFightInput.h"
#include "4_game/fight/flow/IRoomControlUI.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/CommandConsoleHints.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;

// Asserted when a static conversion is called while no controller is alive; the callers then fall
// back to a neutral result.
constexpr std::string_view NO_INSTANCE = "A FightController instance must exist";

// The fight scene's host when the scene has none: the defaults of every operation.
class DefaultFightSceneHost : public IFightSceneHost {};

// The controller's transform, after the assertion the conversions make without a controller.
const Engine::Transform* ControllerTransform() {
    // The pointer returned is only good while the controller lives, so callers use it at once and
    // do not keep it.
    FightController* controller = FightController::Instance();
    if (controller == nullptr) {
        Engine::PlatformLog::Assert(NO_INSTANCE);
        return nullptr;
    }
    return &controller->transform();
}

}  // namespace

// A copy takes only the tuning values. Views, host, subscriptions, the builder's contents and the
// running transition stay at their defaults, so a copied controller has to be linked again before
// it can show a fight.
FightController::FightController(const FightController& _other)
    : ComponentOf(_other),
      axisToInputThreshold(_other.axisToInputThreshold),
      delayBeforeAxisHold(_other.delayBeforeAxisHold),
      maxAxisInputPerSecondsWhenHolding(_other.maxAxisInputPerSecondsWhenHolding),
      cardinalNavigationThreshold(_other.cardinalNavigationThreshold),
      startShowingWhenHidden(_other.startShowingWhenHidden) {}

FightController::~FightController() {
    // Cleared only when the slot still holds this object, so that destroying an older controller
    // does not unregister a newer one that has taken its place.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

// A function-local static is created on first use, which makes the slot usable from any other
// static initialiser. The same pattern serves the root sender, the player input and the tutorials
// below.
FightController*& FightController::InstanceSlot() {
    static FightController* instance = nullptr;
    return instance;
}

FightController* FightController::Instance() {
    return InstanceSlot();
}

FightController::RootEventSender& FightController::RootSender() {
    static RootEventSender sender;
    return sender;
}

IPlayerFightInput*& FightController::PlayerInputSlot() {
    static IPlayerFightInput* input = nullptr;
    return input;
}

IFightTutorials*& FightController::TutorialsSlot() {
    static IFightTutorials* tutorials = nullptr;
    return tutorials;
}

// These links are static and outlive any controller, so destroying the scene does not clear them;
// whoever registered them has to reset them before the objects they point to go away.
void FightController::ResetLinks() {
    RootSender() = nullptr;
    PlayerInputSlot() = nullptr;
    TutorialsSlot() = nullptr;
}

// Events for the flow above the fight, as opposed to SendEvent, which drives this controller's own
// state machine. With no sender registered the event is dropped with a warning.
void FightController::SendRootEvent(std::string_view _event) {
    if (RootSender()) {
        RootSender()(_event);
    } else {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "No root flow to send \"" + std::string(_event) + "\" to");
    }
}

// Never yields null: without a scene host, a default one is created on first need and kept for the
// controller's life. Callers can therefore use the result without a test.
IFightSceneHost& FightController::Host() {
    if (host != nullptr) return *host;
    if (!defaultHost) defaultHost = std::make_unique<DefaultFightSceneHost>();
    return *defaultHost;
}

void FightController::SetViews(const FightBuilder::Views& _views) {
    fightBuilder.SetViews(_views);
    // The combined display handle is made from the views' own handles, so it has to be rebuilt
    // whenever the views change or it would go on following the old ones.
    RebuildDisplayHandle();
}

void FightController::SetHost(IFightSceneHost* _host) {
    host = _host;
    // Passes Host() and not the raw argument, so a null host gives the builder the default one
    // instead of a null pointer.
    fightBuilder.SetHost(&Host());
}

void FightController::RebuildDisplayHandle() {
    // Cleared first so that calling SetViews again does not add the same handles twice. With
    // neither view present the count stays at zero, and the state methods then show or hide the
    // handle themselves.
    displayableHandle.Clear();
    const FightBuilder::Views& views = fightBuilder.GetViews();
    if (views.battlefieldUI != nullptr) displayableHandle.AddHandle(views.battlefieldUI->DisplayHandle());
    if (views.hexGridUI != nullptr) displayableHandle.AddHandle(views.hexGridUI->DisplayHandle());
}

void FightController::Read(Engine::FieldReader& _fields) {
    FsmListenerBehaviour::Read(_fields);
    _fields.Read("axisToInputThreshold", axisToInputThreshold);
    _fields.Read("delayBeforeAxisHold", delayBeforeAxisHold);
    _fields.Read("maxAxisInputPerSecondsWhenHolding", maxAxisInputPerSecondsWhenHolding);
    _fields.Read("cardinalNavigationThreshold", cardinalNavigationThreshold);
    _fields.Read("startShowingWhenHidden", startShowingWhenHidden);
}

void FightController::Register() {
    Engine::ComponentRegistry::Register<FightController>("FightController");
}

// Binds methods to state names. The strings must match the state machine's names exactly,
// including the spelling "Hidding". Only FightSetup also has an update method, because it waits
// for loads by polling.
void FightController::DeclareFsmListenerMethods(MethodList& _methods) {
    FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    using C = FightController;
    constexpr Phase entered = Phase::OnEntered;
    _methods.Add("OnInitEntered", &C::OnInitEntered, {{"Init", entered}});
    _methods.Add("OnHiddenEntered", &C::OnHiddenEntered, {{"Hidden", entered}});
    _methods.Add("OnFightSetupEntered", &C::OnFightSetupEntered, {{"FightSetup", entered}});
    _methods.Add("OnFightSetupUpdated", &C::OnFightSetupUpdated, {{"FightSetup", Phase::OnUpdate}});
    _methods.Add("OnShowingEntered", &C::OnShowingEntered, {{"Showing", entered}});
    _methods.Add("OnTutorialEntered", &C::OnTutorialEntered, {{"Tutorial", entered}});
    _methods.Add("OnFightEntered", &C::OnFightEntered, {{"Fight", entered}});
    _methods.Add("OnHiddingEntered", &C::OnHiddingEntered, {{"Hidding", entered}});
    _methods.Add("OnVictoryEntered", &C::OnVictoryEntered, {{"Victory", entered}});
    _methods.Add("OnShowDefeatDialogEntered", &C::OnShowDefeatDialogEntered, {{"ShowDefeatDialog", entered}});
    _methods.Add("OnFightEndedEntered", &C::OnFightEndedEntered, {{"FightEnded", entered}});
}

void FightController::Awake() {
    // A second controller raises the assertion but still takes over the slot on the next step, so
    // the latest one to wake is the one the static functions use.
    if (InstanceSlot() != nullptr && InstanceSlot() != this)
        Engine::PlatformLog::Assert("There should be only one FightController at the same time");
    InstanceSlot() = this;
    displayableHandle.target = "FightController";
    // Gives the builder a host even when SetHost is never called.
    fightBuilder.SetHost(&Host());
    FsmListenerBehaviour::Awake();
    InstantHide();
    // Progress 0 towards the fight is the system end of the camera's path, the same value a
    // finished return to the system ends on.
    Host().ApplyCameraTransition(0.0f, true);
}

// The sequence and most of the subscriptions hold callbacks that capture this object, so they are
// dropped here before it goes away. The views and the battlefield that raise the events may
// outlive it.
void FightController::OnDestroy() {
    camerasTransitionSequence.Kill();
    surrenderProposal.Reset();
    handleShown.Reset();
    handleHidden.Reset();
    battlefieldViewShown.Reset();
    gridViewShown.Reset();
    gridViewHidden.Reset();
    officerRemoved.Reset();
    confirmPanelShown.Reset();
    // The list's address is the key under which the HUD navigation holds its pause. It has to be
    // released here, since that address stops being valid with the controller.
    Battlefield::UnregisterForPause(&uiHudNavigationList);
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    FsmListenerBehaviour::OnDestroy();
}

void FightController::Update() {
    // The enemy admiral thinks while its fight lasts.
    if (Battlefield::HasInstance()) {
        if (IEnemyAdmiral* admiral = fightBuilder.AiController()) admiral->Update();
    }
    // The HUD elements present can change during a fight, so the list is refreshed on each update;
    // it is only needed on console, where SelectUINavigationElement steps through it.
    if (GameState::IsInFight() && Tools::PlatformOverride::IsConsole())
        fightBuilder.FillUINavigationList(uiHudNavigationList);
    ProcessGridMove();
}

// --- States

void FightController::InstantHide() {
    const FightBuilder::Views& views = fightBuilder.GetViews();
    if (views.battlefieldUI != nullptr) views.battlefieldUI->InstantHide();
    if (views.hexGridUI != nullptr) views.hexGridUI->InstantHide();
    // With no view behind it, nothing else would change the handle's state, so it is hidden
    // directly.
    if (displayableHandle.Count() == 0) displayableHandle.InstantHide();
    camerasTransitionSequence.Kill();
    SetFightOnlyItemsActive(false);
}

// Outside confined mode the scene starts hidden at once and reports the hiding as done. In
// confined mode nothing is sent from here, so the machine stays in Init until another event moves
// it.
void FightController::OnInitEntered(Phase, std::string_view, std::string_view) {
    if (UI::ConfinedMode::IsOn()) return;
    InstantHide();
    SendEvent("hidding-ended");
}

void FightController::OnHiddenEntered(Phase, std::string_view, std::string_view) {
    if (startShowingWhenHidden && GameState::IsInFight()) StartShowing();
}

void FightController::OnFightSetupEntered(Phase, std::string_view, std::string_view) {
    SetupNewFight();
}

void FightController::SetupNewFight() {
    std::shared_ptr<const FightConfiguration> fightConfiguration;
    // The configuration lives as long as the game.
    if (const Configuration* configuration = GameConfig::Configuration())
        fightConfiguration = std::shared_ptr<const FightConfiguration>(std::shared_ptr<void>(),
                                                                       &configuration->FightConfiguration());
    // The battlefield must exist before the builder runs, because the builder fills the current
    // instance. The configuration pointer passed in is an aliasing shared_ptr with no owner: it is
    // not null, yet releasing it deletes nothing.
    Battlefield& battlefield = Battlefield::CreateInstance(fightConfiguration);
    fightBuilder.SetupNewFight();
    // Assigning the subscription replaces the one from the previous fight, so only the current
    // battlefield can open the surrender dialog.
    surrenderProposal = battlefield.OnEnemySurrenderProposal.Subscribe([this] { ShowSurrenderDialog(); });
    victoryFromSurrender = false;
    hasWon = false;
    // The reward is read now because the descriptor is detached from the player on victory.
    // Accepting a surrender later replaces this value with the surrender's own result.
    if (PlayerStatus::FightDescriptor* descriptor =
            PlayerStatus::FightDescriptor::GetCurrentFightDescriptor())
        outcomeResult = descriptor->GetFightOutcomeResult();
    if (RunState* run = GameState::CurrentRunState()) run->SavePreFightState();
}

// Both top views load asynchronously, so readiness is polled on each update. The builder also
// counts a reported missing view as ready, which keeps a missing asset from blocking the fight
// here.
void FightController::OnFightSetupUpdated(Phase, std::string_view, std::string_view) {
    if (fightBuilder.PlayerTopVizReady() && fightBuilder.EnemyTopVizReady()) SendEvent("fightSetupComplete");
}

void FightController::OnShowingEntered(Phase, std::string_view, std::string_view) {
    // When everything is already visible the shown event would not come again, so the state is
    // ended at once instead of waiting for it.
    if (displayableHandle.IsShown()) {
        SendEvent("showing-ended");
        return;
    }
    // Subscribed before the transition starts so that the event cannot be missed. The handler
    // drops its own subscription first, which makes it fire once per showing.
    handleShown = displayableHandle.OnShown.Subscribe([this](UI::AbstractDisplayableHandle&) {
        handleShown.Reset();
        SendEvent("showing-ended");
    });
    // If the views are already on their way in, the transition is left alone; starting another
    // would kill the running one and restart the camera from the beginning.
    if (!displayableHandle.IsShowing()) StartTransition(true);
}

// Moves the camera and the player's battleship between the system view and the fight, both over
// CAMERA_TRANSITION_DURATION. Going to the fight, its completion starts the chain battlefield
// view, grid, OnGridViewShown; going back, it only records that the system is in view.
void FightController::StartTransition(bool _toFight) {
    // A new transition replaces a running one; two at once would both write the camera and the
    // battleship's position.
    camerasTransitionSequence.Kill();
    transitionProgress = 0.0f;
    IFightSceneHost& stage = Host();
    if (_toFight) stage.MoveFightToSystemView();
    // The camera moves in real time, whatever the fight's speed.
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.SetUpdate(true);
    if (Engine::GameObject* topViz = fightBuilder.PlayerTopVizObject()) {
        Engine::Transform* transform = &topViz->transform();
        // The battleship is placed out of the camera's sight before the tween begins, and its
        // local end point is zero, the place of its anchor. On the way back the same path is run
        // from wherever it stands.
        if (_toFight) transform->SetLocalPosition(PLAYER_BATTLESHIP_OUT_OF_CAM_POSITION);
        const Engine::Vector3 end = _toFight ? Engine::Vector3{} : PLAYER_BATTLESHIP_OUT_OF_CAM_POSITION;
        Engine::TweenHandle move =
            Engine::Tweens::To([transform] { return transform->LocalPosition(); },
                               [transform](Engine::Vector3 _p) { transform->SetLocalPosition(_p); }, end,
                               CAMERA_TRANSITION_DURATION);
        // The battleship is visible for the whole move in both directions: switched on as the move
        // in starts, and switched off only once the move out is complete.
        if (_toFight) {
            move.OnStart([topViz] { topViz->SetActive(true); });
        } else {
            move.OnComplete([topViz] { topViz->SetActive(false); });
        }
        sequence.Insert(0.0f, move);
    }
    Engine::TweenHandle progress =
        Engine::Tweens::To([this] { return transitionProgress; },
                           [this, &stage, _toFight](float _x) {
                               transitionProgress = _x;
                               // Progress runs from 0 to 1 in both directions, while the host
                               // expects 0 for the system and 1 for the fight. On the way back it
                               // is mirrored: a progress of 0.25 is passed on as 0.75.
                               stage.ApplyCameraTransition(_toFight ? _x : 1.0f - _x, _toFight);
                           },
                           1.0f, CAMERA_TRANSITION_DURATION);
    sequence.Insert(0.0f, progress);
    sequence.OnStart([this, _toFight] {
        visibilityStatus = _toFight ? FightVisibilityStatus::TransitioningToFight
                                    : FightVisibilityStatus::TransitioningToSystem;
    });
    if (_toFight) {
        sequence.OnComplete([this] {
            visibilityStatus = FightVisibilityStatus::InFight;
            IBattlefieldUI* battlefieldUI = fightBuilder.GetViews().battlefieldUI;
            // Without a battlefield view no shown event would come, so the next step is called
            // directly. OnBattlefieldViewShown does the same for a missing grid.
            if (battlefieldUI == nullptr) {
                OnBattlefieldViewShown();
                return;
            }
            // The subscription is made before StartShowing, so a view that becomes visible at once
            // still triggers the next step.
            battlefieldViewShown =
                battlefieldUI->DisplayHandle()->OnShown.Subscribe([this](UI::AbstractDisplayableHandle&) {
                    battlefieldViewShown.Reset();
                    OnBattlefieldViewShown();
                });
            battlefieldUI->StartShowing();
        });
    } else {
        sequence.OnComplete([this] { visibilityStatus = FightVisibilityStatus::InSystem; });
    }
    camerasTransitionSequence = sequence;
}

void FightController::OnBattlefieldViewShown() {
    // Every fight opens paused.
    Battlefield::Pause(true);
    IHexGridUI* gridUI = fightBuilder.GetViews().hexGridUI;
    if (gridUI == nullptr) {
        OnGridViewShown();
        return;
    }
    gridViewShown = gridUI->DisplayHandle()->OnShown.Subscribe([this](UI::AbstractDisplayableHandle&) {
        gridViewShown.Reset();
        OnGridViewShown();
    });
    gridUI->StartShowing();
}

// Last step of the showing chain, reached once the camera and whichever views exist are in place.
// The grid and both battleships are initialised first, then the fight-only items, the HUD and the
// input are turned on.
void FightController::OnGridViewShown() {
    if (IHexGridUI* gridUI = fightBuilder.GetViews().hexGridUI) gridUI->InitForFight();
    if (fightBuilder.PlayerBattleship()) fightBuilder.PlayerBattleship()->InitForFight();
    if (fightBuilder.EnemyBattleship()) fightBuilder.EnemyBattleship()->InitForFight();
    SetFightOnlyItemsActive(true);
    fightBuilder.InitializeBattleshipStateUIs();
    if (fightInputContext != nullptr) fightInputContext->SetEnabled(true);
    if (const auto battleship = RunState::PlayerBattleship()) {
        // The handler is static and captures nothing. The subscription is dropped when the fight
        // starts hiding, so an officer lost outside the fight does not open this dialog.
        officerRemoved = battleship->OnOfficerOutOfCombat.Subscribe(
            [](PlayerStatus::OfficerState& _officer) { OnPlayerOfficerRemovedCb(_officer); });
    }
    // Any confirmation panel opened during the fight pauses it, whoever opened it. Hiding removes
    // this subscription again.
    confirmPanelShown = UI::ConfirmPanel::OnPanelShown().Subscribe([] { Battlefield::Pause(true); });
    // Without views the fight is shown once the camera is in place.
    if (displayableHandle.Count() == 0) displayableHandle.InstantShow();
}

void FightController::OnPlayerOfficerRemovedCb(PlayerStatus::OfficerState& _officer) {
    using Tools::Internationalization::i18n;
    const bool died = _officer.HasDied();
    // Opening the dialog pauses the fight.
    UI::ConfirmPanel::Display(
        i18n::t(died ? "fight.officer.died.popup.title" : "fight.officer.injured.popup.title"),
        i18n::t(died ? "fight.officer.died.popup.text" : "fight.officer.injured.popup.text",
                {"NAME", _officer.Name()}),
        i18n::t("global.buttons.ok.label"), {}, nullptr);
}

void FightController::SetFightOnlyItemsActive(bool _active) {
    for (Engine::GameObject* item : fightOnlyItems) {
        if (item != nullptr) item->SetActive(_active);
    }
}

// Picks the lesson sequence by fights won in this run: the full sequence while the count is 0, or
// when there is no run, and the shorter one afterwards. Without a tutorial system the state ends
// at once, as combat only follows "tutorial-ended".
void FightController::OnTutorialEntered(Phase, std::string_view, std::string_view) {
    const RunState* run = GameState::CurrentRunState();
    IFightTutorials* tutorials = TutorialsSlot();
    if (tutorials == nullptr) {
        SendEvent("tutorial-ended");
        return;
    }
    if (run != nullptr && run->fightWonCount != 0) {
        LaterFightTutorialStep(0);
        return;
    }
    TutorialStep(0);
}

// Needs at least one officer and at least one dock. The predicate accepts any dock, so the check
// is whether one exists, not whether it is free.
bool FightController::CanSeatAnOfficer() {
    const auto battleship = RunState::PlayerBattleship();
    if (battleship == nullptr || battleship->Officers().empty()) return false;
    return battleship->CheckSupportDocksAny([](const IDock&) { return true; },
                                            PlayerStatus::BattleshipRoom::None);
}

void FightController::LaterFightTutorialStep(int _step) {
    IFightTutorials* tutorials = TutorialsSlot();
    if (tutorials == nullptr) {
        SendEvent("tutorial-ended");
        return;
    }
    // The officers' lesson waits for the first fight in which an officer can be seated, which
    // comes after the run's first fight when the battleship starts without an officer dock; the
    // lesson of a later fight follows it.
    if (_step == 0 && CanSeatAnOfficer() &&
        tutorials->TryStartTutorial("officer_deploy", [this] { LaterFightTutorialStep(1); })) {
        if (IBattlefieldUI* battlefieldUI = fightBuilder.GetViews().battlefieldUI)
            battlefieldUI->ShowUIElements();
        return;
    }
    // At most one of the two starts, since the second is tried only when the first refuses. Their
    // callbacks are empty because EndTutorials waits for the end of all tutorials instead.
    const bool started = tutorials->TryStartTutorial("squadron_strong_against", [] {}) ||
                         tutorials->TryStartTutorial("fight_mutator", [] {});
    if (!started) {
        SendEvent("tutorial-ended");
        return;
    }
    EndTutorials(true);
    if (IBattlefieldUI* battlefieldUI = fightBuilder.GetViews().battlefieldUI)
        battlefieldUI->ShowUIElements();
}

// With true, "tutorial-ended" is sent once all running tutorials have finished; with false, or
// without a tutorial system, it is sent immediately. Pass true only after a tutorial has started.
void FightController::EndTutorials(bool _waitForAll) {
    IFightTutorials* tutorials = TutorialsSlot();
    if (!_waitForAll || tutorials == nullptr) {
        SendEvent("tutorial-ended");
        return;
    }
    tutorials->WhenAllTutorialsEnded([this] { SendEvent("tutorial-ended"); });
}

// Runs the first fight's lessons as a chain. Each started lesson calls the next step when it ends,
// and a lesson that refuses to start falls through to the next step directly, so the chain reaches
// EndTutorials whichever lessons are available.
void FightController::TutorialStep(int _step) {
    IFightTutorials* tutorials = TutorialsSlot();
    if (tutorials == nullptr) {
        SendEvent("tutorial-ended");
        return;
    }
    // Mobile counts as console here: both get the two room lessons, steps 3 and 4. On other
    // platforms step 3 goes straight to the pause lesson, so their order is 0, 1, 2, 3 and then
    // the end.
    const bool console = Tools::PlatformOverride::IsConsole() || Tools::PlatformOverride::IsMobile();
    switch (_step) {
        case 0:
            if (CanSeatAnOfficer() &&
                tutorials->TryStartTutorial("officer_deploy", [this] { TutorialStep(1); })) {
                if (IBattlefieldUI* battlefieldUI = fightBuilder.GetViews().battlefieldUI)
                    battlefieldUI->ShowUIElements();
            } else {
                TutorialStep(1);
            }
            return;
        case 1:
            if (tutorials->TryStartTutorial("squadron_deploy", [this] { TutorialStep(2); })) {
                if (IBattlefieldUI* battlefieldUI = fightBuilder.GetViews().battlefieldUI)
                    battlefieldUI->ShowUIElements();
            } else {
                TutorialStep(2);
            }
            return;
        case 2:
            if (!tutorials->TryStartTutorial("weapon_deploy", [this] { TutorialStep(3); })) TutorialStep(3);
            return;
        case 3:
            if (console) {
                if (tutorials->TryStartTutorial("room_control", [this] { TutorialStep(4); })) {
                    if (playerRoomControlUI != nullptr)
                        playerRoomControlUI->Show(PlayerStatus::BattleshipRoom::Squadrons, false);
                } else {
                    TutorialStep(4);
                }
            } else {
                // The result of starting the lesson decides the wait: started, the state ends
                // after it; refused, the state ends at once.
                EndTutorials(tutorials->TryStartTutorial("pause", [] {}));
            }
            return;
        case 4:
            // Opens the squadron hangar in the room panel that the previous lesson put on screen.
            if (tutorials->TryStartTutorial("room_deploy", [this] { TutorialStep(5); })) {
                if (playerRoomControlUI != nullptr) playerRoomControlUI->OpenSquadronHangar();
            } else {
                TutorialStep(5);
            }
            return;
        // Step 5, reached only through the room lessons. The room panel is minified here when the
        // pause lesson starts.
        default:
            if (tutorials->TryStartTutorial("pause", [] {})) {
                EndTutorials(true);
                if (playerRoomControlUI != nullptr) playerRoomControlUI->Minify();
            } else {
                EndTutorials(false);
            }
            return;
    }
}

// Hands the overlays to the player's input before the battlefield is set in progress, so orders
// can be drawn from the first moment of combat.
void FightController::OnFightEntered(Phase, std::string_view, std::string_view) {
    if (IPlayerFightInput* input = PlayerInputSlot()) {
        input->InitPlayerControllerForFight(overlays.battleshipWeaponGabarit,
                                            overlays.battleshipDesinationWeaponGabarit, overlays.hexPathUI,
                                            overlays.hexGabaritUI);
    }
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    if (IBattlefieldUI* battlefieldUI = fightBuilder.GetViews().battlefieldUI)
        battlefieldUI->ShowUIElements();
}

void FightController::OnVictoryEntered(Phase, std::string_view, std::string_view) {
    IPlayerFightInput* input = PlayerInputSlot();
    if (input != nullptr) input->FightRelatedReset();
    hasWon = true;
    if (input != nullptr) input->DeselectSelectable();
    if (IEnemyAdmiral* admiral = fightBuilder.AiController()) admiral->StopThinking();
    // The wreck is noted before ForgetEnemyTopViz clears the builder's pointer. The top view stays
    // in the scene as a foreground object and is needed again when the outcome is acknowledged.
    enemyWreck = fightBuilder.EnemyBattleshipTopViz();
    // The interface does not give access to its scene object, so it is reached through the
    // component behind it. A view that is not a component leaves the handle empty, and its death
    // is then not played.
    auto* wreckComponent = dynamic_cast<Engine::Component*>(enemyWreck);
    enemyWreckObject = wreckComponent != nullptr ? &wreckComponent->gameObject() : nullptr;
    Host().UseAsForegroundObject(enemyWreck);
    fightBuilder.ForgetEnemyTopViz();
    fightBuilder.CleanBattleshipStateUIs();

    RunState* run = GameState::CurrentRunState();
    if (run != nullptr && run->IsLastSystemOfRun()) {
        // The run's last system: no dialog.
        if (PlayerStatus::PlayerState* player = GameState::PlayerState())
            player->SetCurrentFightDescriptor(nullptr);
        if (SaveState* profile = GameState::CurrentSaveState()) ++profile->fightWonCount;
        ++run->fightWonCount;
        // The acknowledgement sends events of its own, so it is put off to the end of the frame to
        // let this state entry finish first.
        StartRoutine(AcknowledgeLastVictoryAfterThisFrame());
        return;
    }
    // Kept in a member because the host receives a pointer to it and the panel stays open after
    // this method returns.
    displayedResult = run != nullptr ? run->GetPostFightResults() : Outcomes::OutcomeResult();
    const float stolen = Battlefield::StolenScrapForPlayer();
    // Stolen scrap is fractional and is rounded up to whole units: 12.1 becomes 13. Exactly zero
    // adds no entry.
    if (stolen != 0.0f)
        outcomeResult.Add(Outcomes::OutcomeItemType::ScrapStolen, static_cast<int>(std::ceil(stolen)));
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        player->SetCurrentFightDescriptor(nullptr);
    if (SaveState* profile = GameState::CurrentSaveState()) ++profile->fightWonCount;
    if (run != nullptr) ++run->fightWonCount;
    Host().ShowOutcome(outcomeResult, &displayedResult, [this] { OnOutcomeAcknowledgedButtonClick(); });
}

Engine::Routine FightController::AcknowledgeLastVictoryAfterThisFrame() {
    co_await Engine::WaitForEndOfFrame();
    OnOutcomeAcknowledgedButtonClick();
}

// Common end of a victory, called by the outcome panel or, in the run's last system, by the
// routine above. It finishes the wreck, repairs the player's battleship and then leaves the fight.
void FightController::OnOutcomeAcknowledgedButtonClick() {
    RunState* run = GameState::CurrentRunState();
    if (!UI::ConfinedMode::IsOn() && run != nullptr && run->IsLastSystemOfRun())
        ++run->sector4BossKilledCount;
    if (!hasWon) {
        SendEvent("defeatAcknowledged");
        return;
    }
    // An enemy that surrendered keeps its battleship, so its death is not played. Otherwise the
    // object handle is tested as well as the pointer, since the scene may have destroyed the wreck
    // while the panel was open and the raw pointer would not show it.
    if (!victoryFromSurrender) {
        if (enemyWreck != nullptr && enemyWreckObject.Get() != nullptr) enemyWreck->Die();
    }
    if (const auto battleship = RunState::PlayerBattleship()) {
        if (PlayerStatus::BattleshipLife* life = battleship->BattleshipLife()) {
            life->RepairDamagedHullPart();
            life->TryRepairRegenShieldBar();
        }
    }
    // Confined mode hides the fight within this scene. Otherwise the camera is put in system view
    // and the root flow is told to return to exploration.
    if (UI::ConfinedMode::IsOn()) {
        StartHidding();
        return;
    }
    Host().SetSystemViewMode();
    SendRootEvent("fightExitToExploration");
}

// Opens no dialog: input and enemy orders are stopped and the defeat is acknowledged at once. The
// run's own defeat flow is called from FightEnded.
void FightController::OnShowDefeatDialogEntered(Phase, std::string_view, std::string_view) {
    if (IPlayerFightInput* input = PlayerInputSlot()) input->FightRelatedReset();
    if (IEnemyAdmiral* admiral = fightBuilder.AiController()) admiral->StopThinking();
    SendEvent("defeatAcknowledged");
}

void FightController::OnFightEndedEntered(Phase, std::string_view, std::string_view) {
    // The fight mode is over after a defeat: the run's defeat flow follows.
    SendRootEvent("defeat");
}

void FightController::OnHiddingEntered(Phase, std::string_view, std::string_view) {
    // Subscribed before any view starts hiding, so the event is caught even if the views vanish at
    // once.
    handleHidden = displayableHandle.OnHidden.Subscribe([this](UI::AbstractDisplayableHandle&) {
        handleHidden.Reset();
        SendEvent("hidding-ended");
    });
    if (fightInputContext != nullptr) fightInputContext->SetEnabled(false);
    const FightBuilder::Views& views = fightBuilder.GetViews();
    if (views.battlefieldUI != nullptr) views.battlefieldUI->StartHiding();
    officerRemoved.Reset();
    confirmPanelShown.Reset();
    // The camera leaves only after the grid is gone; without a grid there is nothing to wait for
    // and it leaves immediately.
    if (views.hexGridUI != nullptr) {
        gridViewHidden =
            views.hexGridUI->DisplayHandle()->OnHidden.Subscribe([this](UI::AbstractDisplayableHandle&) {
                gridViewHidden.Reset();
                OnGridViewHidden();
            });
        views.hexGridUI->StartHiding();
    } else {
        OnGridViewHidden();
    }
    if (displayableHandle.Count() == 0) displayableHandle.InstantHide();
}

void FightController::OnGridViewHidden() {
    StartTransition(false);
    SetFightOnlyItemsActive(false);
}

// --- Surrender

std::string FightController::SurrenderMessageKey(const BattleshipDefinition* _enemy) {
    const std::string generic = "velx.fight.surrender.message";
    if (_enemy == nullptr) return generic;
    const std::string own = generic + "." + FactionNameExtensions::ToString(_enemy->Faction());
    return Tools::Internationalization::i18n::HasT(own) ? own : generic;
}

void FightController::ShowSurrenderDialog() {
    PlayerStatus::FightDescriptor* descriptor = PlayerStatus::FightDescriptor::GetCurrentFightDescriptor();
    // The offer is stored when the dialog opens, so what the player accepts is exactly what was
    // shown to them.
    surrenderOutcomeResult =
        descriptor != nullptr ? descriptor->GetSurrenderOutcomeResult() : Outcomes::OutcomeResult();
    surrenderPending = true;
    Host().ShowSurrenderResources(true);
    const PlayerStatus::BattleshipState* enemy = fightBuilder.EnemyBattleshipState().get();
    using Tools::Internationalization::i18n;
    Host().ShowSurrenderPanel(
        i18n::t("velx.fight.surrender.title"),
        i18n::t(SurrenderMessageKey(enemy != nullptr ? enemy->BattleshipDef() : nullptr)),
        surrenderOutcomeResult, [this](bool _accepted) { OnSurrenderConfirmCb(_accepted); });
}

void FightController::OnSurrenderConfirmCb(bool _accepted) {
    // Only the first answer to an open offer counts; a repeated callback is ignored, which
    // prevents a second victory or speed change.
    if (!surrenderPending) return;
    surrenderPending = false;
    Host().ShowSurrenderResources(false);
    if (_accepted) {
        // Flag and reward are set before the victory is triggered, because the victory step adds
        // stolen scrap to outcomeResult and the acknowledgement reads the flag to spare the wreck.
        victoryFromSurrender = true;
        outcomeResult = surrenderOutcomeResult;
        if (Battlefield* battlefield = Battlefield::Instance()) battlefield->TriggerPlayerVictory();
    } else {
        victoryFromSurrender = false;
        if (Battlefield::HasInstance()) Battlefield::RestorePreviousSpeed();
    }
}

// --- Queries

bool FightController::ShoulShowBattleshipStateUI() {
    const std::string_view state = CurrentStateStr();
    return state == "Tutorial" || state == "Fight";
}

// Progress of the running camera move, from 0 to 1 in either direction, so the caller needs the
// visibility status to know which way it goes. Without an active sequence it is 0, including after
// a move has finished.
float FightController::CameraTransitionSequenceNormalizedTime() const {
    return camerasTransitionSequence.IsActive() ? transitionProgress : 0.0f;
}

// Vector from the enemy's anchor to this controller in world space, or zero without an anchor.
Engine::Vector3 FightController::EnemyAnchorRelativePosition() const {
    const Engine::GameObject* anchor = fightBuilder.GetViews().enemyVisualAnchor;
    return anchor != nullptr ? transform().Position() - anchor->transform().Position() : Engine::Vector3{};
}

IBattleshipTopViz* FightController::GetBattleshipTopVizForTeam(Team _team) const {
    if (_team == Team::enemy) return fightBuilder.EnemyBattleshipTopViz();
    if (_team == Team::player) return fightBuilder.PlayerBattleshipTopViz();
    return nullptr;
}

void FightController::RestoreBattleshipStateUI(bool _withDocks) {
    if (IBattleshipStateUI* hud = Host().PlayerBattleshipStateUI()) {
        hud->Show();
        hud->SetDockVisibility(_withDocks);
    }
}

void FightController::ToggleFightView() {
    camerasTransitionSequence.Kill();
}

// --- World placement

FightController::CameraPose FightController::SystemCameraFightPose(const CameraPose& _fightCameraInFight,
                                                                   const CameraPose& _fightCameraFromSystem,
                                                                   const CameraPose& _systemCameraInSystem) {
    // Expresses the fight camera's move in the local frame of its starting pose, then replays it
    // from the system camera's pose. Without rotations, a move from (0,0,0) to (0,0,5) takes a
    // system camera at (10,0,0) to (10,0,5). The rotation is carried over in the same way, and the
    // order of the products matters.
    const Engine::Quaternion fromSystemInverse = _fightCameraFromSystem.rotation.Inverse();
    const Engine::Vector3 offset = _fightCameraInFight.position - _fightCameraFromSystem.position;
    return {_systemCameraInSystem.position + _systemCameraInSystem.rotation * (fromSystemInverse * offset),
            _systemCameraInSystem.rotation * (fromSystemInverse * _fightCameraInFight.rotation)};
}

// The battlefield lies in the controller's local XY plane, so its up is the transform's backward
// direction and its forward is the transform's up. Right is the same for both. These getters give
// a zero vector without a controller, so the result should not be normalised blindly.
Engine::Vector3 FightController::GetBattlefieldUp() {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? t->Forward() * -1.0f : Engine::Vector3{};
}

Engine::Vector3 FightController::GetBattlefieldForward() {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? t->Up() : Engine::Vector3{};
}

Engine::Vector3 FightController::GetBattlefieldRight() {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? t->Right() : Engine::Vector3{};
}

Engine::Vector3 FightController::GetBattlefieldLeft() {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? t->Right() * -1.0f : Engine::Vector3{};
}

// A plane through the controller's position with the same normal as GetBattlefieldUp.
FightPlane FightController::GetBattlefieldPlane() {
    const Engine::Transform* t = ControllerTransform();
    if (t == nullptr) return {};
    return {t->Position(), t->Forward() * -1.0f};
}

// World to the controller's local space; GetWorldPosition is the inverse. Without a controller
// both return their input unchanged.
Engine::Vector3 FightController::GetFightPosition(Engine::Vector3 _worldPosition) {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? t->InverseTransformPoint(_worldPosition) : _worldPosition;
}

Engine::Vector3 FightController::GetWorldPosition(Engine::Vector3 _fightPosition) {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? t->TransformPoint(_fightPosition) : _fightPosition;
}

// Multiplies by the inverse rotation on the right, and GetWorldRotation multiplies by the rotation
// on the right, so one undoes the other. Changing the order in one of them alone would break the
// round trip.
Engine::Quaternion FightController::GetFightRotation(Engine::Quaternion _worldRotation) {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? _worldRotation * t->Rotation().Inverse() : _worldRotation;
}

Engine::Quaternion FightController::GetWorldRotation(Engine::Quaternion _fightRotation) {
    const Engine::Transform* t = ControllerTransform();
    return t != nullptr ? _fightRotation * t->Rotation() : _fightRotation;
}

// --- Gamepad

void FightController::ProcessGridMove() {
    // The stick moves the grid selection only while one of the grid's own input contexts is
    // listening, so an open menu or dialog does not move the cell behind it.
    UI::InputContext* listening = UI::InputContext::ListeningInputContext();
    if (listening == nullptr ||
        std::find(gridNavigationInputContext.begin(), gridNavigationInputContext.end(), listening) ==
            gridNavigationInputContext.end())
        return;
    MoveGridSelection(UI::InputManager::GetMainAxis(), Engine::Time::UnscaledTime());
}

void FightController::MoveGridSelection(Engine::Vector2 _axis, double _unscaledNow) {
    const float length = std::sqrt(_axis.x * _axis.x + _axis.y * _axis.y);
    // Inside the dead zone the push is over: clearing both fields makes the next deflection count
    // as a new push, which moves without delay. With a threshold of zero or more, it also keeps
    // length above zero for the divisions below.
    if (length <= axisToInputThreshold) {
        gridNavHoldCount = 0;
        hadValidGridNavInput = false;
        return;
    }
    // A new push moves at once; a held stick repeats after a delay, at a bounded rate.
    const bool newPush = !hadValidGridNavInput;
    // The delay is counted from the first move of the push and the rate from the latest one. With
    // a delay of 0.4 s and a rate of 5 per second, the first repeat comes after 0.4 s and later
    // ones more than 0.2 s apart. Unscaled time keeps this working while the fight is paused.
    const bool repeat = gridNavHoldCount > 0 && _unscaledNow - firstGridAxisMoveAt > delayBeforeAxisHold &&
                        _unscaledNow - lastGridAxisMoveAt > 1.0 / maxAxisInputPerSecondsWhenHolding;
    if (newPush || repeat) {
        lastGridAxisMoveAt = _unscaledNow;
        if (newPush) firstGridAxisMoveAt = _unscaledNow;
        if (IHexGridUI* gridUI = fightBuilder.GetViews().hexGridUI) {
            // The direction is normalised, so how far the stick is pushed does not influence which
            // cell is chosen.
            gridUI->MoveSelection(_axis.x / length, _axis.y / length, cardinalNavigationThreshold);
            Engine::GameObject* selected = gridUI->SelectedHexCellUI();
            // The newly selected cell becomes the first selectable of each grid context, so focus
            // returns to it and not to an older cell.
            for (UI::InputContext* context : gridNavigationInputContext) {
                if (context != nullptr)
                    context->FirstSelectableOverride = Engine::ObjectHandle<Engine::GameObject>(selected);
            }
        }
        ++gridNavHoldCount;
    }
    hadValidGridNavInput = true;
}

void FightController::SelectUINavigationElement(int _direction) {
    UI::CommandConsoleHints::SetShown(UI::CommandConsoleHints::Hint::CycleAuxHud, true);
    if (playerRoomControlUI != nullptr) playerRoomControlUI->Minify();
    // Holds a pause while the player browses the HUD, keyed by the list's address;
    // TryCancelNavigation releases it with the same key.
    Battlefield::RegisterForPause(&uiHudNavigationList);
    if (uiHudNavigationList.empty()) return;
    Engine::GameObject* current = UI::EventSystemTools::GetCurrentSelectedObject();
    const auto found = std::find(uiHudNavigationList.begin(), uiHudNavigationList.end(), current);
    const int count = static_cast<int>(uiHudNavigationList.size());
    int index = 0;
    if (found == uiHudNavigationList.end()) {
        // When the focus is not yet on a HUD element, going forward enters at the first one and
        // going backward at the last.
        index = _direction > 0 ? 0 : count - 1;
    } else {
        // Adding count before the modulo keeps a step back from the first element positive: with 4
        // elements, index 0 and direction -1 give (0 - 1 + 4) % 4 = 3. From index 3, direction 1
        // wraps to 0.
        index = (static_cast<int>(found - uiHudNavigationList.begin()) + _direction + count) % count;
    }
    UI::EventSystemTools::SetCurrentSelectedObject(uiHudNavigationList[static_cast<std::size_t>(index)]);
}

void FightController::TryCancelNavigation() {
    if (!Tools::PlatformOverride::IsConsole()) return;
    Engine::GameObject* current = UI::EventSystemTools::GetCurrentSelectedObject();
    UI::CommandConsoleHints::SetShown(UI::CommandConsoleHints::Hint::CycleAuxHud, false);
    // Focus and pause are changed only if a HUD element has the focus, so cancelling elsewhere
    // leaves the selection as it is.
    if (std::find(uiHudNavigationList.begin(), uiHudNavigationList.end(), current) !=
        uiHudNavigationList.end()) {
        IHexGridUI* gridUI = fightBuilder.GetViews().hexGridUI;
        UI::EventSystemTools::SetCurrentSelectedObject(gridUI != nullptr ? gridUI->SelectedHexCellUI()
                                                                         : nullptr);
        Battlefield::UnregisterForPause(&uiHudNavigationList);
    }
}

// Like the other room shortcuts below, this does nothing when the panel is not linked.
void FightController::OpenHullRoomFromInput() {
    if (playerRoomControlUI != nullptr) playerRoomControlUI->Show(PlayerStatus::BattleshipRoom::Hull, false);
}

void FightController::OpenSquadronRoomFromInput() {
    if (playerRoomControlUI != nullptr)
        playerRoomControlUI->Show(PlayerStatus::BattleshipRoom::Squadrons, false);
}

void FightController::OpenWeaponRoomFromInput() {
    if (playerRoomControlUI != nullptr)
        playerRoomControlUI->Show(PlayerStatus::BattleshipRoom::Weapons, false);
}

// Uses the enemy's own room panel, which is linked separately from the player's and may be missing
// on its own.
void FightController::OpenEnemySquadronRoomFromInput() {
    if (enemyRoomControlUI != nullptr)
        enemyRoomControlUI->Show(PlayerStatus::BattleshipRoom::Squadrons, false);
}

}  // namespace Velmora::Fight
