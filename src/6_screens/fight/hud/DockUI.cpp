/*
 * Turns a dock's condition and the player's clicks into what one HUD button shows and asks for.
 * Create builds the object with its state machine and widgets, and Init must then bind a dock
 * before clicks have any effect. From there the active state, read by name, selects what a click
 * does: it either sends an event back to the machine or places an order, and the listeners run on
 * state changes refresh the card and the candidates panel. Countdown and overlays don't wait for
 * events; they are read again from the dock on every update. Reset undoes the binding, so the same
 * button can be given another dock.
 */
#include "6_screens/fight/hud/DockUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/hud/IHudFightView.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightDeployable.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "4_game/gamestate/GameState.h"

#include <cctype>
#include <cmath>
#include <string>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

std::shared_ptr<const Engine::StateMachineGraph> DockGraph() {
    // Loaded once and shared by the buttons. A failed load isn't kept, so the next button created
    // tries again and this one gets a null graph.
    static std::shared_ptr<const Engine::StateMachineGraph> graph;
    if (!graph) {
        std::string error;
        auto loaded = Engine::StateMachineGraph::Load("fsm/DockUI", &error);
        if (!loaded) {
            Engine::PlatformLog::Assert("Unable to load the dock button's state machine: " + error);
            return nullptr;
        }
        graph = std::make_shared<const Engine::StateMachineGraph>(std::move(*loaded));
    }
    return graph;
}

// The button's object name: its battleship's side, the dock's kind and its place among the docks
// of that kind ("PlayerSquadronDockUI#0", "EnemyWeaponDockUI#1"; a room's one support dock has no
// place: "PlayerSupportSquadronDockUI"), so the player's HUD and the enemy's, which show the same
// docks, never share a name.
std::string ObjectName(const Dock& _dock, int _positionInBattleship) {
    const PlayerStatus::Team team = _dock.Team();
    std::string kind(ToString(_dock.GetDockType()));
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    if (!kind.empty()) kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
    const char* side = team == PlayerStatus::Team::player  ? "Player"
                       : team == PlayerStatus::Team::enemy ? "Enemy"
                                                           : "Neutral";
    std::string name = side + kind + "DockUI";
    // A position of -1, the default in Init, leaves the name without a number.
    if (_positionInBattleship >= 0) name += "#" + std::to_string(_positionInBattleship);
    return name;
}

}  // namespace

DockUI& DockUI::Create(Engine::GameObject& _parent, std::string _name) {
    Engine::GameObject& object =
        WidgetKit::Rect(_parent, std::move(_name), {0, 1}, {0, 1}, {CELL_WIDTH, CELL_HEIGHT});
    object.AddComponent<Engine::StateMachineComponent>().SetGraph(DockGraph());
    DockUI& dockUI = object.AddComponent<DockUI>();
    // Has to come before Init, which subscribes to the card's events without checking that the
    // card exists.
    dockUI.Build();
    return dockUI;
}

// Copies the base alone. Dock, subscriptions and widget pointers keep their default values, so a
// clone never holds the source's binding or points at its children.
DockUI::DockUI(const DockUI& _other) : FsmListenerBehaviour(_other) {}

DockUI::~DockUI() = default;

