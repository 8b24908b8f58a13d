/*
 * Maps each officer ability to the battleship room it boosts and to its icon path. Both methods
 * are stateless switches over the same enumeration, so a new ability needs a case in each of them.
 * The room table is fixed in code, while the icon paths come from the officer configuration,
 * looked up again on every call. DroppableItem uses the icon lookup to show officers.
 */
#include "definitions/OfficerAbilityExtension.h"

#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "engine/PlatformLog.h"

#include <string>

namespace Velmora::InfoPanels {

PlayerStatus::BattleshipRoom OfficerAbilityExtension::GetBoostedRoom(OfficerAbilityType _type) {
    using PlayerStatus::BattleshipRoom;
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a forgotten ability. A value without a case drops out of the switch to the log line below.
    switch (_type) {
        // These abilities are known to boost no room, so they return None without logging, unlike
        // an unknown value.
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
        // These abilities are tied to no single room and answer All, so callers must handle that
        // value as well as the individual rooms.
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
    // The number is logged because a value without a case has no name to print: 99 gives "Boost
    // Check for officer ability 99 not implemented".
    Engine::PlatformLog::Write(Engine::LogType::Error, "Boost Check for officer ability " +
                                                           std::to_string(static_cast<int>(_type)) +
                                                           " not implemented");
    return BattleshipRoom::None;
}

std::string OfficerAbilityExtension::GetIcon(OfficerAbilityType _type) {
    const Configuration* configuration = GameConfig::Configuration();
    // The empty path makes DroppableItem::Icon return no sprite instead of trying to load one.
    if (configuration == nullptr) return {};
    const OfficerConfiguration& officers = configuration->OfficerConfiguration();
    switch (_type) {
        case OfficerAbilityType::none:
            return officers.NoAbilityIcon();
        case OfficerAbilityType::repairHull:
            return officers.RepairHullIcon();
        case OfficerAbilityType::speedUpCriticalRepair:
            return officers.SpeedUpCriticalRepairIcon();
        case OfficerAbilityType::weaponCritical:
            return officers.WeaponCriticalIcon();
        case OfficerAbilityType::advancedDeployment:
            return officers.AdvancedDeploymentIcon();
        // Getter names don't always follow the ability names: this one maps to
        // BoostWeaponChargeIcon, laserFocus to FocusIcon and weaponLongLaster to
        // EffectLastingIcon. Check the pairing by hand when adding a case.
        case OfficerAbilityType::speedUpWeaponCharge:
            return officers.BoostWeaponChargeIcon();
        case OfficerAbilityType::boostSquadronFire:
            return officers.BoostSquadronFireIcon();
        case OfficerAbilityType::boostSquadronSpeed:
            return officers.BoostSquadronSpeedIcon();
        case OfficerAbilityType::goldenBoy:
            return officers.GoldenBoyIcon();
        case OfficerAbilityType::laserFocus:
            return officers.FocusIcon();
        case OfficerAbilityType::proximityDefense:
            return officers.ProximityDefenseIcon();
        case OfficerAbilityType::weaponLongLaster:
            return officers.EffectLastingIcon();
        case OfficerAbilityType::battleshipShielder:
            return officers.ShielderIcon();
        case OfficerAbilityType::squadronHealer:
            return officers.SquadronHealerIcon();
        case OfficerAbilityType::mintKiller:
            return officers.MintKillerIcon();
        case OfficerAbilityType::squadronRecycler:
            return officers.RecylerIcon();
        case OfficerAbilityType::boostSquadronStealthSpeed:
            return officers.BoostStealthSquadronSpeedIcon();
        case OfficerAbilityType::weaponDestroyer:
            return officers.WeaponDestroyerIcon();
        case OfficerAbilityType::copycat:
            return officers.CopycatIcon();
        case OfficerAbilityType::sergentInstructor:
            return officers.SergentInstructorIcon();
        case OfficerAbilityType::invincibleLoneWolf:
            return officers.InvincibleLoneWolfIcon();
        case OfficerAbilityType::hcoAbilitySpeedImprove:
            return officers.HcoAbilitySpeedImproveIcon();
    }
    // Unlike GetBoostedRoom, an unknown value is not logged here; the caller sees only the empty
    // path.
    return {};
}

}  // namespace Velmora::InfoPanels
