/*
 * Picks at most one sound event for a projectile's impact and triggers it at the place of impact.
 * Play first looks for a battleship weapon behind the shot by searching both sides' deployable
 * weapons, and goes on to the firing unit's abilities when that settles nothing. The lookup needs
 * a running battlefield and compares objects, not ids.
 */
#include "6_screens/fight/view/ProjectileImpactSound.h"

#include "1_foundation/definitions/BattleshipWeaponDatabase.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include <memory>

namespace Velmora::Fight {

// Matches by address, so two weapons with the same definition are still told apart, and a copy of
// a weapon is not found.
const BattleshipWeaponDefinition* ProjectileImpactSound::BattleshipWeaponOf(const Weapon& _weapon) {
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    for (const auto* side : {&battlefield->PlayerBattleship(), &battlefield->EnemyBattleship()}) {
        const auto* battleship = dynamic_cast<const BattleshipStateForFight*>(side->get());
        // A side without a fight state or without deployables is passed over, and the search goes
        // on with the other side.
        if (battleship == nullptr) continue;
        const auto* deployables = battleship->BattleshipState().DeployableWeapons();
        if (deployables == nullptr) continue;
        for (const auto& candidate : *deployables) {
            const auto* deployable = dynamic_cast<const DeployableWeapon*>(candidate.get());
            if (deployable != nullptr && &deployable->GetWeapon() == &_weapon)
                return deployable->GetDefinition();
        }
    }
    return nullptr;
}

void ProjectileImpactSound::Play(const Projectile& _projectile) {
    using Tools::Audio::WwiseEventLinks;
    // The impact is heard from where it lands.
    const Engine::SoundPlacement::Scope place(_projectile.Position(),
                                              Engine::SoundPlacement::SourceOf(_projectile.Team()));
    const std::shared_ptr<Weapon> weapon = _projectile.WeaponOrigin();
    // A source that is itself a projectile marks this shot as spawned by another shot.
    const bool fromProjectile = std::dynamic_pointer_cast<Projectile>(_projectile.Source()) != nullptr;
    if (weapon != nullptr) {
        if (const BattleshipWeaponDefinition* definition = BattleshipWeaponOf(*weapon)) {
            if (!fromProjectile) {
                WwiseEventLinks::TriggerContextualLink(*definition,
                                                       BattleshipWeaponDefinition::WEAPON_IMPACT_CONTEXT);
                return;
            }
            // A spawned shot with another propagation type does not return here; it goes on to the
            // ability test below.
            if (_projectile.Data().propagationType == ProjectilePropagationType::HcoChain) {
                WwiseEventLinks::TriggerNamedLink(
                    Tools::Audio::WwiseEventLinkNames::Wea_Cannon_ChainReaction_Impact);
                return;
            }
        }
    }
    // The unit that fired: the source itself, or the owner of a weapon shooting from an anchor.
    const auto* unit = dynamic_cast<const HexCellObject*>(_projectile.Source().get());
    // A shot fired from an anchor has a source that is no unit, so the weapon's owner is asked
    // instead.
    if (unit == nullptr && weapon != nullptr) unit = dynamic_cast<const HexCellObject*>(weapon->Owner());
    // Either ability is enough.
    if (unit == nullptr || !(unit->HasAbility(HcoAbilityName::AntiBattleshipBattery) ||
                             unit->HasAbility(HcoAbilityName::SuperLongRange)))
        return;
    const Definitions* definitions = GameConfig::Definitions();
    const BattleshipWeaponDatabase* weapons =
        definitions != nullptr ? definitions->BattleshipWeapons() : nullptr;
    // The id is checked first because the item is dereferenced right after.
    if (weapons == nullptr || !weapons->IdExists(LONG_RANGE_WEAPON_ID)) return;
    WwiseEventLinks::TriggerContextualLink(*weapons->Item(LONG_RANGE_WEAPON_ID),
                                           BattleshipWeaponDefinition::WEAPON_IMPACT_CONTEXT);
}

}  // namespace Velmora::Fight
