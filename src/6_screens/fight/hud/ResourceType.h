#pragma once

namespace Velmora::Fight {

// The player's three resources as the command centre's counters name them.
enum class ResourceType { Commando = 0, Fuel = 1, Scrap = 2 };

}  // namespace Velmora::Fight
