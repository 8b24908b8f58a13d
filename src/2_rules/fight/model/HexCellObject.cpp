/*
 * Runs one battlefield unit: its place on the hex grid, movement, chasing, being pushed away,
 * attribute modifiers, shield, life and removal. Update drives a frame in a fixed order: the chase
 * path, then a push or a move, then shield, weapons and targets, then abilities and timed
 * modifiers. Movement orders end in SetDestinations, which fills cellsPath; MoveAmount consumes it
 * and calls SetMainCell when the unit crosses into another cell. Modifier orders mostly pass
 * through ApplyModifier, which sends reload changes to the weapons and the rest to the unit's own
 * attributes. A unit must be owned by a shared_ptr before it gets a cell, because registration
 * uses shared_from_this.
 */
#include "2_rules/fight/model/HexCellObject.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/HcoDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PoolDictionary.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

namespace {

using Type = Tools::AttributeModifierType;
using Name = HcoAttributeModifierName;
using SubName = HcoAttributeModifierSubName;

// The smallest positive float, so a distance below it can be nothing but exactly zero. Subtracting
// it from an ordinary distance changes nothing, which makes the test in MoveAmount a plain
// comparison of the distance with the amount.
constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

std::string_view KeyOf(Name _name) {
    return HcoAttributeModifierExtensions::EGetStringName(_name);
}
std::string_view KeyOf(SubName _subName) {
    return HcoAttributeModifierExtensions::EGetStringName(_subName);
}

// Leaves z out, so a unit drawn above or below the grid plane still counts as being on a cell's
// centre.
float PlanarDistance(Engine::Vector3 _a, Engine::Vector3 _b) {
    const float dx = _a.x - _b.x;
    const float dy = _a.y - _b.y;
    return std::sqrt(dx * dx + dy * dy);
}

std::string PointerText(const void* _source) {
    return _source == nullptr ? std::string("null")
                              : std::to_string(reinterpret_cast<std::uintptr_t>(_source));
}

// A modifier's key and sub-key read back as a name and a sub-name, None where they do not.
bool IsNegativeModifier(const Tools::AttributeModifier<HcoAttribute>& _modifier) {
    Name name{};
    SubName subName{};
    HcoAttributeModifierExtensions::TryGetNameFromKey(_modifier.KeyView(), name);
    HcoAttributeModifierExtensions::TryGetSubNameFromKey(_modifier.SubKeyView(), subName);
    return HcoAttributeModifierExtensions::IsNegative(name, subName);
}

// Stricter than the version for unit modifiers: a key or a sub-key that does not read back as a
// name makes the modifier not negative, instead of being judged with default names.
template <typename E>
bool IsNegativeWeaponModifier(const Tools::AttributeModifier<E>& _modifier) {
    Name name{};
    SubName subName{};
    if (!HcoAttributeModifierExtensions::TryGetNameFromKey(_modifier.KeyView(), name)) return false;
    if (!HcoAttributeModifierExtensions::TryGetSubNameFromKey(_modifier.SubKeyView(), subName)) return false;
    return HcoAttributeModifierExtensions::IsNegative(name, subName);
}

// Holds copies of the key texts rather than views. The removal that uses this identity destroys
// the modifier the views would point into.
template <typename E>
struct ModifierId {
    std::string key;
    std::optional<std::string> subKey;
    const void* source;
    E attribute;
};

}  // namespace

// Construction and identity.

HexCellObject::HexCellObject(PlayerStatus::Team _team, std::string_view _typeKey) : team(_team) {
    // The counter is shared by all units and read before it is raised, so the first unit gets 0.
    // The increment is not synchronised, so units must not be built on several threads at once.
    id = CounterForId()++;
    debugName = "HCO_" + std::string(_typeKey) + "_" + std::to_string(id) + "_" +
                std::string(PlayerStatus::TeamExtensions::Name(team));
    hcoTypeKey = std::string(_typeKey);
    // Room for a full neighbourhood: the unit's own cell and its six neighbours make 7 cells, and
    // RegisterOnMainCell takes three subscriptions on each, 7 * 3 = 21.
    neighbourSubscriptions.reserve(21);
    enemyNeighbours.reserve(8);
    cellsPath.reserve(32);
    scratchPath.reserve(32);
    previousControlPath.reserve(32);
    abilities = std::make_unique<HcoAbilityList>(*this);
    // The ability list's events are raised again with this unit as the sender, so listeners need
    // to know just the unit. The handlers capture this, so the object must stay at one address for
    // its whole life.
    abilityRelays[0] = abilities->OnAbilityActed.Subscribe([this](HcoAbility& _ability) {
        // Stealth ends before the event goes out, so listeners already find the unit visible,
        // unless it is phased out, in which case TrySetVisible refuses.
        if (_ability.ActionInterruptStealth()) TrySetVisible(false);
        OnAbilityActed.Raise(*this, _ability.AbilityName());
    });
    abilityRelays[1] = abilities->OnAbilityTimerStarted.Subscribe(
        [this](HcoAbility& _ability) { OnAbilityTimerStarted.Raise(*this, _ability.AbilityName()); });
    abilityRelays[2] = abilities->OnAbilityTimerUpdated.Subscribe(
        [this](HcoAbility& _ability, float _timer, float _duration) {
            OnAbilityTimerUpdated.Raise(*this, _ability.AbilityName(), _timer, _duration);
        });
    abilityRelays[3] = abilities->OnAbilityTimerReset.Subscribe(
        [this](HcoAbility& _ability) { OnAbilityTimerReset.Raise(*this, _ability.AbilityName()); });
    stateSubscription = OnStateChanged().Subscribe(
        [this](Core::ModelState<HcoState>&, HcoState, HcoState _current) { OnStateChangedCb(_current); });
    InitializeAttributes();
}

HexCellObject::~HexCellObject() = default;

const FightObjectClass& HexCellObject::StaticClass() {
    static const FightObjectClass hcoClass{"HexCellObject", nullptr};
    return hcoClass;
}

int& HexCellObject::CounterForId() {
    static int counter = 0;
    return counter;
}

// Sets the neutral value of each attribute: 1 for factors that are multiplied in, 0 for amounts
// and for flags that start off. Visibility and Attackable are flags that start on. Speed stays 0
// until FromDef supplies the real one.
void HexCellObject::InitializeAttributes() {
    struct Base {
        HcoAttribute attribute;
        float value;
    };
    // The array has the size of the attribute count. Too many rows fail to compile, but a missing
    // row is filled with zeros and would write base 0 to whichever attribute has the value 0, so a
    // new attribute needs its row here.
    constexpr std::array<Base, HCO_ATTRIBUTE_COUNT> bases = {{
        {HcoAttribute::Speed, 0.0f},
        {HcoAttribute::Visibility, 1.0f},
        {HcoAttribute::Decoy, 0.0f},
        {HcoAttribute::MeleeFireReloadTimeAcceleration, 1.0f},
        {HcoAttribute::RangedFireReloadTimeAcceleration, 1.0f},
        {HcoAttribute::RepelStrength, 0.0f},
        {HcoAttribute::RepelTimer, 0.0f},
        {HcoAttribute::Guerilla, 0.0f},
        {HcoAttribute::Invincibility, 0.0f},
        {HcoAttribute::Unmovable, 0.0f},
        {HcoAttribute::DamageOnDeath, 0.0f},
        {HcoAttribute::Krafted, 0.0f},
        {HcoAttribute::SneakDamage, 0.0f},
        {HcoAttribute::Attackable, 1.0f},
        {HcoAttribute::PhasedOut, 0.0f},
        {HcoAttribute::IgnoreAsteroidSlowdown, 0.0f},
        {HcoAttribute::CanStealthInAsteroid, 0.0f},
        {HcoAttribute::AbilitySpeedFactor, 1.0f},
        {HcoAttribute::HealthPerSecond, 0.0f},
        {HcoAttribute::PercentHealthPerSecond, 0.0f},
        {HcoAttribute::FreeMove, 0.0f},
        {HcoAttribute::DamageTakenFactor, 1.0f},
        {HcoAttribute::DamageToBattleshipRatio, 0.0f},
        {HcoAttribute::IgnoreFleeSlowDown, 0.0f},
        {HcoAttribute::Virtual, 0.0f},
    }};
    for (const Base& base : bases) attributes.SetBaseValue(base.attribute, base.value);
}

// Builds weapons, life, shield, speed and abilities from the definition. With a null definition it
// logs and returns before touching any of them, though the previous definition has already been
// let go.
void HexCellObject::FromDef(std::shared_ptr<const HcoDefinition> _definition) {
    definition = std::move(_definition);
    if (!definition) {
        Engine::PlatformLog::Assert("A battlefield unit needs a definition: " + ToString());
        return;
    }
    // There is a skirmish weapon even when the definition has none; it is then built from a
    // default WeaponData. The ranged weapon, by contrast, stays null, and other methods test for
    // that.
    skirmishWeapon = std::make_shared<Weapon>(definition->SkirmishWeapon().value_or(WeaponData{}), nullptr);
    rangedWeapon.reset();
    if (definition->HasRangedWeapon())
        rangedWeapon = std::make_shared<Weapon>(*definition->RangedWeapon(), nullptr);
    BindWeaponSources();
    AddWeaponsListener();
    // The maximum must be set before SetLife, which caps the new life at lifeMax. In the other
    // order the unit would start with the old maximum.
    lifeMax = definition->Life();
    SetLife(lifeMax);
    const ShieldParameters shield = definition->Shield();
    maxShield = shield.maxValue;
    shieldRecoverDelay = shield.recoverDelay;
    shieldRecoverAmount = shield.recoverAmount;
    currentShield = maxShield;
    // The first recovery needs a full delay after the shield is first damaged, since the countdown
    // starts at the whole delay and runs only while the shield is below its maximum.
    shieldRecoverCountDown = shieldRecoverDelay;
    attributes.SetBaseValue(HcoAttribute::Speed, definition->Speed());
    for (HcoAbilityName name : definition->Abilities()) abilities->AddAbilityType(name);
}

