/*
 * Drives the star map as the listener of a state machine: the methods declared for it run when a
 * state is entered or left, and they answer with SendEvent to ask for the next step. A click on a
 * system stores the destination, then the propagation turn, the move and the arrival each wait for
 * a subscription or a callback before sending their event. The turn's outcome depends on the
 * destination and on the run's alertChangesRegistered counter, so both must be set before the
 * event that reads them. Showing and hiding share one tween sequence and mapAlpha, and the refuel
 * panel has a tween and an input flag of its own. Scene parts are optional and are tested for null
 * before use.
 */
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"

#include "5_kit/behaviours/SceneBehaviours.h"
#include "6_screens/navigation/view/GraphRotation.h"
#include "6_screens/navigation/view/NavigationGraphViz.h"
#include "6_screens/navigation/view/NavigationHostileCounter.h"
#include "6_screens/navigation/view/NavigationPlayerControllerViz.h"
#include "6_screens/navigation/view/NavigationSystemHoverController.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/StarMapHost.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <algorithm>
#include <string_view>

namespace Velmora::Navigation {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

// The static inside the function gives Awake, OnDestroy and the destructor one common slot to
// write through the returned reference. It is null until the first Awake.
NavigationControllerBehaviour*& InstanceSlot() {
    static NavigationControllerBehaviour* instance = nullptr;
    return instance;
}

// The fallback palette is static, so the reference handed back stays valid after the call even
// when no configuration is loaded.
const ColorsConfiguration& Palette() {
    static const ColorsConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration() : defaults;
}

PlayerStatus::PlayerState* Player() {
    return GameState::PlayerState();
}

// Null when no run is in progress, so callers test the model before using it.
NavigationModel* SectorModel() {
    RunState* run = GameState::CurrentRunState();
    return run != nullptr ? run->CurrentSectorNavigationModel() : nullptr;
}

// Without a configuration the sector label still needs a maximum, and 1 gives a text such as
// sector 1 of 1.
int MaxSector() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->MaxSectorNumberForAllPlayMode() : 1;
}

// Accepts null for a part that was not supplied, and leaves an object alone when it already has
// the wanted state, so callers can repeat the call freely.
void SetActive(Engine::GameObject* _object, bool _active) {
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

// An empty key clears the extra text without asking for a translation of it.
void SetCursorText(std::string_view _key) {
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) {
        cursor->SetAdditionalText(_key.empty() ? std::string() : i18n::t(_key), UI::Positionning::TopCenter);
    }
}

void ResetCursor() {
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) cursor->ResetTextAndCursor();
}

}  // namespace

// Only the base is copied. The parts, subscriptions, tweens and chosen destination start from
// their defaults, so a copy needs its own SetParts and Awake and never shares listeners that
// captured the source object.
NavigationControllerBehaviour::NavigationControllerBehaviour(const NavigationControllerBehaviour& _other)
    : ComponentOf(_other) {}

