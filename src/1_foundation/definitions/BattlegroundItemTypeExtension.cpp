/*
 * Maps an item kind to its label, the squadron definition behind it, its clearance and its
 * localised name. The functions keep no state, and each takes its answer from the kind alone
 * except the localised name, which goes through the translations or GameConfig. Structures take
 * the name of the definition whose id SquadronDefinitionId gives, so the two switches have to
 * agree on which kinds are structures.
 */
#include "1_foundation/definitions/BattlegroundItemTypeExtension.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// kind added without a label.
std::string BattlegroundItemTypeExtension::TypeName(BattlegroundItemType _type) {
    switch (_type) {
        case BattlegroundItemType::Nothing:
            return "Nothing";
        case BattlegroundItemType::AsteroidBig:
            return "AsteroidBig";
        case BattlegroundItemType::AsteroidField:
            return "AsteroidField";
        case BattlegroundItemType::Turret:
            return "Turret";
        case BattlegroundItemType::EmpTower:
            return "EmpTower";
        case BattlegroundItemType::AntiBattleshipCapturable:
            return "AntiBattleshipCapturable";
        case BattlegroundItemType::AntiSquadronCapturable:
            return "AntiSquadronCapturable";
        case BattlegroundItemType::HealCapturable:
            return "HealCapturable";
    }
    // Reached only by a number cast to the enum, so 12 gives the label "12".
    return std::to_string(static_cast<int>(_type));
}

std::string_view BattlegroundItemTypeExtension::SquadronDefinitionId(BattlegroundItemType _type) {
    switch (_type) {
        case BattlegroundItemType::Turret:
            return "battleground-turret";
        case BattlegroundItemType::EmpTower:
            return "battleground-emp-tower";
        case BattlegroundItemType::AntiBattleshipCapturable:
            return "battleground-anti-battleship-tower";
        case BattlegroundItemType::AntiSquadronCapturable:
            return "battleground-anti-squadron-tower";
        case BattlegroundItemType::HealCapturable:
            return "battleground-capturable-heal";
        // Nothing and the two asteroid kinds end here too, as they have no squadron definition
        // behind them.
        default:
            return {};
    }
}

int BattlegroundItemTypeExtension::GetMinDistFromBattleshipPart(BattlegroundItemType _type) {
    return _type == BattlegroundItemType::EmpTower ? 4 : 0;
}

std::optional<std::string> BattlegroundItemTypeExtension::GetBattlegroundItemName(
    BattlegroundItemType _type) {
    switch (_type) {
        case BattlegroundItemType::Nothing:
            return std::nullopt;
        case BattlegroundItemType::AsteroidBig:
            return Tools::Internationalization::i18n::t("velx.fight.hco.hover.asteroidBig.name");
        case BattlegroundItemType::AsteroidField:
            return Tools::Internationalization::i18n::t("velx.fight.hco.hover.asteroidField.name");
        case BattlegroundItemType::Turret:
        case BattlegroundItemType::EmpTower:
        case BattlegroundItemType::AntiBattleshipCapturable:
        case BattlegroundItemType::AntiSquadronCapturable:
        case BattlegroundItemType::HealCapturable: {
            // The id is never empty here, since SquadronDefinitionId has one for each of these
            // five kinds.
            const auto* definition = GameConfig::GetDefinition<SquadronDefinition>(
                DatabaseType::Squadrons, std::string(SquadronDefinitionId(_type)));
            // A structure whose definition isn't found has no name, and this path makes no report
            // of its own.
            if (definition == nullptr) return std::nullopt;
            return definition->I18nName();
        }
    }
    // Every case above returns, so only a value outside the enumerators gets here and is reported
    // by its number.
    Engine::PlatformLog::Assert("Unable to get BattlegroundItem name for type " +
                                std::to_string(static_cast<int>(_type)));
    return std::nullopt;
}

}  // namespace Velmora::Fight
