#pragma once

namespace Velmora::PlayerStatus {

// The player's spendable resources. Stored as the integer value.
enum class ResourceType {
    Commando = 0,
    Fuel = 1,
    Scrap = 2,
};

}  // namespace Velmora::PlayerStatus
