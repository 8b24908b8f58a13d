#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// A marker that other rules look for by name. A squadron with it leaves no wreck.
class HcoAbilityBasicTechnology : public HcoAbility {
public:
    explicit HcoAbilityBasicTechnology(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::BasicTechnology, _owner) {}
};

}  // namespace Velmora::Fight
