/*
 * Links a squadron's lasting state with the unit that stands for it on the hex grid. Before the
 * unit lands, orders only move a remembered destination; DeploySquadron then creates the unit, or
 * puts an earlier one back, and later orders go to it directly. The unit's events flow back
 * through SubscribeToUnit, where a new destination can start the dock deploying or undeploying and
 * a death puts the state out of combat. Figures come from the unit when it can answer and from the
 * state otherwise. CleanAfterFight drops the unit, so the next fight builds a new one from the
 * state.
 */
#include "4_game/fight/flow/DeployableSquadron.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/IFightBattleship.h"

#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/ProxyITeamed.h"
#include "4_game/gamestate/GameState.h"

#include <cmath>

namespace Velmora::Fight {

namespace {

float Round(float _value) {
    return Tools::FloatExtensions::ERound(_value, 0);
}

Engine::Vector2 Flat(Engine::Vector3 _position) {
    return Engine::Vector2{_position.x, _position.y};
}

}  // namespace

DeployableSquadron::DeployableSquadron(std::shared_ptr<PlayerStatus::SquadronState> _state)
    : Deployable(std::move(_state)) {}

DeployableSquadron::~DeployableSquadron() = default;

// Where the unit is.

bool DeployableSquadron::UnitOnCurrentBattlefield() const {
    const Battlefield* battlefield = Battlefield::Instance();
    if (!squadron || battlefield == nullptr) return false;
    // Locking the weak handle fails once the battlefield it was placed on is gone, so a unit left
    // from an earlier fight is not taken as present, even if a new battlefield were to reuse the
    // same address.
    const std::shared_ptr<const void> placedOn = unitBattlefield.lock();
    return placedOn != nullptr && placedOn.get() == static_cast<const void*>(battlefield);
}

// A unit attached to a parasited object may have no main cell of its own and still counts as
// deployed. Callers that need a cell must test MainCell separately, as StartUnDeployingUnit does.
bool DeployableSquadron::HasSquadronDeployed() const {
    return GameState::IsInFight() && UnitOnCurrentBattlefield() &&
           (squadron->MainCell() != nullptr || squadron->ParasitedHco() != nullptr);
}

HcoSquadron* DeployableSquadron::GetHcoSquadron() const {
    return HasSquadronDeployed() ? squadron.get() : nullptr;
}

HexCell* DeployableSquadron::DeployCell() const {
    Battlefield* battlefield = Battlefield::Instance();
    return battlefield != nullptr ? battlefield->GetDeployCell(DeployableTeam()) : nullptr;
}

HexCell* DeployableSquadron::DeployDestCell() const {
    Battlefield* battlefield = Battlefield::Instance();
    return battlefield != nullptr ? battlefield->GetDeployDestCell(DeployableTeam()) : nullptr;
}

HexCell* DeployableSquadron::DestinationCell() const {
    Battlefield* battlefield = Battlefield::Instance();
    if (!destinationCoords || battlefield == nullptr) return nullptr;
    return battlefield->Grid().GetCellAt(*destinationCoords);
}

void DeployableSquadron::SetDestinationCell(HexCell* _cell) {
    // Coordinates are kept instead of the cell pointer, and DestinationCell looks them up in the
    // current grid each time, so no pointer into an old grid can remain. A null cell clears the
    // destination.
    destinationCoords = _cell != nullptr ? std::optional<Coords>(_cell->Coords()) : std::nullopt;
}

// Figures.

float DeployableSquadron::PercentLifeMax() const {
    const auto battleship = state->Battleship();
    return battleship != nullptr ? battleship->GetSquadronMaxLifeFactor() : 1.0f;
}

float DeployableSquadron::WreckedLife() const {
    return Round(state->WreckedLife() * PercentLifeMax());
}

float DeployableSquadron::LifeMax() const {
    // The battleship's factor enters only while there is no unit: a state life of 200 and a factor
    // of 1.1 give 220. Once a unit exists, its own maximum is the answer.
    return squadron ? squadron->LifeMax() : Round(state->LifeMax() * PercentLifeMax());
}

// The life a new unit is created with: zero out of combat, the reduced life for a wreck, the
// maximum otherwise. Life also falls back on it while there is no unit.
float DeployableSquadron::InitialLife() const {
    if (state->IsOutOfCombat()) return 0.0f;
    return Wrecked() ? WreckedLife() : LifeMax();
}

float DeployableSquadron::Life() const {
    return squadron ? squadron->Life() : InitialLife();
}

SquadronType DeployableSquadron::Type() const {
    return state->Type();
}
float DeployableSquadron::Speed() const {
    return HasSquadronDeployed() ? squadron->Speed() : state->Speed();
}
float DeployableSquadron::BaseSpeed() const {
    return state->BaseSpeed();
}
float DeployableSquadron::SkirmishDps() const {
    return HasSquadronDeployed() ? squadron->SkirmishDps() : BaseSkirmishDps();
}
float DeployableSquadron::BaseSkirmishDps() const {
    return state->BaseSkirmishDps();
}
float DeployableSquadron::RangedDps() const {
    return HasSquadronDeployed() ? squadron->RangedDps() : BaseRangedDps();
}
float DeployableSquadron::BaseRangedDps() const {
    return state->BaseRangedDps();
}
float DeployableSquadron::RangedDamage() const {
    return state->RangedDamage();
}
float DeployableSquadron::SkirmishDamage() const {
    return state->SkirmishDamage();
}
bool DeployableSquadron::IsBoosted() const {
    return squadron && squadron->IsBoosted();
}
bool DeployableSquadron::IsDown() const {
    return squadron && squadron->IsDown();
}
bool DeployableSquadron::IsDeactivated() const {
    return HasSquadronDeployed() && squadron->IsDeactivated();
}

// Hover and selection.

void DeployableSquadron::SetHovered(bool _hovered) {
    if (Hovered() == _hovered) return;
    if (HasSquadronDeployed()) squadron->SetHovered(_hovered);
    FightDeployable::SetHovered(_hovered);
}

void DeployableSquadron::SetSelected(bool _selected) {
    if (selected == _selected) return;
    // Stored before the unit is told, because the unit's selection event calls back into this
    // method; the echo then finds the same value and stops at the test above.
    selected = _selected;
    if (HasSquadronDeployed()) squadron->SetSelected(_selected);
    onSelectionChanged.Raise(*this);
}

bool DeployableSquadron::IsSelectable() const {
    if (HasSquadronDeployed() && squadron->IsSelectable()) return true;
    const Dock* dock = LinkedFightDock();
    // A squadron whose dock is still deploying can be selected before it has a unit on the grid,
    // which lets orders choose its landing cell.
    return dock != nullptr && dock->State() == DockState::deploying;
}

void DeployableSquadron::SetHasPendingAction(bool _hasPendingAction) {
    if (!squadron) {
        Engine::PlatformLog::Assert("A squadron without a unit cannot hold a pending action: " + ToString());
        return;
    }
    squadron->SetHasPendingAction(_hasPendingAction);
}

bool DeployableSquadron::HasPendingAction() const {
    return squadron && squadron->HasPendingAction();
}

// Movement.

bool DeployableSquadron::CanMove() const {
    // With no unit on the grid a move only changes the remembered destination, so nothing prevents
    // it.
    return HasSquadronDeployed() ? squadron->CanMove(true) : true;
}

void DeployableSquadron::MoveTo(HexCell* _destination, bool _fromUser) {
    if (HasSquadronDeployed()) {
        squadron->MoveTo(_destination, _fromUser);
    } else {
        SetDestinationCell(_destination);
    }
}

void DeployableSquadron::MovePath(const Path& _path, bool _fromUser) {
    if (HasSquadronDeployed()) {
        squadron->MovePath(_path, _fromUser);
    } else {
        // Only the end of the path matters before landing; an empty path clears the destination.
        SetDestinationCell(_path.empty() ? nullptr : _path.back());
    }
}

void DeployableSquadron::Chase(const std::shared_ptr<HexCellObject>& _target) {
    if (HasSquadronDeployed()) {
        squadron->Chase(_target);
    } else {
        // Takes the cell the target stands on now. The target is not followed from here, so the
        // destination stays put if it moves before the squadron lands.
        SetDestinationCell(_target ? _target->MainCell() : nullptr);
    }
}

Engine::Vector3 DeployableSquadron::MovablePosition() const {
    if (HasSquadronDeployed()) return squadron->Position();
    const HexCell* deploy = DeployCell();
    return deploy != nullptr ? deploy->Position() : Engine::Vector3{};
}

// Adds up the straight legs in the x-y plane, starting from the given position and ignoring
// height. From (0, 0) through cells at (3, 4) and (3, 10) it gives 5 + 6 = 11; an empty path gives
// 0.
float DeployableSquadron::GetPathDistance(Engine::Vector3 _position, const Path& _path) {
    float distance = 0.0f;
    Engine::Vector2 from = Flat(_position);
    for (const HexCell* cell : _path) {
        const Engine::Vector2 to = Flat(cell->Position());
        distance += std::hypot(to.x - from.x, to.y - from.y);
        from = to;
    }
    return distance;
}

// Deploying.

bool DeployableSquadron::CanDeploy() const {
    if (!Deployable::CanDeploy()) return false;
    // A unit that now belongs to another team cannot be sent out from this dock. OnUnitRemoved
    // gives a fallen unit its own team back.
    return !squadron || squadron->Team() == DeployableTeam();
}

bool DeployableSquadron::DockStateAllowsFreeAction() const {
    const Dock* dock = LinkedFightDock();
    if (dock == nullptr) return false;
    if (dock->State() == DockState::deploying) return true;
    // While undeploying, orders are accepted only as long as the unit is still on the battlefield
    // and can turn back.
    return dock->State() == DockState::undeploying && HasSquadronDeployed();
}

void DeployableSquadron::StartDeployingFrom(Dock& _dock) {
    Deployable::StartDeployingFrom(_dock);
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    // Chosen before the battlefield is told, so DestinationCell already has its answer when
    // SquadronStartDeploying runs.
    SetDestinationCell(FindDefaultDeploymentDestCell());
    battlefield->SquadronStartDeploying(*this);
}

// Starts from the remembered destination, or else from the deploy cell, and looks for the nearest
// cell with room that no other docked squadron has claimed. If one squadron has already claimed
// the starting cell, the next is offered another cell nearby. A result outside the deployment zone
// is dropped in favour of the starting cell.
HexCell* DeployableSquadron::FindDefaultDeploymentDestCell() const {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    HexCell* deploy = DeployCell();
    HexCell* start = DestinationCell();
    if (start == nullptr) start = deploy;
    if (start == nullptr) return nullptr;
    const auto battleship = state->Battleship();
    const auto* others = battleship != nullptr ? battleship->DeployableSquadrons() : nullptr;
    const HexCell::CellCheck check = [this, others](const HexCell* _cell) {
        if (others == nullptr) return true;
        for (const auto& other : *others) {
            const auto* squadronOther = dynamic_cast<const DeployableSquadron*>(other.get());
            // Squadrons without a dock are ignored, so a destination left on one of them does not
            // block a cell.
            if (squadronOther == nullptr || squadronOther == this || !squadronOther->HasLinkedDock())
                continue;
            if (squadronOther->destinationCoords && *squadronOther->destinationCoords == _cell->Coords())
                return false;
        }
        return true;
    };
    HexCell* nearest = battlefield->Grid().GetNearestWithSpaceFor(Flat(start->Position()), nullptr, &check);
    if (nearest == nullptr || deploy == nullptr) return start;
    const auto* fightBattleship =
        dynamic_cast<const IFightBattleship*>(battlefield->GetBattleship(DeployableTeam()));
    // The zone size falls back to zero when the battleship does not offer the fight interface.
    const int zoneSize = fightBattleship != nullptr ? fightBattleship->GetDeploymentGabaritSize() : 0;
    const HexGabarit& zone = HexGabarit::GetNeighbourGabaritForRange(zoneSize);
    return zone.Contains(nearest->Coords(), deploy->Coords()) ? nearest : start;
}

// Handles three cases. A unit still standing on this grid only needs the deployment finished; one
// that went home earlier in this fight is put back with the life it has; otherwise a new unit is
// built from the definition and the state's initial life.
void DeployableSquadron::DeploySquadron() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    HexCell* destination = DestinationCell();
    if (destination == nullptr) destination = DeployDestCell();
    if (destination == nullptr) {
        Engine::PlatformLog::Assert("No cell to deploy the squadron on: " + ToString());
        return;
    }
    if (UnitOnCurrentBattlefield() && squadron->MainCell() != nullptr) {
        battlefield->SquadronFinishDeploying(*this);
        return;
    }
    if (UnitOnCurrentBattlefield()) {
        // Home earlier in this fight: back on the grid.
        squadron->AddWeaponsListener();
        const HcoState removed[] = {HcoState::beingRemoved};
        squadron->ChangeStateIf(HcoState::idle, removed);
        squadron->SetPosition(*destination);
        battlefield->HcoCreated(squadron);
    } else {
        // The links to the previous unit are cut before squadron is overwritten, as the callbacks
        // read that field and would otherwise act on the new unit for events of the old one.
        UnsubscribeFromUnit();
        lifeSubscription.Reset();
        const SquadronDefinition* definition = state->GetDefinition();
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("No definition to deploy the squadron: " + ToString());
            return;
        }
        // Definitions live as long as the program: a handle that owns nothing.
        const std::shared_ptr<const SquadronDefinition> handle(std::shared_ptr<const void>(), definition);
        squadron = HcoSquadronFactory::CreateFromDefinition(DeployableTeam(), *destination, handle, {},
                                                            Wrecked(), InitialLife());
        if (!squadron) return;
        // The handle shares the battlefield's ownership count but stores the plain Battlefield
        // address, which is the one UnitOnCurrentBattlefield compares with.
        unitBattlefield = std::shared_ptr<const void>(battlefield->shared_from_this(), battlefield);
        // Life has its own subscription, apart from unitSubscriptions, so changes are still
        // reported after UnDeployFightSpecifics has cut the others, for example when UnitLink
        // heals a unit at home.
        lifeSubscription = squadron->OnLifeChanged.Subscribe([this](HexCellObject&, float _delta) {
            if (_delta > 0.0f) lastHealAt = static_cast<float>(Engine::Time::TimeSinceStart());
            onLifeChanged.Raise(*this, _delta);
        });
    }
    battlefield->SquadronFinishDeploying(*this);
    squadron->MoveTo(destination, false);
    // Carries over a selection made while the dock was deploying, when SetSelected had no deployed
    // unit to pass it to.
    if (selected) squadron->SetSelected(true);
    // The claim ends with the landing. Left in place, it would keep FindDefaultDeploymentDestCell
    // from offering this cell to other squadrons.
    destinationCoords.reset();
    // For a new unit this comes after the first MoveTo, so that move is not heard by
    // OnUnitDestinationChanged as an order to the dock.
    SubscribeToUnit();
    if (DeployableTeam() == PlayerStatus::Team::enemy &&
        (squadron->HasAbility(HcoAbilityName::Stealth) ||
         squadron->HasAbility(HcoAbilityName::SuperStealth))) {
        battlefield->RequireNotification(NotificationType::StealthDetected);
    }
}

