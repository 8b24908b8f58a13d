/*
 * Derives a weapon's figures and yes/no facts from its weaponData at each call, with nothing
 * cached. The damage tests rest on DamagePerFire, and the armour and unit tests add one projectile
 * flag to IsDoingDamage, so a change to either helper reaches the methods built on it.
 */
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/i18n.h"

#include <array>

namespace Velmora::Fight {

std::span<const std::string> BattleshipWeaponDefinition::Contexts() {
    // Built at the first call and kept until the program ends, so the returned span stays valid.
    static const std::array<std::string, 2> contexts = {std::string(WEAPON_SHOT_CONTEXT),
                                                        std::string(WEAPON_IMPACT_CONTEXT)};
    return contexts;
}

std::string BattleshipWeaponDefinition::I18nName() const {
    return Tools::Internationalization::i18n::t(I18nNameKey());
}

std::string BattleshipWeaponDefinition::GetDamageText() const {
    return Tools::FloatExtensions::ERoundStr(weaponData.projectileData.damages, 1, false);
}

float BattleshipWeaponDefinition::DamagePerFire() const {
    // For example, 2.5 damage with 4 projectiles gives 10 per fire.
    return weaponData.projectileData.damages * static_cast<float>(weaponData.projectileCount);
}

int BattleshipWeaponDefinition::GabaritDamagedCellCount() const {
    const ProjectileData& projectile = weaponData.projectileData;
    if (projectile.weaponFlakBehaviour.HasFlakImpact())
        return projectile.weaponFlakBehaviour.NumberOfImpactedCells();
    return projectile.gabarit.CellCount();
}

bool BattleshipWeaponDefinition::IsDoingDamage() const {
    const HcoSpawnedData& spawned = weaponData.projectileData.weaponHcoData;
    // A weapon whose projectiles do no damage still counts when what it spawns is enabled and
    // hurts over time.
    return DamagePerFire() > 0.0f || (spawned.enabled && spawned.damagePerSec > 0.0f);
}

bool BattleshipWeaponDefinition::HasMultipleTargets() const {
    // A chaining projectile counts as multiple targets even when its shape covers a single cell.
    return GabaritDamagedCellCount() > 1 ||
           weaponData.projectileData.propagationType == ProjectilePropagationType::HcoChain;
}

bool BattleshipWeaponDefinition::IsNoDamageSpecialEffectWeapon() const {
    return DamagePerFire() == 0.0f && weaponData.projectileData.weaponHcoData.damagePerSec == 0.0f;
}

bool BattleshipWeaponDefinition::IsAbleToDamageBattleship() const {
    return weaponData.projectileData.isAbleToPierceArmour && IsDoingDamage();
}

bool BattleshipWeaponDefinition::IsAbleToDamageUnits() const {
    return !weaponData.projectileData.noFieldDamage && IsDoingDamage();
}

int BattleshipWeaponDefinition::Tier() const {
    return TierFromTag();
}

}  // namespace Velmora::Fight
