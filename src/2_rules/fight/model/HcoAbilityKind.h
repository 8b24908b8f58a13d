#pragma once

namespace Velmora::Fight {

// How an ability uses its timer: never (it works through what it sets up when added), to act each
// time the timer is full, or to switch on when the timer is full and stay on until switched off.
enum class HcoAbilityKind { Passive = 0, Action = 1, Status = 2 };

}  // namespace Velmora::Fight
