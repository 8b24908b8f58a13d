/*
 * Declares the unit model that ties movement, chasing, attribute modifiers, life, weapons and
 * ability events together. Questions such as whether a unit is visible, invincible, a decoy or
 * free to move are answered live from its attribute set, so they follow the modifiers without
 * flags of their own. Movement queries rest on one list of cells whose last entry is the
 * destination, and an empty list means there is nowhere to go. Cells are held as plain pointers,
 * while chased targets and enemy neighbours are shared and so stay alive as long as the unit
 * refers to them. Weapons may be absent, and the damage queries then answer zero.
 */
#pragma once

#include "fight/model/FightObjectClass.h"
#include "definitions/HcoAttribute.h"
#include "definitions/HcoAttributeModifierName.h"
#include "definitions/WeaponData.h"
#include "fight/model/HcoAbilityList.h"
#include "fight/model/HcoState.h"
#include "fight/model/IDamageSource.h"
#include "fight/model/IHexCellObject.h"
#include "playerstatus/ISelectable.h"
#include "playerstatus/WeaponAttributes.h"

#include "core/IRemovableUpdatable.h"
#include "core/ModelState.h"
#include "engine/Event.h"
#include "engine/Quaternion.h"
#include "engine/Subscription.h"
#include "engine/Vector3.h"
#include "tools/Bezier.h"
#include "tools/ModifiableAttributes.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class FightConfiguration;
}  // namespace Velmora

namespace Velmora::Fight {

// Only pointers, references and shared pointers to these types appear below, so declaring them is
// enough and their headers need not be included.
class HcoDefinition;
class HexCell;
class HexGrid;

// One battlefield unit: squadrons, battleship parts, hazards and asteroids are all kinds of it. It
// stands on a main cell, follows a path of cells along Bezier curves at its speed, chases targets,
// watches the enemies next to it, and changes only through keyed, optionally timed modifiers on
// its attributes (its own, and those of its two weapons). The battlefield steps it once per frame
// while the fight runs and drops it once it asks to be removed. Units are shared: cells hold the
// units standing on them.
class HexCellObject : public Core::ModelState<HcoState>,
                      public IRemovableUpdatable,
                      public IHexCellObject,
                      public ISelectable,
                      public IDamageSource,
                      public IFightObject,
                      public std::enable_shared_from_this<HexCellObject> {
public:
    using Attributes = Tools::ModifiableAttributes<HcoAttribute>;
    using WeaponAttributeSet = Tools::ModifiableAttributes<WeaponAttributes>;
    using Path = std::vector<HexCell*>;
    using Key = std::optional<std::string_view>;
    using Source = const void*;

    static constexpr float FLEEING_SPEED_FACTOR = 0.25f;
    static constexpr float SLOWED_SPEED_FACTOR = 0.5f;
    static constexpr float LOW_LIFE_PERCENT = 0.33f;
    // These keys view string literals, which live for the whole run, so they stay valid wherever
    // the view is passed.
    static constexpr std::string_view ATTRIBUTE_NAME_GENERIC_SLOW_KEY = "GenericSlow";
    static constexpr std::string_view ATTRIBUTE_NAME_REGEN_KEY = "Regen";
    static constexpr std::string_view ATTRIBUTE_NAME_POISON_KEY = "Poison";
    static constexpr std::string_view ATTRIBUTE_NAME_NONE = "None";
    static constexpr std::string_view ATTRIBUTE_NAME_STUN = "Stun";
    static constexpr std::string_view ATTRIBUTE_NAME_INVINCIBLE = "Invincible";

    // One of the unit's two weapons as the unit's rules see it: its data and the attributes its
    // modifiers act on (the reload factor scales its fire).
    struct UnitWeapon {
        // Held by value, so each unit weapon has its own data next to its own modifiers.
        WeaponData data;
        WeaponAttributeSet attributes;

        explicit UnitWeapon(const WeaponData& _data);
        float ReloadSpeedFactor() const { return attributes.GetValue(WeaponAttributes::ReloadSpeedFactor); }
        // Follows the modifiers: 2 shots per second with a reload factor of 0.5 give 1. A factor
        // of 0 gives 0, which HasSkirmishWeapon and HasRangedWeapon read as having no weapon.
        float FireBySecond() const { return data.FireBySecond() * ReloadSpeedFactor(); }
        // Leaves the reload factor out, so comparing it with FireBySecond shows how far modifiers
        // have changed the rate.
        float BaseFireBySecond() const { return data.FireBySecond(); }
        // Only the reload factor is applied here: a data value of 100 with a factor of 1.5 gives
        // 150. Other weapon attributes do not enter the result.
        float Dps() const { return data.GetDps() * ReloadSpeedFactor(); }
        float BaseDps() const { return data.GetDps(); }
    };

    // Unit events: the unit first.
    Engine::Event<HexCellObject&> OnDeactivatedChanged;
    Engine::Event<HexCellObject&> OnParasiteChanged;
    Engine::Event<HexCellObject&> OnMoved;
    Engine::Event<HexCellObject&> OnVisibilityChanged;
    Engine::Event<HexCellObject&, float> OnLifeChanged;
    Engine::Event<HexCellObject&, HexCell*> OnMainCellChanged;
    // The four ability events carry the unit first and then the ability's name, so one handler can
    // serve many units.
    Engine::Event<HexCellObject&, HcoAbilityName> OnAbilityTimerStarted;
    Engine::Event<HexCellObject&, HcoAbilityName> OnAbilityActed;
    Engine::Event<HexCellObject&, HcoAbilityName, float, float> OnAbilityTimerUpdated;
    Engine::Event<HexCellObject&, HcoAbilityName> OnAbilityTimerReset;
    Engine::Event<HexCellObject&> OnDestinationChanged;
    Engine::Event<HexCellObject&, HexCell&> OnCellReached;
    Engine::Event<HexCellObject&, Engine::Vector3, Engine::Vector3> OnTeleported;
    Engine::Event<IHexCellObject&> OnHoveredChanged;

    // The unit has to be owned by a shared_ptr before shared_from_this can work on it; called from
    // within a constructor, it throws std::bad_weak_ptr.
    HexCellObject(PlayerStatus::Team _team, std::string_view _typeKey);
    ~HexCellObject() override;

    // StaticClass is bound to the type it is called on, while ObjectClass is looked up through the
    // object. A derived kind that does not override ObjectClass reports this class as its own.
    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }

