#pragma once

namespace Velmora {

// A run's difficulty; None means no override.
enum class Difficulty { None = 0, Easy = 1, Normal = 2, Hard = 3 };

}  // namespace Velmora
