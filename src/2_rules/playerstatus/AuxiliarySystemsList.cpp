/*
 * Builds auxiliary systems from a table indexed by type and hooks a battleship's set of them in
 * and out of the ship and its fights. A definition id is first resolved to its type, so both ways
 * of creating a system end at the same table. Adding lists a system before activating it, while
 * removal deactivates it before asking the list to drop it. Calls that run the systems' own hooks
 * walk a snapshot, so a hook may change the list. Removals asked for during an update pass are
 * tracked in `leaving` until the base list reports the entry gone. CleanAfterFight needs an
 * earlier InitForFight whose fight wrapper still exists.
 */
#include "2_rules/playerstatus/AuxiliarySystemsList.h"

#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "2_rules/playerstatus/auxsys/AuxSysAdvanceHcoAbility.h"
#include "2_rules/playerstatus/auxsys/AuxSysAsteroidFieldMapper.h"
#include "2_rules/playerstatus/auxsys/AuxSysBSWeaponImmunity.h"
#include "2_rules/playerstatus/auxsys/AuxSysBattleshipDamagesBlanket.h"
#include "2_rules/playerstatus/auxsys/AuxSysBoomer.h"
#include "2_rules/playerstatus/auxsys/AuxSysCineticCharger.h"
#include "2_rules/playerstatus/auxsys/AuxSysDamagesOnShieldDown.h"
#include "2_rules/playerstatus/auxsys/AuxSysIgnoreFleeSlowDown.h"
#include "2_rules/playerstatus/auxsys/AuxSysInvincibilityOnShieldDown.h"
#include "2_rules/playerstatus/auxsys/AuxSysInvisibility.h"
#include "2_rules/playerstatus/auxsys/AuxSysOpportunist.h"
#include "2_rules/playerstatus/auxsys/AuxSysPirateTransponder.h"
#include "2_rules/playerstatus/auxsys/AuxSysPoisonedWeapons.h"
#include "2_rules/playerstatus/auxsys/AuxSysPreIgniter.h"
#include "2_rules/playerstatus/auxsys/AuxSysQuarksCoolingSystem.h"
#include "2_rules/playerstatus/auxsys/AuxSysQuickUndeployer.h"
#include "2_rules/playerstatus/auxsys/AuxSysRepairDrones.h"
#include "2_rules/playerstatus/auxsys/AuxSysRiskyWinner.h"
#include "2_rules/playerstatus/auxsys/AuxSysScrapRecovery.h"
#include "2_rules/playerstatus/auxsys/AuxSysScrapperDeployer.h"
#include "2_rules/playerstatus/auxsys/AuxSysTacticalLogs.h"
#include "2_rules/playerstatus/mutators/MutatorChurch.h"
#include "2_rules/playerstatus/mutators/MutatorEmpireVidiza.h"
#include "2_rules/playerstatus/mutators/MutatorHouseas.h"
#include "2_rules/playerstatus/mutators/MutatorHousekb.h"
#include "2_rules/playerstatus/mutators/MutatorPhalanx.h"
#include "2_rules/playerstatus/mutators/MutatorPirate.h"
#include "2_rules/playerstatus/mutators/MutatorScrapper.h"
#include "2_rules/playerstatus/mutators/MutatorZavozad.h"

#include <algorithm>
#include <array>

