/*
 * Finds the item's definition by its itemKey through GameConfig, asking again on each call and
 * storing no result.
 */
#include "definitions/AuxSysGeneratorItem.h"

#include "definitions/AuxiliarySystemDefinition.h"
#include "definitions/GameConfig.h"

namespace Velmora {

const AuxiliarySystemDefinition* AuxSysGeneratorItem::GetDefinition() const {
    return GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, itemKey);
}

}  // namespace Velmora