std::string HexCellObject::ToString() const {
    std::string text = DebugName();
    if (mainCell != nullptr) {
        text += "_[" + std::to_string(mainCell->X()) + ", " + std::to_string(mainCell->Y()) + "]";
    }
    text += "_";
    text += Fight::ToString(State());
    if (isChasing) text += "(ch)";
    return text;
}

const FightConfiguration& HexCellObject::FightConfig() {
    return FightTuning::Fight();
}

HexGrid* HexCellObject::Grid() const {
    return mainCell != nullptr ? mainCell->Grid() : nullptr;
}

// The per-frame step.

void HexCellObject::Update(float _deltaTime) {
    elapsedTimeSinceLastNotVisible += _deltaTime;
    // Run at the start so that a target lost since the last frame does not steer this one, and
    // again after the abilities and attributes have been updated, since these can change what the
    // unit sees.
    SanitizeChasing();
    if (mainCell != nullptr) {
        hasMoved = false;
        UpdateChasingPath();
        // A push takes precedence over the unit's own path. The path is kept meanwhile, so the
        // unit resumes it once the countdown has run out.
        if (repelCountDown > 0.0f) {
            MoveFromRepelling(_deltaTime);
        } else if (!cellsPath.empty()) {
            // With no path and no push, a unit that takes up space in a cell without room for it
            // goes looking for the nearest cell with room. If none is found, MoveTo gets null and
            // the unit heads for the centre of its own cell.
            Move(_deltaTime);
        } else if (mainCell != nullptr && !mainCell->HasSpaceFor(this) && isTakingSpace && hasAbilityToMove) {
            MoveTo(mainCell->GetNearestWithSpaceFor(mainCell, this, false), false);
        }
        if (currentShield < maxShield) {
            shieldRecoverCountDown -= _deltaTime;
            if (shieldRecoverCountDown < 0.0f) {
                SetCurrentShield(std::min(currentShield + shieldRecoverAmount, maxShield));
                // Adding the delay instead of assigning it carries the overshoot over: with a
                // delay of 2 and a countdown at -0.1, the next wait is 1.9. At most one recovery
                // is given per frame, however long the frame.
                shieldRecoverCountDown += shieldRecoverDelay;
            }
        } else {
            shieldRecoverCountDown = shieldRecoverDelay;
        }
        if (rangedWeapon) rangedWeapon->Update(_deltaTime);
        UpdateSkirmishTarget();
        TryRangedFire();
        UpdateFireOnEngagedEnemies(_deltaTime);
        if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
            // The unit is just marked here. ShouldBeRemoved then answers true, and the frame still
            // runs to its end.
            if (battlefield->IsBattleshipDestroyed(team)) ChangeState(HcoState::beingRemoved);
        }
        // The factor is set before the abilities advance, so their timers run this frame at the
        // speed that the current modifiers give.
        abilities->SetSpeedFactor(AbilitySpeedFactor());
        abilities->Update(_deltaTime, false);
        attributes.Update(_deltaTime);
        // The flag may have been raised by movement or by units entering or leaving around this
        // one. Choosing the target again here keeps a departed enemy from staying the target until
        // the next frame.
        if (enemyNeighbourChanged) {
            UpdateSkirmishTarget();
            enemyNeighbourChanged = false;
        }
        SanitizeChasing();
        // Deactivation depends on speed, weapons, stun and push, which change in many places.
        // Comparing with last frame's answer catches them all here, and the risks on the cells and
        // the event follow only from a real change.
        const bool deactivated = IsDeactivated();
        if (deactivated != wasDeactivated) {
            RefreshRangedRisks();
            RefreshSkirmishRisks();
            wasDeactivated = deactivated;
            OnDeactivatedChanged.Raise(*this);
        }
        UpdateHealthPerSeconds(_deltaTime);
        if (IsInvincible()) lastInvincibilityAt = Engine::Time::TimeSinceStart();
    }
    // Outside the cell check, so a change of visibility is reported even for a unit that stands on
    // no cell.
    CheckVisibilityChange(_deltaTime);
}

// With no battlefield there is nothing to fight on, so the unit counts as removable whatever its
// life. State beingRemoved covers units that leave with life left, such as unsummoned ones.
bool HexCellObject::ShouldBeRemoved() const {
    return BattlefieldGround::Instance() == nullptr || life <= 0.0f || State() == HcoState::beingRemoved;
}

// Cuts every link in both directions before the unit goes: its own targets, the attackers aiming
// at it, its cell and its destination count. The order matters, as attackers are released while
// this unit can still be named in the log, and onRemove comes last, when the unit is already off
// the grid.
void HexCellObject::CleanUponRemoval() {
    repelCountDown = 0.0f;
    if (skirmishWeapon) skirmishWeapon->AttributeSet().ClearModifiers();
    if (rangedWeapon) rangedWeapon->AttributeSet().ClearModifiers();
    // The listeners are dropped before the targets are cleared, so that clearing them does not
    // call back into a unit that is halfway through its removal.
    for (Engine::Subscription& listener : weaponListeners) listener = Engine::Subscription();
    // A weapon aiming at a unit holds it; a removed unit lets its targets go.
    if (skirmishWeapon) skirmishWeapon->SetTarget(nullptr);
    if (rangedWeapon) rangedWeapon->SetTarget(nullptr);
    SetCurrentRangedTarget(nullptr);
    SetEngagedTargetHco(nullptr);
    targetToChase.reset();
    // The index does not advance on success, because SetEngagedTargetHco is expected to take the
    // attacker out of this very list and the next one slides into its place. If the list has not
    // shrunk by exactly one, the index moves on, so the loop still ends.
    for (std::size_t i = 0; i < enemiesTargetingMeFromMelee.size();) {
        HexCellObject* attacker = enemiesTargetingMeFromMelee[i];
        const std::size_t before = enemiesTargetingMeFromMelee.size();
        attacker->SetEngagedTargetHco(nullptr);
        if (enemiesTargetingMeFromMelee.size() != before - 1) {
            Engine::PlatformLog::Assert("Error for when removing attacker " + attacker->ToString() +
                                        " from " + ToString());
            ++i;
        }
    }
    // Same scheme as for the melee attackers: the list shrinks under the loop, and the index moves
    // only when it did not.
    for (std::size_t i = 0; i < enemiesRangeTargetingMe.size();) {
        HexCellObject* attacker = enemiesRangeTargetingMe[i];
        const std::size_t before = enemiesRangeTargetingMe.size();
        attacker->SetCurrentRangedTarget(nullptr);
        if (enemiesRangeTargetingMe.size() != before - 1) {
            Engine::PlatformLog::Assert("Engaged unit error for when removing " + attacker->ToString() +
                                        " from " + ToString());
            ++i;
        }
    }
    attributes.ClearTimedModifiers();
    SetMainCell(nullptr);
    ChangeState(HcoState::beingRemoved);
    abilities->DeactivateAllAbilities();
    SetCurrentShield(maxShield);
    // Gives back the unit's count on its destination cell. Without this the cell would go on
    // counting a unit that will not arrive.
    ChangeDestinationCount(lastDestination, -1);
    lastDestination = nullptr;
    onRemove.Raise(*this);
}

// Derives the state from the path and the engaged target, with movement taking priority over
// skirmish. The state beingRemoved is final here: a late refresh cannot bring a unit back.
void HexCellObject::RefreshState() {
    if (State() == HcoState::beingRemoved) return;
    HcoState next = HcoState::idle;
    if (!cellsPath.empty()) {
        // A unit under melee attack is fleeing only if its path ends outside its main cell.
        // Gliding back to the centre of its own cell counts as moving and brings no flee penalty.
        next = IsTargetedByEnemiesFromMelee() && cellsPath.back() != mainCell ? HcoState::fleeing
                                                                              : HcoState::moving;
    } else if (engagedTargetHco != nullptr) {
        next = HcoState::skirmish;
    }
    ChangeState(next);
}

void HexCellObject::OnStateChangedCb(HcoState _current) {
    // Risks are refreshed on every change of state, before the flee modifiers are added or
    // removed.
    RefreshRisks();
    if (_current == HcoState::fleeing) {
        AddFleeModifiers();
    } else {
        RemoveFleeModifiers();
    }
}

// Pushed, or unable to both move and shoot, or stunned for some time yet.
bool HexCellObject::IsDeactivated() const {
    if (repelCountDown > 0.0f) return true;
    const bool disarmedSkirmish = !skirmishWeapon || skirmishWeapon->Dps() == 0.0f;
    const bool disarmedRanged = !rangedWeapon || rangedWeapon->Dps() == 0.0f;
    // The base values are compared too, so that a unit built with no speed and no weapons is not
    // taken for a disabled one. At least one of the three must have been lost to modifiers.
    if (Speed() == 0.0f && disarmedSkirmish && disarmedRanged &&
        (BaseSpeed() != 0.0f || BaseSkirmishDps() != 0.0f || BaseRangedDps() != 0.0f)) {
        return true;
    }
    // An untimed stun (-1) alone does not deactivate: only time left does.
    return GetStunDuration() > 0.0f;
}

