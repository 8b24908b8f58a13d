/*
 * Turns deploy events into one fire subscription per deployed weapon, and checks for a bound
 * visual when that weapon starts firing. Undeploying or stopping drops the entry together with its
 * subscription. One flag shared by all entries limits the log to a single error per call to Watch.
 */
#include "6_screens/fight/view/WeaponFireWatch.h"

#include "6_screens/fight/view/WeaponViz.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include <algorithm>

namespace Velmora::Fight {

void WeaponFireWatch::Watch(Battlefield& _battlefield) {
    Stop();
    reported = false;
    battlefieldSubscriptions.push_back(_battlefield.OnWeaponDeployed.Subscribe(
        [this](IDeployableWeapon& _weapon) { OnWeaponDeployedCb(_weapon); }));
    battlefieldSubscriptions.push_back(_battlefield.OnWeaponUnDeployed.Subscribe(
        [this](IDeployableWeapon& _weapon) { OnWeaponUnDeployedCb(_weapon); }));
}

// Leaves the reported flag as it is, so HasReported still answers for the fight just ended.
void WeaponFireWatch::Stop() {
    battlefieldSubscriptions.clear();
    watched.clear();
}

void WeaponFireWatch::OnWeaponDeployedCb(IDeployableWeapon& _weapon) {
    auto* deployable = dynamic_cast<DeployableWeapon*>(&_weapon);
    if (deployable == nullptr) return;
    // Drops an entry already held for this weapon, so a repeated deployment still leaves one
    // subscription.
    OnWeaponUnDeployedCb(_weapon);
    Watched entry;
    entry.weapon = &_weapon;
    entry.fireStarted = deployable->GetWeapon().OnFireStarted.Subscribe([this, deployable](Weapon& _fired) {
        // The visual is looked up at firing time, so one bound after deployment still counts.
        if (reported || WeaponViz::FindForWeapon(&_fired) != nullptr) return;
        reported = true;
        Engine::PlatformLog::Write(
            Engine::LogType::Error,
            "The battleship weapon " + deployable->ToString() +
                " has no weapon visual in the fight (its visual or its weapon door is missing): "
                "it cannot fire");
    });
    watched.push_back(std::move(entry));
}

void WeaponFireWatch::OnWeaponUnDeployedCb(IDeployableWeapon& _weapon) {
    watched.erase(std::remove_if(watched.begin(), watched.end(),
                                 [&_weapon](const Watched& _entry) { return _entry.weapon == &_weapon; }),
                  watched.end());
}

}  // namespace Velmora::Fight
