/*
 * Speeds a badly hurt unit on its way home by adding modifiers under one key and source, and
 * removes them when the conditions no longer hold. Life changes, destination changes and unhooking
 * all lead to Refresh, which compares the wanted state with the present one, so calling it
 * repeatedly changes nothing.
 */
#include "4_game/fight/flow/auxsys/QuickUndeployRules.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/HcoAttributeModifierName.h"

namespace Velmora::Fight {

namespace {
std::string_view Key() {
    return HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::AuxSysQuickUndeploy);
}
}  // namespace

bool QuickUndeployRules::IsLifeConstraintOk(const HexCellObject* _unit) {
    if (_unit == nullptr) return false;
    // The limit itself is excluded: with a threshold of 0.25 and 100 maximum life, 24 qualifies
    // and 25 does not.
    return _unit->Life() < Tuning().QuickUndeployLifeThreshold() * _unit->LifeMax() &&
           _unit->State() != HcoState::beingRemoved;
}

bool QuickUndeployRules::IsApplicableTo(const HexCellObject* _unit) {
    return IsLifeConstraintOk(_unit) && _unit->IsUnDeploying();
}

void QuickUndeployRules::OnHook(HexCellObject& _unit, Subscriptions& _subscriptions) {
    _subscriptions.push_back(
        _unit.OnLifeChanged.Subscribe([this](HexCellObject& _hco, float) { Refresh(_hco); }));
    _subscriptions.push_back(
        _unit.OnDestinationChanged.Subscribe([this](HexCellObject& _hco) { Refresh(_hco); }));
}

void QuickUndeployRules::Refresh(HexCellObject& _unit) {
    // The modifiers themselves are the mark; no separate list of affected units has to be kept in
    // step.
    const bool marked = _unit.HasModifiersFrom(Key(), Source());
    if (IsApplicableTo(&_unit)) {
        if (marked) return;
        // Cleaning comes first, so that the speed factor added next is not among the modifiers
        // cleaned.
        _unit.CleanAllMovementModifiers();
        _unit.AddModifier(Key(), Source(), HcoAttribute::Speed, Tools::AttributeModifierType::Multiply,
                          Tuning().QuickUndeploySpeedFactor(), -1.0f,
                          HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierSubName::None));
        _unit.AddModifier(Key(), Source(), HcoAttribute::Unmovable, Tools::AttributeModifierType::Set, 1.0f);
        _unit.SetFreeMove(Source(), Key());
        return;
    }
    if (!marked) return;
    _unit.RemoveModifierFrom(Key(), Source());
    // Marking cleaned the movement modifiers, so a unit that is still fleeing needs its flee
    // modifiers again.
    if (_unit.State() == HcoState::fleeing) _unit.AddFleeModifiers();
}

}  // namespace Velmora::Fight
