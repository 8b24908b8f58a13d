#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// The unit moves freely: nothing slows, pins or holds it.
class HcoAbilityFreeMove : public HcoAbility {
public:
    explicit HcoAbilityFreeMove(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::FreeMove, _owner) {}

    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
};

}  // namespace Velmora::Fight
