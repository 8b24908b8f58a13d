/*
 * Resolves an item's key to its officer through the shared configuration, with a new lookup on
 * each call.
 */
#include "definitions/OfficerGeneratorItem.h"

#include "definitions/GameConfig.h"
#include "definitions/OfficerDefinition.h"

namespace Velmora {

const Fight::OfficerDefinition* OfficerGeneratorItem::GetDefinition() const {
    return GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, itemKey);
}

}  // namespace Velmora
