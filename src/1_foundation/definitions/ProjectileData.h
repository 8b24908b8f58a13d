#pragma once

#include "1_foundation/definitions/FlakData.h"
#include "1_foundation/definitions/HcoModifierData.h"
#include "1_foundation/definitions/HcoSpawnedData.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/ProjectilePropagationType.h"

#include <string>
#include <vector>

namespace Velmora::Fight {

// One projectile as a weapon fires it: damage, area, heat, flight, what it leaves behind and the
// modifiers it puts on the units it strikes.
struct ProjectileData {
    ProjectilePropagationType propagationType = ProjectilePropagationType::None;
    bool isAbleToPierceArmour = false;
    bool noFieldDamage = false;
    float damages = 0.0f;
    float healPercent = 0.0f;
    HexGabarit gabarit;
    float heatFactor = 0.0f;
    float additionalHeat = 0.0f;
    // World units per second; -1 in sub-projectile data means an instant flight.
    float speed = 0.0f;
    std::string projectileVizId;
    HcoSpawnedData weaponHcoData;
    FlakData weaponFlakBehaviour;
    bool oneCentralVizOnly = false;
    // The impact strikes the target unit alone instead of the cells under the area.
    bool damageUnitOnly = false;
    float subProjectileSpeed = 0.0f;
    // The view of the sub-projectiles; when set, the shot splits at impact into one per cell.
    std::string subProjectileVizId;
    // Cells without occupant are skipped at impact and get no sub-projectile.
    bool onCellWithUnitsOnly = false;
    bool engineMeltdown = false;
    std::vector<HcoModifierData> projectileModifiers;

    bool HasModifiers() const { return !projectileModifiers.empty(); }
    bool HasSubProjectile() const { return !subProjectileVizId.empty(); }
    bool HasSpawnedHco() const { return weaponHcoData.HasSomethingToSpawn(); }
    bool HasSpawnedDOT() const { return HasSpawnedHco() && weaponHcoData.damagePerSec > 0.0f; }
    bool HasValues() const {
        return HasSpawnedHco() || damages > 0.0f || !gabarit.Empty() || speed > 0.0f ||
               !projectileVizId.empty() || HasModifiers();
    }
    // A copy flying at the sub-projectile speed with the sub-projectile's view, striking one cell
    // and splitting no further. The caller checks HasSubProjectile first.
    ProjectileData GetSubProjectileData() const {
        ProjectileData sub = *this;
        sub.speed = subProjectileSpeed;
        sub.projectileVizId = subProjectileVizId;
        sub.subProjectileVizId.clear();
        sub.gabarit = HexGabarit(std::vector<HexGabaritItem>{HexGabaritItem(0, 0)});
        return sub;
    }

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
        _v("oneCentralVizOnly", oneCentralVizOnly);
        _v("damageUnitOnly", damageUnitOnly);
        _v("subProjectileSpeed", subProjectileSpeed);
        _v("subProjectileVizId", subProjectileVizId);
        _v("onCellWithUnitsOnly", onCellWithUnitsOnly);
        _v("engineMeltdown", engineMeltdown);
        _v("projectileModifiers", projectileModifiers);
    }
};

}  // namespace Velmora::Fight