// The slot is emptied only if it still points here: destroying a copy, or an instance that a later
// Awake has replaced, must not unregister the current one.
NavigationControllerBehaviour::~NavigationControllerBehaviour() {
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

NavigationControllerBehaviour* NavigationControllerBehaviour::Instance() {
    return InstanceSlot();
}

// Caches the renderers under the captions so that each step of a fade does not search the
// hierarchy again. SetMapAlpha walks this list, so a caption renderer created later is not faded
// until SetParts runs again.
void NavigationControllerBehaviour::SetParts(Parts _parts) {
    parts = std::move(_parts);
    captionRenderers.clear();
    if (parts.graphCaptions != nullptr) parts.graphCaptions->GetComponentsInChildren(captionRenderers, true);
    SetActive(parts.hoverPanelUnderlay, false);
}

// Ties each handler to a state name and a phase. The names are plain strings that must match the
// states of the machine, and "Idle" is also compared with CurrentStateStr elsewhere, so a renamed
// state has to be changed in all these places.
void NavigationControllerBehaviour::DeclareFsmListenerMethods(MethodList& _methods) {
    using C = NavigationControllerBehaviour;
    constexpr Phase entered = Phase::OnEntered;
    constexpr Phase exited = Phase::OnExited;
    _methods.Add("OnInitializingEntered", &C::OnInitializingEntered, {{"Initializing", entered}});
    _methods.Add("OnNavigationHiddenEntered", &C::OnNavigationHiddenEntered, {{"NavigationHidden", entered}});
    _methods.Add("OnNavigationShowingEntered", &C::OnNavigationShowingEntered,
                 {{"NavigationShowing", entered}});
    _methods.Add("OnNavigationShowingExited", &C::OnNavigationShowingExited, {{"NavigationShowing", exited}});
    _methods.Add("OnIdleEntered", &C::OnIdleEntered, {{"Idle", entered}});
    _methods.Add("OnIdleExited", &C::OnIdleExited, {{"Idle", exited}});
    _methods.Add("OnPropagatingEntered", &C::OnPropagatingEntered, {{"Propagating", entered}});
    _methods.Add("OnMovingEntered", &C::OnMovingEntered, {{"Moving", entered}});
    _methods.Add("OnMovingExited", &C::OnMovingExited, {{"Moving", exited}});
    _methods.Add("OnNewSystemInitEntered", &C::OnNewSystemInitEntered, {{"NewSystemInit", entered}});
    _methods.Add("OnEnterSystemEntered", &C::OnEnterSystemEntered, {{"EnterSystem", entered}});
    _methods.Add("OnEnterSystemExited", &C::OnEnterSystemExited, {{"EnterSystem", exited}});
}

// The fuel subscriptions are made here and nowhere else, so the player state has to exist by now
// for the refuel panel to follow fuel changes. Their lambdas capture this object, which is why
// OnDestroy releases them.
void NavigationControllerBehaviour::Awake() {
    FsmListenerBehaviour::Awake();
    InstanceSlot() = this;
    if (PlayerStatus::PlayerState* player = Player()) {
        waitForFuelSubscription = player->OnWaitForFuel.Subscribe([this] { SendEvent("waiting"); });
        fuelChangedSubscription =
            player->OnFuelChanged.Subscribe([this](int, int) { UpdateRefuellingInfo(); });
    }
    SetActive(parts.hoverPanelUnderlay, false);
}

void NavigationControllerBehaviour::Update() {
    PlayerStatus::PlayerState* player = Player();
    if (player != nullptr && player->needToWaitForRefuel) {
        // The flag is lowered before the trigger, so a request made by a handler during the call
        // survives for the next frame. A press of Action1 further down raises the flag after this
        // test, so its wait starts one Update later.
        player->needToWaitForRefuel = false;
        player->TriggerWaitForFuel();
    }
    // The refuel button has its own flag, tested ahead of the main one, so it does not depend on
    // the map's general input being enabled.
    if (refuelPanelInputEnabled && UI::InputManager::Pressed("Action1")) OnWaitAndRefuelButtonClicked();
    if (!mainInputEnabled) return;
    if (UI::InputManager::Pressed("Back")) CloseStarMapFromInput();
    if (Tools::PlatformOverride::IsConsole() && UI::InputManager::Pressed("CenterLeft"))
        ShowHoverPanelFromInput();
}

// The subscriptions and tweens hold lambdas that capture this object, so they are all released or
// killed here; one left running would call into a destroyed component.
void NavigationControllerBehaviour::OnDestroy() {
    FsmListenerBehaviour::OnDestroy();
    UnRegisterGraphVizListeners();
    if (waitAndRefuelButtonTween.IsActive()) waitAndRefuelButtonTween.Kill();
    waitForFuelSubscription = {};
    fuelChangedSubscription = {};
    currentSystemChangedSubscription = {};
    graphShownSubscription = {};
    propagationEndedSubscription = {};
    moveEndedSubscription = {};
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    KillCurrentSequence();
}

// --- Showing and hiding

void NavigationControllerBehaviour::ShowNavigation() {
    SendEvent("ShowNavigation");
}

// The selection is cleared before the event is sent, so the hover panel, its underlay and the
// cursor text do not stay on screen while the map leaves.
void NavigationControllerBehaviour::HideNavigation() {
    UnselectAll(true);
    SendEvent("HideNavigation");
}

void NavigationControllerBehaviour::KillCurrentSequence() {
    if (currentSequence.IsActive()) currentSequence.Kill();
    currentSequence = {};
}

// Remembers the value as well as applying it, because the fades read mapAlpha as their starting
// point. A Show that interrupts a Hide at 0.4 therefore continues from 0.4 without a jump.
void NavigationControllerBehaviour::SetMapAlpha(float _alpha) {
    mapAlpha = _alpha;
    for (Engine::Renderer* renderer : captionRenderers) renderer->color.a = _alpha;
}

// Runs twice for an animated show, first from Show and again from InstantShow when the sequence
// completes. Whatever is added here must therefore bear being repeated.
void NavigationControllerBehaviour::PrepareShow() {
    UI::AndroidBackButtonListeners::Register(*this);
    StarMapHost::Get().RefreshPlayerBattleshipStateUIAndResources();
    KillCurrentSequence();
    if (parts.graphViz != nullptr) parts.graphViz->StartShowing();
    for (Engine::GameObject* decoration : parts.decorations) SetActive(decoration, true);
    SetActive(parts.graphCaptions, true);
    if (parts.playerViz != nullptr) SetActive(&parts.playerViz->gameObject(), true);
    RunState* run = GameState::CurrentRunState();
    if (parts.sectorName != nullptr) {
        const int sector = run != nullptr ? run->SectorNumber() : 1;
        parts.sectorName->SetText(
            i18n::t("velx.exploration.nextSectorOverlay.label",
                    {"SECTOR_INDEX", std::to_string(sector), "SECTOR_MAX", std::to_string(MaxSector())}));
    }
    if (parts.systemName != nullptr) {
        const NavigationSystem* current = NavigationContext::Get().CurrentSystem();
        // The name is left empty when the player has no current system yet.
        parts.systemName->SetText(i18n::t("velx.navigation.systemHover.title",
                                          {"NAME", current != nullptr ? current->VisibleName() : ""}));
    }
}

// Plays the stars' growth over 0.5 seconds and then the captions' fade over 0.3, about 0.8 seconds
// from a full start. Input is not enabled here: InstantShow does that on completion, and it also
// sets the exact final values.
void NavigationControllerBehaviour::Show() {
    PrepareShow();
    KillCurrentSequence();
    Engine::Transform* stars = parts.graphStars;
    currentSequence = Engine::Tweens::Sequence();
    if (stars != nullptr) {
        currentSequence.Append(Engine::Tweens::To([stars] { return stars->LocalScale(); },
                                                  [stars](Engine::Vector3 _s) { stars->SetLocalScale(_s); },
                                                  Engine::Vector3::One(), 0.5f)
                                   .SetEase(Engine::Ease::InOutCubic));
    }
    currentSequence
        .Append(Engine::Tweens::To([this] { return mapAlpha; }, [this](float _a) { SetMapAlpha(_a); }, 1.0f,
                                   0.3f))
        .OnStart([this] {
            // The sound assigned to the scene wins, and the named audio link is used when there is
            // none.
            if (parts.showSound != nullptr)
                parts.showSound->Play();
            else
                WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NavigationShowMap, &gameObject());
        })
        .OnComplete([this] { InstantShow(); });
}

