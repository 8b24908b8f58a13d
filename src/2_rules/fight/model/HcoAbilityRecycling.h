#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// The recycling cocoon's ability: when its timer is full the cocoon hatches into wrecked squadrons
// whose count, life and kind depend on the tier of the squadron that died there. It never restarts,
// but it stops while the cocoon is stunned.
class HcoAbilityRecycling : public HcoAbility {
public:
    // How long the hatched squadrons cannot be hurt.
    static constexpr float HATCH_INVINCIBILITY_DURATION = 1.5f;

    explicit HcoAbilityRecycling(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Recycling, _owner) {}

    void InitTier(int _tier) { tier = _tier; }
    int RecycledTier() const { return tier; }
    float TimerDuration() const override;
    bool ShouldResetTimer() const override { return false; }
    void Act() override;

private:
    int tier = 1;
};

}  // namespace Velmora::Fight
