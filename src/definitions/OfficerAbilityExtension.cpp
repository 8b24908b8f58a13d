#include "definitions/OfficerAbilityExtension.h"

#include "engine/PlatformLog.h"

#include <string>

namespace Velmora::InfoPanels {

PlayerStatus::BattleshipRoom OfficerAbilityExtension::GetBoostedRoom(OfficerAbilityType _type) {
    using PlayerStatus::BattleshipRoom;
    switch (_type) {
        case OfficerAbilityType::none:
        case OfficerAbilityType::goldenBoy:
        case OfficerAbilityType::laserFocus:
            return BattleshipRoom::None;
        case OfficerAbilityType::repairHull:
        case OfficerAbilityType::proximityDefense:
        case OfficerAbilityType::battleshipShielder:
        case OfficerAbilityType::squadronHealer:
        case OfficerAbilityType::hcoAbilitySpeedImprove:
            return BattleshipRoom::Hull;
        case OfficerAbilityType::speedUpCriticalRepair:
        case OfficerAbilityType::copycat:
            return BattleshipRoom::All;
        case OfficerAbilityType::weaponCritical:
        case OfficerAbilityType::speedUpWeaponCharge:
        case OfficerAbilityType::weaponLongLaster:
            return BattleshipRoom::Weapons;
        case OfficerAbilityType::advancedDeployment:
        case OfficerAbilityType::boostSquadronFire:
        case OfficerAbilityType::boostSquadronSpeed:
        case OfficerAbilityType::mintKiller:
        case OfficerAbilityType::squadronRecycler:
        case OfficerAbilityType::boostSquadronStealthSpeed:
        case OfficerAbilityType::weaponDestroyer:
        case OfficerAbilityType::sergentInstructor:
        case OfficerAbilityType::invincibleLoneWolf:
            return BattleshipRoom::Squadrons;
    }
    Engine::PlatformLog::Write(Engine::LogType::Error, "Boost Check for officer ability " +
                                                           std::to_string(static_cast<int>(_type)) +
                                                           " not implemented");
    return BattleshipRoom::None;
}

}  // namespace Velmora::InfoPanels
