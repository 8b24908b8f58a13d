#pragma once

#include "playerstatus/DockType.h"

#include "definitions/BattleshipRoom.h"
#include "engine/PlatformLog.h"

#include <string>

namespace Velmora::Fight {

// The room a support dock serves.
class DockTypeExtension {
public:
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
