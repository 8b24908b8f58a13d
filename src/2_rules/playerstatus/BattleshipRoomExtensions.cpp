/*
 * Maps a battleship room to its dock kinds, its critical-recovery time and its icon. Each lookup
 * is a stateless switch that reads the tuning and the current run afresh at every call, so nothing
 * is cached between fights. Hull, Squadrons and Weapons have entries of their own, and None gets a
 * quiet neutral answer. A room that a lookup does not handle, such as All, raises an assert
 * carrying its Name and then still returns a usable fallback.
 */
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::PlayerStatus {

std::string_view BattleshipRoomExtensions::Name(BattleshipRoom _room) {
    switch (_room) {
        case BattleshipRoom::Hull:
            return "Hull";
        case BattleshipRoom::Squadrons:
            return "Squadrons";
        case BattleshipRoom::Weapons:
            return "Weapons";
        case BattleshipRoom::None:
            return "None";
        case BattleshipRoom::All:
            return "All";
    }
    // Reached when the value matches no enumerator, for instance after a cast from a bad integer.
    // The asserts below can therefore print any room.
    return "?";
}

// None shares the hull's support dock without an assert, while All asserts first and then gets the
// same answer.
Fight::DockType BattleshipRoomExtensions::GetSupportDockType(BattleshipRoom _room) {
    switch (_room) {
        case BattleshipRoom::Hull:
        case BattleshipRoom::None:
            return Fight::DockType::supportHull;
        case BattleshipRoom::Squadrons:
            return Fight::DockType::supportSquadron;
        case BattleshipRoom::Weapons:
            return Fight::DockType::supportWeapon;
        default:
            break;
    }
    Engine::PlatformLog::Assert("Not implemented room for GetSupportDockType: " + std::string(Name(_room)));
    return Fight::DockType::supportHull;
}

// An empty result has two sources: Hull and None have no launch dock, and All lands there after
// the assert. Callers must test the optional before using it.
std::optional<Fight::DockType> BattleshipRoomExtensions::GetDockType(BattleshipRoom _room) {
    switch (_room) {
        case BattleshipRoom::Hull:
        case BattleshipRoom::None:
            return std::nullopt;
        case BattleshipRoom::Squadrons:
            return Fight::DockType::squadron;
        case BattleshipRoom::Weapons:
            return Fight::DockType::weapon;
        default:
            break;
    }
    Engine::PlatformLog::Assert("Not implemented room for GetDockType: " + std::string(Name(_room)));
    return std::nullopt;
}

// Picks the room's base duration, then scales it by the run's difficulty: a base of 10 with a
// factor of 1.5 gives 15. Without a configuration the answer is 0.
float BattleshipRoomExtensions::GetCriticalRecoveryDuration(BattleshipRoom _room) {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0.0f;
    const FightConfiguration& fight = configuration->FightConfiguration();
    float duration = 0.0f;
    switch (_room) {
        case BattleshipRoom::Hull:
            duration = fight.HullCriticalRecoveryDuration();
            break;
        case BattleshipRoom::Squadrons:
            duration = fight.SquadronCriticalRecoveryDuration();
            break;
        case BattleshipRoom::Weapons:
            duration = fight.WeaponCriticalRecoveryDuration();
            break;
        case BattleshipRoom::None:
            return 0.0f;
        default:
            Engine::PlatformLog::Assert("Not implemented room for GetCriticalRecoveryDuration: " +
                                        std::string(Name(_room)));
            return 0.0f;
    }
    const ICurrentRun* run = CurrentRun::Get();
    // With no run or no difficulty settings the base duration is returned unscaled.
    const DifficultyConfiguration* difficulty =
        run == nullptr ? nullptr : run->CurrentDifficultyConfiguration();
    return difficulty == nullptr ? duration : duration * difficulty->CriticalRecoveryDurationFactor();
}

// The configuration is tested inside each case rather than up front, so an unsupported room still
// asserts when no configuration is loaded.
std::string BattleshipRoomExtensions::GetIcon(BattleshipRoom _room) {
    const Configuration* configuration = GameConfig::Configuration();
    switch (_room) {
        case BattleshipRoom::Hull:
            return configuration == nullptr ? ""
                                            : configuration->FightConfiguration().BattleshipRoomLifeSprite();
        case BattleshipRoom::Squadrons:
            return configuration == nullptr
                       ? ""
                       : configuration->FightConfiguration().BattleshipRoomSquadronsSprite();
        case BattleshipRoom::Weapons:
            return configuration == nullptr
                       ? ""
                       : configuration->FightConfiguration().BattleshipRoomWeaponsSprite();
        case BattleshipRoom::None:
            return "";
        default:
            break;
    }
    Engine::PlatformLog::Assert("Not implemented room for GetIcon: " + std::string(Name(_room)));
    return "";
}

}  // namespace Velmora::PlayerStatus
