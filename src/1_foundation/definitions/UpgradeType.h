#pragma once

namespace Velmora::PlayerStatus {

// The battleship upgrades. Values are stored in saves and content; there is no 3.
enum class UpgradeType {
    Hull = 1,
    SquadronDock = 2,
    WeaponDock = 4,
    Refuel = 5,
    LongRangeScanner = 6,
    ExpeditionImprovedRetreat = 7,
    HullBar = 8,
    SquadronLockReduction = 9,
    SquadronsSupportDock = 10,
    WeaponsSupportDock = 11,
    HullSupportDock = 12,
    HeatCapacitor = 13,
};

}  // namespace Velmora::PlayerStatus
