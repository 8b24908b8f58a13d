#pragma once

namespace Velmora::InfoPanels {

// The room abilities of officers. Values are stored in saves and content.
enum class OfficerAbilityType {
    none = 0,
    repairHull = 1,
    speedUpCriticalRepair = 2,
    weaponCritical = 3,
    advancedDeployment = 4,
    speedUpWeaponCharge = 5,
    boostSquadronFire = 6,
    boostSquadronSpeed = 7,
    goldenBoy = 8,
    laserFocus = 9,
    proximityDefense = 10,
    weaponLongLaster = 11,
    battleshipShielder = 12,
    squadronHealer = 13,
    mintKiller = 14,
    squadronRecycler = 15,
    boostSquadronStealthSpeed = 16,
    weaponDestroyer = 17,
    copycat = 18,
    sergentInstructor = 19,
    invincibleLoneWolf = 20,
    hcoAbilitySpeedImprove = 21,
};

}  // namespace Velmora::InfoPanels
