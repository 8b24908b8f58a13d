/*
 * Looks the item's key up in the BattleshipWeapons database through GameConfig on each call; the
 * pointer is not stored here.
 */
#include "definitions/WeaponGeneratorItem.h"

#include "definitions/BattleshipWeaponDefinition.h"
#include "definitions/GameConfig.h"

namespace Velmora {

const Fight::BattleshipWeaponDefinition* WeaponGeneratorItem::GetDefinition() const {
    return GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                        itemKey);
}

}  // namespace Velmora
