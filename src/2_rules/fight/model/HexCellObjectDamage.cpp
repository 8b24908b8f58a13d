// The damage rules of the battlefield unit: life and shield, the order in which a hit is refused,
// absorbed, resisted or taken, the damage buffer, death damage, healing and sneak attacks.

#include "2_rules/fight/model/HexCellObject.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/DamageSource.h"
#include "2_rules/fight/model/FeedbackTexts.h"
#include "2_rules/fight/model/HcoSpawned.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/Projectile.h"

#include "1_foundation/definitions/BossSuperPowerConfiguration.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "2_rules/playerstatus/mutators/MutatorChurch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;

// The default stream format drops trailing zeros, so 5.0f is shown as "5" and 2.5f as "2.5".
std::string NumberText(float _value) {
    std::ostringstream text;
    text << _value;
    return text.str();
}

void ShowFeedback(const HexCellObject& _unit, std::string_view _key) {
    if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
        battlefield->RequireDisapearingText(_unit.Position(), FeedbackTexts::Get(_key),
                                            FeedbackColorType::Neutral);
    }
}

std::string DamageIcon() {
    const Configuration* configuration = BattlefieldGround::Instance() != nullptr
                                             ? BattlefieldGround::Instance()->GameConfiguration()
                                             : nullptr;
    return configuration != nullptr ? configuration->IconsConfiguration().DamageIcon() : std::string();
}

// The fleet member behind a battleship weapon's projectile, or null for any other source.
const IFleetMember* BattleshipOwnerOf(const IDamageSource* _source) {
    // A dynamic_cast of a null pointer gives null, so callers may pass a null source and get the
    // same answer as for a hit that is no projectile.
    const auto* projectile = dynamic_cast<const Projectile*>(_source);
    if (projectile == nullptr) return nullptr;
    const std::shared_ptr<Weapon> weapon = projectile->WeaponOrigin();
    if (!weapon || weapon->Owner() == nullptr) return nullptr;
    return weapon->Owner()->FleetType() == FleetMemberType::Battleship ? weapon->Owner() : nullptr;
}

}  // namespace

// Null when no battlefield is running. Callers that need a value then read it from a
// default-constructed configuration section instead.
const Configuration* HexCellObject::GameConfiguration() {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    return battlefield != nullptr ? battlefield->GameConfiguration() : nullptr;
}

bool HexCellObject::IsBattleshipWeapon(const IDamageSource* _source) {
    return BattleshipOwnerOf(_source) != nullptr;
}

void HexCellObject::SetSkirmishWeapon(std::shared_ptr<Weapon> _weapon) {
    skirmishWeapon = std::move(_weapon);
    BindWeaponSources();
    AddWeaponsListener();
}

void HexCellObject::SetRangedWeapon(std::shared_ptr<Weapon> _weapon) {
    rangedWeapon = std::move(_weapon);
    BindWeaponSources();
    AddWeaponsListener();
}

// Gives each weapon that has no source yet a weak reference to this unit. While no shared_ptr owns
// the unit, as in its constructor, weak_from_this is expired and nothing is bound, so the binding
// has to be run again once the unit is owned. A weapon that already has a source keeps it.
void HexCellObject::BindWeaponSources() {
    const std::weak_ptr<HexCellObject> self = weak_from_this();
    if (self.expired()) return;
    for (Weapon* weapon : {skirmishWeapon.get(), rangedWeapon.get()}) {
        if (weapon != nullptr && !weapon->Source()) weapon->SetSource(self);
    }
}

// Re-raises each weapon's damage event as the unit's own, so listeners can subscribe to the unit
// and need not follow weapon changes. Both slots are rebuilt on each call, and an absent weapon
// leaves an empty subscription in its slot. The relay captures a raw this.
void HexCellObject::AddWeaponsListener() {
    auto relay = [this](Projectile& _projectile, HexCellObject& _unit) {
        OnDamageDealt.Raise(_projectile, _unit);
    };
    weaponListeners[0] =
        skirmishWeapon ? skirmishWeapon->OnDamageDealt.Subscribe(relay) : Engine::Subscription();
    weaponListeners[1] = rangedWeapon ? rangedWeapon->OnDamageDealt.Subscribe(relay) : Engine::Subscription();
}

