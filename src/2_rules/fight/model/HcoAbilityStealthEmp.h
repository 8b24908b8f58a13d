#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

// Stuns every enemy on and around the unit's cell the moment the unit becomes visible.
class HcoAbilityStealthEmp : public HcoAbility {
public:
    explicit HcoAbilityStealthEmp(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::StealthEmp, _owner) {}

    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void OnAttributeChangedCb(HcoAttribute _attribute, float _previousValue, float _currentValue);
    // The stun burst: every enemy at distance 0 to 1, for that long; then the effect.
    static void Emp(HcoAbility& _ability, HexCellObject& _owner, float _duration);

private:
    Engine::Subscription attributeSubscription;
};

}  // namespace Velmora::Fight
