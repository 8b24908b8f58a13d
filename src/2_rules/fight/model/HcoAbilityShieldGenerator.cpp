/*
 * Gives shield to allied units around the unit when the timer allows it. IsShieldReceiver is the
 * one test behind both CanAct and Act, so the action is held back until at least one neighbour can
 * gain from it. Damage above zero sends the timer back through the subscription made in
 * OnAbilityAdded.
 */
#include "2_rules/fight/model/HcoAbilityShieldGenerator.h"

#include "2_rules/fight/model/HcoAbilityHolder.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityShieldGenerator::TimerDuration() const {
    return Settings().GetShieldGeneratorDelayForTier(hco.Tier());
}

void HcoAbilityShieldGenerator::OnAbilityAdded() {
    damageSubscription = hco.OnDamageTaken.Subscribe(
        [this](HexCellObject& _unit, float _amount, const IDamageSource* _source) {
            OnTakingDamagesCb(_unit, _amount, _source);
        });
}

void HcoAbilityShieldGenerator::OnAbilityRemoved() {
    damageSubscription = Engine::Subscription();
}

void HcoAbilityShieldGenerator::OnTakingDamagesCb(HexCellObject&, float _amount, const IDamageSource*) {
    if (_amount > 0.0f) ResetTimer(false);
}

// The limit is the receiver's own maximum plus MAX_SHIELD, so units can be charged beyond their
// normal shield. If those were 2 and 3, a unit at 4 would go to 5 and then be refused. Allies that
// are neither squadrons nor ability holders are left out.
bool HcoAbilityShieldGenerator::IsShieldReceiver(const HexCellObject& _unit) const {
    return hco.IsAllyOf(_unit) &&
           _unit.CurrentShield() < _unit.MaxShield() + static_cast<float>(MAX_SHIELD) &&
           (dynamic_cast<const HcoSquadron*>(&_unit) != nullptr ||
            dynamic_cast<const HcoAbilityHolder*>(&_unit) != nullptr);
}

bool HcoAbilityShieldGenerator::HasShieldReceiver() const {
    // A unit without a main cell has no neighbours to serve, so the action stays blocked.
    HexCell* cell = hco.MainCell();
    return cell != nullptr && cell->AtLeastOneHcoNeighbour(
                                  [this](IHexCellObject& _unit) {
                                      const auto* unit = dynamic_cast<const HexCellObject*>(&_unit);
                                      return unit != nullptr && IsShieldReceiver(*unit);
                                  },
                                  1, 1);
}

bool HcoAbilityShieldGenerator::CanAct() const {
    return BaseCanAct() && HasShieldReceiver();
}

void HcoAbilityShieldGenerator::Act() {
    // The range of 1 to 1 must match the one in HasShieldReceiver, or CanAct would approve an
    // action that reaches nobody. Each receiver in range gains one point, not just the first one
    // found.
    ForEachNeighbour(1, 1, [this](HexCellObject& _unit) {
        if (IsShieldReceiver(_unit)) _unit.SetCurrentShield(_unit.CurrentShield() + 1.0f);
    });
}

}  // namespace Velmora::Fight
