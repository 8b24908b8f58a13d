/*
 * Gives its unit the decoy status and pins enemy squadrons next to it with an immobilizing
 * modifier. Adding the ability sets the status and subscribes to the unit's removal and stun
 * events. Each update, and the removal callback, runs the same neighbour check: it collects the
 * enemies to pin now, then releases those pinned before and not found again.
 */
#include "2_rules/fight/model/HcoAbilityDecoy.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/IBattlefieldGround.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

constexpr std::string_view DECOY_KEY = "AbilityDecoy";
constexpr std::string_view DECOY_ADD_SUBKEY = "AbilityDecoyAdd";
constexpr std::string_view DECOY_IMMOBILIZE_SUBKEY = "AbilityDecoyImmobilize";

// An expired entry locks to null, so it never matches a live unit.
bool Holds(const std::vector<std::weak_ptr<HexCellObject>>& _list, const HexCellObject* _unit) {
    return std::any_of(_list.begin(), _list.end(),
                       [_unit](const auto& _held) { return _held.lock().get() == _unit; });
}

}  // namespace

void HcoAbilityDecoy::OnAbilityAdded() {
    hco.SetDecoy(this, HcoAttributeModifierName::AbilityDecoy, true,
                 HcoAttributeModifierSubName::AbilityDecoyAdd);
    removeSubscription = hco.OnRemove().Subscribe([this](IRemovableUpdatable&) { OnHcoRemoveCb(); });
    deactivatedSubscription =
        hco.OnDeactivatedChanged.Subscribe([this](HexCellObject& _unit) { OnDeactivatedChangedCb(_unit); });
}

void HcoAbilityDecoy::OnAbilityRemoved() {
    hco.StopDecoy(this, HcoAttributeModifierName::AbilityDecoy);
    // Assigning empty subscriptions lets go of the callbacks, which capture this ability.
    removeSubscription = Engine::Subscription();
    deactivatedSubscription = Engine::Subscription();
}

void HcoAbilityDecoy::OnDeactivatedChangedCb(HexCellObject&) {
    if (hco.IsDeactivated()) {
        // Only the decoy status is dropped here; the pinned enemies are released by the next
        // neighbour check, which then finds no decoy and collects nobody.
        hco.StopDecoy(this, HcoAttributeModifierName::AbilityDecoy);
    } else if (!hco.HasModifiersFrom(DECOY_KEY, this, DECOY_ADD_SUBKEY)) {
        // Reached only when this ability's own decoy modifier is absent, so a repeated event does
        // not add a second one.
        hco.SetDecoy(this, HcoAttributeModifierName::AbilityDecoy, true,
                     HcoAttributeModifierSubName::AbilityDecoyAdd);
    }
}

void HcoAbilityDecoy::Update(float, bool) {
    CheckNeighbours();
}

void HcoAbilityDecoy::OnHcoRemoveCb() {
    // If the unit has already left its cell, the check collects nobody and so releases every enemy
    // still pinned.
    CheckNeighbours();
}

void HcoAbilityDecoy::CheckNeighbours() {
    if (Ground() == nullptr) return;
    // The old set is kept aside for comparison. With A and B pinned before and B and C found now,
    // A is released, B keeps its modifier and C gets a new one.
    previous = modifiedHcos;
    modifiedHcos.clear();
    if (hco.MainCell() != nullptr && hco.IsDecoy()) {
        ForEachNeighbour(1, 1, [this](HexCellObject& _unit) {
            // A squadron whose cell has no space for it is not pinned, so it stays able to leave.
            if (_unit.MainCell() == nullptr || !hco.IsEnemyOf(_unit) ||
                dynamic_cast<HcoSquadron*>(&_unit) == nullptr || _unit.IsFreeMove() ||
                !_unit.MainCell()->HasSpaceFor(&_unit)) {
                return;
            }
            if (_unit.DestinationCell() != nullptr && _unit.DestinationCell() != _unit.MainCell()) {
                _unit.StopMovement(true, true, false);
            }
            TryAddModifier(_unit);
            // Listed even when TryAddModifier found the modifier already there; otherwise the loop
            // below would release it.
            modifiedHcos.push_back(_unit.weak_from_this());
        });
    }
    for (const auto& held : previous) {
        const std::shared_ptr<HexCellObject> unit = held.lock();
        if (unit && !Holds(modifiedHcos, unit.get())) TryRemoveModifier(*unit);
    }
    previous.clear();
}

void HcoAbilityDecoy::TryAddModifier(HexCellObject& _unit) {
    // Leaving early for a pinned unit also keeps the text from showing again on every update.
    if (_unit.HasModifiersFrom(DECOY_KEY, this, DECOY_IMMOBILIZE_SUBKEY) || _unit.IsFreeMove()) return;
    if (IBattlefieldGround* ground = Ground()) {
        ground->RequireDisapearingText(_unit.Position(), "velx.fight.squadron.cannot.move",
                                       FeedbackColorType::Negative);
    }
    _unit.AddModifier(DECOY_KEY, this, HcoAttribute::Unmovable, Tools::AttributeModifierType::Set, 1.0f,
                      -1.0f, DECOY_IMMOBILIZE_SUBKEY);
}

void HcoAbilityDecoy::TryRemoveModifier(HexCellObject& _unit) {
    _unit.RemoveModifierFrom(DECOY_KEY, this, DECOY_IMMOBILIZE_SUBKEY);
    // CheckNeighbours walks the previous list while calling this, so erasing here does not disturb
    // its loop.
    std::erase_if(modifiedHcos, [&_unit](const auto& _held) { return _held.lock().get() == &_unit; });
}

// Units that are gone are skipped. The pointers do not own the units, so use them at once rather
// than store them.
std::vector<HexCellObject*> HcoAbilityDecoy::ModifiedHcos() const {
    std::vector<HexCellObject*> units;
    for (const auto& held : modifiedHcos) {
        if (const auto unit = held.lock()) units.push_back(unit.get());
    }
    return units;
}

}  // namespace Velmora::Fight
