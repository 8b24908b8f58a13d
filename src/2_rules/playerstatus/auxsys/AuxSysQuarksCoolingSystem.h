#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

#include <string_view>

namespace Velmora::PlayerStatus {

// Speeds up the reload of the battleship's weapons.
class AuxSysQuarksCoolingSystem : public AuxiliarySystem {
public:
    explicit AuxSysQuarksCoolingSystem(PlayerStatus::BattleshipState& _battleshipState);

    static constexpr std::string_view WEAPON_BOOST_KEY = "AuxSysQuarksCoolingSystem";

    // Every weapon of the battleship reloads faster while the system is carried.
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Velmora::PlayerStatus
