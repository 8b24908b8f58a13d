#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class DeployableWeapon;
}

namespace Velmora::Fight::AI::Actions {

// The base of the reactions that fire the admiral's battleship weapons: it keeps the weapons able
// to fire found by the latest applicability test, which the apply that follows uses.
class AbstractWeaponFireCombatAction : public AbstractCombatAction {
public:
    using AbstractCombatAction::AbstractCombatAction;

    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    virtual int PotentialTargetCount() const = 0;
    // The admiral's firing test: deployed, undamaged, ready and waited long enough.
    virtual bool IsWeaponAbleToFire(const std::shared_ptr<DeployableWeapon>& _weapon);
    virtual const std::vector<std::shared_ptr<DeployableWeapon>>& FilterWeaponsAbleToFire();
    // One of the weapons able to fire, drawn uniformly; null when none.
    std::shared_ptr<DeployableWeapon> GetRandomWeaponAbleToFire();
    const std::vector<std::shared_ptr<DeployableWeapon>>& WeaponsThatCanFire() const {
        return weaponsThatCanFire;
    }

protected:
    void ResetRuntime() override { weaponsThatCanFire.clear(); }

private:
    std::vector<std::shared_ptr<DeployableWeapon>> weaponsThatCanFire;
};

}  // namespace Velmora::Fight::AI::Actions
