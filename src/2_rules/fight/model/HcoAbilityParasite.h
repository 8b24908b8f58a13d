#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>

namespace Velmora::Fight {

class IDamageSource;

// Takes over the unit's melee target when the timer is full: the target changes sides and the
// parasite leaves the grid to ride inside it, dying with it. A unit the other side's parasite had
// taken is simply taken back, redeployed from the recapturing parasite's dock. Turrets, battleship
// parts and units that are parasites themselves are never taken; damage restarts the timer.
class HcoAbilityParasite : public HcoAbility {
public:
    explicit HcoAbilityParasite(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Parasite, _owner) {}

    float TimerDuration() const override;
    bool CanAct() const override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    bool ShouldResetTimer() const override;
    void Act() override;
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount, const IDamageSource* _source);

private:
    Engine::Subscription damageSubscription;
    Engine::Subscription ownerRemoveSubscription;
    Engine::Subscription hostRemoveSubscription;
    // The unit it rides in, while it lives.
    std::weak_ptr<HexCellObject> capturedHost;
};

}  // namespace Velmora::Fight
