#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// The unit deals damage around it when it dies; the damage grows with its tier.
class HcoAbilityKamikaze : public HcoAbility {
public:
    explicit HcoAbilityKamikaze(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::Kamikaze, _owner) {}

    // The damage of a unit of that tier.
    static float Damages(int _tier);
    void OnAbilityAdded() override;
    // The damage stays with the unit.
    void OnAbilityRemoved() override {}
};

}  // namespace Velmora::Fight
