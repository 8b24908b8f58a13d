#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// A marker that other rules look for by name. The battleship deploys every squadron with it at the start of a
// fight, each through a dock of its own.
class HcoAbilityVanguard : public HcoAbility {
public:
    explicit HcoAbilityVanguard(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::Vanguard, _owner) {}
};

}  // namespace Velmora::Fight