    // The next unit id; not reset between fights.
    static int& CounterForId();
    // The next id is 0 again afterwards, so a unit that is still alive from before can end up
    // sharing its id with a new one.
    static void ResetCounter() { CounterForId() = 0; }

    // Fills the unit from its definition: weapons, life, shield, speed and abilities.
    virtual void FromDef(std::shared_ptr<const HcoDefinition> _definition);
    // The definition is shared and const: units made from the same one read the same object, and
    // changes to a single unit belong in its attributes.
    const std::shared_ptr<const HcoDefinition>& Definition() const { return definition; }

    // Identity.
    int Id() const { return id; }
    const std::string& HcoTypeKey() const { return hcoTypeKey; }
    virtual const std::string& DebugName() const { return debugName; }
    virtual void SetDebugName(std::string _name) { debugName = std::move(_name); }
    // DebugName, "_[x, y]" on a cell, "_" + state, "(ch)" while chasing.
    std::string ToString() const override;
    std::string ModelText() const override { return ToString(); }
    // The key is copied into a std::string first because a string literal cannot be joined to a
    // string_view with +. The key "ram" gives "hco-ram-viz".
    static std::string KeyToPrefabVizKey(std::string_view _key) { return "hco-" + std::string(_key) + "-viz"; }
    static std::string KeyToPrefabUIKey(std::string_view _key) { return "hco-" + std::string(_key) + "-ui"; }
    static std::string KeyToPrefabUIHudKey(std::string_view _key) {
        return "hco-" + std::string(_key) + "-ui-hud";
    }

