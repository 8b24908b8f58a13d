// The docks of a battleship in a fight and the modifiers on every unit of its side.
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/ISquadronUnit.h"

#include <algorithm>
#include <limits>

namespace Velmora::Fight {

namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;
// Support docks are reached room by room. StartDeployments and RegisterDockListener both walk this
// list, so a room missing here would have its support docks neither started nor listened to.
constexpr BattleshipRoom supportRooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                           BattleshipRoom::Weapons};

// Modifiers are stored under text keys. The overloads taking an enum key go through this, so both
// forms address the same modifier.
std::string_view KeyName(HcoAttributeModifierName _key) {
    return HcoAttributeModifierExtensions::EGetStringName(_key);
}

}  // namespace

// Deployments at the opening.

void BattleshipStateForFight::StartDeployments() {
    // Run on each squadron, weapon and support dock. A dock that is empty, or whose content is not
    // a FightDeployable, is left as it is.
    auto start = [this](IDock& _idock) {
        auto* dock = dynamic_cast<Dock*>(&_idock);
        auto* deployable =
            dock != nullptr ? dynamic_cast<FightDeployable*>(dock->CurrentDeployable()) : nullptr;
        if (deployable == nullptr) return;
        dock->ResetDeploymentTimer();
        dock->StartDeploying(deployable->SharedGeneric(),
                             dock->GetDeployableType() == DeployableType::officer, false);
        // Comes after the start because it sets the timer or the charge from the dock's startup
        // percent, which the reset and the start above would otherwise precede in vain.
        UpdateDockStartupReadyness(*dock);
    };
    for (const auto& dock : state->SquadronDocks()) start(*dock);
    for (const auto& dock : state->WeaponDocks()) start(*dock);
    for (BattleshipRoom room : supportRooms) state->ForEachSupportDock(start, room);
    // Last, so that the full load is applied to docks already started. It covers weapon and
    // squadron docks, not support docks.
    if (shouldSetDockReady) SetDocksReady();
}

void BattleshipStateForFight::RegisterDockListener() {
    // Dropping earlier subscriptions first keeps a second call from leaving two listeners on each
    // dock.
    dockSubscriptions.clear();
    auto listen = [this](IDock& _idock) {
        auto* dock = dynamic_cast<Dock*>(&_idock);
        if (dock == nullptr) return;
        // When a dock's content changes, the newcomer gets the dock's startup load as well,
        // provided the first pause still lasts.
        dockSubscriptions.push_back(dock->OnDeployableChanged.Subscribe(
            [this](Dock& _dock, AbstractDeployable*, AbstractDeployable*) {
                UpdateDockStartupReadyness(_dock);
            }));
    };
    for (const auto& dock : state->WeaponDocks()) listen(*dock);
    for (const auto& dock : state->SquadronDocks()) listen(*dock);
    for (BattleshipRoom room : supportRooms) state->ForEachSupportDock(listen, room);
}

void BattleshipStateForFight::UnRegisterDockListener() {
    // The listening lasts as long as the stored subscriptions, so emptying the list ends it.
    dockSubscriptions.clear();
}

// Turns the dock's startup percent into real progress, during the first pause of the fight and for
// a dock that holds something. A percent of 0 or less leaves the normal deployment running.
void BattleshipStateForFight::UpdateDockStartupReadyness(Dock& _dock) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || !battlefield->IsDuringFirstPause()) return;
    auto* deployable = dynamic_cast<FightDeployable*>(_dock.CurrentDeployable());
    const float percent = _dock.DockStartupLoadedPercent();
    if (deployable == nullptr || percent <= 0.0f) return;
    if (_dock.GetDockType() == DockType::squadron) {
        // A squadron dock has its timer moved forward instead of its content charged. A full load
        // of 1.0 becomes 0.999, so the timer stays just short of complete.
        _dock.SetTimerPercent(percent - 0.001f);
        return;
    }
    _dock.StartDeploying(deployable->SharedGeneric(), true, false);
    // Charging follows StartDeploying so that it applies to the deployment just begun.
    deployable->InstantCharge(percent);
}

void BattleshipStateForFight::SetDockStartupReadyness(Dock& _dock, float _percent) {
    // The percent is stored even outside the first pause, although UpdateDockStartupReadyness then
    // does nothing with it.
    _dock.SetDockStartupLoadedPercent(_percent);
    UpdateDockStartupReadyness(_dock);
}

void BattleshipStateForFight::SetDocksReady() {
    SetDocksReady(state->WeaponDocks());
    SetDocksReady(state->SquadronDocks());
}

void BattleshipStateForFight::SetDocksReady(const std::vector<std::shared_ptr<IDock>>& _docks) {
    for (const auto& dock : _docks) {
        // The percent is set on every dock through the interface, while the progress is applied to
        // fight docks alone. For a squadron dock the 1.0 leads to a timer at 0.999.
        dock->SetDockStartupLoadedPercent(1.0f);
        if (auto* fightDock = dynamic_cast<Dock*>(dock.get())) UpdateDockStartupReadyness(*fightDock);
    }
}

