#pragma once

#include "1_foundation/definitions/ProjectileData.h"

#include <optional>

namespace Velmora::Fight {

// The questions about a shot's data that need the modifier names' rules.
class ProjectileDataExtensions {
public:
    // Some modifier of the shot is negative by its key and sub-key.
    static bool HasNegativeModifiers(const ProjectileData& _data);
    static const HcoModifierData* GetFirstModifierFor(const ProjectileData& _data, HcoAttribute _attribute);
    static const HcoModifierData* GetFirstModifierNamed(const ProjectileData& _data,
                                                        HcoAttributeModifierName _key);
    // The shot's first modifier that poisons, regenerates or makes invincible, or none.
    static const HcoModifierData* GetFirstPoisonModifier(const ProjectileData& _data);
    static const HcoModifierData* GetFirstRegenModifier(const ProjectileData& _data);
    static const HcoModifierData* GetFirstInvincibilityModifier(const ProjectileData& _data);
};

}  // namespace Velmora::Fight
