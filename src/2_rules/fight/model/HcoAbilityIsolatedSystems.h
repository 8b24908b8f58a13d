#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// A marker that other rules look for by name. When a squadron with it dies, its dock is not locked.
class HcoAbilityIsolatedSystems : public HcoAbility {
public:
    explicit HcoAbilityIsolatedSystems(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::IsolatedSystems, _owner) {}
};

}  // namespace Velmora::Fight
