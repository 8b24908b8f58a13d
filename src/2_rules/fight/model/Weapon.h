#pragma once

#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/definitions/WeaponData.h"
#include "2_rules/playerstatus/WeaponAttributes.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/tools/ModifiableAttributes.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <memory>
#include <optional>

namespace Velmora::Fight {

class HexCellObject;
class IFleetMember;
class IWithPosition;
class Projectile;

// The firing mechanism of a unit (its skirmish and ranged weapons) and of a battleship weapon. Two
// countdowns run one after the other at the reload speed factor: cooling, then aiming (which only
// runs while a target is set). When both are done the weapon is ready; a firing launches one
// projectile from the source at the target carrying the weapon's copy of the shot data. A negative
// cooling countdown is banked charge: with FireWhenPossible it carries into the next period.
// Weapons are shared so that the projectiles they fired can tell whether their weapon still lives.
class Weapon : public std::enable_shared_from_this<Weapon> {
public:
    using Attributes = Tools::ModifiableAttributes<WeaponAttributes>;
    using Target = std::shared_ptr<IWithPosition>;

    Engine::Event<Weapon&> OnFiringCanceled;
    // Timers reset, a firing done or cancelled, or ready (raised on every update while ready).
    Engine::Event<Weapon&> OnReadynessChanged;
    Engine::Event<Weapon&> OnFireStarted;
    // Every projectile of this weapon, chain links and sub-projectiles included.
    Engine::Event<Weapon&, const std::shared_ptr<Projectile>&> OnProjectileCreated;
    Engine::Event<Weapon&, Projectile&, HexCellObject&> OnUnitHit;
    Engine::Event<Projectile&, HexCellObject&> OnDamageDealt;

    // The owner gives the shots their side (none for a unit that is no fleet member); the source is
    // where shots start (the owning unit, or a battleship weapon's deploy cell) and may be set later.
    Weapon(const WeaponData& _definition, IFleetMember* _owner, std::weak_ptr<IWithPosition> _source = {});

    void Update(float _deltaTime);
    bool IsReadyToFire() const;
    void StartFiring(Target _target, bool _isAsync);
    void FireProjectile();
    void CancelFiring();
    void SetTarget(Target _target);
    const Target& CurrentTarget() const { return target; }
    void ResetAimingTimer();
    void ResetTimer();
    void InstantCharge(float _percentAmount);
    void TickTimerIncrement();
    bool WasIncrementedRecently(float _delay) const;
    // Announces a projectile of this weapon and relays its hits and damage.
    void NotifyProjectileCreation(const std::shared_ptr<Projectile>& _projectile);

    // Flak: the impact area is a random subset of the template, redrawn after each firing.
    void InitComputedGabarit(const Tools::SeededRandomizer& _randomizer);
    void RecomputeComputedGabaritIfNeeded(bool _hasJustFired);
    const HexGabarit& Gabarit() const;
    bool IsPositiveWeapon() const;
    bool HasAreaOfEffect() const { return projectileData.gabarit.CellCount() > 1; }

    IFleetMember* Owner() const { return owner; }
    void SetOwner(IFleetMember* _owner) { owner = _owner; }
    std::shared_ptr<IWithPosition> Source() const { return source.lock(); }
    void SetSource(std::weak_ptr<IWithPosition> _source) { source = std::move(_source); }
    Attributes& AttributeSet() { return attributes; }
    const Attributes& AttributeSet() const { return attributes; }
    const ProjectileData& Data() const { return projectileData; }
    ProjectileData& Data() { return projectileData; }
    int Range() const { return range; }
    void SetRange(int _range) { range = _range; }
    float DamageFactor() const { return damageFactor; }
    void SetDamageFactor(float _factor) { damageFactor = _factor; }
    bool FireWhenPossible() const { return fireWhenPossible; }
    void SetFireWhenPossible(bool _value) { fireWhenPossible = _value; }
    float BaseAimingDuration() const { return baseAimingDuration; }
    float BaseFireBySeconds() const { return baseFireBySeconds; }
    float BaseTimeLeftBeforeWeaponCooled() const { return cooling; }
    void SetBaseTimeLeftBeforeWeaponCooled(float _value) { cooling = _value; }
    float BaseTimeLeftBeforeAimOk() const { return aiming; }
    void SetBaseTimeLeftBeforeAimOk(float _value) { aiming = _value; }
    float ReadyAtTime() const { return readyAtTime; }

    // Derived values; f is the reload speed factor.
    float ReloadSpeedFactor() const { return attributes.GetValue(WeaponAttributes::ReloadSpeedFactor); }
    float HeatFactor() const;
    float EffectLastingFactor() const { return attributes.GetValue(WeaponAttributes::EffectLastingFactor); }
    float FireBySecond() const { return ReloadSpeedFactor() * baseFireBySeconds; }
    float BaseFireBySecond() const { return baseFireBySeconds; }
    float BaseCooldownDuration() const { return 1.0f / baseFireBySeconds - baseAimingDuration; }
    float Dps() const { return FireBySecond() * projectileData.damages; }
    float BaseDps() const { return baseFireBySeconds * projectileData.damages; }
    float BaseTimeLeftBeforeFireOk() const { return cooling + aiming; }
    float TimeLeft() const { return (cooling + aiming) / ReloadSpeedFactor(); }
    float FullReadynessDuration() const { return 1.0f / FireBySecond(); }
    float BaseFullReadynessDuration() const { return 1.0f / baseFireBySeconds; }
    float TimerPercent() const { return TimeLeft() / FullReadynessDuration(); }
    float CoolDownPercent() const;
    float AimingPercent() const;
    bool IsBoosted() const { return baseFireBySeconds < FireBySecond(); }
    bool IsDown() const { return baseFireBySeconds > FireBySecond(); }

private:
    std::shared_ptr<Projectile> BuildProjectile(const Target& _target);

    float damageFactor = 1.0f;
    float baseAimingDuration;
    float baseFireBySeconds;
    float cooling = 0.0f;
    float aiming = 0.0f;
    float readyAtTime = 0.0f;
    bool wasReadyToFire = false;
    bool fireWhenPossible = false;
    int range;
    float lastIncrementedAt = -1.0e9f;
    std::weak_ptr<IWithPosition> source;
    ProjectileData projectileData;
    // The data of the shot being built, kept so that building one does not allocate.
    ProjectileData shotData;
    IFleetMember* owner;
    Target target;
    Attributes attributes;
    std::optional<HexGabarit> computedGabarit;
    std::optional<Tools::SeededRandomizer> fightRandomizer;
};

}  // namespace Velmora::Fight
