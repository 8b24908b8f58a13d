/*
 * Maps upgrade types to a sort key and to their names, and parses names back. The name switch is
 * the base of the rest: a value counts as defined when it has a name, and parsing compares the
 * input with the name of each entry of All. A new type therefore needs a case in both switches and
 * an entry in All.
 */
#include "1_foundation/definitions/UpgradeTypeExtensions.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::PlayerStatus {

// The key is a float so that a type can sit between two others: HeatCapacitor at 3.5 sorts after
// HullSupportDock (3) and before SquadronDock (4) without renumbering them.
float UpgradeTypeExtensions::GetOrder(UpgradeType _type) {
    switch (_type) {
        case UpgradeType::HullBar:
            return 1.0f;
        case UpgradeType::Hull:
            return 2.0f;
        case UpgradeType::HullSupportDock:
            return 3.0f;
        case UpgradeType::HeatCapacitor:
            return 3.5f;
        case UpgradeType::SquadronDock:
            return 4.0f;
        case UpgradeType::SquadronsSupportDock:
            return 5.0f;
        case UpgradeType::SquadronLockReduction:
            return 6.0f;
        case UpgradeType::WeaponDock:
            return 7.0f;
        case UpgradeType::WeaponsSupportDock:
            return 8.0f;
        case UpgradeType::Refuel:
            return 9.0f;
        case UpgradeType::LongRangeScanner:
            return 10.0f;
        case UpgradeType::ExpeditionImprovedRetreat:
            return 11.0f;
    }
    // Reached only by a value that matches no case, such as 3 cast to the enum; the number goes
    // into the message because such a value has no name.
    Engine::PlatformLog::Assert("GetOrder do not implement upgradeType " +
                                std::to_string(static_cast<int>(_type)));
    return 2147483648.0f;
}

// Follows the name switch, so a value cast from 3 gives false.
bool UpgradeTypeExtensions::IsDefined(UpgradeType _type) {
    return !Name(_type).empty();
}

std::string_view UpgradeTypeExtensions::Name(UpgradeType _type) {
    switch (_type) {
        case UpgradeType::Hull:
            return "Hull";
        case UpgradeType::SquadronDock:
            return "SquadronDock";
        case UpgradeType::WeaponDock:
            return "WeaponDock";
        case UpgradeType::Refuel:
            return "Refuel";
        case UpgradeType::LongRangeScanner:
            return "LongRangeScanner";
        case UpgradeType::ExpeditionImprovedRetreat:
            return "ExpeditionImprovedRetreat";
        case UpgradeType::HullBar:
            return "HullBar";
        case UpgradeType::SquadronLockReduction:
            return "SquadronLockReduction";
        case UpgradeType::SquadronsSupportDock:
            return "SquadronsSupportDock";
        case UpgradeType::WeaponsSupportDock:
            return "WeaponsSupportDock";
        case UpgradeType::HullSupportDock:
            return "HullSupportDock";
        case UpgradeType::HeatCapacitor:
            return "HeatCapacitor";
    }
    return {};
}

// Searches All in order, so "hullbar" gives HullBar. An empty input matches nothing, since each
// type in All has a name.
std::optional<UpgradeType> UpgradeTypeExtensions::TryParse(std::string_view _name) {
    for (UpgradeType type : All) {
        if (Engine::AsciiText::EqualsIgnoreCase(Name(type), _name)) return type;
    }
    return std::nullopt;
}

}  // namespace Velmora::PlayerStatus
