/*
 * Keeps the lasting state of one battlefield unit and answers the short queries about it inline,
 * while the longer rules are only declared here. Traits that modifiers can change, such as speed,
 * visibility or invincibility, are read from the attribute set at each call, whereas life, shield,
 * position and path are plain members. Movement orders end up in cellsPath, and whether that
 * vector is empty decides if the unit has somewhere to go. Other code follows the unit through its
 * events, but several inline setters write their field and raise none. Links to other units are
 * partly owning (chase target, enemy neighbours) and partly raw pointers, so removal has to
 * release both kinds.
 */
#pragma once

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/definitions/HcoAttributeModifierName.h"
#include "1_foundation/definitions/WeaponData.h"
#include "2_rules/fight/model/FightObjectClass.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoState.h"
#include "2_rules/fight/model/IDamageSource.h"
#include "2_rules/fight/model/IHexCellObject.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/ISelectable.h"
#include "2_rules/playerstatus/WeaponAttributes.h"

#include "1_foundation/definitions/SquadronPositionInfo.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/core/ModelState.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/Bezier.h"
#include "1_foundation/tools/ModifiableAttributes.h"

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class Configuration;
class FightConfiguration;
}  // namespace Velmora

namespace Velmora::Fight {

// These types appear here only behind pointers, references and shared_ptr, so no full definition
// is needed. Code that looks inside one of them has to include its own header.
class HcoDefinition;
class HexCell;
class HexCellGroup;
class HexGrid;
class Projectile;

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
    // A fraction from 0 to 1 in spite of the name: IsLowLife compares it with life / lifeMax, so
    // 32 of 100 is low and 34 of 100 is not.
    static constexpr float LOW_LIFE_PERCENT = 0.33f;
    // A bound on the melee shots fired in one frame, whatever the banked charge.
    static constexpr int MAX_SHOTS_PER_FRAME = 64;
    // These keys are views on string literals, which live as long as the program, so passing one
    // as a Key raises no lifetime question. A view on a temporary string would not have that
    // guarantee.
    static constexpr std::string_view ATTRIBUTE_NAME_GENERIC_SLOW_KEY = "GenericSlow";
    static constexpr std::string_view ATTRIBUTE_NAME_REGEN_KEY = "Regen";
    static constexpr std::string_view ATTRIBUTE_NAME_POISON_KEY = "Poison";
    static constexpr std::string_view ATTRIBUTE_NAME_NONE = "None";
    static constexpr std::string_view ATTRIBUTE_NAME_STUN = "Stun";
    static constexpr std::string_view ATTRIBUTE_NAME_INVINCIBLE = "Invincible";

    // Unit events: the unit first.
    Engine::Event<HexCellObject&> OnDeactivatedChanged;
    Engine::Event<HexCellObject&> OnParasiteChanged;
    Engine::Event<HexCellObject&> OnMoved;
    Engine::Event<HexCellObject&> OnVisibilityChanged;
    Engine::Event<HexCellObject&, float> OnLifeChanged;
    // The cell comes as a pointer, whereas OnCellReached passes a reference, so a handler should
    // test it before use.
    Engine::Event<HexCellObject&, HexCell*> OnMainCellChanged;
    Engine::Event<HexCellObject&, HcoAbilityName> OnAbilityTimerStarted;
    Engine::Event<HexCellObject&, HcoAbilityName> OnAbilityActed;
    Engine::Event<HexCellObject&, HcoAbilityName, float, float> OnAbilityTimerUpdated;
    Engine::Event<HexCellObject&, HcoAbilityName> OnAbilityTimerReset;
    Engine::Event<HexCellObject&> OnDestinationChanged;
    Engine::Event<HexCellObject&, HexCell&> OnCellReached;
    Engine::Event<HexCellObject&, Engine::Vector3, Engine::Vector3> OnTeleported;
    // Typed on the interface rather than on this class, so a handler written for it needs to know
    // nothing of HexCellObject.
    Engine::Event<IHexCellObject&> OnHoveredChanged;
    Engine::Event<HexCellObject&> OnShieldChanged;
    Engine::Event<HexCellObject&> OnShieldLost;
    // The unit, the amount taken and the source (may be null).
    Engine::Event<HexCellObject&, float, const IDamageSource*> OnDamageTaken;
    // One of the unit's weapons dealt damage.
    Engine::Event<Projectile&, HexCellObject&> OnDamageDealt;
    // A pointer, because having no target is a normal state: HasSkirmishTarget and HasRangedTarget
    // both treat null that way.
    Engine::Event<HexCellObject&, HexCellObject*> OnTargetChanged;
    // The unit, the attacker and whether it was added.
    Engine::Event<HexCellObject&, HexCellObject&, bool> OnEnemiesTargetingMeFromMeleeChanged;
    Engine::Event<HexCellObject&> OnBeforeTargetedFromMelee;

    // No shared_ptr owns the unit yet while this runs, so shared_from_this cannot be used here.
    // Whatever needs it, such as BindWeaponSources, has to wait until the unit is shared.
    HexCellObject(PlayerStatus::Team _team, std::string_view _typeKey);
    ~HexCellObject() override;

