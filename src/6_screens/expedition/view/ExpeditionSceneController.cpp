/*
 * Runs an expedition on screen as a chain of steps, from choosing an officer to acknowledging the
 * result. InitializeExpeditionModel must come first, as it takes the model from the current point
 * of interest; the progress is created once an officer is chosen. Steps that take time subscribe
 * to a view, drop that subscription when it answers, and raise an event instead of calling the
 * next step. Where a view or host is absent, a step takes a shorter way and still reports its end.
 * A speed factor shared by these steps is set from a toggle and a held input.
 */
#include "6_screens/expedition/view/ExpeditionSceneController.h"

#include "6_screens/expedition/view/ExpeditionSituationRailroad.h"

#include "6_screens/expedition/view/ExpeditionGround.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/ExpeditionPathViz.h"
#include "6_screens/expedition/view/ExpeditionSituationViz.h"
#include "6_screens/expedition/view/IExpeditionHost.h"
#include "6_screens/expedition/view/Saynetes.h"
#include "6_screens/expedition/view/TeamVitalsController.h"
#include "6_screens/expedition/view/TransmissionModuleUI.h"

#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/ExpeditionProgress.h"
#include "2_rules/expedition/ExpeditionSituation.h"
#include "2_rules/expedition/ExpeditionTypes.h"

#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/HostSlots.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/profile/AchievementManager.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/space/SpaceSceneProps.h"
#include "6_screens/space/StellarSystemController.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Expedition {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

void Play(WwiseEventLinkNames _link) {
    WwiseEventLinks::TriggerNamedLink(_link);
}

// Having no profile counts as not done, which leads to the simplified expedition and hides the
// speed-up.
bool FirstExpeditionDone() {
    const SaveState* profile = GameState::CurrentSaveState();
    return profile != nullptr && profile->hasDoneFirstExpedition;
}

Navigation::POI* PoiHere() {
    // HasContext is asked before Get, so callers receive null rather than reaching for a context
    // that is not there.
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentPOI()
                                                       : nullptr;
}

// Hands out a plain pointer without ownership, and callers use it within their own call. It is
// null when there is no player or no ship.
PlayerStatus::BattleshipState* PlayerShip() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

// The fade ellipsis of leaving and returning: 1 s to black, 0.5 s at black, 1 s back. Without a
// fade the two callbacks run at once.
void FadeEllipsis(std::function<void()> _atBlack, std::function<void()> _onEnd) {
    IExpeditionHost* host = ExpeditionHost::Get();
    Dialogs::IDialogFadeEffect* fade = host != nullptr ? host->FadeEffect() : nullptr;
    if (fade == nullptr) {
        _atBlack();
        _onEnd();
        return;
    }
    // The callbacks are handed over here and run later, so what they capture must survive until
    // the fade ends. Callers capture an object handle for that reason.
    fade->FadeEllipsis(1.0f, 0.5f, 1.0f, std::move(_atBlack), std::move(_onEnd));
}

}  // namespace

ExpeditionSceneController::ExpeditionSceneController() = default;

// Only the settings are copied. The model, progress, subscriptions and view handles belong to one
// running screen, and Awake finds a copy's views again. A new setting must be added to this list
// as well as to Read.
ExpeditionSceneController::ExpeditionSceneController(const ExpeditionSceneController& _other)
    : ComponentOf(_other),
      speedUpTimeFactor(_other.speedUpTimeFactor),
      middleMouseTimeUpSpeedFactor(_other.middleMouseTimeUpSpeedFactor),
      danger1Threshold(_other.danger1Threshold),
      danger2Threshold(_other.danger2Threshold),
      danger3Threshold(_other.danger3Threshold),
      success1Threshold(_other.success1Threshold),
      success2Threshold(_other.success2Threshold),
      success3Threshold(_other.success3Threshold),
      confinedExpeditionSeed(_other.confinedExpeditionSeed),
      briefDialogId(_other.briefDialogId) {}

ExpeditionSceneController::~ExpeditionSceneController() = default;