// Creates the child widgets once per button. The overlays start inactive: RefreshLockAndOverlays
// switches the lock, breach and tutorial ones from the dock's condition, while the candidate
// highlight follows RefreshShowingCandidateVisibility.
void DockUI::Build() {
    Engine::GameObject& root = gameObject();
    Engine::GameObject& cardObject = WidgetKit::Fill(root, "Card");
    card = &cardObject.AddComponent<DeployableCandidateUI>();
    card->Build();
    hoveredCandidate = &WidgetKit::Fill(root, "HoveredCandidate");
    WidgetKit::Image(*hoveredCandidate, Palette::WithAlpha(Palette::ACCENT, 0.35f));
    hoveredCandidate->SetActive(false);
    plusIcon = &WidgetKit::Rect(root, "Plus", {1, 1}, {1, 1}, {12, 12}, {-7, -7});
    WidgetKit::Text(*plusIcon, "+", 14, Palette::TEXT);
    lockedHolder = &WidgetKit::Fill(root, "Locked");
    WidgetKit::Image(*lockedHolder, Palette::WithAlpha(Palette::SPACE, 0.7f));
    lockedGauge =
        &WidgetKit::Image(WidgetKit::Rect(*lockedHolder, "Gauge", {0, 0}, {1, 0}, {0, 3}, {0, 1.5f}),
                          Palette::Colors().DefaultWarning());
    // Filled makes the drawn part follow fillAmount, which is how the gauge shows the share of
    // lock time left.
    lockedGauge->type = Engine::UIImage::Type::Filled;
    lockedText = &WidgetKit::Text(WidgetKit::Fill(*lockedHolder, "Text"), "", 18, Palette::TEXT);
    lockedHolder->SetActive(false);
    breachedOverlay = &WidgetKit::Fill(root, "Breached");
    WidgetKit::Image(*breachedOverlay, Palette::WithAlpha(Palette::Colors().DefaultDanger(), 0.35f));
    breachedOverlay->SetActive(false);
    tutorialOverlay = &WidgetKit::Fill(root, "TutorialLock");
    WidgetKit::Image(*tutorialOverlay, Palette::WithAlpha(Palette::SPACE, 0.8f));
    tutorialOverlay->SetActive(false);
}

// Ties each listener to a state name and a phase. The names have to match the states of the loaded
// graph, and the same strings are compared in ClickLeft, ClickRight and IsLookingAtCandidate, so a
// renamed state must change in all of these places.
void DockUI::DeclareFsmListenerMethods(MethodList& _methods) {
    FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    using C = DockUI;
    constexpr auto entered = Core::FsmListenerPhase::OnEntered;
    constexpr auto exited = Core::FsmListenerPhase::OnExited;
    _methods.Add("OnInitializationEntered", &C::OnInitializationEntered, {{"Initialization", entered}});
    _methods.Add("OnLookingAtCandidatesEntered", &C::OnLookingAtCandidatesEntered,
                 {{"LookingAtCandidates", entered}});
    _methods.Add("OnLookingAtCandidatesExited", &C::OnLookingAtCandidatesExited,
                 {{"LookingAtCandidates", exited}});
    _methods.Add("OnDeployingEntered", &C::OnDeployingEntered, {{"Deploying", entered}});
    _methods.Add("OnDeployedEntered", &C::OnDeployedEntered, {{"Deployed", entered}});
    _methods.Add("OnUnDeployingEntered", &C::OnUnDeployingEntered, {{"UnDeploying", entered}});
    _methods.Add("OnUnDeployedEntered", &C::OnUnDeployedEntered, {{"UnDeployed", entered}});
}

// Decides on the name's prefix alone; the state being left plays no part.
bool DockUI::ShouldSilenceTransition(std::string_view _transition, std::string_view) {
    return _transition.starts_with("model_leave_");
}

void DockUI::Init(DeployableCandidatesPanelUI* _candidatesPanelUI, std::shared_ptr<Dock> _dock,
                  int _positionInBattleship, IHudFightView* _fightView) {
    // Drops the former binding first, so a button given a second dock no longer hears from the old
    // one. With a null dock the button therefore stays unbound.
    Reset();
    if (!_dock) {
        Engine::PlatformLog::Assert("_dock must not be null when initializing a Dockui");
        return;
    }
    // A missing panel is reported on desktop but doesn't stop the binding; the state listeners
    // test the pointer before using it.
    if (_candidatesPanelUI == nullptr && !Tools::PlatformOverride::IsMobile() &&
        !Tools::PlatformOverride::IsConsole()) {
        Engine::PlatformLog::Assert("_candidatesPanelUI must not be null when initializing a Dockui");
    }
    candidatesPanelUI = _candidatesPanelUI;
    fightView = _fightView;
    positionInBattleship = _positionInBattleship;
    dock = std::move(_dock);
    gameObject().SetName(ObjectName(*dock, positionInBattleship));
    dock->RegisterToStateMachineProvider(*this);
    // Remembered so that Reset unregisters only after a registration, and once for each.
    registeredWithDock = true;
    // The end of a fight closes the candidates list. Outside a fight these two subscriptions stay
    // empty.
    if (Battlefield* battlefield = Battlefield::Instance();
        battlefield != nullptr && GameState::IsInFight()) {
        subscriptions[0] = battlefield->OnPlayerDefeat.Subscribe([this] { HideCandidatesPanel(); });
        subscriptions[1] =
            battlefield->OnPlayerVictory.Subscribe([this](bool _perfect) { OnPlayerVictoryCb(_perfect); });
    }
    // The card receives the pointer input, and its two actions become the button's left and right
    // clicks.
    subscriptions[2] = card->OnCandidateMainAction.Subscribe([this](DeployableCandidateUI&) { ClickLeft(); });
    subscriptions[3] =
        card->OnCandidateSecondaryAction.Subscribe([this](DeployableCandidateUI&) { ClickRight(); });
    subscriptions[4] = card->OnHighlightedStateChanged.Subscribe([this](DeployableCandidateUI& _card) {
        hovered = _card.Highlighted();
        hoveredChanged.Raise(*this);
    });
    // Stored as well as shown, so that OnDeployedEntered can tell whether the unit has changed
    // since.
    currentDeployable = dock->CurrentDeployableHandle();
    card->Init(currentDeployable, this, std::nullopt);
    SendInitialState();
    forceVisibility = !Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole();
    // Sets the lock and overlays at once instead of leaving them stale until the next update.
    Update();
}