// Free movers are immune and show a text to say so; battleship parts refuse silently. On success
// the unit is marked for removal, and the return value tells the caller whether that happened.
bool HexCellObject::TryUnsummon() {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (IsFreeMove()) {
        if (battlefield)
            battlefield->RequireDisapearingText(position, "velx.fight.feedback.immune",
                                                FeedbackColorType::Neutral);
        return false;
    }
    if (Kind() == HexCellObjectKind::BattleshipPart) return false;
    ChangeState(HcoState::beingRemoved);
    const float inf = std::numeric_limits<float>::infinity();
    // Reported as a teleport with an infinite arrival point, since the unit leaves without
    // appearing anywhere. Listeners must not use that point as a real position.
    OnTeleported.Raise(*this, position, Engine::Vector3(inf, inf, inf));
    return true;
}

// Presence and neighbours.

void HexCellObject::SetMainCell(HexCell* _cell) {
    if (_cell == mainCell) return;
    CleanMainCell();
    previousMainCell = mainCell;
    mainCell = _cell;
    RegisterOnMainCell();
    OnMainCellChanged.Raise(*this, previousMainCell);
    // The first cell the unit ever stands on: it has arrived on the battlefield.
    if (previousMainCell == nullptr && mainCell != nullptr && !hasArrived) {
        hasArrived = true;
        abilities->OnArrivedOnBattlefield();
    }
}

// Enters the current main cell and starts watching it and the ring around it for enemies. It adds
// to the subscriptions and neighbours already held, so CleanMainCell must have emptied them first.
void HexCellObject::RegisterOnMainCell() {
    if (mainCell == nullptr) {
        // Minus infinity makes the last invincibility infinitely long ago, so a unit off the grid
        // does not profit from an earlier one.
        lastInvincibilityAt = -std::numeric_limits<double>::infinity();
        return;
    }
    BindWeaponSources();
    // The unit enters the cell before it subscribes, so its own arrival does not come back to it
    // as an event. The flag is true for a forced position and for units with the Ram ability.
    mainCell->AddOccupant(shared_from_this(), positionForcedSet || HasAbility(HcoAbilityName::Ram));
    HexGrid* grid = mainCell->Grid();
    // Run once for each watched cell. Events report just later changes, so the occupants already
    // there have to be scanned as well. Occupants that are not a HexCellObject are passed over.
    auto subscribe = [this](HexCell& _cell) {
        neighbourSubscriptions.push_back(
            _cell.OnHcoAdded.Subscribe([this](HexCell&, const HexCell::Occupant& _unit) {
                if (auto unit = std::dynamic_pointer_cast<HexCellObject>(_unit)) {
                    if (unit.get() != this && IsEnemyOf(*unit)) AddEnemyNeighbour(unit);
                }
            }));
        neighbourSubscriptions.push_back(_cell.OnHcoRemoved.Subscribe(
            [this](HexCell&, const HexCell::Occupant& _unit) { RemoveEnemyNeighbour(_unit.get()); }));
        neighbourSubscriptions.push_back(_cell.OnHcoTeamChanged.Subscribe(
            [this](const HexCell::Occupant& _unit) { OnNeighborHcoTeamChangedCb(_unit); }));
        for (const HexCell::Occupant& occupant : _cell.Occupants()) {
            if (auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant)) {
                if (unit.get() != this && IsEnemyOf(*unit)) AddEnemyNeighbour(unit);
            }
        }
        return true;
    };
    if (grid != nullptr) {
        // Distances 0 to 1 take in the unit's own cell as well as its neighbours, since enemies
        // can share a cell.
        grid->DoOnNeighbors(mainCell, subscribe, 0, 1);
    } else {
        subscribe(*mainCell);
    }
    RefreshState();
    RefreshRisks();
}

// Undoes RegisterOnMainCell and withdraws the risks while mainCell still points at the cell they
// were registered from. It leaves mainCell itself unchanged, which SetMainCell then records as the
// previous one.
void HexCellObject::CleanMainCell() {
    UnregisterSkirmishRisks();
    UnregisterRangedRisks();
    if (mainCell != nullptr) {
        // Unsubscribed before leaving, so the unit does not hear its own removal from the cell.
        neighbourSubscriptions.clear();
        mainCell->RemoveOccupant(shared_from_this());
    }
    if (!enemyNeighbours.empty()) enemyNeighbours.clear();
    enemyNeighbourChanged = true;
}

// The list holds each enemy once. The check is needed because the same unit can be reported more
// than once, by the scan of a cell and by its events.
void HexCellObject::AddEnemyNeighbour(const std::shared_ptr<HexCellObject>& _unit) {
    if (std::find(enemyNeighbours.begin(), enemyNeighbours.end(), _unit) != enemyNeighbours.end()) return;
    enemyNeighbours.push_back(_unit);
    enemyNeighbourChanged = true;
}

// A unit that is not listed, such as an ally leaving a cell, is ignored and does not cause a new
// choice of target.
void HexCellObject::RemoveEnemyNeighbour(const IHexCellObject* _unit) {
    const auto it = std::find_if(enemyNeighbours.begin(), enemyNeighbours.end(),
                                 [&](const std::shared_ptr<HexCellObject>& u) { return u.get() == _unit; });
    if (it == enemyNeighbours.end()) return;
    enemyNeighbours.erase(it);
    enemyNeighbourChanged = true;
}

void HexCellObject::OnNeighborHcoTeamChangedCb(const std::shared_ptr<IHexCellObject>& _unit) {
    auto unit = std::dynamic_pointer_cast<HexCellObject>(_unit);
    if (!unit || unit.get() == this) return;
    if (IsEnemyOf(*unit)) {
        AddEnemyNeighbour(unit);
    } else {
        RemoveEnemyNeighbour(unit.get());
    }
}

// Moves everything that depends on the side to the new one: the destination count is taken from
// the old team's counter before the change and added to the new team's after it. The neighbours
// are then listed afresh, because former enemies may now be allies and the reverse.
void HexCellObject::ChangeTeam(PlayerStatus::Team _team) {
    if (_team == team) return;
    const PlayerStatus::Team old = team;
    // A destination is counted for the side that set it.
    ChangeDestinationCount(lastDestination, -1);
    team = _team;
    ChangeDestinationCount(lastDestination, +1);
    enemyNeighbours.clear();
    if (mainCell != nullptr && mainCell->Grid() != nullptr) {
        mainCell->Grid()->DoOnNeighbors(
            mainCell,
            [this](HexCell& _cell) {
                for (const HexCell::Occupant& occupant : _cell.Occupants()) {
                    if (auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant)) {
                        if (IsEnemyOf(*unit)) AddEnemyNeighbour(unit);
                    }
                }
                return true;
            },
            1, 1);
    }
    onTeamChanged.Raise(*this, old);
}

bool HexCellObject::IsEnemyOf(const PlayerStatus::ITeamed& _other) const {
    return PlayerStatus::TeamExtensions::IsEnemyOf(team, _other.Team());
}

bool HexCellObject::IsAllyOf(const PlayerStatus::ITeamed& _other) const {
    return PlayerStatus::TeamExtensions::IsAllyOf(team, _other.Team());
}

// Like the two setters below, raises its event on a real change alone, so callers may repeat the
// same value each frame.
void HexCellObject::SetSelected(bool _selected) {
    if (_selected == selected) return;
    selected = _selected;
    onSelectionChanged.Raise(*this);
}

void HexCellObject::SetHasPendingAction(bool _hasPendingAction) {
    if (_hasPendingAction == hasPendingAction) return;
    hasPendingAction = _hasPendingAction;
    onHasActionPendingChanged.Raise(*this);
}

void HexCellObject::SetHovered(bool _hovered) {
    if (_hovered == hovered) return;
    hovered = _hovered;
    OnHoveredChanged.Raise(*this);
}

// The player keeps seeing allied units that are hidden; a hidden unit of another side gives
// nothing away.
bool HexCellObject::CanPlayerSeeSomething() const {
    return IsVisible() || PlayerStatus::TeamExtensions::IsAllyOf(team, PlayerStatus::Team::player);
}

// Visibility.

bool HexCellObject::TrySetVisible(bool _ignorePhaseOut) {
    if (PhasedOut() && !_ignorePhaseOut) return false;
    attributes.RemoveModifierFrom(HcoAttribute::Visibility);
    return true;
}

// Adds an untimed modifier that sets Visibility to 0. For a unit that cannot stealth,
// OnModifierChanged undoes it within the same call, if the unit is not phased out.
void HexCellObject::SetNotVisible(HcoAttributeModifierName _key, Source _source) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::Visibility, Type::Set, 0.0f);
}

// Lets nearby squadrons uncover a hidden unit, then reports any change of visibility since the
// last frame, whatever caused it.
void HexCellObject::CheckVisibilityChange(float _deltaTime) {
    if (!IsVisible() && !PhasedOut() && mainCell != nullptr && mainCell->Grid() != nullptr) {
        const PlayerStatus::Team visualTeam = GetVisualTeam();
        const bool spotted = mainCell->Grid()->AtLeastOneHcoNeighbour(
            mainCell,
            [visualTeam](IHexCellObject& _unit) {
                if (_unit.Kind() != HexCellObjectKind::Squadron) return false;
                auto* other = dynamic_cast<HexCellObject*>(&_unit);
                // Sides are compared by the visual team where the other unit has one to give, so a
                // unit that appears to be on the same side does not uncover this one. Teams other
                // than player and enemy uncover nobody.
                const PlayerStatus::Team otherTeam = other ? other->GetVisualTeam() : _unit.Team();
                return otherTeam != visualTeam &&
                       (otherTeam == PlayerStatus::Team::player || otherTeam == PlayerStatus::Team::enemy);
            },
            0, 1);
        if (spotted) {
            // The time must be unbroken: a single frame with no squadron in this cell or the next
            // ones sets the timer back to 0.
            discoverTimer += _deltaTime;
            if (discoverTimer >= FightConfig().HcoAbilities().SquadronAbilityStealthDiscoverTime()) {
                TrySetVisible(false);
            }
        } else {
            discoverTimer = 0.0f;
        }
    }
    const bool visible = IsVisible();
    if (visible != wasVisible) {
        if (visible) elapsedTimeSinceLastNotVisible = 0.0f;
        OnVisibilityChanged.Raise(*this);
    }
    wasVisible = visible;
}