// Handles that are already set are kept, and the empty ones are looked up. The first five are
// sought on this object and the last three through its children too. One that is not found stays
// empty, and the steps test for that.
void ExpeditionSceneController::Awake() {
    if (!officerChoicePanel) {
        if (auto* screen = gameObject().GetComponent<ExpeditionOfficerChoiceScreen>())
            officerChoicePanel = Engine::ObjectHandle<ExpeditionOfficerChoiceScreen>(*screen);
    }
    if (!railroad) {
        if (auto* log = gameObject().GetComponent<ExpeditionSituationRailroad>())
            railroad = Engine::ObjectHandle<ExpeditionSituationRailroad>(*log);
    }
    if (!transmissionModule) {
        if (auto* module = gameObject().GetComponent<TransmissionModuleUI>())
            transmissionModule = Engine::ObjectHandle<TransmissionModuleUI>(*module);
    }
    if (!expeditionPathViz) {
        if (auto* path = gameObject().GetComponent<ExpeditionPathViz>())
            expeditionPathViz = Engine::ObjectHandle<ExpeditionPathViz>(*path);
    }
    if (!expeditionGround) {
        if (auto* ground = gameObject().GetComponent<ExpeditionGround>())
            expeditionGround = Engine::ObjectHandle<ExpeditionGround>(*ground);
    }
    if (!situationViz) {
        if (auto* view = gameObject().GetComponentInChildren<ExpeditionSituationViz>(true))
            situationViz = Engine::ObjectHandle<ExpeditionSituationViz>(*view);
    }
    if (!teamVitalsController) {
        if (auto* vitals = gameObject().GetComponentInChildren<TeamVitalsController>(true))
            teamVitalsController = Engine::ObjectHandle<TeamVitalsController>(*vitals);
    }
    if (!sayneteHolder) {
        if (auto* saynetes = gameObject().GetComponentInChildren<SaynetesController>(true))
            sayneteHolder = Engine::ObjectHandle<SaynetesController>(*saynetes);
    }
}

ExpeditionSituationViz* ExpeditionSceneController::SituationViz() const {
    return situationViz.Get();
}

TeamVitalsController* ExpeditionSceneController::TeamVitals() const {
    return teamVitalsController.Get();
}

TransmissionModuleUI* ExpeditionSceneController::TransmissionModule() const {
    return transmissionModule.Get();
}

ExpeditionModel* ExpeditionSceneController::Model() const {
    return model;
}

// --- Steps

void ExpeditionSceneController::InitializeExpeditionModel(bool) {
    // The speed-up is offered once the first expedition is done. The flags and music levels go
    // back to their start, or the previous run would carry over into this one.
    shouldShowSpeedUp = FirstExpeditionDone();
    isSpedUp = false;
    dangerState = 0;
    successState = 0;
    // The progress was built on the previous model, so the two are dropped together. Until an
    // officer is chosen the progress stays null.
    progress.reset();
    model = nullptr;
    if (TransmissionModuleUI* module = transmissionModule.Get()) module->ResetForExpedition();
    // The reused screen must not list the previous expedition's situations.
    if (ExpeditionSituationRailroad* log = railroad.Get()) log->ClearItems();
    Navigation::POI* poi = PoiHere();
    model = poi != nullptr ? poi->Expedition() : nullptr;
    if (model == nullptr) {
        Engine::PlatformLog::Assert("The expedition screen opened at a point without an expedition");
        return;
    }
    if (!FirstExpeditionDone()) {
        // The simplification is fitted to the last officer aboard, the same one who leads when
        // there is no choice screen. Safe stops are set afterwards, on the model as simplified.
        PlayerStatus::BattleshipState* ship = PlayerShip();
        if (ship != nullptr && !ship->Officers().empty() && ship->Officers().back() != nullptr)
            model->SimplifyExpeditionFor(ship->Officers().back()->Skills());
    }
    model->SetSafeStops();
    // Keeps the seed of the expedition that is actually being played, replacing the value read
    // from the scene.
    confinedExpeditionSeed = model->Randomizer().Seed();
}

void ExpeditionSceneController::StartChoosingOfficer() {
    IExpeditionHost* host = ExpeditionHost::Get();
    // An officer who already leads is shown again before a new choice. Right after initialisation
    // there is no progress, so this applies when the choice is opened again during the same
    // expedition.
    if (progress != nullptr && host != nullptr && progress->LeadingOfficer() != nullptr)
        host->ShowOfficer(progress->LeadingOfficer());
    // The ground and the route left from before are removed, so HasRoute is false until the map
    // step builds a new one.
    if (ExpeditionGround* ground = expeditionGround.Get()) ground->Hide({});
    if (ExpeditionPathViz* path = expeditionPathViz.Get()) path->ClearPath();
    ExpeditionOfficerChoiceScreen* screen = officerChoicePanel.Get();
    if (screen == nullptr || model == nullptr) {
        // Without its screen the last officer aboard leads.
        PlayerStatus::BattleshipState* ship = PlayerShip();
        OfficerChosenCb(ship != nullptr && !ship->Officers().empty() ? ship->Officers().back() : nullptr);
        return;
    }
    // Subscribed before Init, so that a choice made while the screen is being set up is heard too.
    officerChosen =
        screen->OnOfficerChosen.Subscribe([this](std::shared_ptr<PlayerStatus::OfficerState> _officer) {
            OfficerChosenCb(std::move(_officer));
        });
    screen->Init(*model);
}