    // The per-frame step and removal.
    void Update(float _deltaTime) override;
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override;
    void CleanUponRemoval() override;
    void RefreshState();
    virtual bool IsDeactivated() const;
    bool IsIdle() const { return State() == HcoState::idle; }
    virtual bool TryUnsummon();

    // Cells and neighbours.
    HexCell* MainCell() const { return mainCell; }
    // Null until the unit has had an earlier cell, so callers must check it.
    HexCell* PreviousMainCell() const { return previousMainCell; }
    void SetMainCell(HexCell* _cell);
    HexGrid* Grid() const;
    // Hands out the live list, not a copy. Code that may move units or change teams while looping
    // over it should copy it first, since a change can invalidate the iterators.
    const std::vector<std::shared_ptr<HexCellObject>>& EnemyNeighbours() const { return enemyNeighbours; }
    bool EnemyNeighbourChanged() const { return enemyNeighbourChanged; }
    void ChangeTeam(PlayerStatus::Team _team);
    PlayerStatus::Team Team() const override { return team; }
    // Only writes the field: it does not raise onTeamChanged and does not touch any neighbour
    // list. ChangeTeam is the separate entry point for a unit already in play.
    void SetTeam(PlayerStatus::Team _team) { team = _team; }
    bool IsEnemyOf(const PlayerStatus::ITeamed& _other) const;
    bool IsAllyOf(const PlayerStatus::ITeamed& _other) const;
    PlayerStatus::Team GetVisualTeam() const { return team; }

    // Selection and hover.
    Engine::Event<ISelectable&>& OnHasActionPendingChanged() override { return onHasActionPendingChanged; }
    Engine::Event<ISelectable&>& OnSelectionChanged() override { return onSelectionChanged; }
    void SetSelected(bool _selected) override;
    bool Selected() const override { return selected; }
    // What the player can select follows what the player can see, so there is no separate flag to
    // keep in step.
    bool IsSelectable() const override { return CanPlayerSeeSomething(); }
    void SetHasPendingAction(bool _hasPendingAction) override;
    bool HasPendingAction() const override { return hasPendingAction; }
    void SetHovered(bool _hovered);
    bool Hovered() const { return hovered; }
    bool CanPlayerSeeSomething() const;

    // Visibility.
    bool IsVisible() const override { return attributes.GetBoolValue(HcoAttribute::Visibility); }
    // Separate from Visibility: a unit can have its Visibility attribute set and still be phased
    // out, which is enough to make CanBeAttacked false.
    bool PhasedOut() const { return attributes.GetBoolValue(HcoAttribute::PhasedOut); }
    bool TrySetVisible(bool _ignorePhaseOut);
    void SetNotVisible(HcoAttributeModifierName _key, Source _source);
    // The comparison is strict: with a duration of 1.0, an elapsed time of 1.5 passes and exactly
    // 1.0 does not. A duration of 0 still fails while the elapsed time is 0.
    bool IsVisibleSince(float _duration) const { return elapsedTimeSinceLastNotVisible > _duration; }