// Entry point for hits that another occupant of the cell may intercept. It returns the unit that
// really lost life, which can be the absorber, or null if the hit was refused or stopped by a
// shield. The unit must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<IHexCellObject> HexCellObject::TryReceiveDamages(float _damages,
                                                                 const IDamageSource* _source) {
    std::shared_ptr<HexCellObject> target = shared_from_this();
    // A unit that absorbs damage itself keeps the hit and does not pass it to another absorber on
    // its cell.
    if (mainCell != nullptr && !absorbDamages) {
        if (auto absorber = std::dynamic_pointer_cast<HexCellObject>(mainCell->GetFirstDamageAbsorber())) {
            target = absorber;
        }
    }
    return target->TryReceiveDirectDamages(_damages, _source) ? target : nullptr;
}

// Resolves a hit on this very unit, without looking for an absorber. True means that the hit got
// as far as ForceReceiveDamages; a hit that costs a shield point returns false although it was
// used up.
bool HexCellObject::TryReceiveDirectDamages(float _damages, const IDamageSource* _source) {
    const float lifeBefore = life;
    const bool fromBattleshipWeapon = IsBattleshipWeapon(_source);
    TrySetVisible(fromBattleshipWeapon && PlayerStatus::TeamExtensions::IsAllyOf(team, Team::enemy));
    const bool able = !isArmoured || (_source != nullptr && _source->IsAbleToPierceArmor());
    const bool ownImmunity = OwnWeaponImmunityApplies(_source);
    // This is read before AddDamageLog below; after it, the hit would find its own entry and count
    // as a repeat.
    const bool buffered = WasDamagedDuringBufferTime(_source);
    bool counts = true;
    // A hit of zero damage from a known source matters only if it carries heat or forces a shield
    // blast. Otherwise it stops here, without using up a shield point or restarting the shield's
    // recovery delay.
    if (_damages == 0.0f && _source != nullptr && !_source->ForceShieldBlast())
        counts = _source->HeatAdditional() != 0.0f;
    bool noEffect = false;
    const bool canTake = CanTakeDamageFrom(noEffect, _source);
    bool result = false;
    if (canTake && counts && !buffered) {
        // The hit is logged before shield and armour are looked at, so a hit that one of them
        // stops also opens the buffer window against its source.
        if (_source != nullptr && !_source->NoBuffer()) AddDamageLog(_source);
        shieldRecoverCountDown = shieldRecoverDelay;
        if (PopShield()) {
            ShowFeedback(*this, "velx.fight.feedback.absobed");
        } else if (able && !ownImmunity) {
            float damages = _damages;
            if (IsProtectedAgainstBattleshipWeaponDamage() && fromBattleshipWeapon) {
                const Configuration* configuration = GameConfiguration();
                damages *= configuration != nullptr
                               ? configuration->AuxiliarySystemsConfig().WeaponImmunityDamageFactor()
                               : AuxiliarySystemConfiguration().WeaponImmunityDamageFactor();
                ShowFeedback(*this, "velx.fight.feedback.armoured");
            }
            result = ForceReceiveDamages(damages, _source);
        }
    } else {
        if (!able) ShowFeedback(*this, "velx.fight.feedback.resist");
        if (IsInvincible() && fromBattleshipWeapon) ShowFeedback(*this, "velx.fight.feedback.invincible");
        if (noEffect) ShowFeedback(*this, "velx.fight.feedback.noeffect");
    }
    // Comparing life before and after makes the blast go off only on the hit that takes the unit
    // from alive to dead. When two dying neighbours strike each other, the one already at zero
    // does not blast again, which ends the chain.
    if (lifeBefore > 0.0f && life <= 0.0f) DealOnDeathDamages();
    return result;
}

bool HexCellObject::CanTakeDamageFrom(bool& _noEffect, const IDamageSource* _source) const {
    // Set ahead of the early returns, so the caller can show the "no effect" text even when
    // invincibility is what refuses the hit.
    _noEffect = _source != nullptr && !isArmoured && _source->NoFieldDamage();
    if (const Configuration* configuration = GameConfiguration()) {
        if (configuration->InvincibleHCOs()) return false;
        if (team == Team::player && configuration->InvinciblePlayer()) return false;
    }
    if (IsInvincible()) return false;
    return !_noEffect;
}