// Puts the map in its final shown state. It is the one place that turns the main input on, so a
// map whose show sequence is killed midway does not react to Back.
void NavigationControllerBehaviour::InstantShow() {
    PrepareShow();
    if (parts.graphStars != nullptr) parts.graphStars->SetLocalScale(Engine::Vector3::One());
    SetMapAlpha(1.0f);
    mainInputEnabled = true;
    if (parts.graphViz != nullptr) parts.graphViz->inputListening = true;
    // Comes before the shown event is raised, so listeners find the refuel input already in
    // agreement with the fuel and the panel.
    RefreshRefuelPanelInputsActivation();
    OnNavigationShown.Raise();
    if (parts.graphViz != nullptr) parts.graphViz->ResetCurrentInputNavigationSystemViz();
}

// Input is cut before the animation starts, so nothing can be chosen on a map that is leaving. The
// animation mirrors Show in reverse: captions fade for 0.3 seconds, then the stars shrink for 0.3,
// and InstantHide finishes the work.
void NavigationControllerBehaviour::Hide() {
    UI::AndroidBackButtonListeners::Unregister(*this);
    mainInputEnabled = false;
    if (parts.graphViz != nullptr) parts.graphViz->inputListening = false;
    StarMapHost::Get().RefreshPlayerBattleshipStateUIAndResources();
    KillCurrentSequence();
    // A map that is already invisible hides in silence. After initialization InstantHide has set
    // the alpha to 0, so the first entry into NavigationHidden plays no sound.
    if (mapAlpha != 0.0f)
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NavigationHideMap, &gameObject());
    Engine::Transform* stars = parts.graphStars;
    currentSequence = Engine::Tweens::Sequence();
    currentSequence.Append(
        Engine::Tweens::To([this] { return mapAlpha; }, [this](float _a) { SetMapAlpha(_a); }, 0.0f, 0.3f)
            .SetEase(Engine::Ease::InCubic));
    if (stars != nullptr) {
        currentSequence.Append(Engine::Tweens::To([stars] { return stars->LocalScale(); },
                                                  [stars](Engine::Vector3 _s) { stars->SetLocalScale(_s); },
                                                  Engine::Vector3::Zero(), 0.3f)
                                   .SetEase(Engine::Ease::InOutCubic));
    }
    currentSequence.OnComplete([this] { InstantHide(); });
}

// Sets the hidden end state directly. Initialization calls it without going through Hide, so it
// repeats the back button removal and the input cut instead of relying on them.
void NavigationControllerBehaviour::InstantHide() {
    UI::AndroidBackButtonListeners::Unregister(*this);
    KillCurrentSequence();
    if (parts.graphViz != nullptr) parts.graphViz->Hide();
    for (Engine::GameObject* decoration : parts.decorations) SetActive(decoration, false);
    SetActive(parts.graphCaptions, false);
    // A jump calls Hide right after starting the move, so this can run while the player's marker
    // is still travelling. It stays active then, because the end of its move is what sends
    // "destinationReached".
    if (parts.playerViz != nullptr && !parts.playerViz->IsMoving())
        SetActive(&parts.playerViz->gameObject(), false);
    if (parts.graphStars != nullptr) parts.graphStars->SetLocalScale(Engine::Vector3::Zero());
    SetMapAlpha(0.0f);
    mainInputEnabled = false;
    OnNavigationHidden.Raise();
}

void NavigationControllerBehaviour::OnGraphShownCb() {
    // The show animation's end shows the graph once more: a story dialog being waited for is not
    // cut short by it.
    if (waitingForStoryDialog) return;
    IStarMapHost& host = StarMapHost::Get();
    // A dialog already active or pending is not waited for, and the map is declared shown at once.
    // When a new one starts, the event is sent from its callback instead, and the flag holds back
    // the second graph shown signal meanwhile.
    if (!host.HasDialogActiveOrPending() && host.TryStartingStoryDialog([this] {
            waitingForStoryDialog = false;
            SendEvent("NavigationShown");
        })) {
        waitingForStoryDialog = true;
        return;
    }
    SendEvent("NavigationShown");
}

void NavigationControllerBehaviour::BuildVizFromGraph() {
    RunState* run = GameState::CurrentRunState();
    NavigationModel* model = SectorModel();
    if (run == nullptr || model == nullptr || parts.graphViz == nullptr) return;
    // The map first opens with the player at the entrance.
    if (NavigationContext::Get().CurrentSystem() == nullptr) run->ResetPlayerPosition(true);
    // Distances are measured from the player, so this must follow the reset of the position and
    // precede the building of the view.
    model->Graph().RefreshSystemsDistanceFromUser();
    parts.graphViz->BuildViewFromModel(model->Graph());
    if (parts.playerViz != nullptr) {
        parts.playerViz->Init();
        // The marker is attached by looking up the visual of the current system, which is there to
        // find only after BuildViewFromModel.
        parts.playerViz->AttachTo(
            parts.graphViz->GetSystemVizFromModel(NavigationContext::Get().CurrentSystem()));
    }
    RefreshTurnCounter({}, true);
}

