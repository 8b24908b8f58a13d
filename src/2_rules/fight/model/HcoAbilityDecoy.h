#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {

// The unit draws the enemies' fire, and every enemy squadron standing next to it is pinned: it
// stops and cannot move while it stays there, unless it moves freely. The set of pinned enemies is
// worked out again on every update; a stun on the decoy lifts its decoy status, and the pinning
// with it, until the stun ends.
class HcoAbilityDecoy : public HcoAbility {
public:
    explicit HcoAbilityDecoy(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::Decoy, _owner) {}

    void Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void OnDeactivatedChangedCb(HexCellObject& _unit);
    void OnHcoRemoveCb();
    void CheckNeighbours();
    void TryAddModifier(HexCellObject& _unit);
    void TryRemoveModifier(HexCellObject& _unit);
    // The enemies pinned now, in the order found.
    std::vector<HexCellObject*> ModifiedHcos() const;

private:
    // Held weakly: a pinned unit may leave the fight before the decoy looks again.
    std::vector<std::weak_ptr<HexCellObject>> modifiedHcos;
    std::vector<std::weak_ptr<HexCellObject>> previous;
    Engine::Subscription removeSubscription;
    Engine::Subscription deactivatedSubscription;
};

}  // namespace Velmora::Fight