bool HexCellObject::OwnWeaponImmunityApplies(const IDamageSource* _source) const {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr || !battlefield->HasBattleship(team)) return false;
    const IFleetMember* battleship = BattleshipOwnerOf(_source);
    const bool ownWeapon = battleship != nullptr && battleship->FleetTeam() == team;
    bool ownMissile = false;
    if (const auto* spawned = dynamic_cast<const HcoSpawned*>(_source)) {
        const std::string missileKey =
            FightConfig().BossSuperPowerConfiguration().KBMissileData().spawnedHcoKey;
        // An empty configured key must match nothing, or a spawned unit with an empty type key
        // would pass for the missile.
        ownMissile = !missileKey.empty() && spawned->HcoTypeKey() == missileKey && spawned->Team() == team;
    }
    return battlefield->BattleshipHasAuxiliarySystem(team,
                                                     PlayerStatus::AuxiliarySystemType::MutatorHousekb) &&
           (ownWeapon || ownMissile);
}

// The damage buffer, on the real-time clock.

namespace {

// With a window of 0.5, a hit logged at 10.0 still blocks at 10.3 but no longer at 10.5. A window
// of zero blocks nothing.
bool InBufferTime(double _damageTime, double _now, float _window) {
    return _now - _damageTime < _window;
}

}  // namespace

bool HexCellObject::WasDamagedDuringBufferTime(const IDamageSource* _source) const {
    // A hit without a source has no identity to compare, so repeated anonymous hits are not held
    // back by the buffer.
    if (_source == nullptr) return false;
    const double now = Engine::Time::RealtimeSinceStartup();
    const float window = FightConfig().ActionBufferTime();
    for (const DamageLog& log : damageLogs) {
        if (InBufferTime(log.damageTime, now, window) && log.identity == _source->Identity() &&
            log.serial == _source->Serial()) {
            return true;
        }
    }
    return false;
}

void HexCellObject::AddDamageLog(const IDamageSource* _source) {
    CleanDamageLog();
    // The log keeps the identity and serial rather than the pointer, because a source may be a
    // local object that is gone before the window closes.
    damageLogs.push_back({_source->Identity(), _source->Serial(), Engine::Time::RealtimeSinceStartup()});
}

void HexCellObject::CleanDamageLog() {
    const double now = Engine::Time::RealtimeSinceStartup();
    const float window = FightConfig().ActionBufferTime();
    // Entries are appended in time order, so the expired ones form a prefix and the search can
    // stop at the first one still inside the window.
    auto kept = damageLogs.begin();
    while (kept != damageLogs.end() && !InBufferTime(kept->damageTime, now, window)) ++kept;
    damageLogs.erase(damageLogs.begin(), kept);
}

// Applies damage without asking about shield, armour, invincibility or buffer; those checks belong
// to the caller. It returns true even when the amount taken is zero.
bool HexCellObject::ForceReceiveDamages(float _damages, const IDamageSource* _source) {
    float d = _damages;
    const IFleetMember* battleship = BattleshipOwnerOf(_source);
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battleship != nullptr && battlefield != nullptr && Kind() != HexCellObjectKind::BattleshipPart &&
        (team == Team::player || team == Team::enemy || team == Team::all) &&
        battlefield->BattleshipHasAuxiliarySystem(battleship->FleetTeam(),
                                                  PlayerStatus::AuxiliarySystemType::MutatorChurch)) {
        d = IsDown() ? PlayerStatus::MutatorChurch::GetMaxDamage(_damages)
                     : PlayerStatus::MutatorChurch::GetMinDamage(_damages);
    }
    // The battleship's share is worked out before this unit's own reduction and is not subtracted
    // from it. With 10 damage, a ratio of 0.5 and a taken factor of 0.8, the battleship is sent 5
    // and the unit loses 8.
    TryShareDamagesWithBattleship(d);
    const float taken = d * DamageTakenFactor();
    SetLife(life - taken);
    if (taken > 0.0f ||
        (_source != nullptr && (_source->HeatAdditional() != 0.0f || _source->ForceShieldBlast()))) {
        // Raised after SetLife, with the reduced amount, so listeners already see the new life.
        OnDamageTaken.Raise(*this, taken, _source);
    }
    return true;
}

void HexCellObject::TryShareDamagesWithBattleship(float _damageBeforeReduction) {
    const float shared = DamageToBattleshipRatio() * _damageBeforeReduction;
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (shared > 0.0f && battlefield != nullptr && battlefield->HasBattleship(team)) {
        battlefield->BattleshipTakeDamages(team, shared, this);
    }
}