// The callbacks capture this object by bare pointer, so the subscriptions must not outlive it.
// Several of them test squadron again because the field can be emptied while the object lives on.
void DeployableSquadron::SubscribeToUnit() {
    HcoSquadron& unit = *squadron;
    unitSubscriptions[0] = unit.OnSelectionChanged().Subscribe([this](ISelectable&) {
        if (squadron) SetSelected(squadron->Selected());
    });
    unitSubscriptions[1] = unit.OnHoveredChanged.Subscribe([this](IHexCellObject&) {
        if (squadron) SetHovered(squadron->Hovered());
    });
    unitSubscriptions[2] = unit.OnParasiteChanged.Subscribe([this](HexCellObject&) {
        // A change of parasite can alter whether the squadron may go home, so the dock is asked to
        // check again.
        if (Dock* dock = LinkedFightDock()) dock->CheckUnDeployabilityChange();
    });
    unitSubscriptions[3] = unit.OnDockReached.Subscribe([this]() { SquadronDidReachDock(); });
    unitSubscriptions[4] = unit.OnRemove().Subscribe([this](IRemovableUpdatable&) { OnUnitRemoved(); });
    unitSubscriptions[5] = unit.OnHasActionPendingChanged().Subscribe(
        [this](ISelectable&) { onHasActionPendingChanged.Raise(*this); });
    unitSubscriptions[6] =
        unit.OnDestinationChanged.Subscribe([this](HexCellObject&) { OnUnitDestinationChanged(); });
}