namespace Velmora::PlayerStatus {
namespace {

using Factory = std::shared_ptr<AuxiliarySystem> (*)(BattleshipState&);

// Gives the constructors of all the classes one signature, so that plain function pointers to them
// fit in the table below.
template <class T>
std::shared_ptr<AuxiliarySystem> Make(BattleshipState& _bsState) {
    return std::make_shared<T>(_bsState);
}

// The class of each type, by value: the type alone chooses the class.
constexpr std::array<Factory, 30> kAbilityTypeToAbilityClass = {
    &Make<AuxSysPirateTransponder>,
    &Make<AuxSysBSWeaponImmunity>,
    nullptr,  // retired type, no class
    &Make<AuxSysQuarksCoolingSystem>,
    &Make<AuxSysRepairDrones>,
    &Make<AuxSysScrapperDeployer>,
    &Make<AuxSysScrapRecovery>,
    &Make<AuxSysPreIgniter>,
    &Make<AuxSysRiskyWinner>,
    &Make<AuxSysQuickUndeployer>,
    &Make<AuxSysBoomer>,
    &Make<AuxSysCineticCharger>,
    &Make<AuxSysTacticalLogs>,
    &Make<MutatorHouseas>,
    &Make<AuxSysOpportunist>,
    &Make<AuxSysInvisibility>,
    &Make<AuxSysAsteroidFieldMapper>,
    &Make<MutatorPirate>,
    &Make<AuxSysPoisonedWeapons>,
    &Make<MutatorChurch>,
    &Make<MutatorHousekb>,
    &Make<MutatorScrapper>,
    &Make<MutatorEmpireVidiza>,
    &Make<MutatorZavozad>,
    &Make<MutatorPhalanx>,
    &Make<AuxSysInvincibilityOnShieldDown>,
    &Make<AuxSysDamagesOnShieldDown>,
    &Make<AuxSysBattleshipDamagesBlanket>,
    &Make<AuxSysIgnoreFleeSlowDown>,
    &Make<AuxSysAdvanceHcoAbility>,
};

}  // namespace

std::shared_ptr<AuxiliarySystem> AuxiliarySystemsList::CreateAuxiliarySystem(
    AuxiliarySystemType _auxiliarySystemType, BattleshipState& _bsState) {
    const auto index = static_cast<std::size_t>(_auxiliarySystemType);
    // The bounds check covers values past the table; a negative one becomes a huge index in the
    // cast and fails it too. An unregistered slot inside the table gives the same null, so both
    // cases end in the report below.
    const Factory factory =
        index < kAbilityTypeToAbilityClass.size() ? kAbilityTypeToAbilityClass[index] : nullptr;
    if (factory == nullptr) {
        // A value without a name is reported by its number, so the message still tells which type
        // failed.
        const std::string_view name = AuxiliarySystemTypeExtension::Name(_auxiliarySystemType);
        Engine::PlatformLog::Assert(
            "Auxiliary system class not registered " +
            (name.empty() ? std::to_string(static_cast<int>(_auxiliarySystemType)) : std::string(name)));
        return nullptr;
    }
    return factory(_bsState);
}

std::shared_ptr<AuxiliarySystem> AuxiliarySystemsList::CreateAuxiliarySystem(
    std::string_view _auxiliarySystemType, BattleshipState& _bsState) {
    // The id only serves to find the definition; the definition's type, not the id's text, picks
    // the class.
    const auto* definition = GameConfig::GetDefinition<AuxiliarySystemDefinition>(
        DatabaseType::AuxiliarySystems, _auxiliarySystemType);
    if (definition == nullptr) {
        Engine::PlatformLog::Assert(
            "Unable to find auxiliary system, name of definition must match enum value !");
        return nullptr;
    }
    return CreateAuxiliarySystem(definition->Type(), _bsState);
}

AuxiliarySystemsList::AuxiliarySystemsList() {
    // A held-back removal ends here: once the entry has really left, its address is forgotten. A
    // stale address could otherwise match a later system allocated at the same place, which
    // removal would then skip.
    leavingSubscription = OnUpdatableRemoved().Subscribe(
        [this](const Entry& _removed) { std::erase(leaving, AsSystem(_removed)); });
}

std::shared_ptr<AuxiliarySystem> AuxiliarySystemsList::AddAuxiliarySystem(BattleshipState& _bsState,
                                                                          AuxiliarySystemType _typeToAdd) {
    std::shared_ptr<AuxiliarySystem> system = CreateAuxiliarySystem(_typeToAdd, _bsState);
    if (system == nullptr) return nullptr;
    // Listed before it is activated, so outside an update pass the system's Activate already finds
    // itself in the owner's list. During a pass the list holds the addition back, and Activate
    // runs before the system shows up there.
    Add(system);
    system->Activate();
    return system;
}

std::shared_ptr<AuxiliarySystem> AuxiliarySystemsList::AddAuxiliarySystem(BattleshipState& _bsState,
                                                                          std::string_view _typeToAdd) {
    std::shared_ptr<AuxiliarySystem> system = CreateAuxiliarySystem(_typeToAdd, _bsState);
    if (system == nullptr) return nullptr;
    Add(system);
    system->Activate();
    return system;
}

void AuxiliarySystemsList::AddAuxiliarySystemsFromDefinitionIds(
    BattleshipState& _bsState, std::span<const std::string> _initalSystemsToAdd) {
    // An id that yields no system is reported and skipped, and the remaining ones are still added.
    // An id given twice adds two systems. The explicit view selects the overload that works by
    // definition id.
    for (const std::string& id : _initalSystemsToAdd) AddAuxiliarySystem(_bsState, std::string_view(id));
}

bool AuxiliarySystemsList::TryRemoveAuxiliarySystem(AuxiliarySystemType _typeToRemove) {
    // Walks from the end so that the newest system of the type goes first. With two of a type at
    // positions 1 and 4, two calls during one pass take 4 and then 1, because 4 is still listed
    // but already leaving.
    for (int i = Count() - 1; i >= 0; --i) {
        AuxiliarySystem* system = AsSystem(GetAt(i));
        // A system already leaving in this pass was deactivated once; the next one of the type goes.
        if (system == nullptr || system->Type() != _typeToRemove || IsLeaving(system)) continue;
        DeactivateAndRemove(std::static_pointer_cast<AuxiliarySystem>(GetAt(i)));
        return true;
    }
    return false;
}

void AuxiliarySystemsList::RemoveAllAuxiliarySystems() {
    // The copy keeps positions stable and the systems alive while entries drop out of the list
    // itself.
    const auto systems = Snapshot();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        if (!IsLeaving(it->get())) DeactivateAndRemove(*it);
    }
}

bool AuxiliarySystemsList::Has(AuxiliarySystemType _type) const {
    // A system that is leaving still counts until the pass ends and the list lets it go.
    return std::any_of(begin(), end(), [_type](const Entry& _entry) {
        const AuxiliarySystem* system = AsSystem(_entry);
        return system != nullptr && system->Type() == _type;
    });
}