// Order matters: the dock is needed to unregister, so it is released only afterwards. The panel
// and fight view pointers are kept. A repeated call skips the unregistering, as the flag is
// already cleared.
void DockUI::Reset() {
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
    if (dock && registeredWithDock) dock->UnRegisterFromStateMachineProvider(*this, false);
    registeredWithDock = false;
    if (card != nullptr) card->DeInit();
    dock.reset();
    currentDeployable.reset();
}

// Brings the machine in line with a dock that is already in use; for other dock states nothing is
// sent. Both Init and the entry into "Initialization" call it, so it works whether the dock is
// bound before or after that state is entered.
void DockUI::SendInitialState() {
    if (!dock) return;
    if (dock->State() == DockState::deployed) SendEvent("initializedAsDeployed");
    if (dock->State() == DockState::deploying) SendEvent("initializedAsDeploying");
}

AbstractDeployable* DockUI::Deployable() const {
    return dock ? dock->CurrentDeployable() : nullptr;
}

bool DockUI::IsLookingAtCandidate() {
    return CurrentStateStr() == "LookingAtCandidates";
}

// Touch listeners come first and, if they take the click, nothing else happens. Otherwise the
// active state decides: an empty dock opens the candidates, an open list is cancelled, and an
// occupied dock starts its action.
void DockUI::ClickLeft() {
    if (!dock) return;
    if (RaiseTouched(false)) return;
    const std::string_view state = CurrentStateStr();
    if (state == "UnDeployed") {
        // The current selection is dropped even when the dock turns out to be unable to deploy.
        HudOrders::DeselectSelectable();
        if (dock->CanDeploy()) ShowCandidates(false);
    } else if (state == "LookingAtCandidates") {
        // An officer dock can list candidates while still holding an officer, so cancelling must
        // lead back to the deployed state. With no officer in place, or on another kind of dock,
        // the plain cancel applies.
        SendEvent(dock->GetDeployableType() == DeployableType::officer && dock->CurrentDeployable() != nullptr
                      ? "cancelCandidatesChoiceToDeployed"
                      : "cancelCandidatesChoice");
    } else if (state == "UnDeploying" || state == "Deploying" || state == "Deployed") {
        // Officer docks pass even when CanAct is false; other docks need it. Outside a fight the
        // click does nothing.
        if (GameState::IsInFight() &&
            (dock->CanAct() || dock->GetDeployableType() == DeployableType::officer)) {
            HudOrders::ActivateDockAction(*this, true);
        }
    }
}

void DockUI::ClickRight() {
    if (!dock) return;
    if (RaiseTouched(true)) return;
    // Tested after the touch listeners, so they still receive clicks on a breached dock; only the
    // handling below is skipped.
    if (dock->IsBreached()) return;
    const std::string_view state = CurrentStateStr();
    if (state == "UnDeploying") {
        // A unit on its way out is sent back to the same dock, so a second right click reverses
        // the first.
        HudOrders::DeployOnDock(dock, dock->CurrentDeployableHandle());
    } else if (state == "CannotAct" || state == "Deployed" || state == "Deploying") {
        HudOrders::UndeployFromDock(dock);
    }
}

