/*
 * Gives the kinds of reaction fixed numbers and turns each one into its enumerator's name. The
 * name is the base of the text an action prints about itself: AbstractCombatAction::ToString
 * copies it into a std::string, and squadron actions append their settings to that. The views
 * returned point at string literals, so they stay valid for the whole run and need no allocation.
 */
#pragma once

#include <string_view>

namespace Velmora::Fight::AI::Actions {

// The vocabulary of the enemy admiral's reactions (8 is not used).
enum class AICombatActionType {
    NoCombatAction = 0,
    SquadronMoveAlongStaticPath = 1,
    RepairCritical = 2,
    SendBackup = 3,
    SetDefenseWall = 4,
    SquadronAttackBattleship = 5,
    SquadronAttackSquadron = 6,
    SquadronSmartRanged = 7,
    // The numbering jumps from 7 to 9 here. Without the written values SquadronDeploy and the
    // entries after it would each move down by one.
    SquadronDeploy = 9,
    SquadronMove = 10,
    SquadronMoveToCorner = 11,
    SquadronUndeploy = 12,
    WeaponDeploy = 13,
    WeaponFireAtBattleship = 14,
    WeaponFireAtSquadron = 15,
    WeaponUndeploy = 16,
    SquadronMoveToAvoidBattleshipProjectile = 17,
    DeploySupportOfficer = 18,
    MoveSupportOfficerForCriticRepair = 19,
    UnDeploySupportOfficer = 20,
    CaptureCapturable = 21
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point at one
// that was added without a name here. Being constexpr, it can also be evaluated at compile time.
constexpr std::string_view ToString(AICombatActionType _type) {
    switch (_type) {
        case AICombatActionType::NoCombatAction:
            return "NoCombatAction";
        case AICombatActionType::SquadronMoveAlongStaticPath:
            return "SquadronMoveAlongStaticPath";
        case AICombatActionType::RepairCritical:
            return "RepairCritical";
        case AICombatActionType::SendBackup:
            return "SendBackup";
        case AICombatActionType::SetDefenseWall:
            return "SetDefenseWall";
        case AICombatActionType::SquadronAttackBattleship:
            return "SquadronAttackBattleship";
        case AICombatActionType::SquadronAttackSquadron:
            return "SquadronAttackSquadron";
        case AICombatActionType::SquadronSmartRanged:
            return "SquadronSmartRanged";
        case AICombatActionType::SquadronDeploy:
            return "SquadronDeploy";
        case AICombatActionType::SquadronMove:
            return "SquadronMove";
        case AICombatActionType::SquadronMoveToCorner:
            return "SquadronMoveToCorner";
        case AICombatActionType::SquadronUndeploy:
            return "SquadronUndeploy";
        case AICombatActionType::WeaponDeploy:
            return "WeaponDeploy";
        case AICombatActionType::WeaponFireAtBattleship:
            return "WeaponFireAtBattleship";
        case AICombatActionType::WeaponFireAtSquadron:
            return "WeaponFireAtSquadron";
        case AICombatActionType::WeaponUndeploy:
            return "WeaponUndeploy";
        case AICombatActionType::SquadronMoveToAvoidBattleshipProjectile:
            return "SquadronMoveToAvoidBattleshipProjectile";
        case AICombatActionType::DeploySupportOfficer:
            return "DeploySupportOfficer";
        case AICombatActionType::MoveSupportOfficerForCriticRepair:
            return "MoveSupportOfficerForCriticRepair";
        case AICombatActionType::UnDeploySupportOfficer:
            return "UnDeploySupportOfficer";
        case AICombatActionType::CaptureCapturable:
            return "CaptureCapturable";
    }
    // Reached only by a value that matches no enumerator, such as 8 cast to the type.
    return "";
}

}  // namespace Velmora::Fight::AI::Actions
