/*
 * Keeps a map of the side's units, fed by the battlefield's creation and team change events and
 * emptied by removal, side change or UnhookAll. HookUnit and UnhookUnit are the paths into and out
 * of that map and call the derived class's OnHook and OnUnhook.
 */
#include "4_game/fight/flow/auxsys/SideUnitsRules.h"

#include "2_rules/fight/model/HexCellObject.h"
#include "4_game/fight/flow/Battlefield.h"

namespace Velmora::Fight {

void SideUnitsRules::ListenToSide(bool _hookUnitsAlreadyThere) {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) return;
    if (_hookUnitsAlreadyThere) {
        std::vector<std::shared_ptr<HexCellObject>> units;
        battlefield->FillWithUnits(units, Team(), HexCellObject::StaticClass());
        for (const auto& unit : units) HookUnit(unit);
    }
    battlefieldSubscriptions.push_back(
        battlefield->OnHcoCreated.Subscribe([this](const std::shared_ptr<HexCellObject>& _unit) {
            if (_unit != nullptr && _unit->Team() == Team()) HookUnit(_unit);
        }));
    battlefieldSubscriptions.push_back(battlefield->OnHcoTeamChanged.Subscribe(
        [this](const std::shared_ptr<HexCellObject>& _unit, PlayerStatus::Team) {
            if (_unit == nullptr) return;
            if (_unit->Team() == Team()) {
                HookUnit(_unit);
            } else {
                UnhookUnit(*_unit);
            }
        }));
}

void SideUnitsRules::HookUnit(const std::shared_ptr<HexCellObject>& _unit) {
    // Hooking twice does nothing, so a unit reported by several events is subscribed once.
    if (_unit == nullptr || IsHooked(*_unit)) return;
    Hooked& entry = hooked[_unit.get()];
    entry.unit = _unit;
    HexCellObject* unit = _unit.get();
    // The callback captures a raw pointer, so being hooked does not keep the unit alive.
    entry.subscriptions.push_back(
        _unit->OnRemove().Subscribe([this, unit](IRemovableUpdatable&) { UnhookUnit(*unit); }));
    OnHook(*_unit, entry.subscriptions);
}

void SideUnitsRules::UnhookUnit(HexCellObject& _unit) {
    const auto found = hooked.find(&_unit);
    if (found == hooked.end()) return;
    // The entry leaves the map before OnUnhook runs, so IsHooked is already false there and a
    // nested UnhookUnit returns early.
    Hooked entry = std::move(found->second);
    hooked.erase(found);
    entry.subscriptions.clear();
    OnUnhook(_unit);
}

void SideUnitsRules::UnhookAll() {
    // UnhookUnit erases from the map, which would break a loop over it, so the living units are
    // copied out first. Entries of expired units are just dropped by the final clear, without
    // OnUnhook.
    std::vector<std::shared_ptr<HexCellObject>> units;
    for (const auto& [key, entry] : hooked) {
        if (auto unit = entry.unit.lock()) units.push_back(std::move(unit));
    }
    for (const auto& unit : units) UnhookUnit(*unit);
    hooked.clear();
}

}  // namespace Velmora::Fight