    static const FightObjectClass& StaticClass();
    // Virtual dispatch gives the class of the real object, while StaticClass names this class
    // only. A derived class that does not override this reports itself as a plain HexCellObject.
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }

    // The next unit id; not reset between fights.
    static int& CounterForId();
    // Writes through the reference that CounterForId returns. Units that are still alive keep
    // their ids, so after a reset a new unit may get an id already in use.
    static void ResetCounter() { CounterForId() = 0; }

    // Fills the unit from its definition: weapons, life, shield, speed and abilities.
    virtual void FromDef(std::shared_ptr<const HcoDefinition> _definition);
    // Null for a unit without a definition, so test it before use. It returns a reference to the
    // member; copy the shared_ptr to keep the definition beyond the unit's life.
    const std::shared_ptr<const HcoDefinition>& Definition() const { return definition; }

    // Identity.
    int Id() const { return id; }
    const std::string& HcoTypeKey() const { return hcoTypeKey; }
    virtual const std::string& DebugName() const { return debugName; }
    virtual void SetDebugName(std::string _name) { debugName = std::move(_name); }
    // DebugName, "_[x, y]" on a cell, "_" + state, "(ch)" while chasing.
    std::string ToString() const override;
    std::string ModelText() const override { return ToString(); }
    // The three key builders differ only in their suffix: the key "abc" gives "hco-abc-viz",
    // "hco-abc-ui" and "hco-abc-ui-hud". The view is copied into a std::string so that the pieces
    // can be joined with +.
    static std::string KeyToPrefabVizKey(std::string_view _key) {
        return "hco-" + std::string(_key) + "-viz";
    }
    static std::string KeyToPrefabUIKey(std::string_view _key) { return "hco-" + std::string(_key) + "-ui"; }
    static std::string KeyToPrefabUIHudKey(std::string_view _key) {
        return "hco-" + std::string(_key) + "-ui-hud";
    }

    // The per-frame step and removal.
    void Update(float _deltaTime) override;
    // Hands out the private event by reference so that others can subscribe. The subscriber gets
    // the IRemovableUpdatable side of the unit, not the full class.
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override;
    void CleanUponRemoval() override;
    void RefreshState();
    virtual bool IsDeactivated() const;
    bool IsIdle() const { return State() == HcoState::idle; }
    virtual bool TryUnsummon();

    // Cells and neighbours.
    HexCell* MainCell() const { return mainCell; }
    HexCell* PreviousMainCell() const { return previousMainCell; }
    void SetMainCell(HexCell* _cell);
    HexGrid* Grid() const;
    // This is the live list, not a copy. Copy it before a loop whose body can move units, change
    // teams or remove units, since a change to the vector would invalidate the iteration.
    const std::vector<std::shared_ptr<HexCellObject>>& EnemyNeighbours() const { return enemyNeighbours; }
    bool EnemyNeighbourChanged() const { return enemyNeighbourChanged; }
    void ChangeTeam(PlayerStatus::Team _team);
    PlayerStatus::Team Team() const override { return team; }
    // Writes the field and nothing else: the team event is not raised, so units that list this one
    // as an enemy or an ally are not told. ChangeTeam is the separate entry for a unit already in
    // play.
    void SetTeam(PlayerStatus::Team _team) { team = _team; }
    bool IsEnemyOf(const PlayerStatus::ITeamed& _other) const;
    bool IsAllyOf(const PlayerStatus::ITeamed& _other) const;
    PlayerStatus::Team GetVisualTeam() const { return team; }

    // Selection and hover.
    Engine::Event<ISelectable&>& OnHasActionPendingChanged() override { return onHasActionPendingChanged; }
    Engine::Event<ISelectable&>& OnSelectionChanged() override { return onSelectionChanged; }
    void SetSelected(bool _selected) override;
    bool Selected() const override { return selected; }
    bool IsSelectable() const override { return CanPlayerSeeSomething(); }
    void SetHasPendingAction(bool _hasPendingAction) override;
    bool HasPendingAction() const override { return hasPendingAction; }
    void SetHovered(bool _hovered);
    bool Hovered() const { return hovered; }
    bool CanPlayerSeeSomething() const;

    // Visibility.
    bool IsVisible() const override { return attributes.GetBoolValue(HcoAttribute::Visibility); }
    // Being phased out also makes CanBeAttacked false, even while the Attackable attribute is
    // still set.
    bool PhasedOut() const { return attributes.GetBoolValue(HcoAttribute::PhasedOut); }
    bool TrySetVisible(bool _ignorePhaseOut);
    // Visibility is an attribute with modifiers, so hiding takes the key and the source that
    // identify who hides the unit. Two sources can thus hide it independently of each other.
    void SetNotVisible(HcoAttributeModifierName _key, Source _source);
    // The comparison is strict: with 2.0 elapsed, a duration of 2.0 gives false and 1.9 gives
    // true. The timer starts at 0, so a new unit fails the test even for a duration of 0.
    bool IsVisibleSince(float _duration) const { return elapsedTimeSinceLastNotVisible > _duration; }

    // Position and movement.
    Engine::Vector3 Position() const override { return position; }
    // Kept by the unit itself, as is the position, so both can take values between two cells while
    // the main cell stays the same.
    Engine::Quaternion Orientation() const { return orientation; }
    const Path& CellsPath() const { return cellsPath; }
    const Tools::Bezier& BezierPath() const { return bezierPath; }
    bool CanMove(bool _fromUserOrder = true) const;
    void MoveTo(HexCell* _destination, bool _fromUser);
    void MovePath(const Path& _cells, bool _fromUser) { SetDestinations(_cells, _fromUser); }
    void SetDestinations(const Path& _cells, bool _fromUser);
    virtual void Move(float _deltaTime);
    bool MoveAmount(float _amount);
    void StopMovement(bool _cancelChase, bool _goToCenterOfCell, bool _nearestPossible);
    void SetPosition(HexCell& _cell);
    virtual void TeleportTo(HexCell& _cell, bool _fromMyself);
    // The same test as WillMove, offered through the interface. There is no separate moving flag
    // here, so emptying the path is what makes both answers false.
    bool HasAPathToFollow() const override { return !cellsPath.empty(); }
    bool WillMove() const { return !cellsPath.empty(); }
    // The last cell of the path is the destination: for A, B, C it is C. The empty case is handled
    // first because back() on an empty vector is undefined.
    HexCell* DestinationCell() const override { return cellsPath.empty() ? nullptr : cellsPath.back(); }
    // For callers that want the place where the unit will end up whether or not it moves. It can
    // still be null when the path is empty and no main cell has been set.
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
    // A plain switch: it neither stops a movement in progress nor clears the path, so turning it
    // off during a move calls for StopMovement as well.
    void SetHasAbilityToMove(bool _value) { hasAbilityToMove = _value; }

    // Repelling.
    void TryRepelFrom(const HexCell& _origin, float _baseStrength, float _duration);
    void MoveFromRepelling(float _deltaTime);
    // Only ends the timer. The unit stays where it is, and the stored origin and destination keep
    // their old values, so they mean something only while IsBeingRepelled is true.
    void StopRepelling() { repelCountDown = 0.0f; }
    // The test is "above zero" rather than "not zero", so a last frame longer than the time left,
    // which takes the countdown below zero, still ends the repelling.
    bool IsBeingRepelled() const { return repelCountDown > 0.0f; }
    float RepellPercent() const;
    float RepellPositionPercent() const;
    Engine::Vector3 RepellPosition() const;

    // Chasing.
    void Chase(std::shared_ptr<HexCellObject> _target);
    const std::shared_ptr<HexCellObject>& TargetToChase() const { return targetToChase; }
    // Stores the target without setting isChasing or working out a path, whereas Chase is the
    // order itself. A caller that uses the raw setters has to keep the target and the flag in
    // step.
    void SetTargetToChase(std::shared_ptr<HexCellObject> _target) { targetToChase = std::move(_target); }
    // Independent of the target pointer: the two have separate setters, so a stored target does
    // not by itself mean that the unit is chasing.
    bool IsChasing() const { return isChasing; }
    void SetIsChasing(bool _chasing) { isChasing = _chasing; }
    void SanitizeChasing();
    void UpdateChasingPath();
    // Marks the path as controlled even when the cell is null, so passing null does not end the
    // control. Use CleanLastControlPoint for that.
    void SetLastControlPoint(HexCell* _cell) {
        lastControlPoint = _cell;
        pathIsControlled = true;
    }
    // Resets the cell and the flag together, as they were set together. The previous control path
    // is left as it was.
    void CleanLastControlPoint() {
        lastControlPoint = nullptr;
        pathIsControlled = false;
    }
    HexCell* LastControlPoint() const { return lastControlPoint; }
    bool PathIsControlled() const { return pathIsControlled; }
    const Path& PreviousControlPath() const { return previousControlPath; }
    void RemoveComputedCellFromControledPath();
    // Works on the caller's map of weights in place and leaves the unit unchanged, so it can be
    // applied to a trial search without side effects on the unit.
    void AddAdditionalSkirmishRisksIfFleeing(std::unordered_map<const HexCell*, float>& _weights) const;
    void RemoveAsteroidsRisksIfIgnoreAsteroids(std::unordered_map<const HexCell*, float>& _weights) const;

    // Speed.
    virtual float Speed() const { return attributes.GetValue(HcoAttribute::Speed); }
    // The second argument asks for the base value, so slows and boosts do not show here. Compare
    // it with Speed to tell whether modifiers are at work.
    float BaseSpeed() const override { return attributes.GetValue(HcoAttribute::Speed, true); }
    bool IsFreeMove() const { return attributes.GetBoolValue(HcoAttribute::FreeMove); }
    bool IsUnmovable() const { return attributes.GetBoolValue(HcoAttribute::Unmovable); }
    // Free movement covers both this and IgnoreAsteroidSlowdown, so a unit with FreeMove needs
    // neither of the two narrower attributes. Code that reads those attributes directly would miss
    // that case.
    bool IgnoreFleeSlowDown() const {
        return attributes.GetBoolValue(HcoAttribute::IgnoreFleeSlowDown) || IsFreeMove();
    }
    bool IgnoreAsteroidSlowdown() const {
        return attributes.GetBoolValue(HcoAttribute::IgnoreAsteroidSlowdown) || IsFreeMove();
    }
    // The default duration of -1 is not a length of time but marks a factor without a time limit.
    // Such a factor is ended by RemoveSpeedFactor with the same key and source, so the caller has
    // to remember both.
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
    // Takes the path as an argument instead of reading cellsPath, so a route can be timed before
    // the unit is ordered along it.
    float GetMovementDuration(const Path& _cells, bool _addStun) const;

    // Modifier entry points.
    void AddModifier(Key _key, Source _source, HcoAttribute _attribute, Tools::AttributeModifierType _type,
                     float _value, float _duration = -1.0f, Key _subKey = std::nullopt);
    // The three entry points match the three values of EntryKind and differ in how they treat a
    // modifier that is already there. Only this one lets the caller choose _checkSource.
    void ModifyOrAddModifier(Key _key, Source _source, HcoAttribute _attribute,
                             Tools::AttributeModifierType _type, float _value, float _duration = -1.0f,
                             Key _subKey = std::nullopt, bool _checkSource = true);
    void ProlongateOrAddModifier(Key _key, Source _source, HcoAttribute _attribute,
                                 Tools::AttributeModifierType _type, float _value, float _duration = -1.0f,
                                 Key _subKey = std::nullopt);
    void AddModifiers(const Attributes& _set);
    // Pass the same set that was given to AddModifiers, since the set is what tells which
    // modifiers to take away.
    void RemoveModifiers(const Attributes& _set);
    void RemoveModifierFrom(Key _key, HcoAttribute _attribute, Source _source = nullptr);
    // The type of the second argument picks the overload: an attribute selects the one above, a
    // pointer or nullptr selects this one, which is not limited to one attribute.
    void RemoveModifierFrom(Key _key, Source _source = nullptr, Key _subKey = std::nullopt);
    bool HasModifiersFrom(Key _key, Source _source = nullptr, Key _subKey = std::nullopt) const;
    // The key and the sub-key are unnamed because the result does not depend on them: a duration
    // of 3 comes back as 3.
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
    void AddRateOfFireFactor(Source _source, HcoAttributeModifierName _key, float _factor,
                             float _duration = -1.0f,
                             HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void AddOrProlongateRateOfFireFactor(Source _source, HcoAttributeModifierName _key, float _factor,
                                         float _duration = -1.0f);
    void SetDecoy(Source _source, HcoAttributeModifierName _key, bool _isDecoy,
                  HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void StopDecoy(Source _source, HcoAttributeModifierName _key);
    void SetGuerilla(Source _source, HcoAttributeModifierName _key, bool _isGuerilla);
    void StopGuerilla(Source _source, HcoAttributeModifierName _key);
    void AddSneakDamage(HcoAttributeModifierName _key, Source _source, float _sneakDamage,
                        float _duration = -1.0f,
                        HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void RemoveSneakDamage(HcoAttributeModifierName _key, Source _source);
    void SetCannotBeAttacked(HcoAttributeModifierName _key, Source _source, float _duration = -1.0f,
                             HcoAttributeModifierSubName _subKey = HcoAttributeModifierSubName::None);
    void RemoveCannotBeAttacked(HcoAttributeModifierName _key, Source _source);
    // Changes the base value instead of adding a modifier, so it has no key, no source and no
    // duration. RemoveCannotBeAttacked, which works by key and source, is not its counterpart.
    void SetCannotBeAttackedBase() { attributes.SetBaseValue(HcoAttribute::Attackable, 0.0f); }
    bool IsInvincible() const { return attributes.GetBoolValue(HcoAttribute::Invincibility); }
    bool IsDecoy() const { return attributes.GetBoolValue(HcoAttribute::Decoy); }
    bool IsGuerilla() const { return attributes.GetBoolValue(HcoAttribute::Guerilla); }
    bool IsKrafted() const { return attributes.GetBoolValue(HcoAttribute::Krafted); }
    float SneakDamage() const { return attributes.GetValue(HcoAttribute::SneakDamage); }
    float HealthPerSecond() const { return attributes.GetValue(HcoAttribute::HealthPerSecond); }
    float HealthPercentPerSecond() const { return attributes.GetValue(HcoAttribute::PercentHealthPerSecond); }
    bool CanBeAttacked() const override {
        return attributes.GetBoolValue(HcoAttribute::Attackable) && !PhasedOut();
    }
    double LastInvincibilityAt() const { return lastInvincibilityAt; }
    void SetLastInvincibilityAt(double _time) { lastInvincibilityAt = _time; }
    bool HasGuerillaEngaged() const;
    void UpdateHealthPerSeconds(float _deltaTime);
    HexCellObject* ParasitedHco() const { return parasitedHco; }
    // A parasite link has two ends, parasitedHco on one unit and parasitedByHco on the other. Both
    // are raw pointers, so neither keeps the other unit alive and both must be cleared before that
    // unit goes away.
    void SetParasitedHco(HexCellObject* _unit);
    // The parasite riding inside this unit, which it captured.
    HexCellObject* ParasitedByHco() const { return parasitedByHco; }
    void SetParasitedByHco(HexCellObject* _unit) { parasitedByHco = _unit; }
    // The battleship part a long-range ability aims at.
    HexCellObject* LongRangedTarget() const { return longRangedTarget; }
    void SetLongRangedTarget(HexCellObject* _target) { longRangedTarget = _target; }
    bool HasLongRangedTarget() const { return longRangedTarget != nullptr; }
    // The definition's tier; 1 for a unit without a definition.
    virtual int Tier() const;
    // A capturable next to the unit counts it among those capturing it.
    bool IsCapturingCapturable() const;

    // Attributes and weapons.
    Attributes& AttributeSet() { return attributes; }
    // Read-only access for a const unit. The mutable overload reaches the unit's own set directly
    // and so bypasses ApplyModifier, including its routing to the weapon sets; use AddModifier and
    // its siblings for changes.
    const Attributes& AttributeSet() const { return attributes; }
    // Dereferences the pointer without a test, as HasAbility does, so the ability list must exist
    // before either is called.
    HcoAbilityList& Abilities() { return *abilities; }
    // Null when the unit has no such weapon. The raw pointer does not extend the weapon's life, so
    // do not keep it across a call that may replace the weapon.
    Weapon* SkirmishWeapon() const { return skirmishWeapon.get(); }
    Weapon* RangedWeapon() const { return rangedWeapon.get(); }
    void SetSkirmishWeapon(std::shared_ptr<Weapon> _weapon);
    void SetRangedWeapon(std::shared_ptr<Weapon> _weapon);
    // Relays the weapons' damage to OnDamageDealt; FromDef runs it.
    void AddWeaponsListener();
    // Damage taken from the weapon's data, without the rate of fire; RangedDps is the figure that
    // the weapon computes. A missing weapon counts as 0, so callers need no test of their own.
    float RangedDamage() const { return rangedWeapon ? rangedWeapon->Data().damages : 0.0f; }
    float SkirmishDamage() const { return skirmishWeapon ? skirmishWeapon->Data().damages : 0.0f; }
    // A weapon that never fires counts as no weapon: with FireBySecond at 0 this is false although
    // SkirmishWeapon still returns a pointer. HasRangedWeapon follows the same rule.
    bool HasSkirmishWeapon() const { return skirmishWeapon && skirmishWeapon->FireBySecond() != 0.0f; }
    bool HasRangedWeapon() const { return rangedWeapon && rangedWeapon->FireBySecond() != 0.0f; }
    float SkirmishDps() const { return skirmishWeapon ? skirmishWeapon->Dps() : 0.0f; }
    float BaseSkirmishDps() const { return skirmishWeapon ? skirmishWeapon->BaseDps() : 0.0f; }
    float RangedDps() const { return rangedWeapon ? rangedWeapon->Dps() : 0.0f; }
    float BaseRangedDps() const { return rangedWeapon ? rangedWeapon->BaseDps() : 0.0f; }
    float AbilitySpeedFactor() const { return attributes.GetValue(HcoAttribute::AbilitySpeedFactor); }
    float BaseAbilitySpeedFactor() const {
        return attributes.GetValue(HcoAttribute::AbilitySpeedFactor, true);
    }
    float DamageTakenFactor() const { return attributes.GetValue(HcoAttribute::DamageTakenFactor); }
    float DamageToBattleshipRatio() const {
        return attributes.GetValue(HcoAttribute::DamageToBattleshipRatio);
    }
    float DamageOnDeath() const { return attributes.GetValue(HcoAttribute::DamageOnDeath); }
    float BaseDamageTakenFactor() const { return attributes.GetValue(HcoAttribute::DamageTakenFactor, true); }

    // Life and shield. Writing the life caps it at the maximum (it has no lower bound) and always
    // raises OnLifeChanged.
    virtual float Life() const { return life; }
    void SetLife(float _life);
    float LifeMax() const { return lifeMax; }
    // Leaves the current life alone: with life at 80, a new maximum of 50 keeps 80 until the next
    // SetLife applies the cap. Set the maximum before the life when filling a unit.
    void SetLifeMax(float _lifeMax) { lifeMax = _lifeMax; }
    // The most healing may reach.
    virtual float RealLifeMax() const { return lifeMax; }
    // Reads the fields, not the virtual Life, so an override of Life has no effect here. Before
    // both are filled the division is 0 / 0, which gives NaN, and the comparison is then false.
    bool IsLowLife() const { return life / lifeMax < LOW_LIFE_PERCENT; }
    float CurrentShield() const { return currentShield; }
    void SetCurrentShield(float _shield);
    float MaxShield() const { return maxShield; }
    // Changes the ceiling only; the current shield is neither raised nor cut to fit and no event
    // is raised. SetCurrentShield is the call that changes the charges.
    void SetMaxShield(float _shield) { maxShield = _shield; }
    float ShieldRecoverDelay() const { return shieldRecoverDelay; }
    void SetShieldRecoverDelay(float _delay) { shieldRecoverDelay = _delay; }
    float ShieldRecoverAmount() const { return shieldRecoverAmount; }
    void SetShieldRecoverAmount(float _amount) { shieldRecoverAmount = _amount; }
    float ShieldRecoverCountDown() const { return shieldRecoverCountDown; }
    void SetShieldRecoverCountDown(float _countDown) { shieldRecoverCountDown = _countDown; }

    // Damage. Every hit ends in TryReceiveDirectDamages, which decides in a fixed order whether it is
    // refused (buffered, ineffective, invincible), absorbed by a shield charge, resisted, or taken.
    bool TryReceiveDirectDamages(float _damages, const IDamageSource* _source = nullptr);
    // Takes the hit without checks; always true.
    bool ForceReceiveDamages(float _damages, const IDamageSource* _source = nullptr);
    void InstaKill();
    void Heal(float _healedLifePoints);
    bool TryToSneakAttack();
    // Takes one shield charge when there is one.
    bool PopShield();
    // Gives a second answer through _noEffect besides the returned one. It is const, so asking
    // does not log the hit or use up a shield charge.
    bool CanTakeDamageFrom(bool& _noEffect, const IDamageSource* _source) const;
    bool OwnWeaponImmunityApplies(const IDamageSource* _source) const;
    bool WasDamagedDuringBufferTime(const IDamageSource* _source) const;
    virtual void AddDamageLog(const IDamageSource* _source);
    void CleanDamageLog();
    virtual bool IsProtectedAgainstBattleshipWeaponDamage() const { return false; }
    void TryShareDamagesWithBattleship(float _damageBeforeReduction);
    void DealOnDeathDamages();
    // Adds heat to the unit's battleship room; only battleship parts have one.
    virtual bool TryAddHeat(float, const IDamageSource*) { return false; }
    // A projectile fired by a weapon whose owner is a battleship.
    static bool IsBattleshipWeapon(const IDamageSource* _source);
    // A chain of hits spreads through units that allow it.
    virtual bool AllowsPropagation() const { return true; }
    // Set by a unit that destroys itself on purpose: its death leaves no wreck and locks no dock.
    bool preventNextWreck = false;
    bool preventNextDockLock = false;

    // Targets, fire and risks.
    HexCellObject* EngagedTargetHco() const { return engagedTargetHco; }
    // The target is held as a raw pointer and null means none. It has to be cleared before the
    // target is destroyed, or HasSkirmishTarget would stay true on a dangling pointer.
    void SetEngagedTargetHco(HexCellObject* _target);
    HexCellObject* CurrentRangedTarget() const { return currentRangedTarget; }
    void SetCurrentRangedTarget(HexCellObject* _target);
    bool HasSkirmishTarget() const { return engagedTargetHco != nullptr; }
    bool HasRangedTarget() const { return currentRangedTarget != nullptr; }
    bool HasTarget() const { return HasSkirmishTarget() || HasRangedTarget(); }
    const std::vector<HexCellObject*>& EnemiesTargetingMeFromRange() const { return enemiesRangeTargetingMe; }
    bool IsTargetedByEnemiesFromRange() const { return !enemiesRangeTargetingMe.empty(); }
    bool IsTargeted() const { return IsTargetedByEnemiesFromMelee() || IsTargetedByEnemiesFromRange(); }
    double MeleeAttackStartAt() const { return meleeAttackStartAt; }
    void UpdateSkirmishTarget();
    void TryRangedFire();
    void UpdateFireOnEngagedEnemies(float _deltaTime);
    // The candidates are handed over as shared pointers, so they stay alive as long as the
    // caller's list does, even if a unit is removed meanwhile.
    void FillWithPossibleSkirmishTarget(std::vector<std::shared_ptr<HexCellObject>>& _list);
    HexCellObject* GetNearestValidTarget(int _rangeMin, int _rangeMax, bool _allowArmored);
    bool IsTargetAtAValidRange(const HexCellObject& _target, int _rangeMin, int _rangeMax,
                               bool _allowArmored) const;
    bool IsValidRangedTarget(const HexCellObject& _candidate) const;
    // False without a ranged weapon, so it can be asked of a unit of any kind.
    bool IsRangedWeaponLoaded() const { return rangedWeapon && rangedWeapon->IsReadyToFire(); }
    void NotifyUnitIsUnderAttack(HexCellObject* _unit);
    bool IsTargetingADecoy() const;
    HexCellObject* GetFirstDecoyNeighbour(const HexCellObject* _preferedNeighbour) const;
    // Whether the unit's weapons are ready for its threat to count (capturables wait for their view).
    virtual bool IsReadyToFire() const { return true; }
    bool CouldMenaceSkirmishCells() const;
    bool IsMenacingSkirmishCells() const;
    bool CouldMenaceRangedCells() const;
    bool IsMenacingRangedCells() const;
    void RefreshSkirmishRisks();
    void RefreshRangedRisks();
    void RefreshRisks();
    // Pairs with UnregisterSkirmishRisks. Removal goes by the cells recorded at registration, not
    // by where the unit stands now, so it still works after a move; the ranged pair keeps its own
    // list.
    void RegisterSkirmishRisks();
    void UnregisterSkirmishRisks();
    void RegisterRangedRisks();
    void UnregisterRangedRisks();
    // Adds to the group passed in and returns a group by reference, which lets a melee and a
    // ranged call be combined on one group.
    HexCellGroup& AddCellsTargetingMeFromMelee(HexCellGroup& _group) const;
    virtual HexCellGroup& AddCellsTargetingMeFromRanged(HexCellGroup& _group) const;
    SquadronPositionInfo GetPositionInfo(HexCell* _cell);
    SquadronPositionInfo GetMovementEndInfo();
    // mainCell is null until the unit is put on a cell, so ask this only for a unit that stands on
    // the grid.
    SquadronPositionInfo GetCurrentPositionInfo() { return GetPositionInfo(mainCell); }

    // Melee attackers (the targeting rules keep the list).
    const std::vector<HexCellObject*>& EnemiesTargetingMeFromMelee() const {
        return enemiesTargetingMeFromMelee;
    }
    bool IsTargetedByEnemiesFromMelee() const { return !enemiesTargetingMeFromMelee.empty(); }
    // This list and the attacker's engagedTargetHco are the two ends of one relation. Changing one
    // without the other leaves IsTargeted and the attacker's own view in disagreement.
    void AddMeleeAttacker(HexCellObject& _attacker);
    void RemoveMeleeAttacker(HexCellObject& _attacker);

    // IHexCellObject.
    HexCellObjectKind Kind() const override { return HexCellObjectKind::Other; }
    // The answer comes from a public flag, so a unit kind sets the flag instead of overriding the
    // method. The same holds for blocking, armour and damage absorption.
    bool IsTakingSpace() const override { return isTakingSpace; }
    bool IsBlocking() const override { return isBlocking; }
    bool IsArmoured() const override { return isArmoured; }
    bool AbsorbDamages() const override { return absorbDamages; }
    bool HasAbility(HcoAbilityName _ability) const override { return abilities->HasAbility(_ability); }
    // An optional, so that having no range to report stays distinct from a range of 0.
    std::optional<int> RangedWeaponRange() const override;
    // The usual entry for hits aimed at a unit: a damage absorber on its cell takes them instead.
    std::shared_ptr<IHexCellObject> TryReceiveDamages(float _damages, const IDamageSource* _source) override;
    TeamChangedEvent& OnTeamChanged() override { return onTeamChanged; }
    void AddOccupiedCell(HexCell& _cell) override;
    void RemoveOccupiedCell(HexCell& _cell) override;
    // Kept apart from the main cell because a unit may cover several cells, while path and
    // neighbour rules work from the one main cell.
    const std::vector<HexCell*>& OccupiedCells() const { return occupiedCells; }

    // IDamageSource: a unit used as the source of a hit pierces armour, is never buffered and
    // always takes a shield charge.
    bool IsAbleToPierceArmor() const override { return true; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return true; }
    // The neutral pair: a factor of 1 and an addition of 0 leave an amount of heat as it was.
    float HeatFactor() const override { return 1.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return true; }

    // Flags the unit kinds set.
    bool isTakingSpace = true;
    // Writing one of these flags raises no event, so code that has already looked at the unit does
    // not learn of it. Set them before the unit is placed on a cell.
    bool isBlocking = false;
    bool canStealth = false;
    bool isArmoured = false;
    bool absorbDamages = false;

protected:
    virtual void RegisterOnMainCell();
    virtual void CleanMainCell();
    void CheckVisibilityChange(float _deltaTime);
    // Binds the weapons' shot source to this unit once it is shared.
    void BindWeaponSources();
    // What the unit's rules read from the configuration root; defaults outside a fight.
    static const Configuration* GameConfiguration();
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
    // A raw pointer to the interface is enough to find the entry by identity, while
    // AddEnemyNeighbour needs the shared pointer because the list owns what it holds.
    void RemoveEnemyNeighbour(const IHexCellObject* _unit);
    void OnNeighborHcoTeamChangedCb(const std::shared_ptr<IHexCellObject>& _unit);
    // Const because the count belongs to the cell, not to the unit. An increase on a new
    // destination needs a matching decrease when the unit gives it up, or the cell keeps counting
    // a unit that no longer comes.
    void ChangeDestinationCount(HexCell* _cell, int _delta) const;
    // The set a modifier on that unit attribute lands in; null when it aims at a missing weapon.
    WeaponAttributeSet* WeaponSetFor(HcoAttribute _attribute) const;
    enum class EntryKind { Add, ModifyOrAdd, ProlongateOrAdd };
    // The common path behind the three public entry points. WeaponSetFor can return null for a
    // missing weapon, so the set must be checked before a weapon modifier is written.
    void ApplyModifier(EntryKind _kind, Key _key, Source _source, HcoAttribute _attribute,
                       Tools::AttributeModifierType _type, float _value, float _duration, Key _subKey,
                       bool _checkSource);

    Engine::Event<IRemovableUpdatable&> onRemove;
    TeamChangedEvent onTeamChanged;
    Engine::Event<ISelectable&> onSelectionChanged;
    Engine::Event<ISelectable&> onHasActionPendingChanged;

    Attributes attributes;
    std::unique_ptr<HcoAbilityList> abilities;
    // One relay for each ability event that the unit raises again: timer started, acted, timer
    // updated, timer reset. Declared after the abilities, they are destroyed first, while the
    // events they listen to still exist.
    std::array<Engine::Subscription, 4> abilityRelays;
    Engine::Subscription stateSubscription;
    // Shared and const: several units may hold the same definition, so what differs from unit to
    // unit has to live in the unit's own members.
    std::shared_ptr<const HcoDefinition> definition;
    std::shared_ptr<Weapon> skirmishWeapon;
    std::shared_ptr<Weapon> rangedWeapon;
    // One for each weapon. They stand after the weapons because members are destroyed in reverse
    // order, which ends the subscriptions before the unit lets go of the weapons.
    std::array<Engine::Subscription, 2> weaponListeners;
    // A hit logged for the damage buffer: which source (by identity and serial) and when, on the
    // real-time clock. Oldest first; a vector whose outdated front is erased, so that logging hit
    // after hit reuses its storage.
    struct DamageLog {
        // An untyped address that serves for comparison only. It must not be dereferenced, since
        // the source of a logged hit may be gone by the time the entry is read.
        const void* identity = nullptr;
        // Tells apart two sources that had the same address one after the other: once an object is
        // freed, a later one can be created in the same place.
        std::uint64_t serial = 0;
        double damageTime = 0.0;
    };
    std::vector<DamageLog> damageLogs;
    // The cells on which this unit registered each kind of risk, so that removal finds them all.
    std::vector<HexCell*> skirmishRiskCells;
    std::vector<HexCell*> rangedRiskCells;
    HexCellObject* currentRangedTarget = nullptr;
    std::vector<HexCellObject*> enemiesRangeTargetingMe;
    double meleeAttackStartAt = 0.0;

    float lifeMax = 0.0f;
    // Derived classes can override Life, so inside this class the field and the method may give
    // different values. Choose deliberately between them.
    float life = 0.0f;
    float maxShield = 0.0f;
    float currentShield = 0.0f;
    float shieldRecoverDelay = 0.0f;
    float shieldRecoverAmount = 0.0f;
    // The running time, as opposed to shieldRecoverDelay, which is the configured length. Changing
    // the delay does not alter a countdown already under way.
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
    // Has no initializer, unlike most members around it, so each constructor has to set it.
    PlayerStatus::Team team;

    Engine::Vector3 position;
    Engine::Quaternion orientation = Engine::Quaternion::Identity();
    HexCell* mainCell = nullptr;
    HexCell* previousMainCell = nullptr;
    // Three subscriptions on each cell at distance 0 to 1 of the main cell.
    std::vector<Engine::Subscription> neighbourSubscriptions;
    std::vector<HexCell*> occupiedCells;
    HexCellObject* parasitedHco = nullptr;
    HexCellObject* parasitedByHco = nullptr;
    HexCellObject* longRangedTarget = nullptr;
    bool hasArrived = false;

    Path cellsPath;
    Path scratchPath;
    // Owning, so the target stays alive during the chase. Two units that chase each other would
    // keep each other alive, so the pointer has to be reset when the chase ends or the unit is
    // removed.
    std::shared_ptr<HexCellObject> targetToChase;
    bool isChasing = false;
    Tools::Bezier bezierPath;
    // Starts true, so a new unit counts as having moved when it is first asked.
    bool hasMoved = true;
    float moveStartAt = 0.0f;
    bool enemyNeighbourChanged = false;
    // Minus infinity means "never": the time elapsed since then is infinite, so a minimum delay
    // after the last invincibility is met from the start. A start value of 0 would block it early
    // in the fight.
    double lastInvincibilityAt = -std::numeric_limits<double>::infinity();
    bool wasDeactivated = false;
    bool wasVisible = true;
    // Two adjacent enemies hold shared pointers to each other, which is an ownership cycle. The
    // entries must be taken out when a unit leaves its cell or is removed, or neither unit would
    // be freed.
    std::vector<std::shared_ptr<HexCellObject>> enemyNeighbours;
    std::vector<HexCellObject*> enemiesTargetingMeFromMelee;
    HexCellObject* engagedTargetHco = nullptr;

    int moveAmountCallCount = 0;
    // Only a squadron's construction lets a unit move; parts, towers and capturables stay put.
    bool hasAbilityToMove = false;
    Engine::Vector3 repelDestination;
    Engine::Vector3 repelOrigin;
    float repelCountDown = 0.0f;
    // Kept beside the countdown because the time left alone does not show the progress: 0.5 left
    // of 2.0 is three quarters through, but 0.5 left of 1.0 is only half.
    float repelDuration = 0.0f;
    bool positionForcedSet = false;
    bool hasUserDefinedDestination = false;
    HexCell* lastDestination = nullptr;
    bool pathIsControlled = false;
    Path previousControlPath;
    HexCell* lastControlPoint = nullptr;
    // Starts at 0, so a unit that was never given an order looks like one that was ordered at time
    // 0.
    double lastTimeUserMoved = 0.0;
};

}  // namespace Velmora::Fight