void BattleshipStateForFight::DeployAllVanguards() {
    const auto* squadrons = state->DeployableSquadrons();
    if (squadrons == nullptr) return;
    // A copy, so that the loop stays valid and the squadrons stay alive should deploying change
    // the battleship's own list.
    const std::vector<std::shared_ptr<IDeployableSquadron>> snapshot = *squadrons;
    for (const auto& squadron : snapshot) {
        auto* deployable = dynamic_cast<DeployableSquadron*>(squadron.get());
        const SquadronDefinition* definition =
            deployable != nullptr ? deployable->SquadronState().GetDefinition() : nullptr;
        if (definition == nullptr) continue;
        const auto abilities = definition->Abilities();
        if (std::find(abilities.begin(), abilities.end(), HcoAbilityName::Vanguard) == abilities.end())
            continue;
        // Each Vanguard squadron gets a dock of its own, outside the battleship's docks.
        // virtualDocks keeps it until UnDeployAllVirtualDocks.
        auto dock = std::make_shared<Dock>(nullptr, DockType::squadron, Team());
        virtualDocks.push_back(dock);
        // The squadron leaves its regular dock completely before the virtual one takes it, so it
        // is not held by two docks at once. Finalizing right after the start avoids waiting for
        // the undeployment to run its course.
        if (Dock* linked = deployable->LinkedFightDock()) {
            linked->StartUndeploying();
            linked->FinalizeUndeploying();
        }
        dock->StartDeploying(deployable->SharedGeneric(), true, false);
    }
}

void BattleshipStateForFight::UnDeployAllVirtualDocks() {
    for (const auto& dock : virtualDocks) {
        // A virtual dock whose squadron has already left needs no undeployment, but is still
        // dropped with the rest below.
        if (dock->CurrentDeployable() == nullptr) continue;
        dock->StartUndeploying();
        dock->FinalizeUndeploying();
    }
    virtualDocks.clear();
}

// Officers and docks.

int BattleshipStateForFight::GetEnabledOfficerAbilityCount(InfoPanels::OfficerAbilityType _type,
                                                           Room _room) const {
    int count = 0;
    state->ForEachSupportDock(
        [&](IDock& _dock) {
            // An officer counts when its dock is fully deployed and not recovering from a
            // critical, so a critical in the room can switch its ability off for a while.
            if (_dock.GetState() != DockState::deployed || _dock.IsRecoveringFromCritical()) return;
            const auto* officer = dynamic_cast<const DeployableOfficer*>(_dock.CurrentDeployable());
            if (officer != nullptr && officer->EffectiveOfficerAbilityType() == _type) ++count;
        },
        _room);
    return count;
}

int BattleshipStateForFight::GetDeploymentGabaritSize() const {
    int size = FightTuning::Fight().MaxTeleportDistance();
    const int advanced =
        GetEnabledOfficerAbilityCount(InfoPanels::OfficerAbilityType::advancedDeployment, Room::Squadrons);
    // Each such officer in the Squadrons room adds the same step: with a base of 3, a step of 1
    // and two officers the size is 3 + 2 * 1 = 5.
    if (advanced > 0) size += advanced * FightTuning::Officers().SpecialistOfficerAdditionalDeployZoneSize();
    return size;
}

float BattleshipStateForFight::TimeBeforeSquadronOnBattlefield() const {
    Battlefield* battlefield = Battlefield::Instance();
    // A player squadron already on the battlefield means there is nothing to wait for.
    if (battlefield != nullptr && battlefield->GetCount<HcoSquadron>(PlayerStatus::Team::player) > 0)
        return 0.0f;
    // Starts at the largest float so that any real time replaces it. If no fight dock is found it
    // stays there, and the result then says that no squadron can come.
    float lock = std::numeric_limits<float>::max();
    for (const auto& dock : state->SquadronDocks()) {
        if (const auto* fightDock = dynamic_cast<const Dock*>(dock.get()))
            lock = std::min(lock, fightDock->LockedTime());
    }
    float heal = std::numeric_limits<float>::max();
    if (const auto* squadrons = state->DeployableSquadrons()) {
        for (const auto& squadron : *squadrons) {
            const auto* deployable = dynamic_cast<const DeployableSquadron*>(squadron.get());
            if (deployable == nullptr) continue;
            heal = std::min(heal, state->GetTimeBeforeSquadronDockHeal(*deployable));
        }
    }
    // A squadron needs both an open dock and a healed unit, so the later of the two earliest times
    // counts. Locks of 4 and 7 with heals of 2 and 6 give max(4, 2) = 4.
    return std::max(lock, heal);
}

float BattleshipStateForFight::GetRepairTimerForRoom(Room _room) const {
    // Looks up without inserting, so a room that has no timer reads 0 and gains no entry.
    const auto it = repairTimerByRoom.find(_room);
    return it != repairTimerByRoom.end() ? it->second : 0.0f;
}

// Modifiers on every unit of the side.