// Looks the counter up under the captions the first time it is needed and keeps it in the parts.
// While none is found the search is repeated at each call, and SetParts replaces the kept pointer
// along with the rest.
NavigationHostileCounter* NavigationControllerBehaviour::Counter() {
    if (parts.navigationHostileCounter == nullptr && parts.graphCaptions != nullptr) {
        parts.navigationHostileCounter =
            parts.graphCaptions->GetComponentInChildren<NavigationHostileCounter>(true);
    }
    return parts.navigationHostileCounter;
}

void NavigationControllerBehaviour::RefreshTurnCounter(std::function<void()> _callback, bool _fromStart) {
    NavigationHostileCounter* counter = Counter();
    if (counter == nullptr) {
        // Without a counter there is nothing to wait for.
        if (_callback) _callback();
        return;
    }
    counter->RefreshTurnCounter(std::move(_callback), _fromStart);
}

// --- Selection

bool NavigationControllerBehaviour::CanNavigateToSystem(const NavigationSystem& _system) {
    const Configuration* configuration = GameConfig::Configuration();
    // The teleport option skips both the fuel test and the reach test. Otherwise the player needs
    // fuel and the model must accept the destination.
    if (configuration != nullptr && configuration->AllowNavTeleport()) return true;
    PlayerStatus::PlayerState* player = Player();
    NavigationModel* model = SectorModel();
    return player != nullptr && player->HasFuel() && model != nullptr && model->IsDestinationValid(_system);
}

void NavigationControllerBehaviour::HighLightSystem(NavigationSystemViz* _systemViz, bool _displayInfo,
                                                    bool _playSound) {
    if (_systemViz == nullptr) return;
    if (CurrentStateStr() == "Idle") {
        if (parts.graphViz != nullptr) parts.graphViz->EmphasizeSystem(_systemViz, _displayInfo);
        // Sets the colour for the normal case, which the out of reach and no fuel cases below
        // replace.
        _systemViz->SetHoverColor(Palette().PrimaryColor());
        const NavigationSystem* system = _systemViz->SystemModel();
        const NavigationSystem* player = NavigationContext::Get().CurrentSystem();
        PlayerStatus::PlayerState* playerState = Player();
        const bool hasFuel = playerState != nullptr && playerState->HasFuel();
        WwiseEventLinkNames link = WwiseEventLinkNames::UI_Toggle_Light;
        // The text beside the cursor speaks of the system under the pointer; a system the pad or
        // the keys selected has its cost on its panel, and no text floats where the mouse was left.
        const bool pointed =
            parts.graphViz != nullptr && parts.graphViz->PointerHoveredSystemViz() == _systemViz;
        std::string_view cursorText;
        // The order of the cases matters. The player's own system is taken out first, then fuel is
        // needed for both the reachable and the out of reach answers. A direct neighbour with an
        // empty tank therefore falls through to the last case and shows the danger colour and the
        // no fuel text. This is feedback only: CanNavigateToSystem decides what a click does.
        if (system == player) {
            // Where the fleet stands: nothing to tell beside the cursor.
        } else if (hasFuel && system != nullptr &&
                   std::find(system->ConnectedSystems().begin(), system->ConnectedSystems().end(), player) !=
                       system->ConnectedSystems().end()) {
            cursorText = "velx.navigation.systemHover.navigationCost.label";
            link = WwiseEventLinkNames::NavigationSystemHoverReachable;
        } else if (hasFuel) {
            cursorText = "velx.navigation.systemHover.outOfReach";
            _systemViz->SetHoverColor(Palette().DefaultDeactivated());
            link = WwiseEventLinkNames::NavigationSystemHoverOutOfReach;
        } else {
            cursorText = "velx.navigation.systemHover.noFuel";
            _systemViz->SetHoverColor(Palette().DefaultDanger());
            link = WwiseEventLinkNames::NavigationSystemHoverNoFuel;
        }
        if (pointed && !cursorText.empty()) {
            SetCursorText(cursorText);
        } else {
            ResetCursor();
        }
        if (_playSound) WwiseEventLinks::TriggerNamedLink(link, &gameObject());
    }
    // With the information shown, the map's swing slows to a stop.
    if (_displayInfo && parts.graphRotation != nullptr) parts.graphRotation->deceleration = 0.99f;
}

// On console the highlight is silent and the light toggle sounds only if the panel really opens.
// On other platforms the highlight plays its own sound. A system that is not of the Normal type
// closes the panel, so it never shows data from the system selected before.
void NavigationControllerBehaviour::SelectSystem(NavigationSystemViz* _systemViz) {
    HighLightSystem(_systemViz, true, !Tools::PlatformOverride::IsConsole());
    if (_systemViz != nullptr && CurrentStateStr() == "Idle" && parts.hoverPanel != nullptr) {
        const NavigationSystem* system = _systemViz->SystemModel();
        if (system != nullptr && system->Type() == SystemType::Normal) {
            parts.hoverPanel->RefreshSystemData(_systemViz);
            parts.hoverPanel->Show();
            if (Tools::PlatformOverride::IsConsole()) {
                WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light, &gameObject());
            }
        } else {
            parts.hoverPanel->Hide();
        }
    }
    SetActive(parts.hoverPanelUnderlay, true);
}

// On console hovering only highlights, and the panel waits for the CenterLeft button; elsewhere it
// opens at once. The remembered system is updated last because the comparison needs the previous
// one: a second hover signal for the same system then stays silent.
void NavigationControllerBehaviour::OnSystemHoveredOnCb(NavigationSystemViz* _systemViz) {
    if (Tools::PlatformOverride::IsConsole()) {
        HighLightSystem(_systemViz, false, _systemViz != currentHoveredSystem.Get());
    } else {
        SelectSystem(_systemViz);
    }
    currentHoveredSystem = _systemViz;
}

