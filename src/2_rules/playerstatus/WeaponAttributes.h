#pragma once

namespace Velmora::Fight {

// The attributes of a fight weapon that modifiers act on: its reload speed, the heat it makes and
// how long its effects last.
enum class WeaponAttributes { ReloadSpeedFactor = 0, HeatFactor = 1, EffectLastingFactor = 2 };

}  // namespace Velmora::Fight
