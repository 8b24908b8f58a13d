#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractWeaponFireCombatAction.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class HexCellObject;
class IHexCellObject;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI::Actions {

// The best placement found for a weapon's area: where the template goes, how many right targets
// it covers, the estimated damage sum, and the weapon.
struct WeaponTargetInfo {
    HexCell* target = nullptr;
    int unitsUnderArea = 0;
    float totalDamages = 0.0f;
    std::shared_ptr<DeployableWeapon> weapon;
};

// Fires the weapon whose area placement does the most good over enemy units without touching the
// admiral's own side (unless its battleship carries the mutator that spares allies). A placement
// over units that can move beats one over units that cannot.
class WeaponFireAtSquadronCombatAction
    : public CombatActionAsset<WeaponFireAtSquadronCombatAction, AbstractWeaponFireCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;

    std::string_view ClassName() const override { return "WeaponFireAtSquadronCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::WeaponFireAtSquadron; }
    bool Apply(IFleetMember* _member) override;
    int PotentialTargetCount() const override;
    bool IsWeaponAbleToFire(const std::shared_ptr<DeployableWeapon>& _weapon) override;
    const std::vector<std::shared_ptr<DeployableWeapon>>& FilterWeaponsAbleToFire() override;

    WeaponTargetInfo BestGabaritPositionForTargetWithoutFriendlyFire(
        const std::shared_ptr<DeployableWeapon>& _weapon);
    // One unit's damage estimate for the weapon (through a meltdown of `_meltdownSource` when
    // given); `_right` is set to its right-target count and `_wrong` when it must not be hit.
    float EstimateDamage(const DeployableWeapon& _weapon, const HexCellObject* _unit,
                         const HexCellObject* _meltdownSource, int& _right, bool& _wrong);
    const WeaponTargetInfo& BestWeaponTarget() const { return bestWeaponTarget; }

protected:
    void ResetRuntime() override {
        AbstractWeaponFireCombatAction::ResetRuntime();
        bestWeaponTarget = {};
        candidates.clear();
        area.clear();
        neighbours.clear();
    }

private:
    float EstimateFactor(const DeployableWeapon& _weapon, const HexCellObject* _unit, bool _aimsAtAllies,
                         bool _friendlyFire) const;

    WeaponTargetInfo bestWeaponTarget;
    std::vector<HexCell*> candidates;
    std::vector<HexCell*> area;
    std::vector<std::shared_ptr<IHexCellObject>> neighbours;
};

}  // namespace Velmora::Fight::AI::Actions