void NavigationControllerBehaviour::OnSystemHoveredOffCb(NavigationSystemViz* /*_systemViz*/) {
    UnselectAll(true);
    // Forgetting the system lets the highlight sound play again when the same one is hovered next
    // on console.
    currentHoveredSystem = nullptr;
}

void NavigationControllerBehaviour::UnselectAll(bool _removeHoverFeedback) {
    if (parts.graphViz != nullptr) parts.graphViz->DeEmphasizeSystems(_removeHoverFeedback);
    HideHoverPanel();
}

// Undoes what a selection set up: the panel, its underlay, the text beside the cursor and the
// slowed swing of the map, which is restarted. It is also called with nothing selected, hence the
// test before hiding the panel.
void NavigationControllerBehaviour::HideHoverPanel() {
    if (parts.hoverPanel != nullptr && parts.hoverPanel->gameObject().ActiveSelf()) parts.hoverPanel->Hide();
    SetActive(parts.hoverPanelUnderlay, false);
    ResetCursor();
    if (parts.graphRotation != nullptr) parts.graphRotation->Restart();
}

// On mobile a tap only selects, and the jump is confirmed with the button of the hover panel,
// which leads to TryNavigateToSystem. On other platforms the click itself tries the jump.
void NavigationControllerBehaviour::OnSystemClickedCb(NavigationSystemViz* _systemViz) {
    if (parts.graphViz != nullptr && parts.graphViz->IsTooSoonToAllowActions()) return;
    if (Tools::PlatformOverride::IsMobile()) {
        SelectSystem(_systemViz);
    } else {
        TryNavigateToSystem(_systemViz);
    }
}

void NavigationControllerBehaviour::TryNavigateToSystem(NavigationSystemViz* _systemViz) {
    const NavigationSystem* system = _systemViz != nullptr ? _systemViz->SystemModel() : nullptr;
    // A refused destination plays the failure sound and changes nothing else: no event is sent and
    // the state stays as it was.
    if (system == nullptr || !CanNavigateToSystem(*system)) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NavigationDestinationValidationFail,
                                          &gameObject());
        return;
    }
    if (parts.graphViz != nullptr) parts.graphViz->DeEmphasizeSystems(true);
    // Stored before the event is sent, because the states that follow read the destination to
    // decide between moving and going back to idle.
    destination = _systemViz;
    SendEvent("destinationChoosen");
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Validate_Gen, &gameObject());
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NavigationDestinationValidated, &gameObject());
}

void NavigationControllerBehaviour::ShowHoverPanelFromInput() {
    NavigationSystemViz* selected =
        parts.graphViz != nullptr ? parts.graphViz->CurrentInputNavigationSystemViz() : nullptr;
    const NavigationSystem* system = selected != nullptr ? selected->SystemModel() : nullptr;
    // Systems of other types have no panel to show, so the button leaves the current highlight as
    // it is.
    if (system == nullptr || system->Type() != SystemType::Normal) return;
    SelectSystem(selected);
}

void NavigationControllerBehaviour::HideHoverPanelFromInput() {
    // Passes false so that the hover feedback is kept: closing the panel with a button does not
    // take the selection away from the system.
    UnselectAll(false);
}

// Leaving the map is allowed only from Idle in the navigation scene with the star map button
// active, so a propagation or a move in progress cannot be cut short by input.
bool NavigationControllerBehaviour::CanCloseFromInput() {
    return GameState::IsInScene(SceneName::Navigation) && CurrentStateStr() == "Idle" &&
           StarMapHost::Get().IsStarMapButtonActive();
}

void NavigationControllerBehaviour::CloseStarMapFromInput() {
    // Back and the downward swipe are also ignored while the in-game menu is open, a test that
    // GoToSystemMapFromInput does not make.
    if (StarMapHost::Get().IsInGameMenuOpen() || !CanCloseFromInput()) return;
    StarMapHost::Get().SetSystemViewMode({});
}

void NavigationControllerBehaviour::GoToSystemMapFromInput() {
    if (!CanCloseFromInput()) return;
    StarMapHost::Get().SetSystemViewMode({});
}

void NavigationControllerBehaviour::OnSwipeCb(UI::SwipeDirection _direction) {
    if (_direction == UI::SwipeDirection::Down) CloseStarMapFromInput();
}

// --- The refuel panel

void NavigationControllerBehaviour::RefreshRefuelPanelInputsActivation() {
    // Input is accepted only with the panel active, less than one unit of fuel and no propagation
    // blocking it. As the active state of the panel is read, call this after the panel has been
    // switched on.
    PlayerStatus::PlayerState* player = Player();
    refuelPanelInputEnabled = !StarMapHost::Get().RefuelBlockedByPropagation() && player != nullptr &&
                              player->Fuel() < 1 && RefuelPanelShown();
}

bool NavigationControllerBehaviour::RefuelPanelShown() const {
    return parts.refuelPanel != nullptr && parts.refuelPanel->ActiveSelf();
}

