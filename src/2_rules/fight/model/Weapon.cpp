/*
 * Runs a weapon's cycle of cooling, aiming and firing, and turns each firing into a projectile.
 * Update drains the countdowns and announces readiness. StartFiring stores the target and, unless
 * asynchronous, goes straight on to FireProjectile, which otherwise has to be called separately.
 * FireProjectile builds the shot, restarts the countdowns, publishes the shot and only then clears
 * the target. Damage and cell hits of published shots come back through relays as the weapon's own
 * events.
 */
#include "2_rules/fight/model/Weapon.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/ProjectileDataExtensions.h"
#include "2_rules/fight/model/ScratchList.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>
#include <limits>

namespace Velmora::Fight {

namespace {

// The smallest positive float, so comparing against it is practically a test for zero or less.
constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

float GameTime() {
    return static_cast<float>(Engine::Time::TimeSinceStart());
}

// Raises the weapon's unit hits for the units on a cell its shot struck.
void RelayUnitHits(Weapon& _weapon, Projectile& _shot, HexCell& _cell) {
    // Without listeners the occupants need not be copied at all.
    if (_weapon.OnUnitHit.HandlerCount() == 0) return;
    const ScratchList<HexCell::Occupant> occupants;
    // Handlers may move or destroy units, which would upset a walk over the cell's live list.
    occupants->assign(_cell.Occupants().begin(), _cell.Occupants().end());
    for (const HexCell::Occupant& occupant : *occupants) {
        if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get()))
            _weapon.OnUnitHit.Raise(_weapon, _shot, *unit);
    }
}

}  // namespace

Weapon::Weapon(const WeaponData& _definition, IFleetMember* _owner, std::weak_ptr<IWithPosition> _source)
    : baseAimingDuration(_definition.aimingDuration),
      baseFireBySeconds(_definition.fireBySeconds),
      range(_definition.range),
      source(std::move(_source)),
      projectileData(_definition.projectileData),
      owner(_owner) {
    // The factors need their base of 1 before IsReadyToFire below, which requires a reload factor
    // above zero.
    attributes.SetBaseValue(WeaponAttributes::ReloadSpeedFactor, 1.0f);
    attributes.SetBaseValue(WeaponAttributes::HeatFactor, 1.0f);
    attributes.SetBaseValue(WeaponAttributes::EffectLastingFactor, 1.0f);
    // Aiming is part of the firing period, not added to it: at 0.25 shots per second with 1 second
    // of aiming, the period is 4, so cooling gets 3. The rate must not be zero.
    cooling = 1.0f / baseFireBySeconds - baseAimingDuration;
    aiming = baseAimingDuration;
    wasReadyToFire = IsReadyToFire();
}

float Weapon::HeatFactor() const {
    return attributes.GetValue(WeaponAttributes::HeatFactor) * projectileData.heatFactor;
}

float Weapon::CoolDownPercent() const {
    // The reload factor cancels out, leaving remaining time times base rate: 0.5 left at 0.5 shots
    // per second gives 0.25. It falls to 0 when ready, and the clamp hides banked charge.
    return std::clamp(TimerPercent(), 0.0f, 1.0f);
}

float Weapon::AimingPercent() const {
    // A weapon without aiming time counts as fully aimed, which also avoids dividing by zero.
    // Otherwise the value rises: 0.2 left of 0.5 gives 0.6.
    if (baseAimingDuration <= 0.0f) return 1.0f;
    return 1.0f - std::clamp(aiming / baseAimingDuration, 0.0f, 1.0f);
}

bool Weapon::IsReadyToFire() const {
    // A reload factor of zero keeps the weapon unready even when both countdowns are done.
    return cooling <= EPSILON && aiming <= EPSILON && ReloadSpeedFactor() > 0.0f;
}

void Weapon::Update(float _deltaTime) {
    const float f = ReloadSpeedFactor();
    // Only a positive countdown is drained and floored at zero; a negative one is banked charge
    // and stays as it is.
    if (cooling > 0.0f) cooling = std::max(0.0f, cooling - f * _deltaTime);
    if (cooling <= 0.0f && aiming > 0.0f && target) aiming -= f * _deltaTime;
    if (IsReadyToFire()) {
        // The time is stamped only on the change to ready, while the event below repeats.
        if (!wasReadyToFire) {
            wasReadyToFire = true;
            readyAtTime = GameTime();
        }
        OnReadynessChanged.Raise(*this);
    } else {
        wasReadyToFire = false;
    }
    // Comes last, so the countdowns above used the factor as it stood before this update.
    attributes.Update(_deltaTime);
}