// Movement.

bool HexCellObject::CanMove(bool _fromUserOrder) const {
    return hasAbilityToMove && (!_fromUserOrder || !IsUnmovable());
}

// Finds a path and hands it to SetDestinations. A null destination, a unit without a cell or a
// cell without a grid yields an empty path, which SetDestinations turns into a move to the centre
// of the main cell.
void HexCellObject::MoveTo(HexCell* _destination, bool _fromUser) {
    // Whether the unit may remain in its own cell. If it may not, even an order to go to that cell
    // runs the path search instead of ending at once.
    const bool stay = mainCell != nullptr && !mainCell->IsBlockingFor(this) && mainCell->HasSpaceFor(this);
    float cost = 0.0f;
    scratchPath.clear();
    if (!(_destination == mainCell && stay) && mainCell != nullptr && _destination != nullptr &&
        mainCell->Grid() != nullptr) {
        HexGrid& grid = *mainCell->Grid();
        const auto* squadron = dynamic_cast<const SquadronDefinition*>(definition.get());
        if (squadron != nullptr && squadron->AlwaysUseShortestPath()) {
            cost = grid.FillWithShortestPathBetween(mainCell, _destination, scratchPath, this);
        } else {
            cost = grid.FillWithSafestPathBetween(&scratchPath, mainCell, _destination, this, 1.0f);
        }
    }
    // A cost above the blocking cost means the path goes through a blocked cell, so a unit that
    // may stay does so. This calls MoveTo again with the main cell, which skips the search and
    // keeps the cost at 0, so the recursion stops there.
    if (cost > HexCell::MOVE_BLOCKING_MOVE_COST && stay) {
        StopMovement(true, true, false);
        return;
    }
    // Drops the first cell, from which the search started, so that the unit heads straight for the
    // next one and does not first return to the centre behind it.
    if (!scratchPath.empty()) scratchPath.erase(scratchPath.begin());
    SetDestinations(scratchPath, _fromUser);
}

// Takes over a path, settles whether it may be followed, then updates curve, state and destination
// count in that order. Path and state are settled before listeners hear of the new destination.
void HexCellObject::SetDestinations(const Path& _cells, bool _fromUser) {
    hasUserDefinedDestination = _fromUser;
    if (_fromUser) {
        isChasing = false;
        lastTimeUserMoved = Engine::Time::TimeSinceStart();
    }
    // The path is copied before anything below runs. The argument is often scratchPath, which a
    // nested MoveTo clears, and assigning cellsPath to itself from its own iterators would be
    // invalid.
    if (&_cells != &cellsPath) cellsPath.assign(_cells.begin(), _cells.end());
    // An empty path means staying, written as a path to the main cell so that a unit off centre
    // still glides to the middle.
    if (cellsPath.empty() && mainCell != nullptr) cellsPath.push_back(mainCell);
    // A guerilla attacker pins the unit: the path is replaced by a return to the centre of its
    // cell. That one-cell path passes this test, so the nested call gets through. Free movers are
    // not held.
    if (HasGuerillaEngaged() && !IsFreeMove() && !(cellsPath.size() == 1 && cellsPath[0] == mainCell)) {
        StopMovement(false, true, false);
        return;
    }
    // Already exactly on the centre: an empty path lets RefreshState show the unit as idle or in
    // skirmish rather than moving forever on the spot.
    if (cellsPath.size() == 1 && PlanarDistance(position, cellsPath[0]->Position()) < EPSILON) {
        cellsPath.clear();
    } else if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
        moveStartAt = battlefield->Time();
    }
    UpdateBezierPath();
    RefreshState();
    TriggerOnDestinationChanged();
}

// The two counters on the cell are split by side, and teams other than player and enemy are not
// counted. Each +1 must be matched by a -1 under the same team, which is why ChangeTeam calls this
// on both sides of the change.
void HexCellObject::ChangeDestinationCount(HexCell* _cell, int _delta) const {
    if (_cell == nullptr) return;
    if (team == PlayerStatus::Team::enemy) _cell->destinationCountForEnemy += _delta;
    if (team == PlayerStatus::Team::player) _cell->destinationCountForPlayer += _delta;
}

// Moves the unit's count from its former destination to the present one. lastDestination remembers
// which cell was counted. The event is raised in between, so its listeners see neither cell
// counting this unit.
void HexCellObject::TriggerOnDestinationChanged() {
    ChangeDestinationCount(lastDestination, -1);
    lastDestination = DestinationCell();
    OnDestinationChanged.Raise(*this);
    ChangeDestinationCount(lastDestination, +1);
}

// Shapes the curve from the present position to the first cell of the path. It must be called
// again whenever the position or that first cell changes.
void HexCellObject::UpdateBezierPath() {
    if (cellsPath.empty()) return;
    const Engine::Vector3 target = cellsPath[0]->Position();
    const Engine::Vector3 start = position;
    // The curve's handles are a quarter of the distance, capped at 0.1: a distance of 0.2 gives
    // 0.05, a distance of 1 gives 0.1 instead of 0.25. Long steps therefore stay nearly straight.
    const float handle = std::min(0.25f * Engine::Vector3::Distance(target, start), 0.1f);
    // The curve arrives already pointing at the cell after the target, which rounds the corner. On
    // the last cell it arrives along the straight line.
    const Engine::Vector3 end =
        (cellsPath.size() >= 2 ? cellsPath[1]->Position() - target : target - start).Normalized();
    const Engine::Vector3 toTarget = (target - start).Normalized();
    Engine::Vector3 up = (orientation * Engine::Vector3::Up()).Normalized();
    // A unit facing away from its target starts the curve sideways, at right angles to the line,
    // rather than looping out backwards first.
    if (Engine::Vector3::Dot(up, toTarget) < 0.0f)
        up = Engine::Vector3::Cross(toTarget, Engine::Vector3::Forward());
    bezierPath.UpdatePath(start, start + up * handle, target - end * handle, target);
}

void HexCellObject::Move(float _deltaTime) {
    // A unit with the Mago ability slides only to the centre of its own cell; a longer path is
    // left untouched here.
    if (HasAbility(HcoAbilityName::Mago) && !(cellsPath.size() == 1 && cellsPath[0] == mainCell)) return;
    // Reset once per frame, because the count limits the recursion of MoveAmount within a single
    // move.
    moveAmountCallCount = 0;
    hasMoved = true;
    // MoveAmount returns true when the path is used up, so the chase ends on arrival.
    if (MoveAmount(Speed() * _deltaTime) && isChasing) isChasing = false;
    RefreshState();
    OnMoved.Raise(*this);
}

// Advances along the curve by a distance and calls itself with what is left over when a cell is
// reached, so a fast unit can pass several cells in a frame. Example: with 0.5 to go and a step of
// 0.8, it reaches the cell after 0.5 and spends the other 0.3 towards the next. Returns true when
// there is no path left to follow.
bool HexCellObject::MoveAmount(float _amount) {
    ++moveAmountCallCount;
    // Ten calls are allowed in a row. Replanning around blocked cells repeats the call with the
    // same amount, so without a limit two cells that send the unit back and forth would recurse
    // without end.
    if (moveAmountCallCount >= 11) {
        Engine::PlatformLog::Assert(
            "MoveAmount called more than 10 times in a row, there is probably an infinite loop in here !");
        return false;
    }
    if (cellsPath.empty()) return true;
    if (BaseSpeed() == 0.0f) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Trying to move an hco without speed " + ToString());
    }
    // The unit's own cell has become blocking while it still has some way to go. It heads for the
    // nearest cell with space and starts the step again on the new path.
    if (cellsPath.size() > 1 && mainCell != nullptr && mainCell->IsBlockingFor(this)) {
        if (CheckAndAdaptPathTo(*mainCell)) return MoveAmount(_amount);
    }
    HexCell* next = cellsPath[0];
    // The next cell can fill up after the path was made, so it is tested at each step. If no other
    // destination turns up, the unit carries on towards it.
    if (next->IsBlockingFor(this)) {
        if (CheckAndAdaptPathTo(*next)) return MoveAmount(_amount);
        if (cellsPath.empty()) return true;
        next = cellsPath[0];
    }
    const Engine::Vector3 centre = next->Position();
    const float dist = PlanarDistance(position, centre);
    const Engine::Vector3 old = position;
    Engine::Vector3 reached;
    const float travelled = bezierPath.GetPointAtDistance(_amount, reached);
    position = reached;
    if (_amount > 0.0f) {
        Engine::Vector3 direction = (position - old).Normalized();
        direction.z = 0.0f;
        if (direction.SqrMagnitude() > 0.0f) {
            // The unit's up axis points along its travel and its forward axis stays on the z axis,
            // so it turns flat on the grid plane.
            orientation = Engine::Quaternion::LookRotation(Engine::Vector3::Forward(), direction);
        }
        Engine::Vector3 toCentre = centre - position;
        toCentre.z = 0.0f;
        if (toCentre.SqrMagnitude() > 0.0f) {
            const Engine::Quaternion aim =
                Engine::Quaternion::LookRotation(Engine::Vector3::Forward(), toCentre);
            const float angle = Engine::Quaternion::Angle(orientation, aim);
            // Turns towards the cell's centre by at most 60 degrees per second, measured with the
            // engine's frame time. With 30 degrees to go and a step of 6, the slerp fraction is
            // 0.2.
            const float maxStep = 60.0f * Engine::Time::DeltaTime();
            if (angle > 0.0f)
                orientation = Engine::Quaternion::Slerp(orientation, aim, std::min(1.0f, maxStep / angle));
        }
    }
    // The unit changes cell when it is nearer to the next centre than to its current one, so about
    // halfway and well before it arrives. The cell stays in the path until its centre is reached.
    if (mainCell != nullptr &&
        (position - centre).SqrMagnitude() < (position - mainCell->Position()).SqrMagnitude()) {
        SetMainCell(next);
    }
    // Still short of the centre: the curve is rebuilt from the new position, since the next call
    // measures its distance from the start of the curve.
    if (dist - EPSILON > _amount) {
        UpdateBezierPath();
        return false;
    }
    cellsPath.erase(cellsPath.begin());
    OnCellReached.Raise(*this, *next);
    UpdateBezierPath();
    // What is left of the step goes into the next cell's curve, so the speed stays even across
    // cell borders.
    if (travelled < _amount && !cellsPath.empty()) return MoveAmount(_amount - travelled);
    return dist < _amount && cellsPath.empty();
}

