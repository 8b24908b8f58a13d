/*
 * Numbers the unit attributes from 0 without gaps, so that a value can serve directly as an array
 * index. The count and the name table in ToString depend on that numbering and must change
 * together with the enum. IsMoveAttribute stands apart from the table and picks out attributes by
 * value. Everything here is constexpr or a constant and can be used at compile time.
 */
#pragma once

#include <array>
#include <string_view>

namespace Velmora::Fight {

// The attributes of a battlefield unit that modifiers act on. Flags read true when not 0.
enum class HcoAttribute {
    // The values are written out because each one is also a position in the name table; inserting
    // an attribute in the middle shifts the names of those after it.
    Speed = 0,
    Visibility = 1,
    Decoy = 2,
    MeleeFireReloadTimeAcceleration = 3,
    RangedFireReloadTimeAcceleration = 4,
    RepelStrength = 5,
    RepelTimer = 6,
    Guerilla = 7,
    Invincibility = 8,
    Unmovable = 9,
    DamageOnDeath = 10,
    Krafted = 11,
    SneakDamage = 12,
    Attackable = 13,
    PhasedOut = 14,
    IgnoreAsteroidSlowdown = 15,
    CanStealthInAsteroid = 16,
    AbilitySpeedFactor = 17,
    HealthPerSecond = 18,
    PercentHealthPerSecond = 19,
    FreeMove = 20,
    DamageTakenFactor = 21,
    DamageToBattleshipRatio = 22,
    IgnoreFleeSlowDown = 23,
    Virtual = 24,
};

// One more than the last value: Virtual is 24, so the count is 25. Raise it when an attribute is
// appended, or ToString treats the new one as unknown.
inline constexpr int HCO_ATTRIBUTE_COUNT = 25;

constexpr std::string_view ToString(HcoAttribute _attribute) {
    // Names stand in enum order. Too many names fail to compile, but a missing one does not: the
    // array is then filled up with empty views at its end.
    constexpr std::array<std::string_view, HCO_ATTRIBUTE_COUNT> names = {"Speed",
                                                                         "Visibility",
                                                                         "Decoy",
                                                                         "MeleeFireReloadTimeAcceleration",
                                                                         "RangedFireReloadTimeAcceleration",
                                                                         "RepelStrength",
                                                                         "RepelTimer",
                                                                         "Guerilla",
                                                                         "Invincibility",
                                                                         "Unmovable",
                                                                         "DamageOnDeath",
                                                                         "Krafted",
                                                                         "SneakDamage",
                                                                         "Attackable",
                                                                         "PhasedOut",
                                                                         "IgnoreAsteroidSlowdown",
                                                                         "CanStealthInAsteroid",
                                                                         "AbilitySpeedFactor",
                                                                         "HealthPerSecond",
                                                                         "PercentHealthPerSecond",
                                                                         "FreeMove",
                                                                         "DamageTakenFactor",
                                                                         "DamageToBattleshipRatio",
                                                                         "IgnoreFleeSlowDown",
                                                                         "Virtual"};
    // The range check covers integers cast to the enum. Virtual gives index 24 and its name, while
    // 25 or -1 gives an empty view. The returned view points at a string literal, so it stays
    // valid after the local table is gone.
    const int index = static_cast<int>(_attribute);
    return index >= 0 && index < HCO_ATTRIBUTE_COUNT ? names[static_cast<std::size_t>(index)]
                                                     : std::string_view{};
}

// Which unit attributes move the unit: modifiers on them are ignored while it moves freely.
class HcoAttributeExtensions {
public:
    // Unmovable counts as well as Speed, because it decides whether the unit moves at all.
    static constexpr bool IsMoveAttribute(HcoAttribute _attribute) {
        return _attribute == HcoAttribute::Speed || _attribute == HcoAttribute::Unmovable;
    }
};

}  // namespace Velmora::Fight