void ExpeditionSceneController::OfficerChosenCb(std::shared_ptr<PlayerStatus::OfficerState> _officer) {
    // Dropped first so that a second choice cannot arrive while this one is handled.
    officerChosen.Reset();
    if (model != nullptr) {
        // The first choice creates the progress; a later one changes the leader and keeps what the
        // progress already holds. Without a model no progress is made, yet the event is still
        // raised and the later steps cope with null.
        if (progress == nullptr)
            progress = std::make_shared<ExpeditionProgress>(std::move(_officer), *model);
        else
            progress->SetLeadingOfficer(std::move(_officer));
    }
    OnOfficerChosen.Raise();
}

void ExpeditionSceneController::StartExpeditionBrief() {
    if (ExpeditionOfficerChoiceScreen* screen = officerChoicePanel.Get()) screen->HideScreen();
    IExpeditionHost* host = ExpeditionHost::Get();
    bool played = false;
    // The dialog plays before the first expedition, provided there is a host and a dialog id.
    // Otherwise the start and stop sounds follow each other at once and the step ends.
    if (!FirstExpeditionDone() && host != nullptr && !briefDialogId.empty()) {
        // Raised before the call because the host receives the callback that lowers it; a refused
        // dialog lowers it below.
        briefRunning = true;
        played =
            host->PlayBriefDialog(briefDialogId, progress != nullptr ? progress->LeadingOfficer() : nullptr,
                                  [this] { EndBrief(); });
        if (!played) briefRunning = false;
    }
    Play(WwiseEventLinkNames::ExpeditionStartBriefing);
    if (!played) EndBrief();
}

// Both ways out of the briefing come through here, whether the dialog ended or was not played, so
// the sound is stopped and the event raised in either case.
void ExpeditionSceneController::EndBrief() {
    briefRunning = false;
    Play(WwiseEventLinkNames::ExpeditionStopBriefing);
    OnBriefEnded.Raise();
}

void ExpeditionSceneController::StartOfficerLeaveAnimation() {
    // The fade may outlast this controller, so its callbacks hold a handle and check it, where a
    // captured this could dangle.
    Engine::ObjectHandle<ExpeditionSceneController> self(*this);
    FadeEllipsis(
        [self] {
            ExpeditionSceneController* controller = self.Get();
            IExpeditionHost* host = ExpeditionHost::Get();
            // Leaving early skips the change of scenery, but the second callback still reports the
            // officer as gone, so the chain is not held up by an absent host.
            if (controller == nullptr || host == nullptr) return;
            host->LightenCommandCenter({});
            if (controller->progress != nullptr) host->HideOfficer(controller->progress->LeadingOfficer());
        },
        [self] {
            if (ExpeditionSceneController* controller = self.Get()) controller->OnOfficerGone.Raise();
        });
}

void ExpeditionSceneController::StartTransportLeavingAnimation() {
    Play(WwiseEventLinkNames::ExpeditionTransportLeaving);
    Space::StellarSystemController* space = Space::StellarSystemController::Instance();
    Space::Shuttle* shuttle = space != nullptr ? space->Shuttle() : nullptr;
    if (shuttle == nullptr) {
        // No space scene here (a screen without the bridge glass): the shuttle has landed at once.
        OnTransportLanded();
        return;
    }
    // Subscribed before the shuttle is sent, so that a landing reported during SendShuttle is not
    // missed. The subscription ends with the first landing, which keeps a later flight from
    // triggering this step again.
    shuttleLanded = shuttle->OnShuttleLanded.Subscribe([this] {
        shuttleLanded.Reset();
        OnTransportLanded();
    });
    shuttle->SendShuttle();
}

void ExpeditionSceneController::OnTransportLanded() {
    Play(WwiseEventLinkNames::ExpeditionTransportLanding);
    OnTransportArrived.Raise();
    // Applies the expedition's speed even if nobody touches a speed control, as the toggle
    // refreshes it only on a change.
    RefreshSpeed();
}

