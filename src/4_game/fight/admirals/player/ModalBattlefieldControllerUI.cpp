/*
 * Runs the panel opened on one selected unit or deployable: it names the object, shows its status
 * and the orders it can take, and holds a pause request while open. Attach stores the object and
 * its team, and Show then derives the mode from them, so Attach comes first. Mode none marks the
 * closed panel and decides whether Show plays the opening animation. The information card lies
 * over the panel with its own shown flag and can close without it. Undeploying and waypoint
 * changes are passed on to the player controller, and closing withdraws the pause request.
 */
#include "4_game/fight/admirals/player/ModalBattlefieldControllerUI.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGridInputUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/admirals/player/IUnitInfoPopupUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/CommandConsoleHints.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Fight {

using PlayerStatus::Team;
using Tools::Audio::WwiseEventLinkNames;

namespace {

void Play(WwiseEventLinkNames _link) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(_link);
}

void SetActive(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _active) {
    if (Engine::GameObject* object = _object.Get()) object->SetActive(_active);
}

std::string LowerCase(std::string_view _text) {
    std::string lower(_text);
    // The cast to unsigned char is needed: std::tolower has undefined behaviour for negative
    // values other than EOF, and a plain char can be negative.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

ModalBattlefieldControllerUI::ModalBattlefieldControllerUI() = default;

// Covers an object destroyed without OnDestroy having run; after OnDestroy the flag is false and
// nothing is unregistered twice.
ModalBattlefieldControllerUI::~ModalBattlefieldControllerUI() {
    if (backKeyRegistered) UI::AndroidBackButtonListeners::Unregister(*this);
}

// The opening sequence has callbacks that capture this, and the pause request is keyed by this, so
// both must go before the component does.
void ModalBattlefieldControllerUI::OnDestroy() {
    KillApparition();
    WithdrawPauseRequest();
    if (backKeyRegistered) UI::AndroidBackButtonListeners::Unregister(*this);
    backKeyRegistered = false;
}

// A squadron can be attached in three forms: the unit itself, its visual, or the deployable that
// launches it. Code that handles squadrons has to accept all three.
bool ModalBattlefieldControllerUI::IsSquadron(ISelectable* _object) {
    return dynamic_cast<HcoSquadron*>(_object) != nullptr ||
           dynamic_cast<IHcoSquadronViz*>(_object) != nullptr ||
           dynamic_cast<DeployableSquadron*>(_object) != nullptr;
}

// Null when the object is none of the three squadron forms, or is a visual whose unit is gone. A
// deployable answers with its own definition, launched or not.
const SquadronDefinition* ModalBattlefieldControllerUI::SquadronDefinitionOf(ISelectable* _object) {
    if (auto* deployable = dynamic_cast<DeployableSquadron*>(_object)) return deployable->GetDefinition();
    if (auto* squadron = dynamic_cast<HcoSquadron*>(_object)) return squadron->SquadronDef();
    const auto* viz = dynamic_cast<IHcoSquadronViz*>(_object);
    const std::shared_ptr<HcoSquadron> unit = viz != nullptr ? viz->Squadron() : nullptr;
    return unit != nullptr ? unit->SquadronDef() : nullptr;
}

// Finds the unit on the battlefield behind whichever form is attached. Null for a weapon, for a
// deployable that has not launched and for a visual whose unit is gone, so callers have to test
// the result.
std::shared_ptr<HcoSquadron> ModalBattlefieldControllerUI::AttachedSquadronUnit() const {
    ISelectable* object = attachedObject.Get();
    if (auto* viz = dynamic_cast<IHcoSquadronViz*>(object)) return viz->Squadron();
    // Returns a pointer that shares ownership, not a bare one, so the unit stays alive while the
    // caller uses it. The static cast cannot fail, as the dynamic_cast has just proved the type.
    if (auto* unit = dynamic_cast<HcoSquadron*>(object))
        return std::static_pointer_cast<HcoSquadron>(unit->shared_from_this());
    if (auto* deployable = dynamic_cast<DeployableSquadron*>(object))
        return deployable->HasSquadronDeployed() ? deployable->Unit() : nullptr;
    return nullptr;
}

bool ModalBattlefieldControllerUI::IsWaypointModeActive() const {
    const Engine::Toggle* toggle = waypointToggle.Get();
    return toggle != nullptr && toggle->IsOn();
}

// --- Locks

bool ModalBattlefieldControllerUI::LockByCritic() const {
    // Both locks read the mode as well as the team, so they give the right answer only once
    // RefreshInfo has set the mode for the attached object.
    if (objectTeam != Team::player) return false;
    const Battlefield* battlefield = Battlefield::Instance();
    PlayerStatus::IBattleshipStateForFight* battleship =
        battlefield != nullptr ? battlefield->GetBattleship(objectTeam) : nullptr;
    if (battleship == nullptr) return false;
    // Squadrons depend on the squadrons room both in the dock and in flight; any other mode asks
    // about the weapons room. A missing battlefield or battleship counts as no lock.
    const bool squadronsRoom = mode == ControlMode::playerUnits || mode == ControlMode::deployment;
    return battleship->BattleshipState().IsRoomRecoveringFromCritical(
        squadronsRoom ? PlayerStatus::BattleshipRoom::Squadrons : PlayerStatus::BattleshipRoom::Weapons);
}

bool ModalBattlefieldControllerUI::IsLockByGuerrilla() const {
    // A deployable puts the panel in deployment mode, so this lock concerns only a squadron picked
    // on the battlefield.
    if (objectTeam != Team::player || mode != ControlMode::playerUnits) return false;
    const std::shared_ptr<HcoSquadron> unit = AttachedSquadronUnit();
    return unit != nullptr && unit->HasGuerillaEngaged();
}

// --- Attach, show and hide

void ModalBattlefieldControllerUI::Attach(ISelectable* _object, Team _team) {
    // Only records the object: the mode and the displayed contents still belong to the previous
    // one until RefreshInfo runs.
    attachedObject = SelectableRef(_object);
    objectTeam = _team;
    if (dynamic_cast<DeployableWeapon*>(_object) != nullptr) {
        objectType = ObjectType::weapon;
    } else if (IsSquadron(_object)) {
        objectType = ObjectType::squadron;
    } else {
        objectType = ObjectType::none;
    }
    if (Tools::PlatformOverride::IsConsole()) {
        IHexGridInputUI* grid = IHexGridInputUI::Instance();
        IHexCellUI* selected = grid != nullptr ? grid->SelectedCell() : nullptr;
        // IHexCellUI has no link to the engine object, so a cross-cast looks for the component
        // behind it. With no selected cell the cast yields null and the selection stays where it
        // is.
        if (auto* component = dynamic_cast<Engine::Component*>(selected)) {
            UI::EventSystemTools::SetCurrentSelectedObject(&component->gameObject());
        }
    }
}

// The title and the object selector fade as one. The information card uses this too: 0 while it is
// open, 1 once it closes.
void ModalBattlefieldControllerUI::SetHeaderAlpha(float _alpha) {
    if (Engine::UIText* title = modeTitle.Get()) title->color.a = _alpha;
    if (Engine::CanvasGroup* header = objectSelector.Get()) header->alpha = _alpha;
}

// Opening and closing share this one sequence, so the running one is killed before another starts.
// A closing left alive would deactivate the container at its end, under a panel that had just been
// shown again.
void ModalBattlefieldControllerUI::KillApparition() {
    if (apparitionSequence.IsActive()) apparitionSequence.Kill(false);
    apparitionSequence = {};
}

// The flag makes repeated hides harmless: one registration is matched by one withdrawal. It falls
// before the call, so a hide reached from within that call does not withdraw again.
void ModalBattlefieldControllerUI::WithdrawPauseRequest() {
    if (!pauseRequested) return;
    pauseRequested = false;
    Battlefield::UnregisterForPause(this);
}

// From the closed state this animates, or jumps to the end state when _instant is set. On a panel
// already open it only refreshes the contents, then runs the waiting callback and information
// request at once.
void ModalBattlefieldControllerUI::Show(bool _instant) {
    if (!backKeyRegistered) {
        UI::AndroidBackButtonListeners::Register(*this);
        backKeyRegistered = true;
    }
    SetActive(container, true);
    // Saved before RefreshInfo overwrites the mode, because it is the only sign that the panel was
    // closed.
    const ControlMode before = mode;
    // One request however often the panel is shown; any hide withdraws it.
    if (!pauseRequested) {
        pauseRequested = true;
        Battlefield::RegisterForPause(this);
    }
    cancelWaypointPath = true;
    RefreshInfo();
    KillApparition();
    Engine::CanvasGroup* group = containerGroup.Get();
    if (group != nullptr) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (before == ControlMode::none) {
        Engine::Transform* body = container.Get() != nullptr ? &container.Get()->transform() : nullptr;
        if (!_instant) {
            // The tweens keep handles and test them at every step, since the objects may be
            // destroyed while the animation runs.
            const Engine::ObjectHandle<Engine::CanvasGroup> groupHandle = containerGroup;
            const Engine::ObjectHandle<Engine::GameObject> bodyHandle = container;
            apparitionSequence = Engine::Tweens::Sequence();
            // With a duration d, the fade and the scaling run together from 0 to d and the header
            // fades in from d to 2d. The tweens set out from the current values, so a panel
            // reopened halfway through closing, say at alpha 0.5, goes on from there.
            apparitionSequence.Append(
                Engine::Tweens::To(
                    [groupHandle] { return groupHandle.Get() ? groupHandle.Get()->alpha : 0.0f; },
                    [groupHandle](float _a) {
                        if (groupHandle.Get()) groupHandle.Get()->alpha = _a;
                    },
                    1.0f, APPARITION_DURATION)
                    .SetEase(Engine::Ease::OutCubic));
            apparitionSequence.AppendCallback([this] { TryExecCallback(); });
            apparitionSequence.Insert(
                0.0f, Engine::Tweens::To(
                          [bodyHandle] {
                              return bodyHandle.Get() ? bodyHandle.Get()->transform().LocalScale().x : 1.0f;
                          },
                          [bodyHandle](float _s) {
                              if (bodyHandle.Get()) bodyHandle.Get()->transform().SetLocalScale({_s, _s, _s});
                          },
                          1.0f, APPARITION_DURATION)
                          .SetEase(Engine::Ease::OutCubic));
            apparitionSequence.Insert(
                APPARITION_DURATION,
                Engine::Tweens::To([this] { return modeTitle.Get() ? modeTitle.Get()->color.a : 0.0f; },
                                   [this](float _a) { SetHeaderAlpha(_a); }, 1.0f, APPARITION_DURATION)
                    .SetEase(Engine::Ease::OutCubic));
            // The card waits for the header's fade, because ShowObjectInfo sets the header's alpha
            // to 0 and the tween would raise it again.
            apparitionSequence.AppendCallback([this] { TryShowInfo(); });
            apparitionSequence.SetUpdate(true);
            // Leaves the callback and the information request to the sequence; falling through
            // would run both before the panel is visible.
            return;
        }
        // Undoes what Hide leaves behind: scale 1.1 and zero alpha.
        if (body != nullptr) body->SetLocalScale({1.0f, 1.0f, 1.0f});
        SetHeaderAlpha(1.0f);
        if (group != nullptr) group->alpha = 1.0f;
    }
    TryExecCallback();
    TryShowInfo();
}

void ModalBattlefieldControllerUI::TryExecCallback() {
    // The exchange empties the field before the call, so a callback runs once and may itself set a
    // new one.
    if (std::function<void()> callback = std::exchange(onShowCallback, nullptr)) callback();
}

void ModalBattlefieldControllerUI::TryShowInfo() {
    // Serves a request that came before the panel was ready. It passes null, so the card shows
    // whatever is attached now.
    if (!infoOnShow) return;
    infoOnShow = false;
    ShowObjectInfo(nullptr);
}

void ModalBattlefieldControllerUI::Hide(bool _instant) {
    if (backKeyRegistered) {
        backKeyRegistered = false;
        Engine::Tweens::DelayedCall(
            0.0f, [this] { UI::AndroidBackButtonListeners::Unregister(*this); }, true)
            .SetTarget(this);
    }
    // Waypoint mode ends without cancelling: closing the panel must not stop the unit or erase the
    // path it was ordered to follow.
    SetWaypointMode(false, false);
    KillApparition();
    // From here the next Show treats the panel as closed, even while the fade-out is still
    // running.
    mode = ControlMode::none;
    Engine::CanvasGroup* group = containerGroup.Get();
    if (group != nullptr) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (_instant) {
        SetHeaderAlpha(0.0f);
        // The closed scale is 1.1, so the next animated opening shrinks the panel to 1.
        if (Engine::GameObject* body = container.Get()) body->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
        if (group != nullptr) group->alpha = 0.0f;
        SetActive(container, false);
    } else {
        const Engine::ObjectHandle<Engine::CanvasGroup> groupHandle = containerGroup;
        const Engine::ObjectHandle<Engine::GameObject> bodyHandle = container;
        apparitionSequence = Engine::Tweens::Sequence();
        apparitionSequence.Append(
            Engine::Tweens::To([groupHandle] { return groupHandle.Get() ? groupHandle.Get()->alpha : 0.0f; },
                               [groupHandle](float _a) {
                                   if (groupHandle.Get()) groupHandle.Get()->alpha = _a;
                               },
                               0.0f, APPARITION_DURATION));
        apparitionSequence.Insert(
            0.0f, Engine::Tweens::To(
                      [bodyHandle] {
                          return bodyHandle.Get() ? bodyHandle.Get()->transform().LocalScale().x : 1.0f;
                      },
                      [bodyHandle](float _s) {
                          if (bodyHandle.Get()) bodyHandle.Get()->transform().SetLocalScale({_s, _s, _s});
                      },
                      1.1f, APPARITION_DURATION));
        // The container is switched off only after the fade; doing it earlier would make the panel
        // vanish at once.
        apparitionSequence.AppendCallback([bodyHandle] { SetActive(bodyHandle, false); });
        apparitionSequence.SetUpdate(true);
    }
    if (Raycaster* picker = Raycaster::Instance()) picker->RefreshPadCommands();
    // The pause request goes right away and does not wait for the fade-out.
    WithdrawPauseRequest();
    attachedObject = SelectableRef();
}

// The full close: Hide alone leaves both the information card and the player's selection in place.
void ModalBattlefieldControllerUI::CloseAll() {
    HideInfo();
    Hide(false);
    if (PlayerController* controller = PlayerController::Instance()) controller->DeselectSelectable();
}

void ModalBattlefieldControllerUI::OnPauseStatusChangedCb(bool _paused) {
    // When the fight resumes under an open panel, the panel closes and the selection goes with it.
    // A pause changes nothing.
    if (!_paused && IsActive()) CloseAll();
}

// --- Contents

void ModalBattlefieldControllerUI::RefreshInfo() {
    // Drops a callback still waiting from earlier. Show comes through here before it builds its
    // sequence, so a callback meant for the end of the fade has to be set after Show.
    onShowCallback = nullptr;
    const ControlMode before = mode;
    // An empty or unrecognised object matches no branch below: the mode keeps its old value, while
    // the name and the status signs are cleared.
    ISelectable* object = attachedObject.Get();
    std::string name;
    bool boosted = false;
    bool down = false;
    bool cannotMove = false;
    bool infoSheet = false;
    if (auto* weapon = dynamic_cast<DeployableWeapon*>(object)) {
        mode = ControlMode::weapons;
        if (weapon->GetDefinition() != nullptr)
            name = Tools::Internationalization::i18n::t(weapon->GetDefinition()->I18nNameKey());
        boosted = weapon->IsBoosted();
        down = weapon->IsDown();
    } else if (IsSquadron(object)) {
        const auto* deployable = dynamic_cast<DeployableSquadron*>(object);
        const std::shared_ptr<HcoSquadron> unit = AttachedSquadronUnit();
        // For the player's side the attached form decides: a deployable gives deployment, a unit
        // or its visual gives playerUnits. An enemy squadron gives enemyUnits, and one of any
        // other team, ensuredEnemyToAll included, falls to battlefield.
        if (objectTeam == Team::player) {
            mode = deployable != nullptr ? ControlMode::deployment : ControlMode::playerUnits;
        } else {
            mode = objectTeam == Team::enemy ? ControlMode::enemyUnits : ControlMode::battlefield;
        }
        const SquadronDefinition* definition = deployable != nullptr
                                                   ? deployable->GetDefinition()
                                                   : (unit != nullptr ? unit->SquadronDef() : nullptr);
        if (definition != nullptr) name = Tools::Internationalization::i18n::t(definition->I18nNameKey());
        if (unit != nullptr) {
            boosted = unit->IsBoosted();
            down = unit->IsDown();
            // Only a base speed of exactly 0 counts as immobile, and a unit with the Mago ability
            // is exempt.
            cannotMove = unit->BaseSpeed() == 0.0f && !unit->HasAbility(HcoAbilityName::Mago);
        }
    } else if (object != nullptr && dynamic_cast<HexCellObject*>(object) != nullptr) {
        // Squadrons were taken by the branch above, so this is for the other units, such as a
        // turret or an asteroid.
        mode = ControlMode::battlefield;
        infoSheet = true;
    }
    if (Engine::UIText* header = objectSelectorName.Get()) header->SetText(name);
    SetActive(boostContainer, boosted || down);
    SetActive(upArrow, boosted);
    SetActive(downArrow, down);
    SetActive(cannotMoveSign, cannotMove);
    SetActive(cannotRecieveOrder, CannotReceiveOrder());
    if (Engine::UIText* title = modeTitle.Get()) {
        // The translation keys are lower case: a mode that ToString renders as "playerUnits" looks
        // up "velx.fight.mode.playerunits".
        title->SetText(Tools::Internationalization::i18n::t("velx.fight.mode." + LowerCase(ToString(mode))));
    }
    const bool sides =
        objectTeam == Team::player || objectTeam == Team::enemy || objectTeam == Team::ensuredEnemyToAll;
    // The list is rebuilt when the mode changes, and at every refresh for units other than
    // squadrons. It has to precede the button refresh, which reads the list's size.
    if (sides && (infoSheet || mode != before)) FillDeployedObjectList();
    if (Tools::PlatformOverride::IsConsole()) {
        RefreshButtonForConsole();
        RefreshCommands();
    } else {
        RefreshButtons();
    }
    // A status gained or lost while the card is open lights or fades its command.
    if (InfoShowsSquadron()) RefreshInfoAndStatusCommand(infoSquadron);
}

void ModalBattlefieldControllerUI::RefreshButtons() {
    const bool lock = CannotReceiveOrder();
    SetActive(infoButton, true);
    SetActive(cancelButton, true);
    SetActive(undeployButton, CanUndeploy() && !lock);
    // The arrows need somewhere to go: one object in the list hides them, two show them.
    const bool cycling = mode != ControlMode::battlefield && deployedObjects.size() > 1;
    SetActive(previousButton, cycling);
    SetActive(nextButton, cycling);
    const auto* movable = dynamic_cast<IMovable*>(attachedObject.Get());
    const std::shared_ptr<HcoSquadron> unit = AttachedSquadronUnit();
    // An attached object that is movable answers for itself; otherwise the unit behind it is
    // asked. With neither, the toggle stays hidden.
    const bool canMove = movable != nullptr ? movable->CanMove() : unit != nullptr && unit->CanMove(true);
    if (Engine::Toggle* toggle = waypointToggle.Get()) {
        toggle->gameObject().SetActive(mode == ControlMode::playerUnits &&
                                       (movable != nullptr || unit != nullptr) && !lock && canMove);
    }
}

void ModalBattlefieldControllerUI::RefreshButtonForConsole() {
    // The shared rules run first and three buttons are then switched off over them, so the order
    // matters. The arrows and the waypoint toggle keep what RefreshButtons decided.
    RefreshButtons();
    SetActive(infoButton, false);
    SetActive(cancelButton, false);
    SetActive(undeployButton, false);
}

void ModalBattlefieldControllerUI::RefreshCommands() {
    const bool player = objectTeam == Team::player;
    const bool lock = CannotReceiveOrder();
    // A hint has two separate settings: hidden means the command does not apply to this object,
    // dimmed means it applies but is refused for now.
    const auto hint = [this](PadHint _hint, bool _shown, float _alpha) {
        if (Engine::CanvasGroup* group = padHints[static_cast<std::size_t>(_hint)].Get()) {
            group->gameObject().SetActive(_shown);
            group->alpha = _alpha;
        }
    };
    // For the player's objects this hint stays visible even when undeploying is impossible, and
    // only dims.
    hint(PadHint::Undeploy, player, CanUndeploy() && !lock ? 1.0f : DIMMED_ALPHA);
    for (PadHint order : {PadHint::SelectDestination, PadHint::SelectTarget, PadHint::CancelAction}) {
        hint(order, player, lock ? DIMMED_ALPHA : 1.0f);
    }
    hint(PadHint::MoveTarget, player && mode == ControlMode::weapons, 1.0f);
    hint(PadHint::QuickTarget, player && (mode == ControlMode::playerUnits || mode == ControlMode::weapons),
         1.0f);
    hint(PadHint::SelectObject, !player, 1.0f);
    for (PadHint never : {PadHint::ToggleWaypoint, PadHint::UnitNavigation, PadHint::WeaponNavigation,
                          PadHint::ExploreCell}) {
        hint(never, false, 1.0f);
    }
    if (Raycaster* picker = Raycaster::Instance()) picker->RefreshPadCommands();
}

// --- Information popup

void ModalBattlefieldControllerUI::RequestInfo(ISelectable* _object) {
    // While the panel is inactive or still animating, only the wish is kept. _object is not
    // stored, so the card that opens later shows the attached object.
    if ((apparitionSequence.IsActive() && apparitionSequence.IsPlaying()) || !IsActive()) {
        infoOnShow = true;
        return;
    }
    ShowObjectInfo(_object);
}

void ModalBattlefieldControllerUI::ShowObjectInfo(ISelectable* _object) {
    // Null stands for the attached object; the info button and the delayed request rely on this.
    ISelectable* object = _object != nullptr ? _object : attachedObject.Get();
    if (object == nullptr) {
        Engine::PlatformLog::Assert("Object to show is null");
        return;
    }
    SetActive(overlay, true);
    // HideInfo does not lift this block; UnBlockRaycasts does.
    if (Raycaster* picker = Raycaster::Instance()) picker->SetBlockingUI(true);
    SetHeaderAlpha(0.0f);
    infoIsShown = true;
    Play(WwiseEventLinkNames::UI_Toggle_Light);
    // Cleared before the card opens, so that an object which is no squadron does not inherit the
    // definition shown before it.
    infoSquadron = nullptr;
    // The card takes the right stick: the console's cycle of the HUD goes.
    UI::CommandConsoleHints::SetShown(UI::CommandConsoleHints::Hint::CycleAuxHud, false);
    if (infoPopup != nullptr) {
        infoPopup->ShowFor(*object);
        // The popup can also close from its own side; HideInfo then restores the header and
        // removes the overlay.
        popupHidden = infoPopup->OnHidden().Subscribe([this] { HideInfo(); });
        if (IsSquadron(object)) {
            infoSquadron = SquadronDefinitionOf(object);
            RefreshInfoAndStatusCommand(infoSquadron);
        }
    }
}

void ModalBattlefieldControllerUI::RefreshInfoAndStatusCommand(const SquadronDefinition* _squadron) {
    if (_squadron == nullptr) {
        Engine::PlatformLog::Assert(
            "ModalBattlefieldControllerUI.RefreshInfoAndStatusCommand: _squadron must not be null");
        return;
    }
    if (infoPopup == nullptr) {
        Engine::PlatformLog::Assert(
            "ModalBattlefieldControllerUI.RefreshInfoAndStatusCommand: the unit info popup must not be null");
        return;
    }
    // The two hints dim separately. A squadron with two abilities and an empty status bar gets a
    // full CycleInfo and a dimmed ExploreStatus.
    cycleInfoHintAlpha = _squadron->Abilities().empty() ? DIMMED_ALPHA : 1.0f;
    exploreStatusHintAlpha = infoPopup->HasStatusItems() ? 1.0f : DIMMED_ALPHA;
    UI::CommandConsoleHints::SetAlpha(UI::CommandConsoleHints::Hint::CycleInfo, cycleInfoHintAlpha);
    UI::CommandConsoleHints::SetAlpha(UI::CommandConsoleHints::Hint::ExploreStatus, exploreStatusHintAlpha);
}

// CloseAll calls this whether or not a card is open, so every step here has to tolerate a card
// that is already closed.
void ModalBattlefieldControllerUI::HideInfo() {
    SetHeaderAlpha(1.0f);
    infoIsShown = false;
    infoSquadron = nullptr;
    SetActive(overlay, false);
    if (infoPopup != nullptr && infoPopup->IsShownOrShowing()) {
        // The subscription ends before the popup is hidden; otherwise its hidden event would call
        // HideInfo again from inside this call.
        popupHidden.Reset();
        infoPopup->Hide();
    }
    popupHidden.Reset();
}

void ModalBattlefieldControllerUI::OnShowInfoClicked() {
    Play(WwiseEventLinkNames::UI_Validate_Gen);
    ShowObjectInfo(nullptr);
}

void ModalBattlefieldControllerUI::OnCloseClicked() {
    Play(WwiseEventLinkNames::UI_Validate_Gen);
    // On console the first press closes only the card and a second one closes the panel. Elsewhere
    // a single press closes both.
    if (Tools::PlatformOverride::IsConsole() && infoIsShown) {
        HideInfo();
        return;
    }
    CloseAll();
}

// --- Undeploy

bool ModalBattlefieldControllerUI::CanUndeploy() const {
    // In these modes the attached object is itself the deployable, so no search is needed. Whether
    // it has a dock is checked on the press.
    if (mode == ControlMode::weapons || mode == ControlMode::deployment) return true;
    if (mode != ControlMode::playerUnits) return false;
    const std::shared_ptr<HcoSquadron> unit = AttachedSquadronUnit();
    const Battlefield* battlefield = Battlefield::Instance();
    PlayerStatus::IBattleshipStateForFight* battleship =
        battlefield != nullptr ? battlefield->GetBattleship(Team::player) : nullptr;
    const auto* squadrons =
        battleship != nullptr ? battleship->BattleshipState().DeployableSquadrons() : nullptr;
    if (unit == nullptr || squadrons == nullptr) return false;
    // A unit of the player's team is not enough: one of the player's deployables must hold this
    // very unit, as undeploying goes through that deployable's dock.
    return std::any_of(squadrons->begin(), squadrons->end(), [&unit](const auto& _deployable) {
        const auto* squadron = dynamic_cast<const DeployableSquadron*>(_deployable.get());
        return squadron != nullptr && squadron->Unit() == unit;
    });
}

void ModalBattlefieldControllerUI::OnUndeployedClicked() {
    // Tested again on the press, since the answer may have changed since the buttons were last
    // refreshed.
    if (!CanUndeploy() || CannotReceiveOrder()) return;
    ISelectable* object = attachedObject.Get();
    std::shared_ptr<Dock> dock;
    auto* weapon = dynamic_cast<DeployableWeapon*>(object);
    if (weapon != nullptr) {
        dock = weapon->LinkedDockHandle();
    } else if (auto* deployable = dynamic_cast<DeployableSquadron*>(object)) {
        dock = deployable->LinkedDockHandle();
    } else if (const std::shared_ptr<HcoSquadron> unit = AttachedSquadronUnit()) {
        const Battlefield* battlefield = Battlefield::Instance();
        PlayerStatus::IBattleshipStateForFight* battleship =
            battlefield != nullptr ? battlefield->GetBattleship(Team::player) : nullptr;
        if (const auto* squadrons =
                battleship != nullptr ? battleship->BattleshipState().DeployableSquadrons() : nullptr) {
            // Works back from the unit to the deployable that holds it, and from there to the
            // dock. Without a match the dock stays null and the press ends in the refusal sound.
            for (const auto& candidate : *squadrons) {
                auto* squadron = dynamic_cast<DeployableSquadron*>(candidate.get());
                if (squadron != nullptr && squadron->Unit() == unit) dock = squadron->LinkedDockHandle();
            }
        }
    }
    if (dock == nullptr) {
        Play(WwiseEventLinkNames::UI_Action_Impossible_Gen);
        return;
    }
    // Only a weapon closes the panel here; a squadron leaves it open. The dock was fetched
    // beforehand because CloseAll empties the attached object, and the local shared pointer keeps
    // it alive.
    if (weapon != nullptr && !dock->IsBreached()) CloseAll();
    if (dock->IsBreached()) {
        Play(WwiseEventLinkNames::UI_Action_Impossible_Gen);
        return;
    }
    Play(WwiseEventLinkNames::UI_Validate_Gen);
    if (PlayerController* controller = PlayerController::Instance()) controller->UndeployFromDock(dock);
}

// --- Waypoints

void ModalBattlefieldControllerUI::SetWaypointMode(bool _active, bool _cancelPath) {
    // The toggle's event carries only its new value, so the wish to keep or cancel the path
    // travels to the handler through this field.
    cancelWaypointPath = _cancelPath;
    Engine::Toggle* toggle = waypointToggle.Get();
    if (toggle == nullptr) {
        cancelWaypointPath = true;
        return;
    }
    // Subscribed once, on first use, and before the value is set, so that the very first change
    // already reaches the handler.
    if (!toggleSubscribed) {
        toggleSubscribed = true;
        toggleChanged =
            toggle->onValueChanged.Subscribe([this](bool _value) { OnWaypointValueChange(_value); });
    }
    toggle->SetIsOn(_active, true);
    // The handler resets this as well, but only if it ran. Back at true, the next press by the
    // player cancels the path.
    cancelWaypointPath = true;
}

void ModalBattlefieldControllerUI::OnWaypointValueChange(bool _active) {
    const std::string_view key =
        _active ? "velx.fight.unit.waypoint.activated" : "velx.fight.unit.waypoint.deactivated";
    PlayerController* controller = PlayerController::Instance();
    // Switching the mode on cancels the current path just as switching it off does, unless
    // SetWaypointMode asked to keep it. The unit stops, the waypoints of its visual are emptied
    // and the controller's path is cleaned.
    if (cancelWaypointPath) {
        if (const std::shared_ptr<HcoSquadron> unit = AttachedSquadronUnit()) {
            unit->StopMovement(true, true, false);
            if (auto* viz = dynamic_cast<IHcoSquadronViz*>(attachedObject.Get());
                viz != nullptr && viz->HexPathUI() != nullptr) {
                // Null when the path never had waypoints; otherwise the list is emptied in place.
                if (std::vector<HexCell*>* waypoints = viz->HexPathUI()->ControlPoints()) waypoints->clear();
            }
        }
        if (controller != nullptr) controller->CleanPath();
    }
    // Outside the cancelling block, so the controller follows the toggle even when the path is
    // kept.
    if (controller != nullptr) controller->SetForceWaypointMode(_active);
    if (Engine::UIText* caption = waypointToggleMessage.Get())
        caption->SetText(Tools::Internationalization::i18n::t(key));
    cancelWaypointPath = true;
}

void ModalBattlefieldControllerUI::OnToggleWaypointFromInput() {
    // Flips the toggle as a press on it would. The cancel flag is left alone and rests at true, so
    // this normally drops the current path.
    if (Engine::Toggle* toggle = waypointToggle.Get()) {
        if (!toggleSubscribed) {
            toggleSubscribed = true;
            toggleChanged =
                toggle->onValueChanged.Subscribe([this](bool _value) { OnWaypointValueChange(_value); });
        }
        toggle->SetIsOn(!toggle->IsOn(), true);
    }
}

// --- Pointer

void ModalBattlefieldControllerUI::OnPointerEnter(Engine::PointerEventData&) {
    if (Raycaster* picker = Raycaster::Instance()) picker->SetBlockingUI(true);
}

// Leaving the panel does not lift the block set on entry; that is left to UnBlockRaycasts.
void ModalBattlefieldControllerUI::OnPointerExit(Engine::PointerEventData&) {}

void ModalBattlefieldControllerUI::UnBlockRaycasts() {
    if (Raycaster* picker = Raycaster::Instance()) picker->SetBlockingUI(false);
}

}  // namespace Velmora::Fight
