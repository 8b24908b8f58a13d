#pragma once

#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::Fight {

class Battlefield;
class IDeployableWeapon;

// Watches the battleship weapons of a fight: a weapon's shot is released by its weapon visual, so a
// weapon that starts firing with no visual bound to it (its visual or its door is missing) never
// fires. The first such firing of a fight is reported as an error, naming the weapon.
class WeaponFireWatch {
public:
    // Follows the weapons the battlefield deploys, from now on; a new fight reports afresh.
    void Watch(Battlefield& _battlefield);
    void Stop();
    bool HasReported() const { return reported; }

private:
    struct Watched {
        const IDeployableWeapon* weapon = nullptr;
        Engine::Subscription fireStarted;
    };

    void OnWeaponDeployedCb(IDeployableWeapon& _weapon);
    void OnWeaponUnDeployedCb(IDeployableWeapon& _weapon);

    std::vector<Engine::Subscription> battlefieldSubscriptions;
    std::vector<Watched> watched;
    bool reported = false;
};

}  // namespace Velmora::Fight
