/*
 * Resolves the item's key to its definition at each call and keeps no pointer, so a changed key
 * takes effect at once.
 */
#include "1_foundation/definitions/AuxSysGeneratorItem.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/GameConfig.h"

namespace Velmora {

const AuxiliarySystemDefinition* AuxSysGeneratorItem::GetDefinition() const {
    return GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, itemKey);
}

}  // namespace Velmora
