#pragma once

#include "definitions/BattleshipRoom.h"
#include "definitions/OfficerAbilityType.h"

#include <array>
#include <string>

namespace Velmora::InfoPanels {

// Which room each officer ability works on, and the icon it is shown with.
class OfficerAbilityExtension {
public:
    static constexpr std::array<OfficerAbilityType, 22> officerAbilities = [] {
        std::array<OfficerAbilityType, 22> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<OfficerAbilityType>(i);
        return all;
    }();

    // The room the ability boosts; an unknown value is logged and gives None.
    static PlayerStatus::BattleshipRoom GetBoostedRoom(OfficerAbilityType _type);
    // The resource path of the ability's icon in the officer configuration (the no-ability icon for
    // none); empty without a configuration or for a value outside the enumeration.
    static std::string GetIcon(OfficerAbilityType _type);
};

}  // namespace Velmora::InfoPanels