void NavigationControllerBehaviour::ShowRefuelPanel() {
    if (waitAndRefuelButtonTween.IsActive()) waitAndRefuelButtonTween.Kill();
    if (parts.refuelPanel == nullptr || parts.refuelPanel->ActiveSelf()) return;
    // The list is captured by value in the lambda, so the tween owns it after this method has
    // returned.
    std::vector<Engine::Renderer*> renderers;
    parts.refuelPanel->GetComponentsInChildren(renderers, true);
    auto apply = [renderers](float _a) {
        for (Engine::Renderer* renderer : renderers) renderer->color.a = _a;
    };
    refuelAlpha = 0.0f;
    // Alpha goes to zero before the panel is activated, otherwise it could appear at its old
    // opacity before the fade begins.
    apply(0.0f);
    parts.refuelPanel->SetActive(true);
    RefreshRefuelPanelInputsActivation();
    waitAndRefuelButtonTween = Engine::Tweens::Sequence();
    waitAndRefuelButtonTween.Append(Engine::Tweens::To([this] { return refuelAlpha; },
                                                       [this, apply](float _a) {
                                                           refuelAlpha = _a;
                                                           apply(_a);
                                                       },
                                                       1.0f, 0.5f));
}

// Input is cut first, so a press during the half second of fading does nothing. The panel is
// deactivated when the fade completes, or at once for an instant hide.
void NavigationControllerBehaviour::HideRefuelPanel(bool _instant) {
    refuelPanelInputEnabled = false;
    if (waitAndRefuelButtonTween.IsActive()) waitAndRefuelButtonTween.Kill();
    if (parts.refuelPanel == nullptr) return;
    if (_instant) {
        SetActive(parts.refuelPanel, false);
        return;
    }
    if (!parts.refuelPanel->ActiveSelf()) return;
    std::vector<Engine::Renderer*> renderers;
    parts.refuelPanel->GetComponentsInChildren(renderers, true);
    Engine::GameObject* panel = parts.refuelPanel;
    refuelAlpha = 1.0f;
    waitAndRefuelButtonTween = Engine::Tweens::Sequence();
    waitAndRefuelButtonTween
        .Append(Engine::Tweens::To([this] { return refuelAlpha; },
                                   [this, renderers](float _a) {
                                       refuelAlpha = _a;
                                       for (Engine::Renderer* renderer : renderers) renderer->color.a = _a;
                                   },
                                   0.0f, 0.5f))
        .OnComplete([panel] { SetActive(panel, false); });
}

// Brings the panel in line with the fuel and the propagation block. On the map, fuel 0 without a
// block fades it in, while fuel 1 or a block fades it out. Outside the navigation scene it is
// removed without a fade. Confined mode leaves the panel untouched.
void NavigationControllerBehaviour::UpdateRefuellingInfo() {
    PlayerStatus::PlayerState* player = Player();
    if (GameConfig::GameInConfinedMode() || player == nullptr) return;
    const bool onMap = GameState::IsInScene(SceneName::Navigation);
    if (onMap && player->Fuel() < 1 && !StarMapHost::Get().RefuelBlockedByPropagation()) {
        ShowRefuelPanel();
    } else {
        HideRefuelPanel(!onMap);
    }
}

void NavigationControllerBehaviour::OnWaitAndRefuelButtonClicked() {
    // Disabled at once so that one wait is requested per activation; the next Update picks up the
    // flag and triggers the wait.
    refuelPanelInputEnabled = false;
    if (PlayerStatus::PlayerState* player = Player()) player->needToWaitForRefuel = true;
}

void NavigationControllerBehaviour::ShowNavPictos() {
    SetActive(parts.pictoExplanations, true);
}

void NavigationControllerBehaviour::HideNavPictos() {
    SetActive(parts.pictoExplanations, false);
}

void NavigationControllerBehaviour::SetAllowHoverOnHero(bool _allow) {
    // Stored before the host is asked to refresh, so that a host reading it during the call gets
    // the new value.
    allowHoverOnHero = _allow;
    StarMapHost::Get().RefreshOfficerHoverActivation();
}

// --- The jump

void NavigationControllerBehaviour::TriggerPropagationSound() {
    if (parts.graphViz == nullptr) return;
    // Counts after the model has taken its turn, so the sound matches the new alert levels. With 3
    // hostile systems out of 12 the ratio is 0.25. An empty map gives 0 instead of dividing by
    // zero, and systems without a model are left out of both counts.
    int total = 0;
    int hostile = 0;
    for (std::size_t i = 0; i < parts.graphViz->SystemVizCount(); ++i) {
        const NavigationSystemViz* viz = parts.graphViz->SystemVizAt(i);
        const NavigationSystem* system = viz != nullptr ? viz->SystemModel() : nullptr;
        if (system == nullptr) continue;
        ++total;
        if (system->AlertLevel() == NavigationAlertLevel::Hostile) ++hostile;
    }
    const float ratio = total > 0 ? static_cast<float>(hostile) / static_cast<float>(total) : 0.0f;
    WwiseEventLinkNames link = WwiseEventLinkNames::NavigationStartPropagationWithMediumHostility;
    // Both comparisons are strict, so a ratio exactly on a threshold keeps the medium sound.
    if (ratio < static_cast<float>(GLOBAL_HOSTILITY_THRESOLD_LOW)) {
        link = WwiseEventLinkNames::NavigationStartPropagationWithLowHostility;
    } else if (ratio > static_cast<float>(GLOBAL_HOSTILITY_THRESOLD_High)) {
        link = WwiseEventLinkNames::NavigationStartPropagationWithHighHostility;
    }
    WwiseEventLinks::TriggerNamedLink(link, &gameObject());
}

