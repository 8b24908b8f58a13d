/*
 * Charges while the unit stands beside an enemy battleship part, then trades the unit's life for
 * damage to that part. Starting the timer pins the unit and resetting it frees the unit again, so
 * the two overrides must stay mirror images. Separately from the charge, each change of main cell
 * clears asteroids from the cell entered.
 */
#include "2_rules/fight/model/HcoAbilityRam.h"

#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoAsteroidField.h"
#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

#include <vector>

namespace Velmora::Fight {

namespace {

constexpr std::string_view RAM_KEY = "AbilityRam";

}  // namespace

float HcoAbilityRam::TimerDuration() const {
    return Settings().RamDelay();
}

bool HcoAbilityRam::IsNeighbourWithEnemyBattleship() const {
    return hco.MainCell() != nullptr && FirstAdjacentEnemyBattleshipPart() != nullptr;
}

// A unit with a path left to follow cannot charge, even when it is already next to a part.
bool HcoAbilityRam::ShouldResetTimer() const {
    if (hco.HasAPathToFollow()) return true;
    return FirstAdjacentEnemyBattleshipPart() == nullptr;
}

bool HcoAbilityRam::CanAct() const {
    return BaseCanAct() && IsNeighbourWithEnemyBattleship();
}

void HcoAbilityRam::NotifyTimerStarted() {
    HcoAbility::NotifyTimerStarted();
    // The key and source given here must match those in ResetTimer, or the unit would stay pinned
    // after the charge is broken off.
    hco.AddModifier(RAM_KEY, this, HcoAttribute::Unmovable, Tools::AttributeModifierType::Set, 1.0f, -1.0f,
                    std::nullopt);
    hco.SetHasAbilityToMove(false);
}

void HcoAbilityRam::ResetTimer(bool _force) {
    HcoAbility::ResetTimer(_force);
    hco.RemoveModifierFrom(RAM_KEY, this, std::nullopt);
    hco.SetHasAbilityToMove(true);
}

void HcoAbilityRam::Act() {
    if (hco.MainCell() == nullptr || Ground() == nullptr) return;
    // The part is looked up afresh, as the one that allowed the charge may no longer be there.
    HexCellObject* part = FirstAdjacentEnemyBattleshipPart();
    if (part == nullptr) return;
    part->ForceReceiveDamages(Settings().GetRamDamagesForTier(hco.Tier()), this);
    // Both flags are set before the life drops to zero, so they are already in place for whatever
    // the death sets off.
    hco.preventNextWreck = true;
    hco.preventNextDockLock = true;
    hco.SetLife(0.0f);
}

void HcoAbilityRam::OnAbilityAdded() {
    mainCellSubscription = hco.OnMainCellChanged.Subscribe(
        [this](HexCellObject& _unit, HexCell* _previous) { OnMainCellChangedCb(_unit, _previous); });
}

void HcoAbilityRam::OnAbilityRemoved() {
    mainCellSubscription = Engine::Subscription();
}

void HcoAbilityRam::OnMainCellChangedCb(HexCellObject&, HexCell*) {
    HexCell* cell = hco.MainCell();
    if (cell == nullptr) return;
    // Works on a copy of the occupants, because removing an asteroid may change the cell's own
    // list during the loop.
    const std::vector<HexCell::Occupant> occupants = cell->Occupants();
    for (const HexCell::Occupant& occupant : occupants) {
        if (auto* big = dynamic_cast<HcoAsteroidBig*>(occupant.get())) {
            big->ChangeState(HcoState::beingRemoved);
        } else if (auto* field = dynamic_cast<HcoAsteroidField*>(occupant.get())) {
            field->SetLife(0.0f);
        }
    }
}

}  // namespace Velmora::Fight
