/*
 * Turns the owner's step from hidden to visible into a stun burst. While attached, the ability
 * listens to the owner's attribute changes, and the callback lets through just that one step. Emp
 * is static and takes the ability and duration as arguments, so the teleport ability runs the same
 * burst.
 */
#include "2_rules/fight/model/HcoAbilityStealthEmp.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/FightEffectIds.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/tools/PoolList.h"

namespace Velmora::Fight {

void HcoAbilityStealthEmp::OnAbilityAdded() {
    attributeSubscription = hco.AttributeSet().OnAttributeChanged.Subscribe(
        [this](HcoAttribute _attribute, float _previous, float _current) {
            OnAttributeChangedCb(_attribute, _previous, _current);
        });
}

void HcoAbilityStealthEmp::OnAbilityRemoved() {
    attributeSubscription = Engine::Subscription();
}

void HcoAbilityStealthEmp::OnAttributeChangedCb(HcoAttribute _attribute, float _previousValue,
                                                float _currentValue) {
    // A change from 1 to 1 or from 1 to 0 does nothing, and a unit that shows up while being
    // removed stuns nobody.
    if (_attribute == HcoAttribute::Visibility && _previousValue == 0.0f && _currentValue == 1.0f &&
        Ground() != nullptr && hco.State() != HcoState::beingRemoved) {
        Emp(*this, hco, Settings().StealthEmpDuration());
    }
}

void HcoAbilityStealthEmp::Emp(HcoAbility& _ability, HexCellObject& _owner, float _duration) {
    HexCell* cell = _owner.MainCell();
    if (cell == nullptr) return;
    // Taken from a pool and owed back through Free. The return for a missing cell comes before
    // this line, so it leaves no list behind.
    const auto units = Tools::PoolList<HexCell::Occupant>::Reserve();
    cell->FillWithHcoNeighbors(*units, 0, 1);
    for (const HexCell::Occupant& occupant : *units) {
        auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
        // Distance 0 includes the owner's own cell, so the owner can be in the list and is
        // skipped.
        if (unit != nullptr && unit != &_owner && _owner.IsEnemyOf(*unit)) {
            unit->Stun(&_ability, _duration, HcoAttributeModifierSubName::Emp);
        }
    }
    Tools::PoolList<HexCell::Occupant>::Free(units);
    if (IBattlefieldGround* ground = BattlefieldGround::Instance())
        ground->RequireEffect(FightEffectIds::STEALTH_EMP, cell->Position());
}

}  // namespace Velmora::Fight