std::shared_ptr<AuxiliarySystem> AuxiliarySystemsList::GetFirstOfType(AuxiliarySystemType _type) const {
    for (const Entry& entry : *this) {
        const AuxiliarySystem* system = AsSystem(entry);
        if (system != nullptr && system->Type() == _type)
            return std::static_pointer_cast<AuxiliarySystem>(entry);
    }
    return nullptr;
}

std::shared_ptr<AuxiliarySystem> AuxiliarySystemsList::GetAuxiliarySystemAt(int _index) const {
    if (_index < 0 || _index >= Count()) return nullptr;
    const Entry& entry = GetAt(_index);
    // The static cast is valid only because AsSystem has checked the entry's real class just
    // before.
    return AsSystem(entry) == nullptr ? nullptr : std::static_pointer_cast<AuxiliarySystem>(entry);
}

void AuxiliarySystemsList::ActivateAll(BattleshipState&) {
    for (const auto& system : Snapshot()) system->Activate();
}

void AuxiliarySystemsList::DeactivateAll() {
    for (const auto& system : Snapshot()) system->Deactivate();
}

void AuxiliarySystemsList::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    // Held weakly, so the list does not keep the fight wrapper alive; CleanAfterFight has to lock
    // it again.
    battleshipForFight = _battleshipStateForFight;
    for (const auto& system : Snapshot()) system->InitForFight(_battleshipStateForFight);
}

void AuxiliarySystemsList::CleanAfterFight() {
    const std::shared_ptr<IBattleshipStateForFight> fight = battleshipForFight.lock();
    // Null when no fight was ever given or its wrapper is already destroyed. No system is unhooked
    // then, so the wrapper must live until this call is done. Test configurations skip the report
    // but return just the same.
    if (fight == nullptr) {
        if (!GameConfig::IsUsingTestConfiguration()) {
            Engine::PlatformLog::Assert(
                "The link to the battleship For Fight should exist before removing auxiliary systems");
        }
        return;
    }
    for (const auto& system : Snapshot()) system->CleanAfterFight(fight);
}

std::vector<SerializableAuxSysState> AuxiliarySystemsList::ToSerializableData() const {
    std::vector<SerializableAuxSysState> records;
    records.reserve(static_cast<std::size_t>(Count()));
    for (const Entry& entry : *this) {
        const AuxiliarySystem* system = AsSystem(entry);
        // Only the id and the one integer parameter are saved; list order is kept, so the records
        // follow the order of the systems.
        if (system != nullptr) records.push_back({system->Id(), system->ParamInt1()});
    }
    return records;
}

std::string AuxiliarySystemsList::ToAntiDuplicateFilterString() const {
    std::string filter;
    for (const Entry& entry : *this) {
        const AuxiliarySystem* system = AsSystem(entry);
        // Types that can stack stay out of the filter, since owning one does not rule out another.
        if (system == nullptr || AuxiliarySystemTypeExtension::CanStack(system->Type())) continue;
        filter += "!";
        filter += AuxiliarySystemTypeExtension::Name(system->Type());
        // Each term brings its own separator, and the loop below strips the last one: "!Boomer &&
        // !Opportunist && " becomes "!Boomer && !Opportunist". With no term the text is empty and
        // the loop does not run.
        filter += " && ";
    }
    while (!filter.empty() && (filter.back() == ' ' || filter.back() == '&')) filter.pop_back();
    return filter;
}

AuxiliarySystem* AuxiliarySystemsList::AsSystem(const Entry& _entry) {
    // A null entry gives null as well, so callers need a single check.
    return dynamic_cast<AuxiliarySystem*>(_entry.get());
}

// The shared pointers in the copy keep each system alive through its hook, even if that hook
// removes it from the list.
std::vector<std::shared_ptr<AuxiliarySystem>> AuxiliarySystemsList::Snapshot() const {
    std::vector<std::shared_ptr<AuxiliarySystem>> systems;
    systems.reserve(static_cast<std::size_t>(Count()));
    for (const Entry& entry : *this) {
        if (AsSystem(entry) != nullptr) systems.push_back(std::static_pointer_cast<AuxiliarySystem>(entry));
    }
    return systems;
}

bool AuxiliarySystemsList::IsLeaving(const AuxiliarySystem* _system) const {
    return std::find(leaving.begin(), leaving.end(), _system) != leaving.end();
}

void AuxiliarySystemsList::DeactivateAndRemove(const std::shared_ptr<AuxiliarySystem>& _system) {
    // Deactivation runs while the system is still listed, so its hook can still find itself there.
    // The caller's shared pointer keeps the object valid after the list drops it.
    _system->Deactivate();
    // Marked only during a pass, when Remove is held back and the entry stays visible for a while.
    // The mark comes before Remove so that the removal event finds something to erase.
    if (BeingUpdated()) leaving.push_back(_system.get());
    Remove(_system.get());
}

}  // namespace Velmora::PlayerStatus
