/*
 * Maps a battleground item type to a newly made hex cell object, handed back as a shared pointer
 * to the common base. Each call makes a separate object.
 */
#include "fight/model/BattlegroundItemFactory.h"

#include "fight/model/HcoAbstractBattlefieldCapturable.h"
#include "fight/model/HcoAsteroidBig.h"
#include "fight/model/HcoAsteroidField.h"
#include "fight/model/HcoEmpTower.h"
#include "fight/model/HcoTurret.h"

namespace Velmora::Fight {

std::shared_ptr<HexCellObject> BattlegroundItemFactory::CreateHco(BattlegroundItemType _type) {
    switch (_type) {
        case BattlegroundItemType::AsteroidBig: return std::make_shared<HcoAsteroidBig>();
        case BattlegroundItemType::AsteroidField: return std::make_shared<HcoAsteroidField>();
        case BattlegroundItemType::Turret: return std::make_shared<HcoTurret>();
        case BattlegroundItemType::EmpTower: return std::make_shared<HcoEmpTower>();
        case BattlegroundItemType::AntiBattleshipCapturable: return std::make_shared<HcoAntiBattleshipBatteryCapturable>();
        case BattlegroundItemType::AntiSquadronCapturable: return std::make_shared<HcoAntiSquadronBatteryCapturable>();
        case BattlegroundItemType::HealCapturable: return std::make_shared<HcoSquadronHealCapturable>();
        // Nothing, like a value outside the enumeration, falls through to the null return, so
        // callers must be ready for null. A new item type needs its own case here or it also
        // yields null.
        case BattlegroundItemType::Nothing: break;
    }
    return nullptr;
}

}  // namespace Velmora::Fight