// Sends the unit to the nearest cell with space for it. It returns true only if a new path was
// ordered; a nearest cell that is already the destination returns false, which keeps MoveAmount
// from replanning the same path again and again.
bool HexCellObject::CheckAndAdaptPathTo(HexCell& _cell) {
    HexGrid* grid = _cell.Grid();
    if (grid == nullptr) return false;
    HexCell* nearest = grid->GetNearestWithSpaceFor(Engine::Vector2(position.x, position.y), this);
    if (nearest == nullptr || nearest == DestinationCell()) return false;
    MoveTo(nearest, false);
    return true;
}

// Stops either at the centre of the cell or right where the unit is. Centring needs a main cell
// that the unit may stay in; failing that it goes to the nearest free cell if allowed, and
// otherwise the current path goes on. Stopping on the spot ends the chase whatever _cancelChase
// says.
void HexCellObject::StopMovement(bool _cancelChase, bool _goToCenterOfCell, bool _nearestPossible) {
    if (_goToCenterOfCell && mainCell != nullptr) {
        if (!mainCell->IsBlockingFor(this) && mainCell->HasSpaceFor(this)) {
            if (_cancelChase) isChasing = false;
            MoveTo(mainCell, _cancelChase);
        } else if (_nearestPossible) {
            MoveTo(mainCell->GetNearestWithSpaceFor(mainCell, this, false), false);
        }
        return;
    }
    if (!cellsPath.empty()) {
        isChasing = false;
        cellsPath.clear();
        RefreshState();
        TriggerOnDestinationChanged();
    }
}

// Places the unit directly on the cell's centre. The flag is raised just around SetMainCell, where
// RegisterOnMainCell passes it on to the cell, and must be lowered again so that later ordinary
// moves do not count as forced.
void HexCellObject::SetPosition(HexCell& _cell) {
    positionForcedSet = true;
    position = _cell.Position();
    SetMainCell(&_cell);
    positionForcedSet = false;
    OnMoved.Raise(*this);
}

// Free movers are immune to being teleported by others but may teleport themselves.
void HexCellObject::TeleportTo(HexCell& _cell, bool _fromMyself) {
    if (IsFreeMove() && !_fromMyself) {
        if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
            battlefield->RequireDisapearingText(position, "velx.fight.feedback.immune",
                                                FeedbackColorType::Neutral);
        }
        return;
    }
    const Engine::Vector3 from = position;
    SetPosition(_cell);
    // Comes after the new position is set and without centring, as the unit already stands on the
    // centre. It drops the old path, which began at the cell just left.
    StopMovement(true, false, false);
    repelCountDown = 0.0f;
    elapsedTimeSinceLastNotVisible = 0.0f;
    OnTeleported.Raise(*this, from, position);
}

// The main cell can still head the path while the unit glides to its centre; the one after it is
// then the next cell. Null means the unit will not leave its cell.
HexCell* HexCellObject::NextCellAfterMainCell() const {
    if (cellsPath.empty()) return nullptr;
    if (cellsPath[0] != mainCell) return cellsPath[0];
    return cellsPath.size() >= 2 ? cellsPath[1] : nullptr;
}

bool HexCellObject::IsMovingFartherThanCurrentCell() const {
    return cellsPath.size() == 1 && cellsPath[0] == mainCell;
}

bool HexCellObject::IsUnDeploying() const {
    if (cellsPath.empty()) return false;
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr) return false;
    HexCell* deploy = battlefield->GetDeployCell(team);
    return deploy != nullptr && cellsPath.back() == deploy;
}

// Without a path, just the destinations are compared, an idle unit counting its main cell as its
// destination. With a path, the two must agree cell by cell, so another route to the same
// destination counts as different.
bool HexCellObject::IsMoveDifferentFrom(const Path* _newPath, HexCell* _destination) const {
    if (_newPath == nullptr) return _destination != (cellsPath.empty() ? mainCell : cellsPath.back());
    if (cellsPath.empty() || cellsPath.size() != _newPath->size()) return true;
    for (std::size_t i = 0; i < cellsPath.size(); ++i) {
        if (cellsPath[i] != (*_newPath)[i]) return true;
    }
    return false;
}

// Repelling.

void HexCellObject::TryRepelFrom(const HexCell& _origin, float _baseStrength, float _duration) {
    if (IsFreeMove() || mainCell == nullptr) return;
    const Engine::Vector3 direction = (mainCell->Position() - _origin.Position()).Normalized();
    repelCountDown = repelDuration = _duration;
    repelOrigin = position;
    repelDestination = position + direction * _baseStrength;
}

// The share of the push already done, in time: 0.25 left of 1 gives 0.75. With no duration it
// answers 1, which also avoids a division by zero.
float HexCellObject::RepellPercent() const {
    return repelDuration > 0.0f ? 1.0f - repelCountDown / repelDuration : 1.0f;
}

// Fast at first and slowing towards the end: halfway in time, p is 0.5 and the unit has covered 1
// - 0.125 = 0.875 of the distance.
float HexCellObject::RepellPositionPercent() const {
    const float p = 1.0f - RepellPercent();
    return 1.0f - p * p * p;
}

Engine::Vector3 HexCellObject::RepellPosition() const {
    return repelOrigin + (repelDestination - repelOrigin) * RepellPositionPercent();
}

void HexCellObject::MoveFromRepelling(float _deltaTime) {
    hasMoved = true;
    position = RepellPosition();
    if (HexGrid* grid = Grid()) {
        if (HexCell* left = grid->TopLeft(); left != nullptr)
            position.x = std::max(position.x, left->Position().x);
        if (HexCell* right = grid->BottomRight(); right != nullptr) {
            position.x = std::min(position.x, right->Position().x);
        }
        HexCell* nearest = grid->GetNearest(Engine::Vector2(position.x, position.y));
        if (nearest != nullptr && nearest != mainCell) {
            HexCell* destination = DestinationCell();
            SetMainCell(nearest);
            // The push has moved the unit off its path, so a new path is made from the new cell to
            // the old destination, keeping who ordered it. A chasing unit is left out, since
            // UpdateChasingPath makes its path anew each frame.
            if (destination != nullptr && !isChasing) MoveTo(destination, hasUserDefinedDestination);
        }
    }
    repelCountDown -= _deltaTime;
    // At the end of the push a unit with nowhere to go returns to the centre of the cell it ended
    // in, instead of resting off centre.
    if (repelCountDown <= 0.0f && cellsPath.empty()) StopMovement(false, true, false);
    OnMoved.Raise(*this);
}

// Chasing.

void HexCellObject::Chase(std::shared_ptr<HexCellObject> _target) {
    if (!_target) {
        isChasing = false;
        return;
    }
    isChasing = true;
    targetToChase = std::move(_target);
    previousControlPath.clear();
    // The present path is carried over only when a control point was set, so that
    // UpdateChasingPath can keep the part leading to that point. Otherwise the whole path is
    // computed.
    if (lastControlPoint != nullptr) previousControlPath.assign(cellsPath.begin(), cellsPath.end());
    cellsPath.clear();
    UpdateSkirmishTarget();
    UpdateChasingPath();
}

// Afterwards isChasing implies that there is a target that is neither being removed nor invisible.
// UpdateChasingPath relies on this when it uses targetToChase without testing it.
void HexCellObject::SanitizeChasing() {
    if (targetToChase) {
        if (targetToChase->State() == HcoState::beingRemoved || !targetToChase->IsVisible()) {
            if (isChasing) {
                StopMovement(true, true, false);
                // Needed despite the call above, which leaves the flag alone when the unit cannot
                // remain in its own cell.
                isChasing = false;
                CleanLastControlPoint();
            }
            targetToChase.reset();
        }
    } else if (isChasing) {
        isChasing = false;
        CleanLastControlPoint();
    }
}

