#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include <memory>

namespace Velmora::Fight {

// The shot of the battery that fires at battleships once captured: the long shot's aim and
// projectile, charging only while a side holds the battery and its turret is ready, whatever hits it.
class HcoAbilityAntiBattleshipBattery : public HcoAbility {
public:
    explicit HcoAbilityAntiBattleshipBattery(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::AntiBattleshipBattery, _owner) {}

    float TimerDuration() const override;
    bool CanAct() const override;
    void OnTimerAlmostFinished() override;
    bool ShouldResetTimer() const override;
    void Act() override;
    bool HasAssignedTeam() const;
    void SelectTarget();
    std::shared_ptr<HexCellObject> Target() const { return target.lock(); }

private:
    std::weak_ptr<HexCellObject> target;
};

}  // namespace Velmora::Fight
