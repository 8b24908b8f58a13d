#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"

#include "2_rules/playerstatus/DockType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::PlayerStatus {

// The per-room lookups: the support dock kind, the launch dock kind, the critical-recovery
// duration and the room's icon.
class BattleshipRoomExtensions {
public:
    // Every room value in declaration order.
    static constexpr std::array<BattleshipRoom, 5> battleshipRooms{
        BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons, BattleshipRoom::None,
        BattleshipRoom::All};

    static std::string_view Name(BattleshipRoom _room);
    static Fight::DockType GetSupportDockType(BattleshipRoom _room);
    // The launch docks of the room: none for the hull and for None.
    static std::optional<Fight::DockType> GetDockType(BattleshipRoom _room);
    // The fight tuning's duration times the difficulty's factor.
    static float GetCriticalRecoveryDuration(BattleshipRoom _room);
    // The sprite id; empty for None.
    static std::string GetIcon(BattleshipRoom _room);
};

}  // namespace Velmora::PlayerStatus