void DeployableSquadron::UnsubscribeFromUnit() {
    for (Engine::Subscription& subscription : unitSubscriptions) subscription.Reset();
}

void DeployableSquadron::OnUnitDestinationChanged() {
    // StartUnDeployingUnit sets the flag around its own MovePath; without it, the dock's order to
    // go home would come back here as a new order to the dock. A unit serving another team does
    // not steer this dock either.
    if (undeployCallFromDock || !squadron || squadron->Team() != DeployableTeam()) return;
    const std::shared_ptr<Dock> dock = LinkedDockHandle();
    if (!dock) return;
    HexCell* deploy = DeployCell();
    HexCell* destination = squadron->DestinationCell();
    if (deploy != nullptr && destination == deploy) {
        if (dock->CanUnDeploy()) dock->StartUndeploying();
    } else if (squadron->MainCell() != deploy && dock->CanDeploy()) {
        dock->StartDeploying(SharedGeneric(), false, true);
    }
}

void DeployableSquadron::OnUnitRemoved() {
    SetSelected(false);
    // Life left means the unit was removed without dying, for instance by going home, so the state
    // stays in combat and only the selection is dropped.
    if (!squadron || squadron->Life() > 0.0f) return;
    // Keeps the unit alive to the end of the method, even if a listener to the state's event
    // empties squadron.
    const std::shared_ptr<HcoSquadron> unit = squadron;
    // Brings a life below zero back to zero, so a unit that ended at -12 reads 0 from here on.
    unit->SetLife(0.0f);
    unit->ChangeTeam(DeployableTeam());
    const bool prevented = unit->preventNextWreck;
    // Copied before SetOutOfCombat so that the state has the exemption in hand when it falls. The
    // unit's flag is cleared at the end, which makes it count for one fall.
    state->preventNextWreck = prevented;
    {
        // The wreck is heard from where the squadron fell.
        const Engine::SoundPlacement::Scope place(unit->Position());
        state->SetOutOfCombat();
    }
    const SquadronDefinition* definition = state->GetDefinition();
    if (definition != nullptr && definition->IsWreckable() && !prevented) unit->SetWrecked(true);
    unit->preventNextWreck = false;
}

