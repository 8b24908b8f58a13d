#pragma once

namespace Velmora::PlayerStatus {

// The player's three countable resources.
enum class ResourceType { Commando = 0, Fuel = 1, Scrap = 2 };

}  // namespace Velmora::PlayerStatus
