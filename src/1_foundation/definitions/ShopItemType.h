#pragma once

#include "1_foundation/definitions/DatabaseType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// The kinds of shop entry: two resources, three shop actions and four kinds of unit.
enum class ShopItemType {
    Fuel = 0,
    Commandos = 1,
    BattleshipRepair = 2,
    SquadronRepair = 3,
    OfficerHeal = 4,
    Officer = 5,
    Squadron = 6,
    BattleshipWeapon = 7,
    AuxiliarySystem = 8,
};

// Groups, names and databases of the shop entry kinds.
struct ShopItemTypes {
    static constexpr int kCount = 9;

    static bool IsValid(int _value) { return _value >= 0 && _value < kCount; }
    // Fuel and commandos.
    static bool IsRessource(ShopItemType _type) { return static_cast<int>(_type) < 2; }
    // Hull repair, squadron repair and officer heal.
    static bool IsShopAction(ShopItemType _type) {
        return static_cast<int>(_type) >= 2 && static_cast<int>(_type) <= 4;
    }
    static bool IsUnitType(ShopItemType _type) { return static_cast<int>(_type) >= 5; }
    // The database a unit kind is drawn from; none for the other kinds.
    static std::optional<DatabaseType> GetDatabaseTypeForUnit(ShopItemType _type) {
        switch (_type) {
            case ShopItemType::Officer:
                return DatabaseType::Officers;
            case ShopItemType::Squadron:
                return DatabaseType::Squadrons;
            case ShopItemType::BattleshipWeapon:
                return DatabaseType::BattleshipWeapons;
            case ShopItemType::AuxiliarySystem:
                return DatabaseType::AuxiliarySystems;
            default:
                return std::nullopt;
        }
    }
    // The enumerator's name ("SquadronRepair"); the number itself for a value outside the kinds.
    static std::string Name(ShopItemType _type) {
        static constexpr std::string_view names[kCount] = {
            "Fuel",    "Commandos", "BattleshipRepair", "SquadronRepair",  "OfficerHeal",
            "Officer", "Squadron",  "BattleshipWeapon", "AuxiliarySystem",
        };
        const int value = static_cast<int>(_type);
        return IsValid(value) ? std::string(names[value]) : std::to_string(value);
    }
};

}  // namespace Velmora
