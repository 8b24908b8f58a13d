/*
 * Declares a passive ability whose whole effect lies in its add and remove hooks, with no action
 * of its own.
 */
#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// The unit cannot be attacked.
class HcoAbilityNano : public HcoAbility {
public:
    explicit HcoAbilityNano(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::Nano, _owner) {}

    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
};

}  // namespace Velmora::Fight