void ExpeditionSceneController::StartShowingExpeditionMap() {
    if (shouldShowSpeedUp) {
        // Restores the fast forward choice saved at the end of an earlier expedition. It is
        // skipped while the speed-up is not offered, so a first expedition starts at normal speed.
        const SaveState* profile = GameState::CurrentSaveState();
        OnFastSpeedToggle(profile != nullptr && profile->isExpeditionFastForward);
    }
    // From here on Update reads the held fast forward input.
    canShowFastForwardCursor = true;
    Play(WwiseEventLinkNames::ExpeditionShowLandingEffectOnPlanet);
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->DarkenCommandCenter({});
    Play(WwiseEventLinkNames::ExpeditionStart);
    Play(WwiseEventLinkNames::UI_Exp_Intro);
    ExpeditionPathViz* path = expeditionPathViz.Get();
    // The route gets a child randomizer instead of the progress's own, because the number of draws
    // it takes depends on the texture. Without a ground picture no route is built and StartMoving
    // goes straight to the situation.
    if (path != nullptr && progress != nullptr && !path->groundTexture.Empty())
        path->Init(progress->Randomizer().CreateChild(), progress->SituationCount());
    // Puts the marker at the start with no easing; the half second move comes when the transition
    // ends.
    MoveGroundMarker(0.0f);
    // The planet hologram becomes the ground, at the expedition's speed; the marker then settles.
    // The team's vitals fill meanwhile.
    mapAnimation.Kill();
    if (ExpeditionOfficerChoiceScreen* screen = officerChoicePanel.Get();
        screen != nullptr && expeditionGround.Get() != nullptr) {
        mapAnimation = screen->BuildTransitionGroundToMissionSequence();
        mapAnimation.OnComplete([this] { MoveGroundMarker(0.5f); });
        // Registering the animation under the expedition origin lets the player's speed act on it
        // and lets the final step clear it with the others.
        UI::TimeManager::Instance().RegisterUserSpeedUpTween(UI::TweenOrigin::expedition, mapAnimation);
    }
    TeamVitalsController* vitals = teamVitalsController.Get();
    // The step ends when the vitals are displayed, not when the map animation completes. Without
    // vitals or progress there is nothing to wait for.
    if (vitals == nullptr || progress == nullptr) {
        OnMapShown.Raise();
        return;
    }
    // Subscribed before the vitals are filled, so a display that completes within that call still
    // counts.
    vitalsDisplayed = vitals->OnTeamVitalsDisplayed.Subscribe([this] {
        vitalsDisplayed.Reset();
        OnMapShown.Raise();
    });
    vitals->InitFromExpedition(*progress);
}

void ExpeditionSceneController::StartMoving() {
    ExpeditionPathViz* path = expeditionPathViz.Get();
    // Without a route there is no leg to walk, so the situation starts at once.
    if (path == nullptr || !path->HasRoute()) {
        OnSituationStarting.Raise();
        return;
    }
    pathMoved = path->OnMoved.Subscribe([this] { MoveGroundMarker(0.5f); });
    // The subscriptions are dropped before the event is raised. A listener may come back to
    // StartMoving for the next leg, and resetting afterwards would throw away the subscriptions it
    // had just made.
    pathPartDone = path->OnPathPartDone.Subscribe([this] {
        pathPartDone.Reset();
        pathMoved.Reset();
        OnSituationStarting.Raise();
    });
    path->StartMoving();
}

// Passes the marker the point and the fraction of the route walked, both taken from the same
// moment. It does nothing without a route, so a position of zero is not shown by mistake.
void ExpeditionSceneController::MoveGroundMarker(float _duration) {
    ExpeditionGround* ground = expeditionGround.Get();
    const ExpeditionPathViz* path = expeditionPathViz.Get();
    if (ground == nullptr || path == nullptr || !path->HasRoute()) return;
    const ExpeditionPathViz::Vec2 at = path->CurrentPathPosition();
    ground->SetMarkerPosition({at.x, at.y, 0.0f}, path->PercentForArrival(), _duration);
}

void ExpeditionSceneController::StartApplyingNextSituation() {
    ExpeditionSituation* situation = progress != nullptr ? progress->NextSituation() : nullptr;
    // The railroad lists every situation met but the last one, filled once it is resolved.
    ExpeditionSituationRailroad* log = railroad.Get();
    // Decided now and remembered, because once the situation is resolved NextSituation may return
    // another one or none.
    const bool logged = log != nullptr && situation != nullptr && !situation->IsFinalSituation();
    if (logged) log->ShowSituation(*situation);
    // The ground holds still while an artefact or a predicament plays.
    if (ExpeditionGround* ground = expeditionGround.Get(); ground != nullptr && situation != nullptr)
        ground->SetStopRotation(situation->Type() == ExpeditionSituationType::Artefact ||
                                situation->Type() == ExpeditionSituationType::Predicament);
    ExpeditionSituationViz* view = situationViz.Get();
    TeamVitalsController* vitals = teamVitalsController.Get();
    // With no view, no vitals or no situation the work is done at once. The log is completed after
    // the resolving, when there is a result to display.
    if (view == nullptr || vitals == nullptr || situation == nullptr) {
        ResolveSituationWithoutView();
        if (logged) log->FullyDisplayLastSituation();
        SituationEndedCb();
        return;
    }
    // The view resolves the situation's steps itself through the progress.
    situationEnded = view->OnSituationEnded.Subscribe([this, logged](ExpeditionSituationViz& _view) {
        situationEnded.Reset();
        _view.Hide();
        if (ExpeditionSituationRailroad* shown = railroad.Get(); shown != nullptr && logged)
            shown->FullyDisplayLastSituation();
        SituationEndedCb();
    });
    // Dereferencing the progress holds here because a situation could only have come from it.
    view->Init(*progress, destinationMarker.Get(), *vitals, sayneteHolder.Get());
}