// Undeploying.

bool DeployableSquadron::StartUnDeployingUnit() {
    if (!HasSquadronDeployed() || squadron->MainCell() == nullptr) return true;
    Battlefield* battlefield = Battlefield::Instance();
    HexCell* deploy = DeployCell();
    if (deploy == nullptr) return true;
    // This only tells the player; the path home is still ordered below.
    if (squadron->IsUnmovable()) {
        battlefield->RequireDisapearingText(squadron->Position(),
                                            Battlefield::FEEDBACK_SQUADRON_CANNOT_MOVE_KEY,
                                            FeedbackColorType::Negative);
    }
    undeployCallFromDock = true;
    scratchPath.clear();
    const PlayerStatus::ProxyITeamed side(DeployableTeam());
    battlefield->Grid().FillWithSafestPathBetween(&scratchPath, squadron->MainCell(), deploy, &side, 1.0f);
    squadron->MovePath(scratchPath, true);
    // Measured after MovePath, on the path the unit really holds, so that PercentAsyncUnDeploying
    // compares like with like.
    amountToMoveBeforeAsyncUndeploying = GetPathDistance(squadron->Position(), squadron->CellsPath());
    undeployCallFromDock = false;
    return false;
}

float DeployableSquadron::PercentAsyncUnDeploying() const {
    // Once the squadron has left the battlefield (the fight is over) its path names cells of a
    // grid that is gone.
    if (!squadron || amountToMoveBeforeAsyncUndeploying <= 0.0f || !HasSquadronDeployed()) return 0.0f;
    // The share of the way still to go, as a fraction: 12 at the start and 3 left give 0.25. It
    // falls towards 0 as the unit nears home, and the test above keeps a zero starting distance
    // from dividing.
    return GetPathDistance(squadron->Position(), squadron->CellsPath()) / amountToMoveBeforeAsyncUndeploying;
}

