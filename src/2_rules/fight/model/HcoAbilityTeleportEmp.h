#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Fight {

// Stuns every enemy on and around the unit's cell when it arrives from a jump its player ordered
// (not when it jumps home to its dock).
class HcoAbilityTeleportEmp : public HcoAbility {
public:
    explicit HcoAbilityTeleportEmp(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::TeleportEmp, _owner) {}

    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void OnTeleportedCb(HexCellObject& _unit, Engine::Vector3 _startPosition, Engine::Vector3 _endPosition);

private:
    Engine::Subscription teleportSubscription;
};

}  // namespace Velmora::Fight
