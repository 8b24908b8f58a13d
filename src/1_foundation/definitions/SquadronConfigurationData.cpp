/*
 * Hashes a squadron choice, builds its display text and looks up its definition by key in the
 * squadron database.
 */
#include "1_foundation/definitions/SquadronConfigurationData.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"

#include <charconv>
#include <functional>

namespace Velmora::Fight {

std::size_t SquadronConfigurationData::Hash() const {
    return std::hash<std::string>{}(squadronKey) ^ std::hash<float>{}(weight) ^ std::hash<bool>{}(isWrecked);
}

void SquadronConfigurationData::UpdateName() const {
    name = isWrecked ? "#" : "";
    name += squadronKey;
    if (weight > 0.0f) {
        char buffer[32];
        // Writes the shortest text that reads back as the same float, without a terminator, so the
        // string ends at result.ptr: key "a" with weight 2.5 gives "a[2.5]".
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), weight);
        name += "[" + std::string(buffer, result.ptr) + "]";
    }
}

const SquadronDefinition* SquadronConfigurationData::GetDefinition() const {
    return GameConfig::GetDefinition<SquadronDefinition>(DatabaseType::Squadrons, squadronKey);
}

}  // namespace Velmora::Fight