void ExpeditionSceneController::SituationEndedCb() {
    // Undoes the halt set for an artefact or a predicament; for other situations it changes
    // nothing.
    if (ExpeditionGround* ground = expeditionGround.Get()) ground->SetStopRotation(false);
    OnSituationOccurred.Raise();
    // The music follows the events only while the expedition goes on, so the situation that ends
    // it leaves the level where it was.
    if (progress != nullptr && progress->ProgressStatus() == ExpeditionProgressStatus::InProgress)
        RaiseMusicIntensity();
}

// What the situation view does step by step, done at once: the progress resolves every step of
// the next situation.
void ExpeditionSceneController::ResolveSituationWithoutView() {
    if (progress == nullptr) return;
    // A situation takes a bounded number of steps; the guard keeps a faulty one from hanging.
    for (int step = 0; step < 64; ++step) {
        // Checked before each step, because a step may end the expedition in the middle of a
        // situation. AdvanceExpedition returning true is taken as the end of the situation.
        if (progress->ProgressStatus() != ExpeditionProgressStatus::InProgress) return;
        if (progress->NextSituation() == nullptr) return;
        if (progress->AdvanceExpedition()) return;
    }
    Engine::PlatformLog::Assert("An expedition situation did not resolve in 64 steps");
}

// The highest threshold is tested first, so one bad turn can skip levels, and the level does not
// go down. With thresholds 0.25, 0.5 and 0.75, a ratio of 0.6 takes level 0 to 2, while 0.3 leaves
// level 2 alone. A ratio equal to a threshold does not pass it.
int ExpeditionSceneController::NextMusicState(float _ratio, int _state, float _t1, float _t2, float _t3) {
    if (_ratio > _t3 && _state < 3) return 3;
    if (_ratio > _t2 && _state < 2) return 2;
    if (_ratio > _t1 && _state < 1) return 1;
    return _state;
}

// Needs a progress, which its caller has checked. A sound is triggered only when a level changes,
// so repeated calls with the same figures stay silent.
void ExpeditionSceneController::RaiseMusicIntensity() {
    const int team = static_cast<int>(progress->CommandosInExpedition().size());
    // A death weighs twice as much as a wound, and a team that is entirely dead gives 1. With four
    // members, one dead and two wounded make (2 + 2) / 8 = 0.5. An empty team gives 0 and avoids
    // the division.
    const float danger =
        team > 0 ? static_cast<float>(2 * progress->DeadCommandoCount() + progress->WoundedCommandoCount()) /
                       static_cast<float>(2 * team)
                 : 0.0f;
    const int newDanger =
        NextMusicState(danger, dangerState, danger1Threshold, danger2Threshold, danger3Threshold);
    if (newDanger != dangerState) {
        dangerState = newDanger;
        Play(newDanger == 3   ? WwiseEventLinkNames::ExpeditionDanger3
             : newDanger == 2 ? WwiseEventLinkNames::ExpeditionDanger2
                              : WwiseEventLinkNames::ExpeditionDanger1);
    }
    const int count = progress->SituationCount();
    // Divides by one less than the number of situations, so 2 successes out of 5 give 0.5. A
    // single situation would make the divisor 0 and gives 0.
    const float success =
        count > 1 ? static_cast<float>(progress->SuccessfulSituationCount()) / static_cast<float>(count - 1)
                  : 0.0f;
    const int newSuccess =
        NextMusicState(success, successState, success1Threshold, success2Threshold, success3Threshold);
    if (newSuccess != successState) {
        successState = newSuccess;
        Play(newSuccess == 3   ? WwiseEventLinkNames::Mus_Exp_Progress_3
             : newSuccess == 2 ? WwiseEventLinkNames::Mus_Exp_Progress_2
                               : WwiseEventLinkNames::Mus_Exp_Progress_1);
    }
}

void ExpeditionSceneController::StartUpdatingSituationOutcome() {
    const ExpeditionProgressStatus status =
        progress != nullptr ? progress->ProgressStatus() : ExpeditionProgressStatus::Defeat;
    if (status == ExpeditionProgressStatus::InProgress) {
        OnOutcomeUpdated.Raise();
    } else if (status == ExpeditionProgressStatus::Victory) {
        TransmissionModuleUI* module = transmissionModule.Get();
        if (module == nullptr) {
            StopFastForwardCursor();
            OnEnded.Raise();
            return;
        }
        // The final signal's continue ends the expedition.
        module->Show(*progress);
        module->FinalSignal();
        // The expedition ends when the player continues from the signal, and until then this step
        // stays open. The fast forward is stopped before the event, so that the steps after it do
        // not inherit a held speed.
        transmissionContinue = module->OnContinueExpedition.Subscribe([this] {
            transmissionContinue.Reset();
            StopFastForwardCursor();
            OnEnded.Raise();
        });
    } else {
        // Reached for defeat and for both kinds of retreat. The module and its transmission sound
        // are stopped here because no continue order will come to do it.
        if (TransmissionModuleUI* module = transmissionModule.Get()) module->Hide();
        Play(WwiseEventLinkNames::UI_Exp_Artifact_Transmission_Stop);
        StopFastForwardCursor();
        OnFailed.Raise();
    }
}

