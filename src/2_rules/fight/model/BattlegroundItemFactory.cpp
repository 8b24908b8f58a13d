/*
 * Turns a battleground item kind into a freshly allocated cell object, in two passes over the same
 * value. The first pass stops early when a kind that is built from a squadron definition has none
 * registered, and the second pass does the construction. A null result therefore means an empty
 * item, a missing definition or an unknown kind, and callers have to be ready for it.
 */
#include "2_rules/fight/model/BattlegroundItemFactory.h"

#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoAsteroidField.h"
#include "2_rules/fight/model/HcoEmpTower.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HcoTurret.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>
#include <string_view>

namespace Velmora::Fight {

namespace {

// The squadron definition a structure is built from; without it the structure would stand on the
// grid with no life and no weapon, so it is reported and not built.
bool HasDefinition(std::string_view _id) {
    // The lookup result is used only as a yes or no here; the definition itself is not passed on
    // to the constructors below.
    if (HcoSquadronFactory::FindDefinition(_id)) return true;
    Engine::PlatformLog::Assert("Cannot create a squadron from def " + std::string(_id) +
                                ", definition do not exists");
    return false;
}

}  // namespace

std::shared_ptr<HexCellObject> BattlegroundItemFactory::CreateHco(BattlegroundItemType _type) {
    // A new kind that depends on a squadron definition needs a case in both switches: left out of
    // this one, it would be constructed without the check.
    switch (_type) {
        case BattlegroundItemType::Turret:
            if (!HasDefinition(HcoTurret::DEFINITION_ID)) return nullptr;
            break;
        case BattlegroundItemType::EmpTower:
            if (!HasDefinition(HcoEmpTower::DEFINITION_ID)) return nullptr;
            break;
        case BattlegroundItemType::AntiBattleshipCapturable:
            if (!HasDefinition(HcoAntiBattleshipBatteryCapturable::DEFINITION_ID)) return nullptr;
            break;
        case BattlegroundItemType::AntiSquadronCapturable:
            if (!HasDefinition(HcoAntiSquadronBatteryCapturable::DEFINITION_ID)) return nullptr;
            break;
        case BattlegroundItemType::HealCapturable:
            if (!HasDefinition(HcoSquadronHealCapturable::DEFINITION_ID)) return nullptr;
            break;
        default:
            // Asteroids and the empty item need no definition, so they pass straight through, as
            // does an unknown value, which is reported at the end.
            break;
    }
    switch (_type) {
        case BattlegroundItemType::AsteroidBig:
            return std::make_shared<HcoAsteroidBig>();
        case BattlegroundItemType::AsteroidField:
            return std::make_shared<HcoAsteroidField>();
        case BattlegroundItemType::Turret:
            return std::make_shared<HcoTurret>();
        case BattlegroundItemType::EmpTower:
            return std::make_shared<HcoEmpTower>();
        case BattlegroundItemType::AntiBattleshipCapturable:
            return std::make_shared<HcoAntiBattleshipBatteryCapturable>();
        case BattlegroundItemType::AntiSquadronCapturable:
            return std::make_shared<HcoAntiSquadronBatteryCapturable>();
        case BattlegroundItemType::HealCapturable:
            return std::make_shared<HcoSquadronHealCapturable>();
        // An empty item is a normal answer, so it returns here and does not reach the report
        // below.
        case BattlegroundItemType::Nothing:
            return nullptr;
    }
    // Reached only by a value with no case above; the number is printed because such a value has
    // no name to show.
    Engine::PlatformLog::Assert("Unable to create hco for type " + std::to_string(static_cast<int>(_type)));
    return nullptr;
}

}  // namespace Velmora::Fight