void DeployableSquadron::UnDeployFightSpecifics() {
    if (!squadron) return;
    if (squadron->State() == HcoState::beingRemoved) UnsubscribeFromUnit();
    squadron->SetParasitedHco(nullptr);
    // Movement is stopped only on the current battlefield, since a path from an earlier one refers
    // to cells of another grid.
    if (UnitOnCurrentBattlefield()) squadron->StopMovement(false, true, false);
}

void DeployableSquadron::CleanAfterFight() {
    // The base cleanup calls UnDeployFightSpecifics, so it has to run while squadron is still
    // held.
    Deployable::CleanAfterFight();
    if (squadron) {
        // Both sets of links are cut before PlanRemoval, so the removal is not handled as a loss
        // by OnUnitRemoved.
        lifeSubscription.Reset();
        UnsubscribeFromUnit();
        squadron->PlanRemoval();
    }
    // Life reads the unit here and the state's initial life once squadron is empty. A unit at 40
    // whose state gives 100 raises a change of +60, sent by hand because the life subscription is
    // already gone.
    const float before = Life();
    squadron.reset();
    unitBattlefield.reset();
    if (state->IsOutOfCombat()) state->Restore();
    const float after = Life();
    if (after != before) onLifeChanged.Raise(*this, after - before);
    destinationCoords.reset();
}

// The unit as its battleship reads it.

float DeployableSquadron::UnitLink::Life() const {
    return owner.squadron ? owner.squadron->Life() : 0.0f;
}
float DeployableSquadron::UnitLink::LifeMax() const {
    return owner.squadron ? owner.squadron->LifeMax() : 0.0f;
}
bool DeployableSquadron::UnitLink::HasAbility(HcoAbilityName _ability) const {
    return owner.squadron && owner.squadron->HasAbility(_ability);
}
void DeployableSquadron::UnitLink::Heal(float _amount) {
    if (owner.squadron) owner.squadron->Heal(_amount);
}
bool DeployableSquadron::UnitLink::PreventNextDockLock() const {
    return owner.squadron && owner.squadron->preventNextDockLock;
}
void DeployableSquadron::UnitLink::SetPreventNextDockLock(bool _value) {
    if (owner.squadron) owner.squadron->preventNextDockLock = _value;
}

}  // namespace Velmora::Fight
