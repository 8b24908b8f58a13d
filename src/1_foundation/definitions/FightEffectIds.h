#pragma once

#include <array>
#include <string_view>

namespace Velmora {

// The effects the fight code asks the views for by a fixed id rather than through a configured
// field: each is a template of the prefab table, and the content check holds the table to them.
namespace FightEffectIds {
inline constexpr std::string_view STEALTH_EMP = "effect-emp-1";
inline constexpr std::string_view UNSUMMON = "effect-unsummon";
inline constexpr std::string_view BOMBARDIER_NUKE = "Explosion_plasma_nuke";
inline constexpr std::string_view BOSS_CHARGE_UP = "fx-pragmah-turret-charge-up";

inline constexpr std::array<std::string_view, 4> ALL = {STEALTH_EMP, UNSUMMON, BOMBARDIER_NUKE,
                                                        BOSS_CHARGE_UP};
}  // namespace FightEffectIds

}  // namespace Velmora
