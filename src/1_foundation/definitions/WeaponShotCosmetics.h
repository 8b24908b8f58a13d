#pragma once

#include "1_foundation/engine/UnseededRandom.h"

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

    // A delay between bursts drawn anew on each call, uniform in fireDelay ± fireDelayAvgRange,
    // from the engine's cosmetic source.
    float RealFireDelay() const {
        return fireDelay - fireDelayAvgRange + Engine::UnseededRandom::Range(0.0f, 2.0f * fireDelayAvgRange);
    }
    // Shots per second over one fresh delay; 0 for a delay that is not positive.
    float FireBySeconds() const {
        const float delay = RealFireDelay();
        return delay > 0.0f ? static_cast<float>(shotByFire) / delay : 0.0f;
    }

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
