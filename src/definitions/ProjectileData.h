/*
 * Holds the plain values of one projectile and hands each of them to a visitor under a fixed name,
 * so one list of fields serves every visitor type.
 */
#pragma once

#include "definitions/FlakData.h"
#include "definitions/HcoSpawnedData.h"
#include "definitions/HexGabarit.h"
#include "definitions/ProjectilePropagationType.h"

#include <string>

namespace Velmora::Fight {

// One projectile as a weapon fires it: damage, area, heat and what it leaves behind.
struct ProjectileData {
    // These defaults remain for any field a visitor leaves untouched: no propagation, both flags
    // off and all amounts zero.
    ProjectilePropagationType propagationType = ProjectilePropagationType::None;
    bool isAbleToPierceArmour = false;
    bool noFieldDamage = false;
    float damages = 0.0f;
    float healPercent = 0.0f;
    HexGabarit gabarit;
    float heatFactor = 0.0f;
    float additionalHeat = 0.0f;
    float speed = 0.0f;
    std::string projectileVizId;
    HcoSpawnedData weaponHcoData;
    FlakData weaponFlakBehaviour;

    // The visitor is given the fields themselves, so it may read or fill them. A new field needs
    // its own entry here, or visitors will not see it.
    template <class V>
    void Visit(V& _v) {
        _v("propagationType", propagationType);
        _v("isAbleToPierceArmour", isAbleToPierceArmour);
        _v("noFieldDamage", noFieldDamage);
        _v("damages", damages);
        _v("healPercent", healPercent);
        _v("gabarit", gabarit);
        _v("heatFactor", heatFactor);
        _v("additionalHeat", additionalHeat);
        _v("speed", speed);
        _v("projectileVizId", projectileVizId);
        _v("weaponHcoData", weaponHcoData);
        _v("weaponFlakBehaviour", weaponFlakBehaviour);
    }
};

}  // namespace Velmora::Fight
