#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>

namespace Velmora::Fight {

class IDamageSource;

// While the unit stands still its long shot charges; about a second before it fires it picks a part
// of the opposing battleship and keeps that aim, then fires a projectile at it from anywhere on the
// grid. Moving restarts the charge; a hit restarts it but keeps the aim.
class HcoAbilitySuperLongRange : public HcoAbility {
public:
    explicit HcoAbilitySuperLongRange(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::SuperLongRange, _owner) {}

    bool ActionInterruptStealth() const override { return true; }
    float TimerDuration() const override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void OnTimerAlmostFinished() override;
    bool ShouldResetTimer() const override;
    void Act() override;
    bool HasAssignedTeam() const;
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount, const IDamageSource* _source);
    // Picks a part of the opposing battleship with the fight's draws; none when there is no such
    // battleship or it has no part.
    void SelectTarget();
    std::shared_ptr<HexCellObject> Target() const { return target.lock(); }

    // Shared with the battery: the pick, and the shot with that data at the aimed part.
    static std::shared_ptr<HexCellObject> PickOpposingPart(const HexCellObject& _owner);
    static void Fire(HexCellObject& _owner, const std::shared_ptr<HexCellObject>& _target,
                     const ProjectileData& _data);

private:
    std::weak_ptr<HexCellObject> target;
    Engine::Subscription damageSubscription;
};

}  // namespace Velmora::Fight
