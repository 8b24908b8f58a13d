#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractWeaponFireCombatAction.h"

namespace Velmora::Fight::AI::Actions {

// Fires a random armour-piercing weapon at a random part of the player's battleship, at most once
// per time frame.
class WeaponFireAtBattleshipCombatAction
    : public CombatActionAsset<WeaponFireAtBattleshipCombatAction, AbstractWeaponFireCombatAction> {
public:
    WeaponFireAtBattleshipCombatAction(CombatActionSettings _settings = {}, float _minTimeBetweenFire = 15.0f)
        : CombatActionAsset(_settings), minTimeBetweenFire(_minTimeBetweenFire) {}

    std::string_view ClassName() const override { return "WeaponFireAtBattleshipCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::WeaponFireAtBattleship; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;
    int PotentialTargetCount() const override;
    bool IsWeaponAbleToFire(const std::shared_ptr<DeployableWeapon>& _weapon) override;
    // A fire order at a cell holding a battleship part executed within the time frame.
    bool HasFiredRecently() const;

private:
    float minTimeBetweenFire;
};

}  // namespace Velmora::Fight::AI::Actions