void Weapon::StartFiring(Target _target, bool _isAsync) {
    if (!_target) {
        Engine::PlatformLog::Assert("Weapon target must not be null");
        return;
    }
    // Set before the event, so handlers can already read the new target.
    target = std::move(_target);
    OnFireStarted.Raise(*this);
    if (!_isAsync) FireProjectile();
}

std::shared_ptr<Projectile> Weapon::BuildProjectile(const Target& _target) {
    // The shot's data is laid out in a buffer the weapon keeps, and copied into the shot's own,
    // whose storage a spent shot keeps: no allocation per shot.
    ProjectileData& shot = shotData;
    shot = projectileData;
    // The shot strikes the weapon's area as it is now, as a plain shape (no radius, no filter).
    if (shot.gabarit.Filter()) shot.gabarit = HexGabarit();
    shot.gabarit.Reset(false);
    // For flak this is the drawn subset, not the template.
    shot.gabarit.Add(Gabarit().Positions());
    shot.gabarit.SetRange(0);
    shot.heatFactor = HeatFactor();
    const std::shared_ptr<IWithPosition> from = source.lock();
    // The cast of a null source gives null, so this line may precede the null check.
    if (dynamic_cast<const HexCellObject*>(from.get()) != nullptr && range == 1) shot.speed = 999.0f;
    if (!from || !_target) {
        if (!from) Engine::PlatformLog::Assert("Projectile source should not be null to prevent problems");
        if (!_target) Engine::PlatformLog::Assert("Projectile target should not be null to prevent problems");
        return nullptr;
    }
    // The shot gets a weak handle to its weapon and does not keep it alive; this needs the weapon
    // to be held by a shared_ptr.
    auto projectile = Projectile::Create(from, _target, shot, damageFactor, weak_from_this());
    projectile->SetEffectDurationFactor(EffectLastingFactor());
    return projectile;
}

void Weapon::FireProjectile() {
    if (!target) {
        const std::shared_ptr<IWithPosition> from = source.lock();
        Engine::PlatformLog::Assert(std::string("Weapon target must not be null owner:") +
                                    (owner != nullptr ? owner->FleetDebugName() : std::string("null")) + " " +
                                    (from ? "source" : "null"));
        return;
    }
    const std::shared_ptr<Projectile> projectile = BuildProjectile(target);
    // A failed build leaves countdowns and target untouched.
    if (!projectile) return;
    // With a rate of 0.5, aiming of 0.5 and cooling at -0.5, the next cooling is 1.0 if
    // fireWhenPossible is set, else 1.5.
    cooling = (fireWhenPossible ? cooling : 0.0f) + 1.0f / baseFireBySeconds - baseAimingDuration;
    aiming = baseAimingDuration;
    NotifyProjectileCreation(projectile);
    OnReadynessChanged.Raise(*this);
    target.reset();
    // Redrawn only after the shot has taken its area, so the shot strikes the cells Gabarit()
    // reported before firing.
    RecomputeComputedGabaritIfNeeded(true);
}

void Weapon::NotifyProjectileCreation(const std::shared_ptr<Projectile>& _projectile) {
    OnProjectileCreated.Raise(*this, _projectile);
    std::array<Engine::Subscription, 3>& relays = _projectile->WeaponRelays();
    if (_projectile->WeaponOrigin().get() == this) {
        // The shot reaches this weapon through its own weak handle, so the relays capture nothing
        // and subscribing them allocates nothing.
        relays[0] = _projectile->OnDamageDealt.Subscribe([](Projectile& _shot, HexCellObject& _unit) {
            if (const auto weapon = _shot.WeaponOrigin()) weapon->OnDamageDealt.Raise(_shot, _unit);
        });
        relays[1] = _projectile->OnCellHit.Subscribe([](Projectile& _shot, HexCell& _cell, bool) {
            if (const auto weapon = _shot.WeaponOrigin()) RelayUnitHits(*weapon, _shot, _cell);
        });
    } else {
        // A projectile that names another weapon, or none, as its origin cannot lead back here, so
        // the relays carry a weak handle, which does not prolong this weapon's life.
        std::weak_ptr<Weapon> weak = weak_from_this();
        relays[0] = _projectile->OnDamageDealt.Subscribe([weak](Projectile& _shot, HexCellObject& _unit) {
            if (const auto weapon = weak.lock()) weapon->OnDamageDealt.Raise(_shot, _unit);
        });
        relays[1] = _projectile->OnCellHit.Subscribe([weak](Projectile& _shot, HexCell& _cell, bool) {
            if (const auto weapon = weak.lock()) RelayUnitHits(*weapon, _shot, _cell);
        });
    }
    relays[2] = _projectile->OnRemove().Subscribe([](IRemovableUpdatable& _removed) {
        auto& shot = static_cast<Projectile&>(_removed);
        // Dropping the relays inside a raise is safe: the raise skips unsubscribed handlers.
        for (Engine::Subscription& relay : shot.WeaponRelays()) relay = Engine::Subscription();
    });
}

