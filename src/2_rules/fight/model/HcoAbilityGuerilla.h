#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// The unit has the guerilla status: the enemies it engages in melee are held.
class HcoAbilityGuerilla : public HcoAbility {
public:
    explicit HcoAbilityGuerilla(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::Guerilla, _owner) {}

    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
};

}  // namespace Velmora::Fight
