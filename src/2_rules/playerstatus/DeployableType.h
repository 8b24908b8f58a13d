#pragma once

namespace Velmora::Fight {

// What a dock holds: a squadron, a battleship weapon, an officer, or nothing.
enum class DeployableType { squadron = 0, weapon = 1, officer = 2, none = 3 };

}  // namespace Velmora::Fight
