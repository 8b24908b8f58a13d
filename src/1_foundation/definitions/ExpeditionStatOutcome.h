#pragma once

namespace Velmora {

// How well an officer's chances rate on an expedition screen.
enum class ExpeditionStatOutcome : int { Bad = 0, Medium = 1, Great = 2 };

}  // namespace Velmora