// Both countdowns keep their progress; only the target is dropped.
void Weapon::CancelFiring() {
    target.reset();
    OnFiringCanceled.Raise(*this);
    OnReadynessChanged.Raise(*this);
}

void Weapon::SetTarget(Target _target) {
    // Setting the same target again changes nothing. Switching to another one keeps the aiming
    // progress and raises no event; only losing the target restarts aiming.
    if (_target == target) return;
    target = std::move(_target);
    if (!target) {
        aiming = baseAimingDuration;
        OnReadynessChanged.Raise(*this);
    }
}

void Weapon::ResetAimingTimer() {
    aiming = baseAimingDuration;
    OnReadynessChanged.Raise(*this);
}

void Weapon::ResetTimer() {
    // Overwrites the countdown, so banked charge is lost.
    cooling = 1.0f / baseFireBySeconds - baseAimingDuration;
    aiming = baseAimingDuration;
    OnReadynessChanged.Raise(*this);
}

void Weapon::InstantCharge(float _percentAmount) {
    // Sets the countdown outright, whatever was left: 0.75 on a cooldown of 3 leaves 0.75, 1
    // leaves none, and more than 1 banks charge. Aiming is unaffected.
    cooling = (1.0f - _percentAmount) * (1.0f / baseFireBySeconds - baseAimingDuration);
}

void Weapon::TickTimerIncrement() {
    lastIncrementedAt = GameTime();
}

bool Weapon::WasIncrementedRecently(float _delay) const {
    return lastIncrementedAt > GameTime() - _delay;
}

void Weapon::InitComputedGabarit(const Tools::SeededRandomizer& _randomizer) {
    if (!projectileData.weaponFlakBehaviour.hasFlakImpact) return;
    // Until this has run, Gabarit() answers with the full template even for flak.
    if (!computedGabarit) computedGabarit.emplace();
    fightRandomizer = _randomizer;
    RecomputeComputedGabaritIfNeeded(false);
}

void Weapon::RecomputeComputedGabaritIfNeeded(bool _hasJustFired) {
    if (!projectileData.weaponFlakBehaviour.hasFlakImpact || !computedGabarit || !fightRandomizer) return;
    // An area already drawn stays until the next firing, so repeated initialisation does not
    // change it.
    if (!_hasJustFired && !computedGabarit->Empty()) return;
    // Each draw starts again from the whole template; filtering the previous subset could never
    // bring back a dropped cell.
    computedGabarit->SetGabaritPosition(std::vector<HexGabaritItem>(
        projectileData.gabarit.Positions().begin(), projectileData.gabarit.Positions().end()));
    computedGabarit->FilterRandomPositions(projectileData.weaponFlakBehaviour.numberOfImpactedCells,
                                           *fightRandomizer);
}

const HexGabarit& Weapon::Gabarit() const {
    if (projectileData.weaponFlakBehaviour.hasFlakImpact && computedGabarit) return *computedGabarit;
    return projectileData.gabarit;
}

bool Weapon::IsPositiveWeapon() const {
    // Damages must be exactly zero, so a negative amount also disqualifies the weapon.
    return projectileData.damages == 0.0f &&
           !ProjectileDataExtensions::HasNegativeModifiers(projectileData) && !projectileData.HasSpawnedHco();
}

}  // namespace Velmora::Fight