    // Position and movement.
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Orientation() const { return orientation; }
    const Path& CellsPath() const { return cellsPath; }
    const Tools::Bezier& BezierPath() const { return bezierPath; }
    bool CanMove(bool _fromUserOrder = true) const;
    void MoveTo(HexCell* _destination, bool _fromUser);
    // Hands over a ready list of cells as it is; no route is searched for here.
    void MovePath(const Path& _cells, bool _fromUser) { SetDestinations(_cells, _fromUser); }
    void SetDestinations(const Path& _cells, bool _fromUser);
    virtual void Move(float _deltaTime);
    bool MoveAmount(float _amount);
    void StopMovement(bool _cancelChase, bool _goToCenterOfCell, bool _nearestPossible);
    void SetPosition(HexCell& _cell);
    virtual void TeleportTo(HexCell& _cell, bool _fromMyself);
    // The same test as WillMove, offered through the IHexCellObject interface; a change to one
    // must be made to the other.
    bool HasAPathToFollow() const override { return !cellsPath.empty(); }
    bool WillMove() const { return !cellsPath.empty(); }
    // Null when there is no path, so the result must be checked before use.
    HexCell* DestinationCell() const override { return cellsPath.empty() ? nullptr : cellsPath.back(); }
    // Falls back to the cell the unit stands on. On cell A with the path B, C it gives C; with an
    // empty path it gives A, or null if the unit is on no cell.
    HexCell* DestinationOrMainCell() const { return cellsPath.empty() ? mainCell : cellsPath.back(); }
    HexCell* NextCellAfterMainCell() const;
    bool IsMovingFartherThanCurrentCell() const;
    bool HasMoved() const { return hasMoved; }
    bool IsUnDeploying() const override;
    bool IsMoveDifferentFrom(const Path* _newPath, HexCell* _destination) const;
    float MoveStartAt() const { return moveStartAt; }
    bool HasUserDefinedDestination() const { return hasUserDefinedDestination; }
    HexCell* LastDestination() const { return lastDestination; }
    double LastTimeUserMoved() const { return lastTimeUserMoved; }
    bool HasAbilityToMove() const { return hasAbilityToMove; }
    void SetHasAbilityToMove(bool _value) { hasAbilityToMove = _value; }

    // Repelling.
    void TryRepelFrom(const HexCell& _origin, float _baseStrength, float _duration);
    void MoveFromRepelling(float _deltaTime);
    // Only ends the countdown: the unit stays where the push has brought it, and the stored
    // origin, destination and duration keep their values.
    void StopRepelling() { repelCountDown = 0.0f; }
    bool IsBeingRepelled() const { return repelCountDown > 0.0f; }
    float RepellPercent() const;
    float RepellPositionPercent() const;
    Engine::Vector3 RepellPosition() const;

    // Chasing.
    void Chase(std::shared_ptr<HexCellObject> _target);
    const std::shared_ptr<HexCellObject>& TargetToChase() const { return targetToChase; }
    // Stores the target and nothing else. IsChasing reads a flag of its own, so a caller that sets
    // or clears the target must also take care of SetIsChasing.
    void SetTargetToChase(std::shared_ptr<HexCellObject> _target) { targetToChase = std::move(_target); }
    bool IsChasing() const { return isChasing; }
    void SetIsChasing(bool _chasing) { isChasing = _chasing; }
    void SanitizeChasing();
    void UpdateChasingPath();
    // The flag is set even when _cell is null, so PathIsControlled can be true while
    // LastControlPoint is null.
    void SetLastControlPoint(HexCell* _cell) {
        lastControlPoint = _cell;
        pathIsControlled = true;
    }
    // Clears the point and the flag together, but leaves previousControlPath as it was.
    void CleanLastControlPoint() {
        lastControlPoint = nullptr;
        pathIsControlled = false;
    }
    HexCell* LastControlPoint() const { return lastControlPoint; }
    bool PathIsControlled() const { return pathIsControlled; }
    const Path& PreviousControlPath() const { return previousControlPath; }
    void RemoveComputedCellFromControledPath();
    // Both weight methods are const, so what they change is the caller's map and not the unit.
    void AddAdditionalSkirmishRisksIfFleeing(std::unordered_map<const HexCell*, float>& _weights) const;
    void RemoveAsteroidsRisksIfIgnoreAsteroids(std::unordered_map<const HexCell*, float>& _weights) const;