void NavigationControllerBehaviour::OnPropagatingEntered(Phase, std::string_view, std::string_view) {
    RunState* run = GameState::CurrentRunState();
    NavigationModel* model = SectorModel();
    // A negative counter holds turns to skip: from -2 it becomes -1 and the turn ends at once. As
    // the counter is still below 1, a chosen jump goes ahead without the alert having spread.
    if (run != nullptr && run->alertChangesRegistered < 0) {
        // A skipped turn: the model does not advance.
        ++run->alertChangesRegistered;
        OnPropagationEndedCb();
        return;
    }
    // Must be set before UpdateRefuellingInfo, which reads the block and hides the panel for the
    // length of the propagation.
    StarMapHost::Get().SetRefuelBlockedByPropagation(true);
    UpdateRefuellingInfo();
    if (parts.graphViz != nullptr) parts.graphViz->SetDisplayNextPropagation(false);
    HideHoverPanel();
    if (model != nullptr) {
        // The entrance is prepared for the hostile level before NextTurn, so that the turn played
        // just below can take it into account.
        if (model->HostileAlertWillBeHere()) {
            if (NavigationSystem* enter = model->Graph().RootSystem()) {
                enter->PrepareAlertLevelIncrease(NavigationAlertLevel::Hostile);
            }
        }
        model->NextTurn(NavigationContext::Get().CurrentSystem());
    }
    if (parts.graphViz == nullptr) {
        OnPropagationEndedCb();
        return;
    }
    // Subscribed before the visual propagation starts, so an animation that ends immediately is
    // not missed.
    propagationEndedSubscription =
        parts.graphViz->OnPropagationEnded.Subscribe([this] { OnPropagationEndedCb(); });
    TriggerPropagationSound();
    parts.graphViz->RefreshVisualPropagation();
}

void NavigationControllerBehaviour::OnPropagationEndedCb() {
    // Dropped first so that a later signal from the graph cannot end the same turn twice.
    propagationEndedSubscription = {};
    RefreshTurnCounter(
        [this] {
            RunState* run = GameState::CurrentRunState();
            // Zero or less lets the turn conclude normally, with a move if a destination was
            // chosen. With 2 registered changes the counter drops to 1 and the state returns to
            // idle.
            if (run == nullptr || run->alertChangesRegistered < 1) {
                SendEvent(destination.Get() != nullptr ? "startMoving" : "returnToIdle");
            } else {
                // A registered change costs this turn: the chosen jump does not take place.
                --run->alertChangesRegistered;
                SendEvent("returnToIdle");
            }
            if (parts.graphViz != nullptr) parts.graphViz->Refresh();
        },
        false);
}

void NavigationControllerBehaviour::OnMovingEntered(Phase, std::string_view, std::string_view) {
    HideHoverPanel();
    if (NavigationHostileCounter* counter = Counter()) counter->HideDescription();
    propagationEndedSubscription = {};
    if (parts.playerViz != nullptr) {
        // The listener is in place before StartMovingTo, so even a move that ends at once is
        // noticed.
        moveEndedSubscription =
            parts.playerViz->OnMoveEnded.Subscribe([this] { SendEvent("destinationReached"); });
    }
    NavigationSystemViz* target = destination.Get();
    if (target != nullptr && parts.playerViz != nullptr) {
        parts.playerViz->StartMovingTo(target);
    } else if (target != nullptr) {
        // With no marker to animate, the arrival is reported immediately, and the return skips the
        // hiding and the interstice, which belong to a real journey.
        SendEvent("destinationReached");
        return;
    }
    if (!GameConfig::GameInConfinedMode()) {
        Hide();
        // The callback captures nothing and fetches the host again, so it does not depend on this
        // component still existing when the lights have changed.
        StarMapHost::Get().LightenCommandCenter([] { StarMapHost::Get().MoveIntoInterstice(); });
    }
}

void NavigationControllerBehaviour::OnMovingExited(Phase, std::string_view, std::string_view) {
    moveEndedSubscription = {};
}

// Leaves a one second pause on arrival before the next propagation begins.
Engine::Routine NavigationControllerBehaviour::PropagateAfterDelay() {
    co_await Engine::WaitForSeconds(1.0f);
    SendEvent("propagate");
}

void NavigationControllerBehaviour::OnNewSystemInitEntered(Phase, std::string_view, std::string_view) {
    NavigationSystemViz* target = destination.Get();
    if (target != nullptr) {
        // The current system changes here, on arrival, and not when the destination is clicked, so
        // during the turn and the move the model still sees the player at the point of departure.
        if (NavigationSystem* system = target->SystemModel())
            NavigationContext::Get().ChangeCurrentSystem(system);
    }
    if (parts.graphViz != nullptr) parts.graphViz->SetDisplayNextPropagation(true);
    RunState* run = GameState::CurrentRunState();
    const int changesRegistered = run != nullptr ? run->alertChangesRegistered : 0;
    // Noted before the destination is cleared, since the choice below depends on whether the
    // player has just travelled.
    const bool hadDestination = target != nullptr;
    destination = nullptr;
    // Lifts the block set when the propagation began; the call at the end of this method then
    // shows the refuel panel again if the tank is empty.
    StarMapHost::Get().SetRefuelBlockedByPropagation(false);
    if (changesRegistered < 1) {
        const POI* poi = NavigationContext::Get().CurrentPOI();
        // After a journey the system is always entered. Without one, for example after a turn
        // spent waiting, it is entered only if the current point of interest has an event.
        if (!hadDestination && (poi == nullptr || !poi->HasEvent())) {
            SendEvent("returnToIdle");
        } else {
            SendEvent("EnterSystem");
        }
    } else {
        // A registered change is played as a further propagation. The destination is already null
        // by then, so that turn ends in idle and not in another move.
        propagateRoutine = StartRoutine(PropagateAfterDelay());
    }
    UpdateRefuellingInfo();
}

