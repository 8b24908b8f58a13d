/*
 * Holds a weapon's plain numbers together with its projectile data, derives damage per second from
 * them and shows its fields to a visitor.
 */
#pragma once

#include "1_foundation/definitions/ProjectileData.h"

namespace Velmora::Fight {

// A weapon's statistics inside a definition.
struct WeaponData {
    int projectileCount = 0;
    float fireBySeconds = 0.0f;
    float aimingDuration = 0.0f;
    ProjectileData projectileData;
    int range = 0;

    int ProjectileCount() const { return projectileCount; }
    float FireBySecond() const { return fireBySeconds; }
    // Fire rate times damage of one projectile: 2 and 10 give 20. projectileCount does not enter.
    float GetDps() const { return fireBySeconds * projectileData.damages; }

    template <class V>
    void Visit(V& _v) {
        _v("projectileCount", projectileCount);
        _v("fireBySeconds", fireBySeconds);
        _v("aimingDuration", aimingDuration);
        _v("projectileData", projectileData);
        _v("range", range);
    }
};

}  // namespace Velmora::Fight