void ExpeditionSceneController::ListenToOrders() {
    const ExpeditionSituation* last = progress != nullptr ? progress->LastSituationComputed() : nullptr;
    TransmissionModuleUI* module = transmissionModule.Get();
    // Orders are given at a safe stop only; without the module the walk goes on.
    if (last == nullptr || !last->IsSafeStop() || last->IsFinalSituation() || module == nullptr) {
        OnContinueExpedition.Raise();
        return;
    }
    module->Show(*progress);
    module->RefreshSignalFromSituation(*last);
    // Either order cancels both subscriptions before its event is raised, so one stop cannot yield
    // two orders. A continue hides the module at once.
    transmissionContinue = module->OnContinueExpedition.Subscribe([this] {
        if (TransmissionModuleUI* shown = transmissionModule.Get()) shown->Hide();
        transmissionContinue.Reset();
        transmissionRetreat.Reset();
        OnContinueExpedition.Raise();
    });
    transmissionRetreat = module->OnRetreatFromExpedition.Subscribe([this](RetreatChoiceType _choice) {
        transmissionContinue.Reset();
        transmissionRetreat.Reset();
        // The choice is recorded before the event, so that listeners and ShowFinalResult find the
        // retreat in the progress status.
        if (progress != nullptr) progress->RetreatFromExpedition(_choice);
        StopFastForwardCursor();
        // The module stays until the return begins.
        OnRetreatFromExpedtion.Raise();
    });
}

// Dropping the subscriptions along with the panel means an order that arrives late has no effect.
void ExpeditionSceneController::HideTransmissionModule() {
    if (TransmissionModuleUI* module = transmissionModule.Get()) module->Hide();
    transmissionContinue.Reset();
    transmissionRetreat.Reset();
}

void ExpeditionSceneController::StartOfficerReturnAnimation() {
    // The ground and the route go before the fade begins, while the vitals and the situation panel
    // wait until the screen is black.
    if (ExpeditionGround* ground = expeditionGround.Get()) ground->Hide({});
    if (ExpeditionPathViz* path = expeditionPathViz.Get()) path->ClearPath();
    Engine::ObjectHandle<ExpeditionSceneController> self(*this);
    FadeEllipsis(
        [self] {
            ExpeditionSceneController* controller = self.Get();
            IExpeditionHost* host = ExpeditionHost::Get();
            // Without progress there is no leader to show and the panels stay as they are, but the
            // second callback still raises OnOfficerReturned.
            if (controller == nullptr || controller->progress == nullptr) return;
            PlayerStatus::OfficerState* leader = controller->progress->LeadingOfficer();
            // A living leader is restored before being shown again; a dead one is left as he is.
            if (leader != nullptr && !leader->HasDied()) leader->Restore();
            if (host != nullptr) host->ShowOfficer(leader);
            // The map goes, and with it the vitals and the situation panel the final situation left.
            if (TeamVitalsController* vitals = controller->teamVitalsController.Get()) vitals->Hide();
            if (ExpeditionSituationViz* view = controller->situationViz.Get())
                view->gameObject().SetActive(false);
        },
        [self] {
            ExpeditionSceneController* controller = self.Get();
            if (controller == nullptr) return;
            if (IExpeditionHost* host = ExpeditionHost::Get()) host->LightenCommandCenter({});
            controller->OnOfficerReturned.Raise();
        });
}