// One point stops one whole hit, whatever its size: with a shield of 2, a hit of 50 leaves a
// shield of 1 and life untouched.
bool HexCellObject::PopShield() {
    if (currentShield <= 0.0f) return false;
    SetCurrentShield(currentShield - 1.0f);
    OnShieldLost.Raise(*this);
    return true;
}

void HexCellObject::DealOnDeathDamages() {
    const float base = DamageOnDeath();
    if (mainCell == nullptr || base <= 0.0f || mainCell->Grid() == nullptr) return;
    const DamageSource source(this);
    const Configuration* configuration = GameConfiguration();
    Engine::Color blip = configuration != nullptr ? configuration->ColorsConfiguration().DefaultDanger()
                                                  : ColorsConfiguration().DefaultDanger();
    blip.a = 0.6f;
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    auto hit = [&](const HexCell::Occupant& _occupant) {
        auto* unit = dynamic_cast<HexCellObject*>(_occupant.get());
        if (unit == nullptr) return;
        // Battleship parts take half, rounded to a whole number. In the default rounding mode ties
        // go to the even neighbour, so a base of 5 gives 2 and a base of 7 gives 4.
        const float amount =
            unit->Kind() == HexCellObjectKind::BattleshipPart ? std::nearbyint(base * 0.5f) : base;
        if (unit->TryReceiveDirectDamages(amount, &source) && battlefield != nullptr) {
            battlefield->RequireDisapearingTextAndIcon(unit->Position(), NumberText(base), DamageIcon(),
                                                       FeedbackColorType::Negative, nullptr);
        }
    };
    mainCell->Grid()->DoOnNeighbors(
        mainCell,
        [&](HexCell& _cell) {
            _cell.RequestBlip(blip);
            // An absorber takes the blast for its whole cell, and the other occupants are not
            // struck.
            if (const HexCell::Occupant absorber = _cell.GetFirstDamageAbsorber()) {
                hit(absorber);
                return true;
            }
            // The loop runs on a copy, because a hit can kill a unit and set off further blasts
            // that change the cell's occupants while it is being walked.
            std::vector<HexCell::Occupant> struck = _cell.Occupants();
            _cell.AddPreviousOccupants(struck);
            for (const HexCell::Occupant& occupant : struck) hit(occupant);
            return true;
        },
        1, 1);
}

// Goes straight to SetLife, so shield, armour and invincibility are not consulted and
// OnDamageTaken is not raised here. The earlier life is kept so that killing a dead unit does not
// repeat its blast.
void HexCellObject::InstaKill() {
    const float before = life;
    SetLife(0.0f);
    if (before > 0.0f) DealOnDeathDamages();
}

void HexCellObject::Heal(float _healedLifePoints) {
    if (_healedLifePoints < 0.0f) {
        Engine::PlatformLog::Assert("Should not try to heal negative like point (use Receive damages!)");
    }
    // Healing stops at the maximum: 8 life out of 10 healed by 5 gives 10. RealLifeMax must not be
    // negative, since std::clamp needs ordered bounds.
    SetLife(std::clamp(life + _healedLifePoints, 0.0f, RealLifeMax()));
}

// True means the attack was carried out, not that it hurt: the result of the hit is ignored, and
// the number shown is the full sneak damage.
bool HexCellObject::TryToSneakAttack() {
    const float sneak = SneakDamage();
    if (sneak <= 0.0f || engagedTargetHco == nullptr) return false;
    const DamageSource source(this);
    HexCellObject* target = engagedTargetHco;
    if (target->Kind() != HexCellObjectKind::BattleshipPart) {
        target->TryReceiveDamages(sneak, &source);
        if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
            battlefield->RequireDisapearingTextAndIcon(target->Position(), NumberText(sneak), DamageIcon(),
                                                       FeedbackColorType::Negative, this);
        }
    } else {
        // Battleship parts gain heat instead of losing life: a sneak damage of 4 with a factor of
        // 2 asks for 8 heat.
        target->TryAddHeat(sneak * FightConfig().HcoAbilities().StealthSneakHeatFactor(), &source);
    }
    TrySetVisible(false);
    return true;
}

}  // namespace Velmora::Fight
