/*
 * Creates a squadron of the configured kind on the unit's own cell and sends it towards a cell
 * with room. The damage subscription lives from OnAbilityAdded to OnAbilityRemoved and sends the
 * timer back on each real hit, while ShouldResetTimer does the same for unsuitable states.
 */
#include "2_rules/fight/model/HcoAbilityReplicant.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityReplicant::TimerDuration() const {
    return Settings().ReplicantDelay();
}

void HcoAbilityReplicant::OnAbilityAdded() {
    damageSubscription = hco.OnDamageTaken.Subscribe(
        [this](HexCellObject& _unit, float _amount, const IDamageSource* _source) {
            OnTakingDamagesCb(_unit, _amount, _source);
        });
}

void HcoAbilityReplicant::OnAbilityRemoved() {
    damageSubscription = Engine::Subscription();
}

void HcoAbilityReplicant::OnTakingDamagesCb(HexCellObject&, float _amount, const IDamageSource*) {
    // Hits that take nothing, with an amount of zero, leave the progress alone.
    if (_amount > 0.0f) ResetTimer(false);
}

// Moving does not break the timer, so the unit can make copies while it travels.
bool HcoAbilityReplicant::ShouldResetTimer() const {
    return hco.State() != HcoState::idle && hco.State() != HcoState::moving;
}

void HcoAbilityReplicant::Act() {
    HexCell* cell = hco.MainCell();
    if (cell == nullptr) return;
    const std::shared_ptr<HcoSquadron> copy = HcoSquadronFactory::CreateFromDefinition(
        Team(), *cell, Settings().ReplicantSquadronId(), true, -1.0f);
    if (!copy) return;
    copy->AddModifier("Krafted", this, HcoAttribute::Krafted, Tools::AttributeModifierType::Set, 1.0f, -1.0f,
                      std::nullopt);
    // The copy starts on the cell the unit itself occupies, so it has to be moved off to a free
    // one.
    copy->MoveTo(cell->GetNearestWithSpace(), false);
}

}  // namespace Velmora::Fight