    // Speed.
    virtual float Speed() const { return attributes.GetValue(HcoAttribute::Speed); }
    // The extra true asks for the base value, before any modifier; Speed gives the value with
    // modifiers applied.
    float BaseSpeed() const override { return attributes.GetValue(HcoAttribute::Speed, true); }
    bool IsFreeMove() const { return attributes.GetBoolValue(HcoAttribute::FreeMove); }
    bool IsUnmovable() const { return attributes.GetBoolValue(HcoAttribute::Unmovable); }
    // Free movement implies this and the asteroid exemption below. Because the two are combined on
    // reading, ending free movement brings back whatever the unit's own attribute says.
    bool IgnoreFleeSlowDown() const {
        return attributes.GetBoolValue(HcoAttribute::IgnoreFleeSlowDown) || IsFreeMove();
    }
    bool IgnoreAsteroidSlowdown() const {
        return attributes.GetBoolValue(HcoAttribute::IgnoreAsteroidSlowdown) || IsFreeMove();
    }
    // The default duration of -1 is the untimed case: the factor then stays until it is removed,
    // for instance by RemoveSpeedFactor with the same key and source.
    void AddSpeedFactor(HcoAttributeModifierName _key, Source _source, float _factor, float _duration = -1.0f,
                        HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void RemoveSpeedFactor(HcoAttributeModifierName _key, Source _source);
    void AddFleeModifiers();
    void RemoveFleeModifiers();
    void SetSlow(Source _source, float _duration, bool _fromAddModifier = false);
    void SetFreeMove(Source _source, Key _key);
    void StopFreeMove(Source _source, Key _key);
    void CleanAllMovementModifiers();
    float GetStunDuration() const;
    float GetSpeedFactorsNoStun() const;
    float GetMovementDuration(const Path& _cells, bool _addStun) const;

    // Modifier entry points.
    void AddModifier(Key _key, Source _source, HcoAttribute _attribute, Tools::AttributeModifierType _type,
                     float _value, float _duration = -1.0f, Key _subKey = std::nullopt);
    // Takes one more choice than its two siblings: _checkSource, which is on unless the caller
    // turns it off.
    void ModifyOrAddModifier(Key _key, Source _source, HcoAttribute _attribute,
                             Tools::AttributeModifierType _type, float _value, float _duration = -1.0f,
                             Key _subKey = std::nullopt, bool _checkSource = true);
    void ProlongateOrAddModifier(Key _key, Source _source, HcoAttribute _attribute,
                                 Tools::AttributeModifierType _type, float _value, float _duration = -1.0f,
                                 Key _subKey = std::nullopt);
    void AddModifiers(const Attributes& _set);
    void RemoveModifiers(const Attributes& _set);
    // A source is a bare const void*, useful only as an identity. As the unit has several base
    // classes, its address seen as an IHexCellObject pointer can differ from its address as a
    // HexCellObject pointer, so convert from the same pointer type when adding and removing.
    void RemoveModifierFrom(Key _key, HcoAttribute _attribute, Source _source = nullptr);
    void RemoveModifierFrom(Key _key, Source _source = nullptr, Key _subKey = std::nullopt);
    bool HasModifiersFrom(Key _key, Source _source = nullptr, Key _subKey = std::nullopt) const;
    // Returns the duration unchanged, 2.5 for 2.5, and ignores both keys.
    float GetModifiedDuration(Key, float _duration, Key) const { return _duration; }
    void CleanAllTimedNegativeModifiers();
    bool HasNegativeModifier() const;
    virtual bool IsDown() const;
    virtual bool IsBoosted() const;

    // Statuses.
    void Stun(Source _source, float _duration,
              HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void AddPoison(Source _source, float _duration, bool _fromAddModifier = false);
    void AddLifeRegen(Source _source, float _duration, bool _fromAddModifier = false);
    void AddInvincibility(Source _source, float _duration);
    void AddRateOfFireFactor(Source _source, HcoAttributeModifierName _key, float _factor, float _duration = -1.0f,
                             HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void AddOrProlongateRateOfFireFactor(Source _source, HcoAttributeModifierName _key, float _factor,
                                         float _duration = -1.0f);
    void SetDecoy(Source _source, HcoAttributeModifierName _key, bool _isDecoy,
                  HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void StopDecoy(Source _source, HcoAttributeModifierName _key);
    void SetGuerilla(Source _source, HcoAttributeModifierName _key, bool _isGuerilla);
    void StopGuerilla(Source _source, HcoAttributeModifierName _key);
    void AddSneakDamage(HcoAttributeModifierName _key, Source _source, float _sneakDamage, float _duration = -1.0f,
                        HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void RemoveSneakDamage(HcoAttributeModifierName _key, Source _source);
    void SetCannotBeAttacked(HcoAttributeModifierName _key, Source _source, float _duration = -1.0f,
                             HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void RemoveCannotBeAttacked(HcoAttributeModifierName _key, Source _source);
    // Changes the base value instead of adding a modifier, so there is no key or source by which
    // RemoveCannotBeAttacked could undo it.
    void SetCannotBeAttackedBase() { attributes.SetBaseValue(HcoAttribute::Attackable, 0.0f); }
    bool IsInvincible() const { return attributes.GetBoolValue(HcoAttribute::Invincibility); }
    bool IsDecoy() const { return attributes.GetBoolValue(HcoAttribute::Decoy); }
    bool IsGuerilla() const { return attributes.GetBoolValue(HcoAttribute::Guerilla); }
    bool IsKrafted() const { return attributes.GetBoolValue(HcoAttribute::Krafted); }
    float SneakDamage() const { return attributes.GetValue(HcoAttribute::SneakDamage); }
    float HealthPerSecond() const { return attributes.GetValue(HcoAttribute::HealthPerSecond); }
    float HealthPercentPerSecond() const { return attributes.GetValue(HcoAttribute::PercentHealthPerSecond); }
    // Both conditions must hold: a phased out unit cannot be attacked even though its Attackable
    // attribute is still set.
    bool CanBeAttacked() const override {
        return attributes.GetBoolValue(HcoAttribute::Attackable) && !PhasedOut();
    }
    double LastInvincibilityAt() const { return lastInvincibilityAt; }
    void SetLastInvincibilityAt(double _time) { lastInvincibilityAt = _time; }
    bool HasGuerillaEngaged() const;
    void UpdateHealthPerSeconds(float _deltaTime);
    HexCellObject* ParasitedHco() const { return parasitedHco; }
    void SetParasitedHco(HexCellObject* _unit);

    // Attributes and weapons.
    Attributes& AttributeSet() { return attributes; }
    const Attributes& AttributeSet() const { return attributes; }
    // Dereferences the pointer without a check, as HasAbility does, so the ability list must exist
    // before either is called.
    HcoAbilityList& Abilities() { return *abilities; }
    UnitWeapon* SkirmishWeapon() const { return skirmishWeapon.get(); }
    UnitWeapon* RangedWeapon() const { return rangedWeapon.get(); }
    // Asks whether the weapon can fire now, not whether it exists. A reload factor of 0 makes this
    // false while SkirmishWeapon still returns the object.
    bool HasSkirmishWeapon() const { return skirmishWeapon && skirmishWeapon->FireBySecond() != 0.0f; }
    bool HasRangedWeapon() const { return rangedWeapon && rangedWeapon->FireBySecond() != 0.0f; }
    // A missing weapon counts as 0 damage, so callers can add or compare the values without
    // testing for null.
    float SkirmishDps() const { return skirmishWeapon ? skirmishWeapon->Dps() : 0.0f; }
    float BaseSkirmishDps() const { return skirmishWeapon ? skirmishWeapon->BaseDps() : 0.0f; }
    float RangedDps() const { return rangedWeapon ? rangedWeapon->Dps() : 0.0f; }
    float BaseRangedDps() const { return rangedWeapon ? rangedWeapon->BaseDps() : 0.0f; }
    float AbilitySpeedFactor() const { return attributes.GetValue(HcoAttribute::AbilitySpeedFactor); }
    float BaseAbilitySpeedFactor() const { return attributes.GetValue(HcoAttribute::AbilitySpeedFactor, true); }
    float DamageTakenFactor() const { return attributes.GetValue(HcoAttribute::DamageTakenFactor); }
    float BaseDamageTakenFactor() const { return attributes.GetValue(HcoAttribute::DamageTakenFactor, true); }

    // Life (the damage rules build on these).
    virtual float Life() const { return life; }
    void SetLife(float _life);
    float LifeMax() const { return lifeMax; }
    // Virtual, unlike LifeMax: a derived kind can answer with another maximum here, while LifeMax
    // keeps returning the stored field.
    virtual float RealLifeMax() const { return lifeMax; }
    float CurrentShield() const { return currentShield; }
    float MaxShield() const { return maxShield; }

    // Melee attackers (the targeting rules keep the list).
    const std::vector<HexCellObject*>& EnemiesTargetingMeFromMelee() const { return enemiesTargetingMeFromMelee; }
    bool IsTargetedByEnemiesFromMelee() const { return !enemiesTargetingMeFromMelee.empty(); }
    // The attacker is kept as a plain pointer, so it has to be taken out with RemoveMeleeAttacker
    // before it is destroyed.
    void AddMeleeAttacker(HexCellObject& _attacker);
    void RemoveMeleeAttacker(HexCellObject& _attacker);
    HexCellObject* EngagedTarget() const { return engagedTargetHco; }

    // IHexCellObject.
    HexCellObjectKind Kind() const override { return HexCellObjectKind::Other; }
    bool IsTakingSpace() const override { return isTakingSpace; }
    bool IsBlocking() const override { return isBlocking; }
    bool IsArmoured() const override { return isArmoured; }
    bool AbsorbDamages() const override { return absorbDamages; }
    bool HasAbility(HcoAbilityName _ability) const override { return abilities->HasAbility(_ability); }
    std::optional<int> RangedWeaponRange() const override;
    std::shared_ptr<IHexCellObject> TryReceiveDamages(float _damages, const IDamageSource* _source) override;
    TeamChangedEvent& OnTeamChanged() override { return onTeamChanged; }
    void AddOccupiedCell(HexCell& _cell) override;
    void RemoveOccupiedCell(HexCell& _cell) override;
    const std::vector<HexCell*>& OccupiedCells() const { return occupiedCells; }

    // IDamageSource: a unit's own hits.
    bool IsAbleToPierceArmor() const override { return false; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return false; }
    // A factor of 1 and an addition of 0 are the neutral values: multiplying by the one and adding
    // the other changes nothing.
    float HeatFactor() const override { return 1.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return false; }

    // Flags the unit kinds set.
    bool isTakingSpace = true;
    // By default a unit takes up space without blocking. The getters above read these public
    // fields on each call, so a change shows at once, but no event announces it.
    bool isBlocking = false;
    bool canStealth = false;
    bool isArmoured = false;
    bool absorbDamages = false;

protected:
    virtual void RegisterOnMainCell();
    virtual void CleanMainCell();
    void CheckVisibilityChange(float _deltaTime);
    // The fight configuration in use: the battlefield's, else the settings' defaults.
    static const FightConfiguration& FightConfig();

private:
    void InitializeAttributes();
    void OnStateChangedCb(HcoState _current);
    void UpdateBezierPath();
    void TriggerOnDestinationChanged();
    bool CheckAndAdaptPathTo(HexCell& _cell);
    void OnModifierChanged();
    void AddEnemyNeighbour(const std::shared_ptr<HexCellObject>& _unit);
    void RemoveEnemyNeighbour(const IHexCellObject* _unit);
    void OnNeighborHcoTeamChangedCb(const std::shared_ptr<IHexCellObject>& _unit);
    void ChangeDestinationCount(HexCell* _cell, int _delta) const;
    // The set a modifier on that unit attribute lands in; null when it aims at a missing weapon.
    WeaponAttributeSet* WeaponSetFor(HcoAttribute _attribute) const;
    // Tells ApplyModifier which of the three public calls it is working for, so that they can
    // share one path to the unit's or a weapon's attribute set.
    enum class EntryKind { Add, ModifyOrAdd, ProlongateOrAdd };
    void ApplyModifier(EntryKind _kind, Key _key, Source _source, HcoAttribute _attribute,
                       Tools::AttributeModifierType _type, float _value, float _duration, Key _subKey,
                       bool _checkSource);

    Engine::Event<IRemovableUpdatable&> onRemove;
    TeamChangedEvent onTeamChanged;
    Engine::Event<ISelectable&> onSelectionChanged;
    Engine::Event<ISelectable&> onHasActionPendingChanged;

    Attributes attributes;
    // Declared after attributes and therefore destroyed before them, so abilities that refer to
    // the attribute set still find it while they are torn down. Keep this order.
    std::unique_ptr<HcoAbilityList> abilities;
    // Destroyed before the ability list because it is declared after it, so the subscriptions end
    // while the list's events still exist.
    std::array<Engine::Subscription, 4> abilityRelays;
    Engine::Subscription stateSubscription;
    std::shared_ptr<const HcoDefinition> definition;
    // Either weapon may be null, and the queries above test for that before they read it.
    std::unique_ptr<UnitWeapon> skirmishWeapon;
    std::unique_ptr<UnitWeapon> rangedWeapon;

    float lifeMax = 0.0f;
    float life = 0.0f;
    float maxShield = 0.0f;
    float currentShield = 0.0f;
    float shieldRecoverDelay = 0.0f;
    float shieldRecoverAmount = 0.0f;
    float shieldRecoverCountDown = 0.0f;
    float elapsedTimeSinceLastNotVisible = 0.0f;
    float discoverTimer = 0.0f;
    float lifePerSecondsFraction = 0.0f;

    bool selected = false;
    bool hasPendingAction = false;
    bool hovered = false;

    int id = 0;
    std::string hcoTypeKey;
    std::string debugName;
    // Has no initialiser here, so its starting value comes from the constructor.
    PlayerStatus::Team team;

    Engine::Vector3 position;
    Engine::Quaternion orientation = Engine::Quaternion::Identity();
    // Not owned. The cell already holds the unit, so an owning pointer back would close a cycle.
    // Null while the unit stands on no cell.
    HexCell* mainCell = nullptr;
    HexCell* previousMainCell = nullptr;
    // Three subscriptions on each cell at distance 0 to 1 of the main cell.
    std::vector<Engine::Subscription> neighbourSubscriptions;
    std::vector<HexCell*> occupiedCells;
    // A plain pointer that does not keep the other unit alive, so it must be reset before that
    // unit is destroyed.
    HexCellObject* parasitedHco = nullptr;

    // The destination is the last cell. Being empty is what the movement queries test, so the list
    // has to be cleared when a move ends or is cancelled.
    Path cellsPath;
    Path scratchPath;
    // Shared ownership keeps the target in memory even after the battlefield has dropped it. Two
    // units that target each other keep one another alive until one of them lets go.
    std::shared_ptr<HexCellObject> targetToChase;
    bool isChasing = false;
    Tools::Bezier bezierPath;
    // Starts as true, so a new unit counts as having moved before its first step.
    bool hasMoved = true;
    float moveStartAt = 0.0f;
    bool enemyNeighbourChanged = false;
    // Minus infinity means it has not happened yet: the time since then comes out as infinite, so
    // a unit that was never invincible passes a test for long enough ago.
    double lastInvincibilityAt = -std::numeric_limits<double>::infinity();
    bool wasDeactivated = false;
    bool wasVisible = true;
    // Two enemies side by side can hold each other through these lists, so at least one side must
    // let go before they can be freed.
    std::vector<std::shared_ptr<HexCellObject>> enemyNeighbours;
    std::vector<HexCellObject*> enemiesTargetingMeFromMelee;
    HexCellObject* engagedTargetHco = nullptr;

    int moveAmountCallCount = 0;
    bool hasAbilityToMove = true;
    Engine::Vector3 repelDestination;
    Engine::Vector3 repelOrigin;
    // Zero or less means that no push is under way, so a new unit starts out as not repelled.
    float repelCountDown = 0.0f;
    float repelDuration = 0.0f;
    bool positionForcedSet = false;
    bool hasUserDefinedDestination = false;
    HexCell* lastDestination = nullptr;
    bool pathIsControlled = false;
    Path previousControlPath;
    // Meaningful only together with pathIsControlled; change the two through SetLastControlPoint
    // and CleanLastControlPoint so that they stay in step.
    HexCell* lastControlPoint = nullptr;
    double lastTimeUserMoved = 0.0;
};

}  // namespace Velmora::Fight
