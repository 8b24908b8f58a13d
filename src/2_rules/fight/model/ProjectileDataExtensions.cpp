/*
 * Linear searches over a shot's modifier list, which stop at the first match, so list order
 * decides between several candidates. The poison, regeneration and invincibility lookups all go
 * through the search by key.
 */
#include "2_rules/fight/model/ProjectileDataExtensions.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"

namespace Velmora::Fight {

bool ProjectileDataExtensions::HasNegativeModifiers(const ProjectileData& _data) {
    for (const HcoModifierData& modifier : _data.projectileModifiers) {
        // The sign is judged from key and sub-key together; the modifier's amount plays no part.
        if (HcoAttributeModifierExtensions::IsNegative(modifier.Key(), modifier.SubKey())) return true;
    }
    return false;
}

// Matches on the attribute a modifier changes, not on its key. The result points into the shot's
// own list, so it must not outlive that data or a change to the list.
const HcoModifierData* ProjectileDataExtensions::GetFirstModifierFor(const ProjectileData& _data,
                                                                     HcoAttribute _attribute) {
    for (const HcoModifierData& modifier : _data.projectileModifiers) {
        if (modifier.ModifiedAttribute() == _attribute) return &modifier;
    }
    return nullptr;
}

const HcoModifierData* ProjectileDataExtensions::GetFirstModifierNamed(const ProjectileData& _data,
                                                                       HcoAttributeModifierName _key) {
    for (const HcoModifierData& modifier : _data.projectileModifiers) {
        if (modifier.Key() == _key) return &modifier;
    }
    // Also the answer for an empty list.
    return nullptr;
}

const HcoModifierData* ProjectileDataExtensions::GetFirstPoisonModifier(const ProjectileData& _data) {
    return GetFirstModifierNamed(_data, HcoAttributeModifierName::Poison);
}

const HcoModifierData* ProjectileDataExtensions::GetFirstRegenModifier(const ProjectileData& _data) {
    return GetFirstModifierNamed(_data, HcoAttributeModifierName::Regen);
}

const HcoModifierData* ProjectileDataExtensions::GetFirstInvincibilityModifier(const ProjectileData& _data) {
    return GetFirstModifierNamed(_data, HcoAttributeModifierName::Invincible);
}

}  // namespace Velmora::Fight