void NavigationControllerBehaviour::OnEnterSystemEntered(Phase, std::string_view,
                                                         std::string_view _fromState) {
    // Entering from Idle involves no arrival, so the sound is kept for the other ways in.
    if (_fromState != "Idle") {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::NavigationEnterSystem, &gameObject());
    }
    IStarMapHost& host = StarMapHost::Get();
    // In confined mode, or with a dialog active or pending, the view is not switched from here.
    if (GameConfig::GameInConfinedMode() || host.HasDialogActiveOrPending()) return;
    host.SetSystemViewMode([] { StarMapHost::Get().MoveFromInterstice(); });
}

// The listeners are normally gone since Idle was left; clearing an empty list again does no harm.
void NavigationControllerBehaviour::OnEnterSystemExited(Phase, std::string_view, std::string_view) {
    UnRegisterGraphVizListeners();
}

// --- States

void NavigationControllerBehaviour::OnInitializingEntered(Phase, std::string_view, std::string_view) {
    if (GameConfig::GameInConfinedMode()) StarMapHost::Get().SetNavigationMode();
    InstantHide();
    if (PlayerStatus::PlayerState* player = Player(); player != nullptr && parts.graphViz != nullptr) {
        // The lambda captures the graph view itself, so it keeps addressing the one known at
        // initialization even if SetParts later supplies another.
        NavigationGraphViz* graphViz = parts.graphViz;
        currentSystemChangedSubscription = player->OnCurrentSystemChanged.Subscribe(
            [graphViz](NavigationSystem* _system) { graphViz->OnCurrentSystemChangedCb(_system); });
    }
    // Confined mode stays in this state as far as this method is concerned, because the event that
    // ends initialization is not sent.
    if (!GameConfig::GameInConfinedMode()) SendEvent("NavigationInitialized");
}

void NavigationControllerBehaviour::OnNavigationHiddenEntered(Phase, std::string_view, std::string_view) {
    Hide();
    SetAllowHoverOnHero(true);
}

void NavigationControllerBehaviour::OnNavigationShowingEntered(Phase, std::string_view, std::string_view) {
    SetAllowHoverOnHero(false);
    NavigationModel* model = SectorModel();
    // Graphs are compared by address: a new sector brings another graph and rebuilds the view,
    // while reopening the map in the same sector keeps the existing one.
    if (parts.graphViz != nullptr && model != nullptr && parts.graphViz->Graph() != &model->Graph())
        BuildVizFromGraph();
    if (parts.graphViz != nullptr) {
        // Subscribed before Show, which starts the graph's display and could otherwise signal its
        // end unheard.
        graphShownSubscription = parts.graphViz->OnGraphShown.Subscribe([this] { OnGraphShownCb(); });
    }
    Show();
}

void NavigationControllerBehaviour::OnNavigationShowingExited(Phase, std::string_view, std::string_view) {
    graphShownSubscription = {};
}

// Each return to idle refreshes the button and the turn counter, reopens the map to clicks and
// schedules a save, so progress is stored between turns and not in the middle of one.
void NavigationControllerBehaviour::OnIdleEntered(Phase, std::string_view, std::string_view) {
    StarMapHost::Get().RefreshStarMapButton();
    RefreshTurnCounter({}, false);
    RegisterGraphVizListeners();
    UpdateRefuellingInfo();
    GameState::ScheduleSave();
}

void NavigationControllerBehaviour::OnIdleExited(Phase, std::string_view, std::string_view) {
    StarMapHost::Get().RefreshStarMapButton();
    // Clicks and hovers are heard only during Idle, which keeps a second destination from being
    // chosen while a turn is being played.
    UnRegisterGraphVizListeners();
}

void NavigationControllerBehaviour::RegisterGraphVizListeners() {
    // Starting from an empty list keeps repeated registration from calling a handler twice for one
    // click.
    UnRegisterGraphVizListeners();
    if (parts.graphViz == nullptr) return;
    graphVizListeners.push_back(parts.graphViz->OnSystemClicked.Subscribe(
        [this](NavigationSystemViz* _v) { OnSystemClickedCb(_v); }));
    // Mobile has no hovering, so the confirmation button of the panel is listened to instead of
    // the two hover signals.
    if (Tools::PlatformOverride::IsMobile()) {
        if (parts.hoverPanel != nullptr) {
            graphVizListeners.push_back(parts.hoverPanel->NavigateToSystemClicked.Subscribe(
                [this](NavigationSystemViz* _v) { TryNavigateToSystem(_v); }));
        }
    } else {
        graphVizListeners.push_back(parts.graphViz->OnSystemHoveredOff.Subscribe(
            [this](NavigationSystemViz* _v) { OnSystemHoveredOffCb(_v); }));
        graphVizListeners.push_back(parts.graphViz->OnSystemHoveredOn.Subscribe(
            [this](NavigationSystemViz* _v) { OnSystemHoveredOnCb(_v); }));
    }
}

void NavigationControllerBehaviour::UnRegisterGraphVizListeners() {
    // Destroying the subscription objects is what disconnects the handlers.
    graphVizListeners.clear();
}

// Null when no jump is under way, since the destination is cleared on arrival.
NavigationSystemViz* NavigationControllerBehaviour::Destination() const {
    return destination.Get();
}

}  // namespace Velmora::Navigation