void BattleshipStateForFight::ForEachUnitOfMyTeam(const std::function<void(HexCellObject&)>& _action) const {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    // The units are gathered first and held by shared pointers, so an action that removes one
    // neither disturbs the loop nor destroys the unit under it.
    std::vector<std::shared_ptr<HexCellObject>> units;
    battlefield->FillWithUnits(units, Team(), HexCellObject::StaticClass());
    for (const auto& unit : units) _action(*unit);
}

void BattleshipStateForFight::AddSquadronsModifier(std::string_view _key, const void* _source,
                                                   HcoAttribute _attribute,
                                                   Tools::AttributeModifierType _type, float _value,
                                                   float _duration, std::optional<std::string_view> _subKey) {
    // The modifier is kept in the battleship's own set as well as put on the units present. That
    // set is what ListenToUnit gives to units that join later; the attribute is first set up there
    // with a base of 0.
    squadronsAttributesModifiers.EnsureAttributeInitialization(_attribute, 0.0f);
    squadronsAttributesModifiers.AddModifier(_key, _source, _attribute, _type, _value, _duration, _subKey);
    ForEachUnitOfMyTeam([&](HexCellObject& _unit) {
        _unit.AddModifier(_key, _source, _attribute, _type, _value, _duration, _subKey);
    });
}

void BattleshipStateForFight::AddSquadronsModifier(HcoAttributeModifierName _key, const void* _source,
                                                   HcoAttribute _attribute,
                                                   Tools::AttributeModifierType _type, float _value,
                                                   float _duration, std::optional<std::string_view> _subKey) {
    AddSquadronsModifier(KeyName(_key), _source, _attribute, _type, _value, _duration, _subKey);
}

// Reads the battleship's own set, not the units, so the answer is the same when the side has no
// unit on the field.
bool BattleshipStateForFight::HasSquadronsModifiersFrom(std::string_view _key, const void* _source) const {
    return squadronsAttributesModifiers.HasModifierFrom(_key, _source);
}

bool BattleshipStateForFight::HasSquadronsModifiersFrom(std::string_view _key, const void* _source,
                                                        HcoAttribute _attribute) const {
    return squadronsAttributesModifiers.HasModifier(_key, _source, _attribute);
}

bool BattleshipStateForFight::HasSquadronsModifiersFrom(HcoAttributeModifierName _key,
                                                        const void* _source) const {
    return HasSquadronsModifiersFrom(KeyName(_key), _source);
}

void BattleshipStateForFight::RemoveSquadronsModifiersFrom(std::string_view _key, const void* _source) {
    // Both places have to be cleared: units would keep the modifier if only the set were, and
    // newcomers would receive it again if only the units were.
    squadronsAttributesModifiers.RemoveModifierFrom(_key, _source);
    ForEachUnitOfMyTeam([&](HexCellObject& _unit) { _unit.RemoveModifierFrom(_key, _source); });
}

void BattleshipStateForFight::RemoveSquadronsModifiersFrom(std::string_view _key, const void* _source,
                                                           HcoAttribute _attribute) {
    // Other attributes under the same key and source stay. RemoveModifierFrom takes the attribute
    // before the source, unlike the methods of this class.
    squadronsAttributesModifiers.RemoveModifierFrom(_key, _attribute, _source);
    ForEachUnitOfMyTeam([&](HexCellObject& _unit) { _unit.RemoveModifierFrom(_key, _attribute, _source); });
}

void BattleshipStateForFight::RemoveSquadronsModifiersFrom(HcoAttributeModifierName _key,
                                                           const void* _source) {
    RemoveSquadronsModifiersFrom(KeyName(_key), _source);
}

void BattleshipStateForFight::OnHcoCreatedCb(const std::shared_ptr<HexCellObject>& _unit) {
    if (_unit && _unit->Team() == Team()) ListenToUnit(_unit);
}

void BattleshipStateForFight::ListenToUnit(const std::shared_ptr<HexCellObject>& _unit) {
    // The newcomer receives the modifiers gathered so far; later ones reach it through
    // ForEachUnitOfMyTeam.
    _unit->AddModifiers(squadronsAttributesModifiers);
    // The callback holds a plain pointer because a shared one, stored in the unit's own event,
    // would keep the unit alive.
    HexCellObject* raw = _unit.get();
    listenedUnits[raw] = _unit->OnRemove().Subscribe([this, raw](IRemovableUpdatable&) {
        raw->RemoveModifiers(squadronsAttributesModifiers);
        // Has to be the last step: erasing the entry destroys the subscription this callback is
        // running from.
        listenedUnits.erase(raw);
    });
}

// Expects the unit to carry its new side already. A unit leaving this side loses the shared
// modifiers and is no longer listened to, one joining it is treated like a new unit, and a move
// between two other sides changes nothing here.
void BattleshipStateForFight::OnHcoTeamChangedCb(const std::shared_ptr<HexCellObject>& _unit,
                                                 PlayerStatus::Team _previous) {
    if (!_unit) return;
    if (_previous == Team()) {
        _unit->RemoveModifiers(squadronsAttributesModifiers);
        listenedUnits.erase(_unit.get());
    } else if (_unit->Team() == Team()) {
        ListenToUnit(_unit);
    }
}

}  // namespace Velmora::Fight
