#pragma once

namespace Velmora::Fight {

// The critical effects a battleship room can suffer, and start a fight with.
enum class CriticalEffectType { damages = 0, breach = 1, fire = 2 };

}  // namespace Velmora::Fight
