// A battleship's room heat, the critical recovery of its rooms and the hangar repair of its
// squadrons.

#include "2_rules/playerstatus/BattleshipState.h"

#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include "1_foundation/definitions/AuxSysGenerator.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/DockTypeExtension.h"
#include "2_rules/playerstatus/FightFlowFactory.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/ISquadronUnit.h"
#include "2_rules/profile/ICurrentProfile.h"

#include <algorithm>
#include <cmath>

namespace Velmora::PlayerStatus {

namespace {

constexpr std::string_view kOfficerWeaponBoost = "officer-weapon-boost";
constexpr BattleshipRoom kRooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                     BattleshipRoom::Weapons};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Heat

float BattleshipState::GetRoomHeat(BattleshipRoom _room) const {
    // A room without an entry reads as zero heat, so this getter alone can't tell an unregistered
    // room from a cold one.
    const auto heat = heatByRoom.find(_room);
    return heat == heatByRoom.end() ? 0.0f : heat->second;
}

float BattleshipState::GetRoomMaxHeat(BattleshipRoom _room) const {
    const auto heat = maxHeatByRoom.find(_room);
    return heat == maxHeatByRoom.end() ? 0.0f : heat->second;
}

// Changes only the ceilings. Heat already stored stays as it is, even above a lowered maximum,
// until the next AddRoomHeat clamps it.
void BattleshipState::SetRoomsMaxHeat(int _heat) {
    for (BattleshipRoom room : kRooms) maxHeatByRoom[room] = static_cast<float>(_heat);
}

// Heat changes only for rooms that already have an entry; for others the call does nothing and
// creates none. A negative amount cools the room.
void BattleshipState::AddRoomHeat(BattleshipRoom _room, float _heat) {
    const auto heat = heatByRoom.find(_room);
    if (heat == heatByRoom.end()) return;
    // A room with no maximum gets 0 here, which pins its heat to 0. The outer max keeps a negative
    // maximum from producing negative heat.
    const float maximum = std::max(0.0f, GetRoomMaxHeat(_room));
    // Clamps to the range from 0 to the maximum. With heat 90 and maximum 100, adding 25 gives
    // 100, and adding -120 gives 0.
    heat->second = std::min(std::max(heat->second + _heat, 0.0f), maximum);
}

void BattleshipState::ResetRoomHeat(BattleshipRoom _room) {
    const auto heat = heatByRoom.find(_room);
    if (heat != heatByRoom.end()) heat->second = 0.0f;
}

// Returns a fraction, not a value out of 100: heat 30 with maximum 120 gives 0.25. Unlike
// GetRoomHeat, it reports a room that has no entry before returning 0.
float BattleshipState::GetRoomHeatNormalizedPercent(BattleshipRoom _room) const {
    const auto heat = heatByRoom.find(_room);
    if (heat == heatByRoom.end()) {
        Engine::PlatformLog::Assert(std::string(BattleshipRoomExtensions::Name(_room)) +
                                    " key doesn't exist");
        return 0.0f;
    }
    const float maximum = GetRoomMaxHeat(_room);
    // A missing or zero maximum yields 0 instead of a division by zero.
    return maximum <= 0.0f ? 0.0f : heat->second / maximum;
}

// ---------------------------------------------------------------------------------------------
// Critical recovery

void BattleshipState::SetCriticalRecoveryOnRoomDocks(BattleshipRoom _room, bool _recovering) {
    // Each room reaches its docks by its own route: the hull goes through the support docks, the
    // other two through the dock type mapped to the room. Rooms outside these three have no docks
    // to flag and are ignored.
    switch (_room) {
        case BattleshipRoom::Hull:
            ForEachSupportDock([&](Fight::IDock& _dock) { _dock.SetIsRecoveringFromCritical(_recovering); },
                               BattleshipRoom::None);
            break;
        case BattleshipRoom::Squadrons:
        case BattleshipRoom::Weapons: {
            const std::optional<Fight::DockType> type = BattleshipRoomExtensions::GetDockType(_room);
            if (type)
                ForEachDock([&](Fight::IDock& _dock) { _dock.SetIsRecoveringFromCritical(_recovering); },
                            *type);
            break;
        }
        default:
            break;
    }
}

// Starts recovery, or restarts it at full duration if it is already running. The timer and the
// dock flags are set before the events, so listeners that query the room already see it
// recovering.
void BattleshipState::LockDockForCriticalRecovery(BattleshipRoom _room) {
    criticalRecoveryTimers[_room] = BattleshipRoomExtensions::GetCriticalRecoveryDuration(_room);
    SetCriticalRecoveryOnRoomDocks(_room, true);
    NotifyRoomStateChange(_room);
    OnCriticalRecoveryStateChanged.Raise(_room);
}

// Ends recovery whatever time is left. The entry is kept at zero instead of erased, and the room's
// heat is cleared, so it comes back cold.
void BattleshipState::UnlockDockForCriticalRecovery(BattleshipRoom _room) {
    criticalRecoveryTimers[_room] = 0.0f;
    ResetRoomHeat(_room);
    SetCriticalRecoveryOnRoomDocks(_room, false);
    NotifyRoomStateChange(_room);
    OnCriticalRecoveryStateChanged.Raise(_room);
}

void BattleshipState::UpdateCriticalRecoveries(float _deltaTime) {
    // The room keys are copied first because unlocking raises events while the loop runs, and a
    // listener that locks another room may insert into the map being walked.
    tmpRoomBuffer.clear();
    for (const auto& [room, timer] : criticalRecoveryTimers) tmpRoomBuffer.push_back(room);
    for (BattleshipRoom room : tmpRoomBuffer) {
        const float timer = criticalRecoveryTimers[room];
        // Finished rooms keep an entry at zero. Without this check they would be unlocked again on
        // each update, wiping their heat and raising the events anew.
        if (timer <= 0.0f) continue;
        const float left = timer - _deltaTime;
        // With 0.5 left, a step of 0.2 stores 0.3, while a step of 0.5 or more ends the recovery.
        // Time beyond the end is dropped.
        if (left <= 0.0f) {
            UnlockDockForCriticalRecovery(room);
            criticalRecoveryTimers[room] = 0.0f;
        } else {
            criticalRecoveryTimers[room] = left;
        }
    }
}

void BattleshipState::ClearCriticalRecoveries() {
    tmpRoomBuffer.clear();
    for (const auto& [room, timer] : criticalRecoveryTimers) tmpRoomBuffer.push_back(room);
    // Finished rooms still in the map are unlocked too, so their heat is reset and their events
    // are raised as well. The map is emptied only afterwards, because unlocking writes to it.
    for (BattleshipRoom room : tmpRoomBuffer) UnlockDockForCriticalRecovery(room);
    criticalRecoveryTimers.clear();
}

float BattleshipState::GetRoomCriticalRecoveryTimeLeft(BattleshipRoom _room) const {
    const auto timer = criticalRecoveryTimers.find(_room);
    return timer == criticalRecoveryTimers.end() ? 0.0f : timer->second;
}

// Gives the share still to wait, not the progress made: it starts at 1 after locking and falls to
// 0. With a duration of 12 and 3 left it returns 0.25.
float BattleshipState::GetRoomCriticalRecoveryPercent(BattleshipRoom _room) const {
    const float duration = BattleshipRoomExtensions::GetCriticalRecoveryDuration(_room);
    return duration <= 0.0f ? 0.0f : GetRoomCriticalRecoveryTimeLeft(_room) / duration;
}

bool BattleshipState::IsRoomRecoveringFromCritical(BattleshipRoom _room) const {
    // Holds for rooms never locked and for rooms whose timer ran out, since both read as zero time
    // left.
    return GetRoomCriticalRecoveryTimeLeft(_room) > 0.0f;
}

void BattleshipState::NotifyRoomStateChange(BattleshipRoom _room) {
    OnRoomStateChange.Raise(_room);
}

void BattleshipState::RoomHovered(BattleshipRoom _room, bool _hovered) {
    OnRoomHoverChange.Raise(_room, _hovered);
}

// ---------------------------------------------------------------------------------------------
// Hangar repair

float BattleshipState::GetSquadronDockHealAmount(const Fight::ISquadronUnit& _squadron,
                                                 float _deltaTime) const {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration there are no healing rules to apply, so nothing is healed.
    if (configuration == nullptr) return 0.0f;
    return configuration->FightConfiguration().GetAmountHealed(
        _deltaTime, _squadron.LifeMax(), _squadron.Life(),
        HasAuxiliarySystemType(AuxiliarySystemType::RepairDrones),
        HasAuxiliarySystemType(AuxiliarySystemType::MutatorEmpireVidiza),
        configuration->AuxiliarySystemsConfig());
}

float BattleshipState::GetTimeBeforeSquadronDockHeal(const ISquadron& _squadron) const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0.0f;
    // A wrecked squadron is timed up to its wrecked life, an intact one up to its full life.
    const float target = _squadron.Wrecked() ? _squadron.WreckedLife() : _squadron.LifeMax();
    return configuration->FightConfiguration().GetTimeBeforeHealed(
        target, _squadron.Life(), HasAuxiliarySystemType(AuxiliarySystemType::RepairDrones),
        HasAuxiliarySystemType(AuxiliarySystemType::MutatorEmpireVidiza) && !_squadron.Wrecked(),
        configuration->AuxiliarySystemsConfig());
}

}  // namespace Velmora::PlayerStatus
