#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/UpgradeType.h"

#include <memory>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Dialogs {

// What dialog choice conditions read of the run in progress: its player's resources and roster,
// the officers able to act on a skill and the battleship's upgrades. The run state implements it.
class IDialogRunState {
public:
    virtual ~IDialogRunState() = default;

    // Whether the player can take the outcome without any resource falling below what it must
    // keep, with at least `_wreckedConditionQty` squadrons not wrecked and `_hurtConditionQty`
    // officers not hurt (a quantity below 1 asks nothing).
    virtual bool CanWillinglyApplyOutcome(const Outcomes::OutcomeResult& _result, int _wreckedConditionQty,
                                          int _hurtConditionQty) const = 0;
    // The first officer aboard, in roster order, with the skill (lent skills included) who is not
    // already selected for the dialog; none otherwise.
    virtual std::shared_ptr<PlayerStatus::OfficerState> GetOfficerWithSkill(
        Expedition::OfficerSkill _skill) const = 0;
    virtual bool HasOfficerWithSkill(Expedition::OfficerSkill _skill) const {
        return GetOfficerWithSkill(_skill) != nullptr;
    }
    // The current level of the player battleship's upgrade of that type.
    virtual int GetUpgradeCurrentLevel(PlayerStatus::UpgradeType _type) const = 0;
};

}  // namespace Velmora::Dialogs
