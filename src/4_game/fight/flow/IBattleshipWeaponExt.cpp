/*
 * Builds the damage text of a weapon, which depends on the battleship carrying it. The text method
 * finds that battleship through a local helper and, when the church mutator applies, turns the
 * single number into the mutator's minimum and maximum. Weapons of the player's side look to the
 * run, so their text does not need a battlefield; those of other sides do.
 */
#include "4_game/fight/flow/IBattleshipWeaponExt.h"

#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IBattleshipWeapon.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/StringExtension.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "2_rules/playerstatus/mutators/MutatorChurch.h"
#include "4_game/gamestate/RunState.h"

namespace Velmora::Fight {

using PlayerStatus::Team;
using Tools::FloatExtensions;

namespace {

// The battleship the weapon belongs to: the run's for the player's side, else its side's on the
// battlefield, or none.
const PlayerStatus::BattleshipState* BattleshipOf(const IBattleshipWeapon& _weapon,
                                                  std::shared_ptr<PlayerStatus::BattleshipState>& _keep) {
    // A weapon that carries no team counts as the player's.
    const auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(&_weapon);
    const Team team = teamed != nullptr ? teamed->Team() : Team::player;
    if (team == Team::player) {
        // The caller's shared pointer keeps the run's battleship alive while the raw pointer is
        // used. On the battlefield path below it stays empty, and the result lasts only as long as
        // that side's battleship.
        _keep = RunState::PlayerBattleship();
        return _keep.get();
    }
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    PlayerStatus::IBattleshipStateForFight* side = battlefield->GetBattleship(team);
    return side != nullptr ? &side->BattleshipState() : nullptr;
}

}  // namespace

std::string IBattleshipWeaponExt::EGetDamageText(const IBattleshipWeapon& _weapon, bool _colorified) {
    const BattleshipWeaponDefinition* definition = _weapon.GetDefinition();
    if (definition == nullptr) return "0";
    const ProjectileData& projectile = definition->WeaponData().projectileData;
    const float damage = projectile.damages;
    std::shared_ptr<PlayerStatus::BattleshipState> keep;
    const PlayerStatus::BattleshipState* state = BattleshipOf(_weapon, keep);
    // Any one of these leaves the plain number. The null test must come first, since the last
    // condition reads the state.
    if (state == nullptr || projectile.noFieldDamage || damage <= 0.0f ||
        !state->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorChurch)) {
        return FloatExtensions::ERoundStr(damage, 1);
    }
    std::string min = FloatExtensions::ERoundStr(PlayerStatus::MutatorChurch::GetMinDamage(damage), 1);
    std::string max = FloatExtensions::ERoundStr(PlayerStatus::MutatorChurch::GetMaxDamage(damage), 1);
    const char* arrow = ARROW_WHITE;
    if (_colorified) {
        const Configuration* configuration = GameConfig::Configuration();
        // Static, so the reference below stays valid when there is no configuration to take
        // colours from.
        static const ColorsConfiguration defaults;
        const ColorsConfiguration& colors =
            configuration != nullptr ? configuration->ColorsConfiguration() : defaults;
        min = Tools::StringExtension::EColorize(min, colors.DefaultNegative());
        max = Tools::StringExtension::EColorize(max, colors.DefaultPositive());
        arrow = ARROW;
    }
    std::string range = min + " " + arrow + " " + max;
    // If damage 2 had a range of 1 to 3, a piercing weapon would read "2 (1 <arrow> 3)" and any
    // other "1 <arrow> 3".
    if (projectile.isAbleToPierceArmour) return FloatExtensions::ERoundStr(damage, 1) + " (" + range + ")";
    return range;
}

}  // namespace Velmora::Fight
