/*
 * Runs the stealth ability's stun burst when the owner's teleport event reports an arrival that
 * passes the checks in the callback.
 */
#include "2_rules/fight/model/HcoAbilityTeleportEmp.h"

#include "2_rules/fight/model/HcoAbilityStealthEmp.h"
#include "2_rules/fight/model/HcoSquadron.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

#include <limits>

namespace Velmora::Fight {

void HcoAbilityTeleportEmp::OnAbilityAdded() {
    teleportSubscription =
        hco.OnTeleported.Subscribe([this](HexCellObject& _unit, Engine::Vector3 _start,
                                          Engine::Vector3 _end) { OnTeleportedCb(_unit, _start, _end); });
}

void HcoAbilityTeleportEmp::OnAbilityRemoved() {
    teleportSubscription = Engine::Subscription();
}

void HcoAbilityTeleportEmp::OnTeleportedCb(HexCellObject&, Engine::Vector3, Engine::Vector3 _endPosition) {
    if (_endPosition.x == std::numeric_limits<float>::infinity()) return;
    bool allowed = true;
    // Only squadrons can be on their way to undeploy, so other units skip this check.
    if (const auto* squadron = dynamic_cast<const HcoSquadron*>(&hco))
        allowed = !squadron->ShouldEffectivelyUndeploy();
    if (allowed && hco.HasUserDefinedDestination() && hco.State() != HcoState::beingRemoved) {
        // The burst centres on the cell the owner holds at this moment, not on the reported end
        // position.
        HcoAbilityStealthEmp::Emp(*this, hco, Settings().TeleportEmpDuration());
    }
}

}  // namespace Velmora::Fight
