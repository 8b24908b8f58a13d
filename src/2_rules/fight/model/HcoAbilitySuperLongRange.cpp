/*
 * Charges and fires a shot at a random part of the opposing battleship. The aim is chosen when the
 * timer is almost finished, or in Act if there is none by then, and lives in a weak pointer
 * between the two. Act puts the damage for the owner's tier into the projectile data and hands it
 * to Fire, which registers the projectile with the battlefield. PickOpposingPart and Fire are
 * static and use no state of the ability.
 */
#include "2_rules/fight/model/HcoAbilitySuperLongRange.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/IBattlefieldGround.h"
#include "2_rules/fight/model/Projectile.h"

#include "1_foundation/definitions/BattleshipWeaponDatabase.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <vector>

namespace Velmora::Fight {

float HcoAbilitySuperLongRange::TimerDuration() const {
    return Settings().SuperLongRangeDelay();
}

bool HcoAbilitySuperLongRange::HasAssignedTeam() const {
    return hco.Team() == PlayerStatus::Team::player || hco.Team() == PlayerStatus::Team::enemy;
}

bool HcoAbilitySuperLongRange::ShouldResetTimer() const {
    // A unit of neither side keeps being reset, so it does not get to pick a target or fire.
    return !HasAssignedTeam() || hco.HasAPathToFollow();
}

void HcoAbilitySuperLongRange::OnAbilityAdded() {
    damageSubscription = hco.OnDamageTaken.Subscribe(
        [this](HexCellObject& _unit, float _amount, const IDamageSource* _source) {
            OnTakingDamagesCb(_unit, _amount, _source);
        });
}

void HcoAbilitySuperLongRange::OnAbilityRemoved() {
    damageSubscription = Engine::Subscription();
}

void HcoAbilitySuperLongRange::OnTakingDamagesCb(HexCellObject&, float _amount, const IDamageSource*) {
    // Only the timer restarts; the target stays, and the next charge uses it if the part still
    // exists.
    if (_amount > 0.0f) ResetTimer(false);
}

std::shared_ptr<HexCellObject> HcoAbilitySuperLongRange::PickOpposingPart(const HexCellObject& _owner) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    if (ground == nullptr) return nullptr;
    // A team other than player gets player as its opponent, so callers must make sure the owner
    // has a side.
    const PlayerStatus::Team opposing =
        _owner.Team() == PlayerStatus::Team::player ? PlayerStatus::Team::enemy : PlayerStatus::Team::player;
    if (!ground->HasBattleship(opposing)) return nullptr;
    std::vector<std::shared_ptr<HexCellObject>> parts;
    ground->FillWithUnits(parts, opposing, HcoBattleshipPart::StaticClass());
    if (parts.empty()) return nullptr;
    // The index is used unchecked, so the upper bound has to be exclusive: three parts give 0, 1
    // or 2. The early returns above take no draw from the fight's randomizer.
    const int index = ground->Randomizer().Range(0, static_cast<int>(parts.size()));
    return parts[static_cast<std::size_t>(index)];
}

void HcoAbilitySuperLongRange::SelectTarget() {
    const std::shared_ptr<HexCellObject> picked = PickOpposingPart(hco);
    // Held weakly so that the aim does not keep a destroyed part alive. If nothing was picked, the
    // owner's long-range target is set to null as well.
    target = picked;
    hco.SetLongRangedTarget(picked.get());
}

void HcoAbilitySuperLongRange::OnTimerAlmostFinished() {
    // Expired also covers a target that was never set, so this picks for a first charge and keeps
    // a living aim from an interrupted one.
    if (target.expired()) SelectTarget();
}

void HcoAbilitySuperLongRange::Fire(HexCellObject& _owner, const std::shared_ptr<HexCellObject>& _target,
                                    const ProjectileData& _data) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    if (ground == nullptr || !_target) return;
    // shared_from_this needs an owner that is already held by a shared pointer. The empty weak
    // pointer means the shot has no weapon behind it.
    auto projectile = std::make_shared<Projectile>(_owner.shared_from_this(), _target, _data, 1.0f,
                                                   std::weak_ptr<Weapon>());
    ground->RegisterUpdatable(projectile);
    if (const Configuration* configuration = ground->GameConfiguration()) {
        if (const auto* weapons = configuration->GameDefinitions().BattleshipWeapons()) {
            if (weapons->IdExists("basic-3")) {
                Tools::Audio::WwiseEventLinks::TriggerContextualLink(*weapons->Item("basic-3"), "weapon");
            }
        }
    }
}

void HcoAbilitySuperLongRange::Act() {
    // Catches a part that was destroyed after it was picked. If there is still no target, Fire
    // returns without a shot.
    if (target.expired()) SelectTarget();
    // A copy, so the tier damage written below does not change the settings.
    ProjectileData data = Settings().SuperLongRangeProjectileData();
    const auto& perTier = Settings().SuperLongRangedamagePerTier();
    // Tiers count from 1: tier 1 reads entry 0. Tier 0 gives -1, and that or a tier beyond the
    // list keeps the damage already in the data.
    const int index = hco.Tier() - 1;
    if (index >= 0 && index < static_cast<int>(perTier.size()))
        data.damages = perTier[static_cast<std::size_t>(index)];
    Fire(hco, target.lock(), data);
    // Cleared after the shot so that the next charge picks a new part.
    target.reset();
}

}  // namespace Velmora::Fight