// A false result tells the caller to handle the click itself: on desktop, or when nobody listens.
// Once raised, the click counts as taken whatever the listeners did.
bool DockUI::RaiseTouched(bool _secondary) {
    if (!Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole()) return false;
    if (OnDockTouched.HandlerCount() == 0) return false;
    // A listener may reset or rebind this button, which would release the member; the local copy
    // keeps the dock alive until the event has finished.
    const std::shared_ptr<Dock> keep = dock;
    OnDockTouched.Raise(*keep, *this, _secondary);
    return true;
}

void DockUI::ShowCandidates(bool _force) {
    SendEvent(_force ? "forceShowCandidates" : "showCandidates");
}

// Only sends the event. The panel itself closes in OnLookingAtCandidatesExited, when the machine
// leaves that state.
void DockUI::HideCandidatesPanel() {
    SendEvent("cancelCandidatesChoice");
}

void DockUI::ForceCloseCandidatesPanelUI() {
    SendEvent("cancelCandidatesChoice");
}

// Unlike SetHovered, which only stores the value, this also informs the hover listeners, even if
// the value is the same as before.
void DockUI::OnHovered(bool _hovered) {
    hovered = _hovered;
    hoveredChanged.Raise(*this);
}

void DockUI::OnPlayerVictoryCb(bool) {
    HideCandidatesPanel();
}

// Changes the button's look only; neither the state machine nor the panel is touched.
void DockUI::RefreshShowingCandidateVisibility(bool _visible) {
    showingCandidates = _visible;
    if (hoveredCandidate != nullptr) hoveredCandidate->SetActive(_visible);
    if (plusIcon != nullptr) {
        // Turned by 45 degrees, the plus reads as a cross while the list is open.
        plusIcon->transform().SetLocalEulerAngles({0.0f, 0.0f, _visible ? 45.0f : 0.0f});
    }
    if (card != nullptr) card->SetSelected(_visible);
}

void DockUI::OnInitializationEntered(Core::FsmListenerPhase, std::string_view, std::string_view) {
    SendInitialState();
}

// The panel is shared, so a button that already has it open must give it up before this one takes
// it. If it is attached here already, only the highlight is refreshed.
void DockUI::OnLookingAtCandidatesEntered(Core::FsmListenerPhase, std::string_view, std::string_view) {
    RefreshShowingCandidateVisibility(true);
    if (candidatesPanelUI == nullptr || candidatesPanelUI->AttachedDockUI() == this) return;
    if (DockUI* other = candidatesPanelUI->AttachedDockUI();
        other != nullptr && candidatesPanelUI->ShownOrShowing()) {
        // Clicking the other button cancels its choice. This precedes Show because its exit
        // listener hides the panel only while still attached to it.
        other->ClickLeft();
        // Needed as well as the click, since touch listeners may take that click and leave the
        // other button's state unchanged.
        other->RefreshShowingCandidateVisibility(false);
    }
    candidatesPanelUI->Show(*this);
}

void DockUI::OnLookingAtCandidatesExited(Core::FsmListenerPhase, std::string_view, std::string_view) {
    // Without the attachment test, a button leaving this state late would close a panel that now
    // serves another button.
    if (candidatesPanelUI != nullptr && candidatesPanelUI->AttachedDockUI() == this)
        candidatesPanelUI->Hide(0.5f);
    RefreshShowingCandidateVisibility(false);
}

// A null unit is valid and stands for an empty dock.
void DockUI::RefreshCard(const std::shared_ptr<AbstractDeployable>& _deployable) {
    currentDeployable = _deployable;
    if (card == nullptr) return;
    card->Init(currentDeployable, this, std::nullopt);
    RefreshLockAndOverlays();
}

// Runs the dock's action without a click when the player's own squadron starts deploying.
// Automatic deployments are left out, and the dock's real state is checked because the button's
// state alone doesn't prove a deployment is under way.
void DockUI::AutoSelectOnDeploying() {
    if (!dock || dock->Team() != PlayerStatus::Team::player || dock->GetDockType() != DockType::squadron)
        return;
    if (!GameState::IsInFight() || dock->IsAutoDeploying() || dock->State() != DockState::deploying) return;
    HudOrders::ActivateDockAction(*this, false);
}

