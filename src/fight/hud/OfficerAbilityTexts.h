#pragma once

#include "definitions/BattleshipRoom.h"
#include "definitions/OfficerAbilityType.h"

#include <string>
#include <string_view>

namespace Velmora::Fight {

// What the HUD's panels tell of an officer ability: whether it boosts a room (its room, or every
// room), its name and its description ("velx.officer.ability." + the ability's name + ".name", and
// + a suffix + ".description"), and its icon's resource path.
class OfficerAbilityTexts {
public:
    // The enumeration value's name ("repairHull"); empty outside the enumeration.
    static std::string_view Name(InfoPanels::OfficerAbilityType _type);
    static bool IsBoostingRoom(InfoPanels::OfficerAbilityType _type, PlayerStatus::BattleshipRoom _room);
    static std::string GetI18nName(InfoPanels::OfficerAbilityType _type);
    static std::string GetI18nDescription(InfoPanels::OfficerAbilityType _type, std::string_view _suffix);
};

}  // namespace Velmora::Fight
