#pragma once

#include <optional>
#include <string_view>

namespace Velmora {

// The kinds of definition database. 9, 14 and 15 have no database.
enum class DatabaseType {
    Battleships = 0,
    BattleshipWeapons = 1,
    Dialogs = 2,
    Events = 3,
    TagFilters = 4,
    FightConfigurations = 5,
    Officers = 6,
    Outcomes = 7,
    Prefabs = 8,
    StationSprites = 9,
    Squadrons = 10,
    SystemAmbiances = 11,
    AiConfigs = 12,
    Shops = 13,
    none = 14,
    any = 15,
    Battlegrounds = 16,
    Environments = 17,
    AuxiliarySystems = 18,
    ExpeditionModifiers = 19,
    BossSuperPower = 20,
    Achievements = 21,
    BattleshipCosmetics = 22,
};

inline constexpr int kDatabaseTypeCount = 23;

// The value's name ("Squadrons"); empty for a value outside the enumeration.
std::string_view DatabaseTypeName(DatabaseType _type);

}  // namespace Velmora