void ExpeditionSceneController::ShowFinalResult() {
    // With nothing to report the result counts as acknowledged, so that the point is still marked
    // as done and the speed is put back.
    if (progress == nullptr) {
        FinalResultAcknowledgedCb();
        return;
    }
    // Works on a local result, so what the defeat case strips out is not removed from the
    // progress.
    Outcomes::OutcomeResult toApply = progress->OutcomeToApply();
    // Failure is the starting context; defeat and an unexpected status keep it, and the other
    // cases replace it.
    Outcomes::OutcomeContext context = Outcomes::OutcomeContext::ExpeditionFailure;
    switch (progress->ProgressStatus()) {
        case ExpeditionProgressStatus::Defeat:
            Play(WwiseEventLinkNames::ExpeditionFails);
            // A defeat brings nothing home, so the commando items, among them the losses, are the
            // only ones kept.
            toApply.RemoveAllBut(Outcomes::OutcomeItemType::Commando);
            break;
        case ExpeditionProgressStatus::RetreatWithoutScrap:
            Play(WwiseEventLinkNames::ExpeditionRetreat);
            context = Outcomes::OutcomeContext::ExpeditionRetreatWithoutScrap;
            break;
        case ExpeditionProgressStatus::RetreatWithoutInjured:
            Play(WwiseEventLinkNames::ExpeditionRetreat);
            context = Outcomes::OutcomeContext::ExpeditionRetreatWithoutInjured;
            break;
        case ExpeditionProgressStatus::Victory:
            Play(WwiseEventLinkNames::ExpeditionSucceeds);
            context = Outcomes::OutcomeContext::ExpeditionSuccess;
            for (const std::string& achievement : VictoryAchievements(*progress))
                Achievements::AchievementManager::UnlockAchievement(achievement);
            break;
        default:
            Play(WwiseEventLinkNames::ExpeditionFails);
            Engine::PlatformLog::Assert("Not handheld expedition status " +
                                        std::to_string(static_cast<int>(progress->ProgressStatus())));
            break;
    }
    // A fresh result is made because the context is given at construction and is known only after
    // the switch.
    Outcomes::OutcomeResult applied(context);
    applied.Add(toApply.OutcomeItems());
    IExpeditionHost* host = ExpeditionHost::Get();
    if (host == nullptr) {
        FinalResultAcknowledgedCb();
        return;
    }
    Engine::ObjectHandle<ExpeditionSceneController> self(*this);
    // The outcome already applied is passed as a pointer into the progress, which must therefore
    // live as long as the host reads it. This controller holds on to the progress until the next
    // initialisation.
    host->ShowExpeditionOutcome(applied, &progress->OutcomeAlreadyApplied(), [self] {
        if (ExpeditionSceneController* controller = self.Get()) controller->FinalResultAcknowledgedCb();
    });
}

std::vector<std::string> ExpeditionSceneController::VictoryAchievements(const ExpeditionProgress& _progress) {
    std::vector<std::string> granted;
    const ExpeditionModel& expedition = _progress.Model();
    const Achievements::AchievementDatabase* database = Achievements::AchievementManager::Database();
    // A simplified expedition earns no achievements, and without the database there are no ids to
    // give.
    if (expedition.IsSimplified() || database == nullptr) return granted;
    auto grant = [&granted](const std::string& _id) {
        // An empty id is skipped so that no nameless achievement is unlocked.
        if (!_id.empty()) granted.push_back(_id);
    };
    const int team = static_cast<int>(_progress.CommandosInExpedition().size());
    const int dead = static_cast<int>(std::count_if(_progress.CommandosInExpedition().begin(),
                                                    _progress.CommandosInExpedition().end(),
                                                    [](const std::unique_ptr<CommandoMember>& _c) {
                                                        return _c->Status() == HurtableStatus::OutOfCombat;
                                                    }));
    // With a team of four, no deaths give a no-loss achievement, four give the all-lost one, and
    // one to three give neither. Wounds play no part. An empty team takes the no-loss branch,
    // since that test comes first.
    if (dead == 0)
        grant(expedition.PredicamentCount() > 0 ? database->WinExpeditionMonsterNoloss()
                                                : database->WinExpeditionNoMonsterNoloss());
    else if (dead == team)
        grant(database->WinExpeditionAllCommandoLoss());
    // These do not depend on the losses, so they can add to the one above and a single victory may
    // grant three.
    if (expedition.hadSandwormSaynette) grant(database->SandWorm());
    if (expedition.hadKoshMechSaynette) grant(database->Robot());
    return granted;
}

void ExpeditionSceneController::FinalResultAcknowledgedCb() {
    if (Navigation::POI* poi = PoiHere()) poi->MarkExpeditionAsDone();
    // Saved before the toggle below switches it off; the other way round the profile would always
    // remember normal speed.
    if (SaveState* profile = GameState::CurrentSaveState()) profile->isExpeditionFastForward = isSpedUp;
    OnFastSpeedToggle(false);
    // Removes the animations that were registered for the expedition, so that the player's speed
    // no longer acts on them.
    UI::TimeManager::Instance().CleanUserSpeedUpTweens(UI::TweenOrigin::expedition);
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->SetDirectFromExpedition();
    OnFinalResultAcknowledged.Raise();
}

// --- Speed

float ExpeditionSceneController::SpeedFactor() const {
    // Normal speed is 2, and the toggle and the held input multiply it independently. With a
    // speed-up of 2 and a held factor of 1.5, the result is 2, 4, 3 or 6 for neither, toggle, held
    // or both.
    float factor = 2.0f;
    if (isSpedUp) factor = speedUpTimeFactor * 2.0f;
    if (isMouseSped) factor *= middleMouseTimeUpSpeedFactor;
    return factor;
}

std::string ExpeditionSceneController::SpeedText() const {
    // Divides by the base of 2, so normal speed reads x1 and a factor of 4 reads x2. Fractions are
    // rounded to a whole number.
    return "x" + std::to_string(static_cast<int>(std::nearbyint(SpeedFactor() / 2.0f)));
}

