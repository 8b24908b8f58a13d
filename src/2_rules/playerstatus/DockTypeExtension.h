#pragma once

#include "2_rules/playerstatus/DeployableType.h"
#include "2_rules/playerstatus/DockType.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::Fight {

// The rooms of a dock type, what it holds and whether it seats an officer.
class DockTypeExtension {
public:
    // The room a dock stands in; an unknown type is reported and gives the hull.
    static PlayerStatus::BattleshipRoom GetRoom(DockType _dockType) {
        switch (_dockType) {
            case DockType::squadron:
            case DockType::officer:
            case DockType::supportSquadron:
                return PlayerStatus::BattleshipRoom::Squadrons;
            case DockType::weapon:
            case DockType::supportWeapon:
                return PlayerStatus::BattleshipRoom::Weapons;
            case DockType::supportHull:
                return PlayerStatus::BattleshipRoom::Hull;
        }
        Engine::PlatformLog::Assert("GetRoom: Unimplemented DockType " + std::string(ToString(_dockType)));
        return PlayerStatus::BattleshipRoom::Hull;
    }
    // An unknown type is reported and gives officer.
    static DeployableType GetDeployableType(DockType _dockType) {
        switch (_dockType) {
            case DockType::squadron:
                return DeployableType::squadron;
            case DockType::weapon:
                return DeployableType::weapon;
            case DockType::officer:
            case DockType::supportSquadron:
            case DockType::supportWeapon:
            case DockType::supportHull:
                return DeployableType::officer;
        }
        Engine::PlatformLog::Assert("Unimplemented DockType " + std::string(ToString(_dockType)));
        return DeployableType::officer;
    }
    // The three support types; officer and unknown types are reported and give false.
    static bool IsSupport(DockType _dockType) {
        switch (_dockType) {
            case DockType::squadron:
            case DockType::weapon:
                return false;
            case DockType::supportSquadron:
            case DockType::supportWeapon:
            case DockType::supportHull:
                return true;
            default:
                break;
        }
        Engine::PlatformLog::Assert("IsSupport: Unimplemented DockType " + std::string(ToString(_dockType)));
        return false;
    }
    // The room a support dock serves.
    // officer and supportSquadron serve the squadron room, supportWeapon the weapon room and
    // supportHull the hull; a launch dock is reported and gives the hull.
    static PlayerStatus::BattleshipRoom GetSupportedRoom(DockType _dockType) {
        switch (_dockType) {
            case DockType::officer:
            case DockType::supportSquadron:
                return PlayerStatus::BattleshipRoom::Squadrons;
            case DockType::supportWeapon:
                return PlayerStatus::BattleshipRoom::Weapons;
            case DockType::supportHull:
                return PlayerStatus::BattleshipRoom::Hull;
            default:
                break;
        }
        Engine::PlatformLog::Assert("GetSupportedRoom: Unimplemented DockType " +
                                    std::string(ToString(_dockType)));
        return PlayerStatus::BattleshipRoom::Hull;
    }
};

}  // namespace Velmora::Fight
