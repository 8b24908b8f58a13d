#pragma once

#include "2_rules/fight/model/HcoAbilityStealth.h"

namespace Velmora::Fight {

// Stealth with its own, shorter delay.
class HcoAbilitySuperStealth : public HcoAbilityStealth {
public:
    explicit HcoAbilitySuperStealth(HexCellObject& _owner)
        : HcoAbilityStealth(_owner, HcoAbilityName::SuperStealth) {}
    float TimerDuration() const override;
};

}  // namespace Velmora::Fight
