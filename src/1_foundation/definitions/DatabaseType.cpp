/*
 * Maps a DatabaseType to its name by using its number as an index.
 */
#include "1_foundation/definitions/DatabaseType.h"

#include <array>

namespace Velmora {

std::string_view DatabaseTypeName(DatabaseType _type) {
    // The order must follow the enumeration's numbers: index 10 is "Squadrons", so the unused 9
    // needs its entry too.
    static constexpr std::array<std::string_view, kDatabaseTypeCount> names = {
        "Battleships",
        "BattleshipWeapons",
        "Dialogs",
        "Events",
        "TagFilters",
        "FightConfigurations",
        "Officers",
        "Outcomes",
        "Prefabs",
        "StationSprites",
        "Squadrons",
        "SystemAmbiances",
        "AiConfigs",
        "Shops",
        "none",
        "any",
        "Battlegrounds",
        "Environments",
        "AuxiliarySystems",
        "ExpeditionModifiers",
        "BossSuperPower",
        "Achievements",
        "BattleshipCosmetics",
    };
    // A negative value becomes a huge index and so fails the same bound check.
    const auto index = static_cast<std::size_t>(_type);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace Velmora
