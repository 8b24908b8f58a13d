#pragma once

#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/IDamageSource.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class HexCell;

// Next to an enemy battleship part and standing still, the unit anchors itself and charges; when the
// charge is full it sacrifices itself for a heavy blow to that part, leaving no wreck and no locked
// dock. It clears the asteroids it moves through.
class HcoAbilityRam : public HcoAbility, public IDamageSource {
public:
    explicit HcoAbilityRam(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Ram, _owner) {}

    float TimerDuration() const override;
    bool CanAct() const override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void NotifyTimerStarted() override;
    void ResetTimer(bool _force) override;
    bool ShouldResetTimer() const override;
    void Act() override;
    bool IsNeighbourWithEnemyBattleship() const;
    void OnMainCellChangedCb(HexCellObject& _unit, HexCell* _previousCell);

    bool IsAbleToPierceArmor() const override { return true; }
    bool NoFieldDamage() const override { return true; }
    bool NoBuffer() const override { return true; }
    float HeatFactor() const override { return 0.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return true; }

private:
    Engine::Subscription mainCellSubscription;
};

}  // namespace Velmora::Fight
