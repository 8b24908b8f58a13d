/*
 * Turns the stored item key into a weapon definition by looking it up in GameConfig on each call;
 * nothing is cached in the item.
 */
#include "1_foundation/definitions/WeaponGeneratorItem.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/GameConfig.h"

namespace Velmora {

const Fight::BattleshipWeaponDefinition* WeaponGeneratorItem::GetDefinition() const {
    return GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                        itemKey);
}

}  // namespace Velmora