// Makes the path to the target anew, as the target moves. Without a control point the whole path
// is searched; with one, the stretch up to that point is kept and just the rest is computed.
void HexCellObject::UpdateChasingPath() {
    SanitizeChasing();
    if (!isChasing || mainCell == nullptr || targetToChase->MainCell() == nullptr ||
        mainCell->Grid() == nullptr) {
        return;
    }
    // The control point has served its purpose once the unit stands on it and the path no longer
    // contains it. Forgetting it switches back to full searches.
    if (lastControlPoint == nullptr ||
        (lastControlPoint == mainCell && std::find(previousControlPath.begin(), previousControlPath.end(),
                                                   lastControlPoint) == previousControlPath.end())) {
        lastControlPoint = nullptr;
        previousControlPath.clear();
    }
    const auto* squadron = dynamic_cast<const SquadronDefinition*>(definition.get());
    // Factor 0 makes the search ignore risks on cells, for a path under control or a squadron that
    // takes the shortest way.
    const float cellRiskFactor =
        pathIsControlled || (squadron != nullptr && squadron->AlwaysUseShortestPath()) ? 0.0f : 1.0f;
    HexGrid& grid = *mainCell->Grid();
    if (previousControlPath.empty()) {
        // Extra weights on cells are optional: the pointer stays null when there are none. The
        // dictionary comes from a pool, is shared by both kinds of weight, and must go back after
        // the search, which still reads it.
        std::unordered_map<const HexCell*, float>* weights = nullptr;
        Tools::PoolDictionary<const HexCell*, float>::Ptr pooled;
        if (IsTargetedByEnemiesFromMelee() && !pathIsControlled) {
            pooled = Tools::PoolDictionary<const HexCell*, float>::Reserve();
            weights = pooled.get();
            AddAdditionalSkirmishRisksIfFleeing(*weights);
        }
        if (IgnoreAsteroidSlowdown()) {
            if (!pooled) pooled = Tools::PoolDictionary<const HexCell*, float>::Reserve();
            weights = pooled.get();
            RemoveAsteroidsRisksIfIgnoreAsteroids(*weights);
        }
        grid.FillWithPathWithSpaceAtDest(*this, mainCell, targetToChase->MainCell(), previousControlPath,
                                         cellRiskFactor, team, true, weights);
        if (pooled) Tools::PoolDictionary<const HexCell*, float>::Free(pooled);
    } else {
        RemoveComputedCellFromControledPath();
        scratchPath.clear();
        grid.FillWithPathWithSpaceAtDest(*this, lastControlPoint, targetToChase->MainCell(), scratchPath,
                                         cellRiskFactor, team, true, nullptr);
        // The first computed cell is the control point that already ends the kept path, so it is
        // skipped to avoid having it twice.
        if (!scratchPath.empty())
            previousControlPath.insert(previousControlPath.end(), scratchPath.begin() + 1, scratchPath.end());
    }
    // The cell the unit stands on is dropped, so that it does not turn back to its centre. It is
    // kept when it is the whole path, because the unit then has to stop there.
    if (previousControlPath.size() > 1 && previousControlPath[0] == mainCell) {
        previousControlPath.erase(previousControlPath.begin());
    }
    SetDestinations(previousControlPath, false);
}

// Cuts off what was computed after the control point and keeps the point itself. The search runs
// from the back, and base() points just behind the cell found: A B C D E with control point C
// becomes A B C. If the point is not there, nothing of the path is kept.
void HexCellObject::RemoveComputedCellFromControledPath() {
    const auto last = std::find(previousControlPath.rbegin(), previousControlPath.rend(), lastControlPoint);
    if (last == previousControlPath.rend()) {
        previousControlPath.clear();
        return;
    }
    previousControlPath.erase(last.base(), previousControlPath.end());
}

// Makes the cells next to each melee attacker dearer by its dps, so a fleeing unit prefers a way
// that avoids them. Weights add up: a cell beside attackers of 5 and 3 dps gets 8. The attacker's
// own cell is not weighted.
void HexCellObject::AddAdditionalSkirmishRisksIfFleeing(
    std::unordered_map<const HexCell*, float>& _weights) const {
    for (const HexCellObject* attacker : enemiesTargetingMeFromMelee) {
        HexCell* cell = attacker->MainCell();
        if (cell == nullptr || cell->Grid() == nullptr) continue;
        const float dps = attacker->SkirmishDps();
        cell->Grid()->DoOnNeighbors(
            cell,
            [&](HexCell& _around) {
                _weights[&_around] += dps;
                return true;
            },
            1, 1);
    }
}

// Makes cells holding an asteroid field cheaper for a unit that is not slowed by them. The 0.15 is
// taken off once per cell, however many fields it holds, and on top of any flee weight: 5 becomes
// 4.85.
void HexCellObject::RemoveAsteroidsRisksIfIgnoreAsteroids(
    std::unordered_map<const HexCell*, float>& _weights) const {
    if (!IgnoreAsteroidSlowdown() || mainCell == nullptr || mainCell->Grid() == nullptr) return;
    for (const std::shared_ptr<HexCell>& cell : mainCell->Grid()->Cells()) {
        if (!cell) continue;
        const bool field =
            std::any_of(cell->Occupants().begin(), cell->Occupants().end(),
                        [](const auto& _unit) { return _unit->Kind() == HexCellObjectKind::AsteroidField; });
        if (field) _weights[cell.get()] -= 0.15f;
    }
}

// Speed.

void HexCellObject::AddSpeedFactor(HcoAttributeModifierName _key, Source _source, float _factor,
                                   float _duration, HcoAttributeModifierSubName _subKey) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::Speed, Type::Multiply, _factor, _duration,
                KeyOf(_subKey));
}

void HexCellObject::RemoveSpeedFactor(HcoAttributeModifierName _key, Source _source) {
    RemoveModifierFrom(KeyOf(_key), HcoAttribute::Speed, _source);
}

void HexCellObject::AddFleeModifiers() {
    if (IgnoreFleeSlowDown()) return;
    // Entering the state again must not slow the unit twice, since the factor multiplies. The unit
    // is its own source, which lets RemoveFleeModifiers find exactly this modifier.
    if (attributes.HasModifier(KeyOf(Name::SquadronFleeing), this, HcoAttribute::Speed)) return;
    AddSpeedFactor(Name::SquadronFleeing, this, FLEEING_SPEED_FACTOR, -1.0f, SubName::None);
}

void HexCellObject::RemoveFleeModifiers() {
    RemoveSpeedFactor(Name::SquadronFleeing, this);
}

// Goes straight to the attributes. ApplyModifier sends generic slows here, so going through
// AddModifier would call back into this method without end.
void HexCellObject::SetSlow(Source _source, float _duration, bool) {
    attributes.ModifyOrAddModifier(ATTRIBUTE_NAME_GENERIC_SLOW_KEY, _source, HcoAttribute::Speed,
                                   Type::Multiply, FightConfig().GenericSlowFactor(), _duration,
                                   ATTRIBUTE_NAME_NONE, false);
}

void HexCellObject::SetFreeMove(Source _source, Key _key) {
    AddModifier(_key, _source, HcoAttribute::FreeMove, Type::Set, 1.0f);
}

void HexCellObject::StopFreeMove(Source _source, Key _key) {
    RemoveModifierFrom(_key, HcoAttribute::FreeMove, _source);
}

void HexCellObject::CleanAllMovementModifiers() {
    attributes.ClearModifiers(HcoAttribute::Speed);
    attributes.ClearModifiers(HcoAttribute::Unmovable);
}

// The longest time left among the push and the timed stuns. An untimed stun outweighs them all and
// gives -1, so callers must treat a negative answer as no known end, not as no stun.
float HexCellObject::GetStunDuration() const {
    float result = repelCountDown;
    const Tools::ModifiableAttributeItem<HcoAttribute>* speed =
        attributes.GetAttributeItem(HcoAttribute::Speed).get();
    if (speed == nullptr) return result;
    for (const auto& modifier : speed->Modifiers()) {
        const auto key = modifier.KeyView();
        if (!key || !EqualsNoCase(*key, ATTRIBUTE_NAME_STUN)) continue;
        if (!modifier.IsTimed()) return -1.0f;
        result = std::max(result, modifier.modifierTimer.TimeLeft());
    }
    return result;
}

// The product of the speed modifiers apart from stuns: 0.5 and 0.8 give 0.4. Stuns set the speed
// to 0 and would hide how fast the unit is once they end.
float HexCellObject::GetSpeedFactorsNoStun() const {
    float product = 1.0f;
    const auto speed = attributes.GetAttributeItem(HcoAttribute::Speed);
    if (!speed) return product;
    for (const auto& modifier : speed->Modifiers()) {
        if (modifier.KeyView() != std::optional<std::string_view>(ATTRIBUTE_NAME_STUN))
            product *= modifier.Value();
    }
    return product;
}

// The time to follow a path at the unit's speed without stun: a length of 6 at base speed 3 and
// factor 0.5 takes 6 / 1.5 = 4. The threshold on the factor avoids dividing by almost zero.
float HexCellObject::GetMovementDuration(const Path& _cells, bool _addStun) const {
    const float factor = GetSpeedFactorsNoStun() * BaseSpeed();
    float duration = 0.0f;
    if (std::abs(factor) < 1e-6f) {
        // Without the jumping ability's timer, a unit that cannot move never arrives.
        duration = std::numeric_limits<float>::infinity();
    } else {
        duration = HexGrid::PathUnitDistance(mainCell, &_cells) / factor;
    }
    if (_addStun && IsDeactivated()) duration += GetStunDuration();
    return duration;
}

// Modifier entry points.

HexCellObject::WeaponAttributeSet* HexCellObject::WeaponSetFor(HcoAttribute _attribute) const {
    if (_attribute == HcoAttribute::MeleeFireReloadTimeAcceleration) {
        return skirmishWeapon ? &skirmishWeapon->AttributeSet() : nullptr;
    }
    if (_attribute == HcoAttribute::RangedFireReloadTimeAcceleration) {
        return rangedWeapon ? &rangedWeapon->AttributeSet() : nullptr;
    }
    return nullptr;
}

