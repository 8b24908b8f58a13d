/*
 * Finds the officer behind a generator item by looking its key up in the Officers database at
 * every call.
 */
#include "1_foundation/definitions/OfficerGeneratorItem.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"

namespace Velmora {

const Fight::OfficerDefinition* OfficerGeneratorItem::GetDefinition() const {
    return GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, itemKey);
}

}  // namespace Velmora
