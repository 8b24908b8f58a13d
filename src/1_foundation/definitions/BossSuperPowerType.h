#pragma once

namespace Velmora::Fight {

// Which super power a boss battleship has. Values are stored in content.
enum class BossSuperPowerType {
    None = 0,
    ScrapperReinforcement = 1,
    ChurchFreeze = 2,
    AKCriticals = 3,
    KBMissiles = 4,
    EmpireInvicibility = 5,
    ZavozadInhibitor = 6,
};

}  // namespace Velmora::Fight