void DockUI::OnDeployingEntered(Core::FsmListenerPhase, std::string_view, std::string_view) {
    AutoSelectOnDeploying();
    if (dock) RefreshCard(dock->CurrentDeployableHandle());
}

void DockUI::OnDeployedEntered(Core::FsmListenerPhase, std::string_view, std::string_view) {
    // Skips setting up the card again when it already shows this unit, as it normally does after
    // "Deploying". The overlays are refreshed either way.
    if (dock && dock->CurrentDeployableHandle() != currentDeployable)
        RefreshCard(dock->CurrentDeployableHandle());
    RefreshLockAndOverlays();
}

void DockUI::OnUnDeployingEntered(Core::FsmListenerPhase, std::string_view, std::string_view) {
    if (dock) RefreshCard(dock->CurrentDeployableHandle());
}

void DockUI::OnUnDeployedEntered(Core::FsmListenerPhase, std::string_view, std::string_view) {
    // Passes null rather than asking the dock, so the card is emptied whatever the dock still
    // reports.
    RefreshCard(nullptr);
}

bool DockUI::PlusIconShown() const {
    return plusIcon != nullptr && plusIcon->ActiveSelf();
}
bool DockUI::LockShown() const {
    return lockedHolder != nullptr && lockedHolder->ActiveSelf();
}
// The text is rewritten only while a lock runs, so after it ends this still returns the last
// number; LockShown tells whether it counts. The same goes for LockGaugeFill.
std::string_view DockUI::LockText() const {
    return lockedText != nullptr ? lockedText->Text() : std::string_view();
}
float DockUI::LockGaugeFill() const {
    return lockedGauge != nullptr ? lockedGauge->fillAmount : 0.0f;
}
bool DockUI::BreachShown() const {
    return breachedOverlay != nullptr && breachedOverlay->ActiveSelf();
}

void DockUI::RefreshLockAndOverlays() {
    if (!dock || lockedHolder == nullptr || card == nullptr) return;
    const float lockedTime = dock->LockedTime();
    lockedHolder->SetActive(lockedTime > 0.0f);
    if (lockedTime > 0.0f) {
        // Rounds down and adds one, so the countdown never shows 0: 3.2 gives 4 and 0.4 gives 1,
        // while exactly 3.0 also gives 4.
        lockedText->SetText(std::to_string(static_cast<int>(std::floor(lockedTime)) + 1));
        const float duration = dock->SquadronLockDuration();
        // Share of the lock still to run: 3 seconds left of 12 fill a quarter. A duration of zero
        // gives an empty gauge instead of a division by zero.
        lockedGauge->fillAmount = duration > 0.0f ? lockedTime / duration : 0.0f;
    }
    plusIcon->SetActive(dock->Team() != PlayerStatus::Team::enemy && dock->ValidatesConditionsForDeploy() &&
                        dock->CurrentDeployable() == nullptr);
    // A breached dock whose unit is still deployed doesn't show the overlay.
    breachedOverlay->SetActive(dock->IsBreached() && dock->State() != DockState::deployed);
    tutorialOverlay->SetActive(dock->IsLockForTutorial());
    const bool shortcuts =
        !noShortcuts &&
        (dock->GetDockType() == DockType::squadron || dock->GetDockType() == DockType::weapon) &&
        dock->Team() == PlayerStatus::Team::player && GameState::IsInFight();
    const float width = WidgetKit::RectOf(gameObject()).SizeDelta().x;
    // The two values always add up to the full width, so making room for the hotkey label takes
    // exactly that much from the content.
    card->PlaceContent(shortcuts ? DeployableCandidateUI::HOTKEY_INSET : 0.0f,
                       shortcuts ? width - DeployableCandidateUI::HOTKEY_INSET : width);
}

void DockUI::Update() {
    RefreshLockAndOverlays();
}

void DockUI::OnDestroy() {
    // The base goes first; then the card pointer is cleared so that Reset skips the card but still
    // drops the subscriptions and leaves the dock.
    FsmListenerBehaviour::OnDestroy();
    card = nullptr;  // the card unbinds itself as it goes
    Reset();
}

}  // namespace Velmora::Fight