// The common way in for the three kinds of modifier calls. Some attributes have a fixed meaning
// and go to their own method, which takes the value from the fight configuration; the rest are
// applied as given. A free mover ignores modifiers on move attributes.
void HexCellObject::ApplyModifier(EntryKind _kind, Key _key, Source _source, HcoAttribute _attribute,
                                  Type _type, float _value, float _duration, Key _subKey, bool _checkSource) {
    if (HcoAttributeExtensions::IsMoveAttribute(_attribute) && IsFreeMove()) return;
    const FightConfiguration& configuration = FightConfig();
    const bool formatted = _kind != EntryKind::Add;
    // Only logs. The modifier is still applied, with the configured value in place of the one
    // passed in.
    auto mismatch = [&](std::string_view _what, float _expected) {
        if (formatted || _what == "Generic slow") {
            Engine::PlatformLog::Assert(std::string(_what) + " value(" + std::to_string(_value) +
                                        ") must match fight config value(" + std::to_string(_expected) +
                                        "), source is: " + PointerText(_source));
        } else {
            Engine::PlatformLog::Assert(
                std::string(_what) +
                " value must match fight config value, source is:" + PointerText(_source));
        }
    };
    switch (_attribute) {
        case HcoAttribute::Speed:
            if (_key == std::optional<std::string_view>(ATTRIBUTE_NAME_GENERIC_SLOW_KEY)) {
                if (_value != configuration.GenericSlowFactor())
                    mismatch("Generic slow", configuration.GenericSlowFactor());
                SetSlow(_source, _duration, true);
                OnModifierChanged();
                return;
            }
            break;
        case HcoAttribute::MeleeFireReloadTimeAcceleration:
        case HcoAttribute::RangedFireReloadTimeAcceleration: {
            WeaponAttributeSet* set = WeaponSetFor(_attribute);
            // A modifier for a weapon the unit lacks is dropped without a word, so callers can
            // address both weapons without asking first.
            if (set != nullptr) {
                const WeaponAttributes reload = WeaponAttributes::ReloadSpeedFactor;
                if (_kind == EntryKind::Add) {
                    set->AddModifier(_key, _source, reload, _type, _value, _duration, _subKey);
                } else if (_kind == EntryKind::ModifyOrAdd) {
                    set->ModifyOrAddModifier(_key, _source, reload, _type, _value, _duration, _subKey,
                                             _checkSource);
                } else {
                    set->ProlongateOrAddModifier(_key, _source, reload, _type, _value, _duration, _subKey,
                                                 true);
                }
            }
            OnModifierChanged();
            return;
        }
        case HcoAttribute::Invincibility:
            // The key, type and value passed in are not used, and neither is the kind of call:
            // adding invincibility from the same source prolongs it in each case.
            AddInvincibility(_source, _duration);
            OnModifierChanged();
            return;
        case HcoAttribute::HealthPerSecond:
            if (_value != configuration.RegenHealthPerSeconds())
                mismatch("Regen", configuration.RegenHealthPerSeconds());
            AddLifeRegen(_source, _duration, true);
            OnModifierChanged();
            return;
        case HcoAttribute::PercentHealthPerSecond:
            // Poison is configured as a positive percentage but applied as a loss, hence the sign:
            // a configured 2 expects -2 here.
            if (_value != -configuration.PoisonPercentHealthPerSeconds()) {
                mismatch("Poison", -configuration.PoisonPercentHealthPerSeconds());
            }
            AddPoison(_source, _duration, true);
            OnModifierChanged();
            return;
        default:
            break;
    }
    if (_kind == EntryKind::Add) {
        attributes.AddModifier(_key, _source, _attribute, _type, _value, _duration, _subKey);
    } else if (_kind == EntryKind::ModifyOrAdd) {
        attributes.ModifyOrAddModifier(_key, _source, _attribute, _type, _value, _duration, _subKey,
                                       _checkSource);
    } else {
        attributes.ProlongateOrAddModifier(_key, _source, _attribute, _type, _value, _duration, _subKey,
                                           true);
    }
    OnModifierChanged();
}

void HexCellObject::AddModifier(Key _key, Source _source, HcoAttribute _attribute, Type _type, float _value,
                                float _duration, Key _subKey) {
    ApplyModifier(EntryKind::Add, _key, _source, _attribute, _type, _value, _duration, _subKey, true);
}

void HexCellObject::ModifyOrAddModifier(Key _key, Source _source, HcoAttribute _attribute, Type _type,
                                        float _value, float _duration, Key _subKey, bool _checkSource) {
    ApplyModifier(EntryKind::ModifyOrAdd, _key, _source, _attribute, _type, _value, _duration, _subKey,
                  _checkSource);
}

void HexCellObject::ProlongateOrAddModifier(Key _key, Source _source, HcoAttribute _attribute, Type _type,
                                            float _value, float _duration, Key _subKey) {
    ApplyModifier(EntryKind::ProlongateOrAdd, _key, _source, _attribute, _type, _value, _duration, _subKey,
                  true);
}

// A unit that cannot stealth is made visible again after any change of modifiers, so no source can
// leave it hidden, save while it is phased out.
void HexCellObject::OnModifierChanged() {
    if (!canStealth && !IsVisible()) TrySetVisible(false);
}

// Applies another set's modifiers to this unit through AddModifier, so the special cases and
// redirections hold for them too. They are copied first, so adding does not disturb the list being
// read.
void HexCellObject::AddModifiers(const Attributes& _set) {
    std::vector<Tools::AttributeModifier<HcoAttribute>> copies;
    _set.AddModifiersToList(copies);
    for (const auto& modifier : copies) {
        const auto item = modifier.modifiedAttribute.lock();
        if (!item) continue;
        // A timed modifier is taken over with the time it has left, not its full length; -1 marks
        // an untimed one.
        const float duration = modifier.IsTimed() ? modifier.modifierTimer.TimeLeft() : -1.0f;
        AddModifier(modifier.KeyView(), modifier.Source(), item->AttributeName(), modifier.Type(),
                    modifier.Value(), duration, modifier.SubKeyView());
    }
}

void HexCellObject::RemoveModifiers(const Attributes& _set) {
    std::vector<Tools::AttributeModifier<HcoAttribute>> copies;
    _set.AddModifiersToList(copies);
    for (const auto& modifier : copies)
        RemoveModifierFrom(modifier.KeyView(), modifier.Source(), std::nullopt);
}

void HexCellObject::RemoveModifierFrom(Key _key, HcoAttribute _attribute, Source _source) {
    if (WeaponAttributeSet* set = WeaponSetFor(_attribute)) {
        // With a weapon present, the reload modifier is removed from the weapon, under the
        // weapon's own attribute name. The test below keeps a reload attribute without a weapon
        // from being looked for on the unit, where ApplyModifier does not put it.
        set->RemoveModifierFrom(_key, WeaponAttributes::ReloadSpeedFactor, _source);
    } else if (_attribute != HcoAttribute::MeleeFireReloadTimeAcceleration &&
               _attribute != HcoAttribute::RangedFireReloadTimeAcceleration) {
        attributes.RemoveModifierFrom(_key, _attribute, _source);
    }
    OnModifierChanged();
}

// Without an attribute to narrow it down, the modifier is removed from the unit and both weapons.
// This is what undoes a stun, which is spread over all three.
void HexCellObject::RemoveModifierFrom(Key _key, Source _source, Key _subKey) {
    attributes.RemoveModifierFrom(_key, _source, _subKey);
    if (skirmishWeapon) skirmishWeapon->AttributeSet().RemoveModifierFrom(_key, _source, _subKey);
    if (rangedWeapon) rangedWeapon->AttributeSet().RemoveModifierFrom(_key, _source, _subKey);
    OnModifierChanged();
}

bool HexCellObject::HasModifiersFrom(Key _key, Source _source, Key _subKey) const {
    return attributes.HasModifierFrom(_key, _source, _subKey) ||
           (skirmishWeapon && skirmishWeapon->AttributeSet().HasModifierFrom(_key, _source, _subKey)) ||
           (rangedWeapon && rangedWeapon->AttributeSet().HasModifierFrom(_key, _source, _subKey));
}

// Removes harmful modifiers that would run out by themselves and leaves untimed ones in place.
// They are collected first and removed afterwards, because removing them during ForEachModifier
// would change the list being walked.
void HexCellObject::CleanAllTimedNegativeModifiers() {
    std::vector<ModifierId<HcoAttribute>> unitModifiers;
    attributes.ForEachModifier([&](const Tools::AttributeModifier<HcoAttribute>& _modifier) {
        const auto item = _modifier.modifiedAttribute.lock();
        if (item && _modifier.IsTimed() && IsNegativeModifier(_modifier)) {
            unitModifiers.push_back(
                {std::string(_modifier.KeyView().value_or("")),
                 _modifier.SubKeyView() ? std::optional<std::string>(*_modifier.SubKeyView()) : std::nullopt,
                 _modifier.Source(), item->AttributeName()});
        }
        return true;
    });
    for (const auto& m : unitModifiers) {
        attributes.RemoveModifierFrom(m.key, m.attribute, m.source,
                                      m.subKey ? Key(*m.subKey) : Key(std::nullopt));
    }
    for (Weapon* weapon : {skirmishWeapon.get(), rangedWeapon.get()}) {
        if (weapon == nullptr) continue;
        std::vector<ModifierId<WeaponAttributes>> weaponModifiers;
        weapon->AttributeSet().ForEachModifier(
            [&](const Tools::AttributeModifier<WeaponAttributes>& _modifier) {
                const auto item = _modifier.modifiedAttribute.lock();
                if (item && _modifier.IsTimed() && IsNegativeWeaponModifier(_modifier)) {
                    // Both keys are dereferenced without a test, relying on
                    // IsNegativeWeaponModifier having read each of them back as a name.
                    weaponModifiers.push_back({std::string(*_modifier.KeyView()),
                                               std::string(*_modifier.SubKeyView()), _modifier.Source(),
                                               item->AttributeName()});
                }
                return true;
            });
        for (const auto& m : weaponModifiers) {
            weapon->AttributeSet().RemoveModifierFrom(m.key, m.attribute, m.source, Key(*m.subKey));
        }
    }
    OnModifierChanged();
}

