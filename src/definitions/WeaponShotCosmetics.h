#pragma once

namespace Velmora::Fight {

// The rhythm of a squadron's cosmetic fire: bursts, shots per burst and the speed of the shots.
// Read by the squadron ship visuals; it changes nothing in the fight model.
struct WeaponShotCosmetics {
    float fireDelay = 0.0f;
    float fireDelayAvgRange = 0.0f;
    int shotByFire = 0;
    float delayBetweenShot = 0.0f;
    float projectileSpeed = 0.0f;
    bool targetMainHcoCenter = false;

    template <class V>
    void Visit(V& _v) {
        _v("fireDelay", fireDelay);
        _v("fireDelayAvgRange", fireDelayAvgRange);
        _v("shotByFire", shotByFire);
        _v("delayBetweenShot", delayBetweenShot);
        _v("projectileSpeed", projectileSpeed);
        _v("targetMainHcoCenter", targetMainHcoCenter);
    }
};

}  // namespace Velmora::Fight
