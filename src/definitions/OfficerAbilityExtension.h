#pragma once

#include "definitions/BattleshipRoom.h"
#include "definitions/OfficerAbilityType.h"

#include <array>

namespace Velmora::InfoPanels {

// Which room each officer ability works on.
class OfficerAbilityExtension {
public:
    static constexpr std::array<OfficerAbilityType, 22> officerAbilities = [] {
        std::array<OfficerAbilityType, 22> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<OfficerAbilityType>(i);
        return all;
    }();

    // The room the ability boosts; an unknown value is logged and gives None.
    static PlayerStatus::BattleshipRoom GetBoostedRoom(OfficerAbilityType _type);
};

}  // namespace Velmora::InfoPanels