void ExpeditionSceneController::RefreshSpeed() {
    const float factor = SpeedFactor();
    // The sound engine gets three steps instead of the exact factor: normal speed of 2 sends 2,
    // and anything from 3 upwards sends 3.
    Engine::SoundEngine::Instance().SetRtpc("Expedition_Speed", factor < 2.0f   ? 1.0f
                                                                : factor < 3.0f ? 2.0f
                                                                                : 3.0f);
    UI::TimeManager::Instance().SetUserSpeedupTimeFactor(factor);
}

void ExpeditionSceneController::OnSelectNextStepFromInput() {
    if (ExpeditionSituationRailroad* log = railroad.Get()) log->SelectNextStep();
}

void ExpeditionSceneController::OnSelectPrevStepFromInput() {
    if (ExpeditionSituationRailroad* log = railroad.Get()) log->SelectPrevStep();
}

void ExpeditionSceneController::OnDeSelectFromInput() {
    if (ExpeditionSituationRailroad* log = railroad.Get()) log->DeselectStep();
}

void ExpeditionSceneController::OnShowOfficerSkillsFromInput() {
    if (TeamVitalsController* vitals = teamVitalsController.Get())
        if (ExpeditionIndicatorOfficerUI* indicator = vitals->HeroIndicatorViz())
            indicator->ShowDetailsFromInput();
}

void ExpeditionSceneController::OnHideOfficerSkillsFromInput() {
    if (TeamVitalsController* vitals = teamVitalsController.Get())
        if (ExpeditionIndicatorOfficerUI* indicator = vitals->HeroIndicatorViz()) indicator->SetUnHovered();
}

void ExpeditionSceneController::OnToggleSpeedFromInput() {
    // The input is ignored while the speed-up is not offered, as in a first expedition.
    if (shouldShowSpeedUp) OnFastSpeedToggle(!isSpedUp);
}

void ExpeditionSceneController::OnFastSpeedToggle(bool _on) {
    // An unchanged value returns early, so the time manager and the sound engine hear about real
    // changes only.
    if (_on == isSpedUp) return;
    isSpedUp = _on;
    RefreshSpeed();
}

void ExpeditionSceneController::SetFastForwardHeld(bool _held) {
    if (_held == isMouseSped) return;
    // Kept apart from the toggle, so letting go returns to whichever speed the toggle had chosen.
    isMouseSped = _held;
    RefreshSpeed();
}

void ExpeditionSceneController::Update() {
    // The second test matters when the cursor is withdrawn while the input is still held: one more
    // pass then runs and lowers the held speed.
    if (!canShowFastForwardCursor && !isMouseSped) return;
    SetFastForwardHeld(canShowFastForwardCursor &&
                       (Engine::Input::GetMouseButton(2) || Engine::Input::GetKey(Engine::KeyCode::S)));
}

void ExpeditionSceneController::OnDestroy() {
    // The callbacks behind these subscriptions capture this, and the objects they listen to may
    // live longer, so they are cut here. The map animation is killed for the same reason.
    officerChosen.Reset();
    transmissionContinue.Reset();
    transmissionRetreat.Reset();
    pathPartDone.Reset();
    pathMoved.Reset();
    mapAnimation.Kill();
    situationEnded.Reset();
    vitalsDisplayed.Reset();
    shuttleLanded.Reset();
    // The model is held by plain pointer and not owned, so it must still exist at this point.
    if (model != nullptr) model->RefreshOfficersAdditionalSkills(true);
}

void ExpeditionSceneController::Read(Engine::FieldReader& _fields) {
    _fields.Read("confinedExpeditionSeed", confinedExpeditionSeed);
    _fields.Read("briefDialogId", briefDialogId);
    _fields.Read("speedUpTimeFactor", speedUpTimeFactor);
    _fields.Read("middleMouseTimeUpSpeedFactor", middleMouseTimeUpSpeedFactor);
    // The three danger values should rise from first to third, and the success values likewise,
    // because NextMusicState tests the third one first and would skip the lower levels otherwise.
    _fields.Read("danger1Threshold", danger1Threshold);
    _fields.Read("danger2Threshold", danger2Threshold);
    _fields.Read("danger3Threshold", danger3Threshold);
    _fields.Read("success1Threshold", success1Threshold);
    _fields.Read("success2Threshold", success2Threshold);
    _fields.Read("success3Threshold", success3Threshold);
}

void ExpeditionSceneController::Register() {
    Engine::ComponentRegistry::Register<ExpeditionSceneController>("ExpeditionSceneController");
    // The slot is given a function instead of a value, so the presence of a host is looked up when
    // asked and not at registration.
    Engine::HostSlots::Declare("ExpeditionHost", [] { return ExpeditionHost::Get() != nullptr; });
}

}  // namespace Velmora::Expedition