// Timed or not, on the weapons or on the unit, one negative modifier is enough. The visitor
// returns false once it has found one, which ends the walk, and the sets that follow are then
// skipped.
bool HexCellObject::HasNegativeModifier() const {
    bool found = false;
    auto check = [&found](const auto& _modifier) {
        Name name{};
        SubName subName{};
        HcoAttributeModifierExtensions::TryGetNameFromKey(_modifier.KeyView(), name);
        HcoAttributeModifierExtensions::TryGetSubNameFromKey(_modifier.SubKeyView(), subName);
        found = HcoAttributeModifierExtensions::IsNegative(name, subName);
        return !found;
    };
    if (skirmishWeapon) skirmishWeapon->AttributeSet().ForEachModifier(check);
    if (!found && rangedWeapon) rangedWeapon->AttributeSet().ForEachModifier(check);
    if (!found) attributes.ForEachModifier(check);
    return found;
}

// Any value worse than its base counts. For damage taken the comparison is turned round, since a
// higher factor is the worse one. A unit can be down and boosted at the same time, for example
// slowed but firing faster.
bool HexCellObject::IsDown() const {
    if (BaseSpeed() > Speed()) return true;
    if (rangedWeapon && BaseRangedDps() > RangedDps()) return true;
    if (skirmishWeapon && BaseSkirmishDps() > SkirmishDps()) return true;
    if (HasGuerillaEngaged() && !IsFreeMove()) return true;
    if (BaseDamageTakenFactor() < DamageTakenFactor()) return true;
    if (HasNegativeModifier()) return true;
    return BaseAbilitySpeedFactor() > AbilitySpeedFactor();
}

bool HexCellObject::IsBoosted() const {
    return BaseSpeed() < Speed() || (rangedWeapon && BaseRangedDps() < RangedDps()) ||
           (skirmishWeapon && BaseSkirmishDps() < SkirmishDps()) ||
           BaseDamageTakenFactor() > DamageTakenFactor() || BaseAbilitySpeedFactor() < AbilitySpeedFactor() ||
           IgnoreAsteroidSlowdown() || IsFreeMove();
}

// Statuses.

void HexCellObject::Stun(Source _source, float _duration, HcoAttributeModifierSubName _subKey) {
    if (HasModifiersFrom(ATTRIBUTE_NAME_STUN, _source)) return;
    for (HcoAttribute attribute : {HcoAttribute::Speed, HcoAttribute::MeleeFireReloadTimeAcceleration,
                                   HcoAttribute::RangedFireReloadTimeAcceleration}) {
        AddModifier(ATTRIBUTE_NAME_STUN, _source, attribute, Type::Set, 0.0f, _duration, KeyOf(_subKey));
    }
}

// Written straight to the attributes, since ApplyModifier itself calls this method. Repeated
// poison from one source prolongs the modifier instead of adding a second loss per second.
void HexCellObject::AddPoison(Source _source, float _duration, bool) {
    attributes.ProlongateOrAddModifier(ATTRIBUTE_NAME_POISON_KEY, _source,
                                       HcoAttribute::PercentHealthPerSecond, Type::Add,
                                       -FightConfig().PoisonPercentHealthPerSeconds(), _duration);
}

void HexCellObject::AddLifeRegen(Source _source, float _duration, bool) {
    attributes.ProlongateOrAddModifier(ATTRIBUTE_NAME_REGEN_KEY, _source, HcoAttribute::HealthPerSecond,
                                       Type::Add, FightConfig().RegenHealthPerSeconds(), _duration);
    // Healing also cleanses: the timed negative modifiers go at the moment the regeneration is
    // given. Those added later are not affected.
    CleanAllTimedNegativeModifiers();
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Sfx_Heal);
}

void HexCellObject::AddInvincibility(Source _source, float _duration) {
    attributes.ProlongateOrAddModifier(ATTRIBUTE_NAME_INVINCIBLE, _source, HcoAttribute::Invincibility,
                                       Type::Set, 1.0f, _duration);
}

void HexCellObject::AddRateOfFireFactor(Source _source, HcoAttributeModifierName _key, float _factor,
                                        float _duration, HcoAttributeModifierSubName _subKey) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::MeleeFireReloadTimeAcceleration, Type::Multiply, _factor,
                _duration, KeyOf(_subKey));
    AddModifier(KeyOf(_key), _source, HcoAttribute::RangedFireReloadTimeAcceleration, Type::Multiply, _factor,
                _duration, KeyOf(_subKey));
}

void HexCellObject::AddOrProlongateRateOfFireFactor(Source _source, HcoAttributeModifierName _key,
                                                    float _factor, float _duration) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::MeleeFireReloadTimeAcceleration, Type::Multiply, _factor,
                _duration);
    AddModifier(KeyOf(_key), _source, HcoAttribute::RangedFireReloadTimeAcceleration, Type::Multiply, _factor,
                _duration);
}

// With _isDecoy false this still adds a modifier, one that sets the attribute to 0. Taking the
// effect back is the job of StopDecoy, with the same key and source.
void HexCellObject::SetDecoy(Source _source, HcoAttributeModifierName _key, bool _isDecoy,
                             HcoAttributeModifierSubName _subKey) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::Decoy, Type::Set, _isDecoy ? 1.0f : 0.0f, -1.0f,
                KeyOf(_subKey));
}

void HexCellObject::StopDecoy(Source _source, HcoAttributeModifierName _key) {
    RemoveModifierFrom(KeyOf(_key), HcoAttribute::Decoy, _source);
}

void HexCellObject::SetGuerilla(Source _source, HcoAttributeModifierName _key, bool _isGuerilla) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::Guerilla, Type::Set, _isGuerilla ? 1.0f : 0.0f);
}

void HexCellObject::StopGuerilla(Source _source, HcoAttributeModifierName _key) {
    RemoveModifierFrom(KeyOf(_key), HcoAttribute::Guerilla, _source);
}

void HexCellObject::AddSneakDamage(HcoAttributeModifierName _key, Source _source, float _sneakDamage,
                                   float _duration, HcoAttributeModifierSubName _subKey) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::SneakDamage, Type::Add, _sneakDamage, _duration,
                KeyOf(_subKey));
}

void HexCellObject::RemoveSneakDamage(HcoAttributeModifierName _key, Source _source) {
    RemoveModifierFrom(KeyOf(_key), HcoAttribute::SneakDamage, _source);
}

void HexCellObject::SetCannotBeAttacked(HcoAttributeModifierName _key, Source _source, float _duration,
                                        HcoAttributeModifierSubName _subKey) {
    AddModifier(KeyOf(_key), _source, HcoAttribute::Attackable, Type::Set, 0.0f, _duration, KeyOf(_subKey));
}

void HexCellObject::RemoveCannotBeAttacked(HcoAttributeModifierName _key, Source _source) {
    RemoveModifierFrom(KeyOf(_key), HcoAttribute::Attackable, _source);
}

bool HexCellObject::HasGuerillaEngaged() const {
    return std::any_of(enemiesTargetingMeFromMelee.begin(), enemiesTargetingMeFromMelee.end(),
                       [](const HexCellObject* _attacker) { return _attacker->IsGuerilla(); });
}

// Gathers healing and loss per second as a fraction and applies whole points only. At 1 life per
// second and frames of 0.25, the sum goes 0.25, 0.5, 0.75; the last rounds to 1, life rises by 1
// and -0.25 is carried on, so nothing is lost over time.
void HexCellObject::UpdateHealthPerSeconds(float _deltaTime) {
    lifePerSecondsFraction += HealthPerSecond() * _deltaTime;
    // The percentage is taken of the real maximum, not of the life left: -2 percent of 500 is 10
    // points lost per second.
    lifePerSecondsFraction += HealthPercentPerSecond() / 100.0f * RealLifeMax() * _deltaTime;
    const float n = std::nearbyint(lifePerSecondsFraction);
    if (n != 0.0f) {
        lifePerSecondsFraction -= n;
        SetLife(std::clamp(life + n, 0.0f, RealLifeMax()));
    }
}

void HexCellObject::SetParasitedHco(HexCellObject* _unit) {
    parasitedHco = _unit;
    OnParasiteChanged.Raise(*this);
}

// Life and attackers.

void HexCellObject::SetLife(float _life) {
    const float previous = life;
    life = std::min(_life, lifeMax);
    OnLifeChanged.Raise(*this, life - previous);
}

void HexCellObject::SetCurrentShield(float _shield) {
    if (_shield == currentShield) return;
    currentShield = _shield;
    OnShieldChanged.Raise(*this);
}

// The link between attacker and target is kept by SetEngagedTargetHco on the attacker, so both
// attacker methods go through it rather than edit the list here.
void HexCellObject::AddMeleeAttacker(HexCellObject& _attacker) {
    _attacker.SetEngagedTargetHco(this);
}

void HexCellObject::RemoveMeleeAttacker(HexCellObject& _attacker) {
    // An attacker that has meanwhile engaged another unit is left alone, so a late call does not
    // break off that fight.
    if (_attacker.engagedTargetHco == this) _attacker.SetEngagedTargetHco(nullptr);
}

std::optional<int> HexCellObject::RangedWeaponRange() const {
    if (!rangedWeapon) return std::nullopt;
    return rangedWeapon->Range();
}

void HexCellObject::AddOccupiedCell(HexCell& _cell) {
    occupiedCells.push_back(&_cell);
}

// Takes out one entry, so a cell added twice must be removed twice. A cell that is not listed is
// ignored.
void HexCellObject::RemoveOccupiedCell(HexCell& _cell) {
    const auto it = std::find(occupiedCells.begin(), occupiedCells.end(), &_cell);
    if (it != occupiedCells.end()) occupiedCells.erase(it);
}

}  // namespace Velmora::Fight
