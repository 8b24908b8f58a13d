/*
 * Fires at the opposing battleship with weapons that pierce armour, and holds back while a recent
 * shot at it is in the controller's action history. The time limit is read from that history and
 * not from a timer kept here, so a fire order counts whichever action gave it. Weapon and part are
 * drawn in Apply; the applicability check does not reserve them.
 */
#include "4_game/fight/admirals/ai/actions/WeaponFireAtBattleshipCombatAction.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

namespace Velmora::Fight::AI::Actions {

int WeaponFireAtBattleshipCombatAction::PotentialTargetCount() const {
    const IFleetBattleship* ship = Controller().GetOppositeFleet().Battleship();
    return ship != nullptr ? static_cast<int>(ship->BattleshipParts().size()) : 0;
}

bool WeaponFireAtBattleshipCombatAction::IsWeaponAbleToFire(
    const std::shared_ptr<DeployableWeapon>& _weapon) {
    return AbstractWeaponFireCombatAction::IsWeaponAbleToFire(_weapon) &&
           _weapon->GetWeapon().Data().isAbleToPierceArmour;
}

bool WeaponFireAtBattleshipCombatAction::HasFiredRecently() const {
    // The comparison below is strict: with a frame of 15 and the time at 100, a shot executed at
    // 85 no longer blocks, while one at 86 does.
    const float since = AIController::Now() - minTimeBetweenFire;
    for (const ActionDescriptor& action : Controller().ActionHistory()) {
        if (action.ActionType() != CombatActionType::FireWeapon || !(action.ExecutedAt() > since)) continue;
        const HexCell* cell = action.TargetedCell();
        if (cell == nullptr) continue;
        for (const auto& occupant : cell->Occupants()) {
            // The occupants are those in the cell now, not those at the time of the shot. The
            // typeid comparison matches the exact type, so a class derived from HcoBattleshipPart
            // would not count.
            if (occupant && typeid(*occupant) == typeid(HcoBattleshipPart)) return true;
        }
    }
    return false;
}

ApplicabilityResult WeaponFireAtBattleshipCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractWeaponFireCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    // The frequency test runs last, so a refusal by the base class is reported with its own
    // reason.
    return HasFiredRecently() ? ApplicabilityResult::FrequencyCriteriaNotMatched
                              : ApplicabilityResult::Applicable;
}

bool WeaponFireAtBattleshipCombatAction::Apply(IFleetMember*) {
    const std::shared_ptr<DeployableWeapon> weapon = GetRandomWeaponAbleToFire();
    const IFleetBattleship* ship = Controller().GetOppositeFleet().Battleship();
    const int parts = ship != nullptr ? static_cast<int>(ship->BattleshipParts().size()) : 0;
    bool applied = false;
    if (parts > 0) {
        // One part is drawn without a second try: if it is null or has no cell, the action fails
        // even when other parts could be hit. The parts > 0 test keeps the draw from indexing an
        // empty list.
        const auto& part = ship->BattleshipParts()[static_cast<std::size_t>(Randomizer().Range(0, parts))];
        if (weapon && part && part->MainCell() != nullptr)
            applied = Controller().TryFireWeaponAt(weapon, part->MainCell());
    }
    if (!applied) {
        Engine::PlatformLog::Assert(
            "AI is trying to apply an action but couldn't do it, it should not happen as applicability has "
            "been tested "
            "before");
    }
    return applied;
}

}  // namespace Velmora::Fight::AI::Actions
