#pragma once

#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/HcoState.h"
#include "2_rules/fight/model/IDamageSource.h"

#include "1_foundation/definitions/SquadronType.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::Fight {

class HexCell;

// The unit speeds up along a straight run of cells and, when it stops, strikes the enemies in the
// next cell of the run with damage that grows with the distance covered (full after the
// acceleration distance). A turn, a step back or a stop starts a new run.
class HcoAbilityBull : public HcoAbility, public IDamageSource {
public:
    explicit HcoAbilityBull(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::Bull, _owner) {}

    // The full blow of a unit of that tier and squadron type.
    static float GetBullDamages(int _tier, SquadronType _type);
    float BullDamages() const;
    float GetPercentAcceleration() const;
    HexCell* GetNextCellInStraightLine() const;
    void UpdateSpeedFactor();
    void OnMainCellChangedCb(HexCellObject& _unit, HexCell* _previousCell);
    void OnStateChangedCb(HcoState _previous, HcoState _current);
    const std::vector<HexCell*>& StraightLineCells() const { return straightLineCells; }
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;

    bool IsAbleToPierceArmor() const override { return true; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return false; }
    float HeatFactor() const override { return 1.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return true; }

private:
    std::vector<HexCell*> straightLineCells;
    bool hitDamageDone = false;
    Engine::Subscription mainCellSubscription;
    Engine::Subscription stateSubscription;
};

}  // namespace Velmora::Fight
