// The units aboard a battleship: adding and removing officers, squadrons, weapons and systems, and
// the queries on them.

#include "2_rules/playerstatus/BattleshipState.h"

#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include "1_foundation/definitions/AuxSysGenerator.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/DockTypeExtension.h"
#include "2_rules/playerstatus/FightFlowFactory.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/ISquadronUnit.h"
#include "2_rules/profile/ICurrentProfile.h"

#include <algorithm>
#include <cmath>

namespace Velmora::PlayerStatus {

namespace {

// Calls a dock's deployable back when it is the given unit, so the unit can leave the ship.
void UndeployIfHolding(Fight::IDock& _dock, const FleetUnitState& _unit) {
    const Fight::AbstractDeployable* current = _dock.CurrentDeployable();
    // Compares the address of the state, not its definition, so another unit of the same kind
    // stays in its dock. An empty dock is left alone.
    if (current != nullptr && current->DeployableGenericState() == &_unit) _dock.FinalizeUndeploying();
}

// Lets error messages be built even when the ship has no definition.
std::string DefinitionText(const Fight::BattleshipDefinition* _definition) {
    return _definition == nullptr ? std::string("null") : _definition->ToString();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Units aboard

void BattleshipState::KeepGeneratedDefinition(std::shared_ptr<const GenericDefinition> _definition) {
    // Officer states are built from a reference to their definition, and a generated one has no
    // database entry to own it. The ship therefore shares ownership, and removing the officer
    // doesn't release it. Null is ignored.
    if (_definition != nullptr) generatedDefinitions.push_back(std::move(_definition));
}

void BattleshipState::AddOfficerState(const Fight::OfficerDefinition& _officerDefinition, bool _isInjured,
                                      int _dockIndex, Fight::DockType _docktype) {
    auto officer = std::make_shared<OfficerState>(_officerDefinition, weak_from_this().lock());
    // Both calls run before the subscription below, so an out-of-combat event raised during them
    // would not reach CheckOfficerDeath.
    if (_isInjured) {
        officer->Hurt();
        officer->Restore();
    }
    // The subscription is keyed by the officer's address, which is how TryRemoveOfficerState finds
    // it again. The handler captures this ship, so it must not outlive the ship.
    officerDeathSubscriptions[officer.get()] =
        officer->OnOutOfCombat.Subscribe([this](FleetUnitState& _unit) { CheckOfficerDeath(_unit); });
    officers.push_back(officer);
    // During bulk loading the docking is only queued, as a dock index, a unit index and a dock
    // type. The new officer is last in the list: with three already aboard, it gets index 3.
    if (bulkLoading) {
        pendingDockings.push_back({_dockIndex, static_cast<int>(officers.size()) - 1, _docktype});
    } else {
        // The deployable list has to include the new officer before docking is tried with that
        // officer's index.
        RebuildDeployableListOfficers();
        TryDeployToDock(_dockIndex, static_cast<int>(officers.size()) - 1, _docktype, true);
    }
    // Raised during bulk loading too, when the officer is listed but not yet docked.
    OnOfficerListChanged.Raise(*this);
}

void BattleshipState::AddOfficers(std::span<const Fight::OfficerDefinition* const> _officersDef) {
    for (const Fight::OfficerDefinition* definition : _officersDef) {
        // A null entry is reported and skipped, and the remaining officers are still added.
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Null officer definition given to " + ToString());
            continue;
        }
        AddOfficerState(*definition, false, -1, Fight::DockType::supportHull);
    }
}

void BattleshipState::AddOfficerFromDefKey(std::string_view _officerKey, Tools::SeededRandomizer& _randomizer,
                                           std::optional<FactionName> _factionSpecific) {
    const auto* definition =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, _officerKey);
    if (definition == nullptr) {
        Engine::PlatformLog::Assert("Unable to find officer def with id: " + std::string(_officerKey) +
                                    " for battleship: " + DefinitionText(BattleshipDef()));
        return;
    }
    // A fixed definition is used as it stands. A procedural one serves as a template from which a
    // new definition is generated, and only this path takes a value from the randomizer, so the
    // order of the keys affects which value each procedural officer gets.
    if (definition->IsProcedural()) {
        std::shared_ptr<Fight::OfficerDefinition> generated =
            definition->CreateRandomOfficerDefinition(_randomizer.IntValue(), _factionSpecific, this);
        if (generated == nullptr) {
            Engine::PlatformLog::Assert("Unable to generate officer from " + std::string(_officerKey));
            return;
        }
        // The raw pointer must be taken before the move, which leaves the shared pointer empty. It
        // stays valid because KeepGeneratedDefinition now holds the object.
        definition = generated.get();
        KeepGeneratedDefinition(std::move(generated));
    }
    AddOfficerState(*definition, false, -1, Fight::DockType::supportHull);
}

void BattleshipState::AddOfficersFromDefKeys(std::span<const std::string> _officersKey,
                                             Tools::SeededRandomizer& _randomizer,
                                             std::optional<FactionName> _factionSpecific) {
    // A key that can't be resolved is reported inside the call and doesn't stop the ones after it.
    for (const std::string& key : _officersKey) AddOfficerFromDefKey(key, _randomizer, _factionSpecific);
}

void BattleshipState::AddSquadronState(const Fight::SquadronDefinition& _squadronDef, bool _isWrecked,
                                       int _dockIndex, Engine::Guid _guid) {
    auto squadron = std::make_shared<SquadronState>(_squadronDef, weak_from_this().lock(), false, _guid);
    // The wreck is applied before the squadron joins the list and before docking, so neither step
    // nor the list event sees it intact.
    if (_isWrecked) squadron->Wreck();
    squadrons.push_back(squadron);
    // Follows the same path as officers: queue the docking while bulk loading, otherwise rebuild
    // the deployable list first and then try the dock.
    if (bulkLoading) {
        pendingDockings.push_back(
            {_dockIndex, static_cast<int>(squadrons.size()) - 1, Fight::DockType::squadron});
    } else {
        RebuildDeployableListSquadrons();
        TryDeployToDock(_dockIndex, static_cast<int>(squadrons.size()) - 1, Fight::DockType::squadron, true);
    }
    OnSquadronListChanged.Raise(*this);
}

void BattleshipState::AddBattleshipWeaponState(std::string_view _battleshipWeaponKey, int _dockIndex) {
    // The weapon state is built from the key alone, so the key is checked first. An unknown one is
    // reported, and neither the list nor the docks change.
    if (GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                     _battleshipWeaponKey) == nullptr) {
        Engine::PlatformLog::Assert("Unable to find weapon def with id: " +
                                    std::string(_battleshipWeaponKey) + " for battleship: " + battleShipId);
        return;
    }
    weapons.push_back(
        std::make_shared<BattleshipWeaponState>(std::string(_battleshipWeaponKey), weak_from_this().lock()));
    // The index is taken after the push, so it points at the new weapon, whether it is queued or
    // docked at once.
    if (bulkLoading) {
        pendingDockings.push_back(
            {_dockIndex, static_cast<int>(weapons.size()) - 1, Fight::DockType::weapon});
    } else {
        RebuildDeployableListBattleshipWeapons();
        TryDeployToDock(_dockIndex, static_cast<int>(weapons.size()) - 1, Fight::DockType::weapon, true);
    }
    OnWeaponListChanged.Raise(*this);
}

// The result can be null when the list adds nothing. A system beyond the ship's limit is still
// returned, so a non-null result doesn't mean that the ship is within its limit.
std::shared_ptr<AuxiliarySystem> BattleshipState::AddAuxiliarySystem(AuxiliarySystemType _auxSystemType) {
    std::shared_ptr<AuxiliarySystem> added = auxiliarySystems.AddAuxiliarySystem(*this, _auxSystemType);
    // The count already includes the new system. With a limit of 4, the fourth raises the event,
    // while a fifth stays in the list without one.
    if (added != nullptr && auxiliarySystems.Count() <= MaxAuxiliarySystemCount()) {
        OnAuxilliarySystemListChanged.Raise(*this);
    }
    return added;
}

void BattleshipState::AddAuxiliarySystems(std::span<const std::string> _auxSystemIds) {
    for (const std::string& id : _auxSystemIds) {
        const auto* definition =
            GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, id);
        // An unknown id is reported and skipped so that the other systems still get added.
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Unable to find AuxiliarySystemDefinition def for AuxSysDef \"" + id +
                                        "\" of battleshipDef \"" + battleShipId + "\"");
            continue;
        }
        AddAuxiliarySystem(definition->Type());
    }
}

// Picks the removal by the item's runtime type. False means either that the type is none of the
// four or that the matching removal failed.
bool BattleshipState::TryRemoveItem(IBattleshipProp& _item) {
    if (auto* officer = dynamic_cast<OfficerState*>(&_item)) return TryRemoveOfficerState(*officer);
    if (auto* squadron = dynamic_cast<SquadronState*>(&_item)) return TryRemoveSquadron(*squadron);
    if (auto* weapon = dynamic_cast<BattleshipWeaponState*>(&_item)) return TryRemoveWeapon(*weapon);
    if (auto* system = dynamic_cast<AuxiliarySystem*>(&_item)) return TryRemoveAuxiliarySystem(*system);
    Engine::PlatformLog::Assert("What the fuck are you removing ? " + _item.Id());
    return false;
}

bool BattleshipState::TryRemoveOfficerState(OfficerState& _officerState) {
    // Dropped first, so that nothing raised while the officer leaves its dock can come back
    // through CheckOfficerDeath.
    officerDeathSubscriptions.erase(&_officerState);
    // Docks are emptied before the list is searched, so a docked officer is called back even when
    // it turns out not to be in the list and the method returns false.
    ForEachSupportDock([&](Fight::IDock& _dock) { UndeployIfHolding(_dock, _officerState); },
                       BattleshipRoom::None);
    const auto it = std::find_if(officers.begin(), officers.end(),
                                 [&](const auto& _officer) { return _officer.get() == &_officerState; });
    if (it == officers.end()) return false;
    // The list may hold the last reference. This copy keeps the officer valid for the definition
    // lookup and for the event that passes it on.
    const std::shared_ptr<OfficerState> removed = *it;
    officers.erase(it);
    const Fight::OfficerDefinition* definition = removed->GetDefinition();
    // An unlockable officer's growth is stored in the profile under its definition id and is reset
    // when the officer leaves. Without a current profile this step is skipped.
    if (definition != nullptr && definition->IsUnlockable()) {
        if (ICurrentProfile* profile = CurrentProfile::Get())
            profile->ResetSpecialOfficerGrowth(definition->Id());
    }
    // Rebuilt before the events, so listeners find the officer gone from both lists.
    RebuildDeployableListOfficers();
    OnOfficerRemoved.Raise(*removed);
    OnOfficerListChanged.Raise(*this);
    return true;
}

bool BattleshipState::TryRemoveSquadron(SquadronState& _squadronState) {
    // The dock lets go of the squadron before the list does, since it is matched through its
    // deployable's link to this state.
    for (const DockPtr& dock : squadronDocks) UndeployIfHolding(*dock, _squadronState);
    const auto it = std::find_if(squadrons.begin(), squadrons.end(),
                                 [&](const auto& _squadron) { return _squadron.get() == &_squadronState; });
    if (it == squadrons.end()) return false;
    // Holds the squadron past the erase, because OnSquadronRemoved still hands it to listeners.
    const std::shared_ptr<SquadronState> removed = *it;
    squadrons.erase(it);
    RebuildDeployableListSquadrons();
    OnSquadronRemoved.Raise(*removed);
    OnSquadronListChanged.Raise(*this);
    return true;
}

// Mirrors TryRemoveSquadron for the weapon docks: undock, erase while holding a reference,
// rebuild, then raise the specific event before the general one.
bool BattleshipState::TryRemoveWeapon(BattleshipWeaponState& _weaponState) {
    for (const DockPtr& dock : weaponDocks) UndeployIfHolding(*dock, _weaponState);
    const auto it = std::find_if(weapons.begin(), weapons.end(),
                                 [&](const auto& _weapon) { return _weapon.get() == &_weaponState; });
    if (it == weapons.end()) return false;
    const std::shared_ptr<BattleshipWeaponState> removed = *it;
    weapons.erase(it);
    RebuildDeployableListBattleshipWeapons();
    OnWeaponRemoved.Raise(*removed);
    OnWeaponListChanged.Raise(*this);
    return true;
}

bool BattleshipState::TryRemoveAuxiliarySystem(AuxiliarySystem& _auxSystem) {
    // Keeps the system alive through the events, as the list lets go of it.
    UpdatableList::Entry keep;
    for (const UpdatableList::Entry& entry : auxiliarySystems) {
        // Matched by address, so that the reference held is to the very object passed in, even if
        // another system has the same type.
        if (entry.get() == &_auxSystem) keep = entry;
    }
    if (!auxiliarySystems.TryRemoveAuxiliarySystem(_auxSystem.Type())) return false;
    // The count is taken after the removal. With a limit of 4, going from 6 to 5 raises only the
    // list event, and going from 5 to 4 raises both.
    if (auxiliarySystems.Count() <= MaxAuxiliarySystemCount()) OnAuxilliarySystemRemoved.Raise(_auxSystem);
    OnAuxilliarySystemListChanged.Raise(*this);
    return true;
}

// Runs when an officer goes out of combat, whether it survives or not. Only a dead one leaves the
// ship, but the event is raised in both cases.
void BattleshipState::CheckOfficerDeath(FleetUnitState& _officerState) {
    auto* officer = dynamic_cast<OfficerState*>(&_officerState);
    if (officer == nullptr) return;
    // Removal can release the ship's last reference, yet the officer is still passed to the event
    // below. This copy keeps it alive until the method returns.
    std::shared_ptr<OfficerState> keep;
    for (const auto& aboard : officers) {
        if (aboard.get() == officer) keep = aboard;
    }
    // Removal comes first, so listeners to OnOfficerOutOfCombat no longer find a dead officer
    // aboard.
    if (officer->HasDied()) TryRemoveOfficerState(*officer);
    OnOfficerOutOfCombat.Raise(*officer);
}

// ---------------------------------------------------------------------------------------------
// Queries on units

OfficerState* BattleshipState::GetOfficer(std::string_view _defId, std::optional<int> _seed) const {
    for (const auto& officer : officers) {
        const Fight::OfficerDefinition* definition = officer->GetDefinition();
        if (definition == nullptr || definition->Id() != _defId) continue;
        // A fixed officer matches on id alone, whatever the seed. A procedural one also needs its
        // seed: of two sharing an id with seeds 11 and 42, asking for 42 finds the second, and
        // asking without a seed finds neither.
        if (!definition->IsProcedural() || (_seed.has_value() && definition->GenericSeed() == *_seed)) {
            return officer.get();
        }
    }
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "No Officer was found with Id: " + std::string(_defId) +
                                   " and Seed: " + (_seed ? std::to_string(*_seed) : std::string("null")));
    return nullptr;
}

int BattleshipState::CountOfficerWithAbility(InfoPanels::OfficerAbilityType _type) const {
    return static_cast<int>(std::count_if(officers.begin(), officers.end(), [&](const auto& _officer) {
        const Fight::OfficerDefinition* definition = _officer->GetDefinition();
        // Officers without a definition are left out of the count.
        return definition != nullptr && definition->OfficerAbillity() == _type;
    }));
}

bool BattleshipState::HasAuxiliarySystemType(AuxiliarySystemType _type) const {
    // The mutator is held apart from the system list, so both places have to be checked.
    return auxiliarySystems.Has(_type) || (mutator != nullptr && mutator->Type() == _type);
}

// Counts installed systems only. For the type of the ship's mutator, HasAuxiliarySystemType can be
// true while this returns 0.
int BattleshipState::AuxiliarySystemTypeCount(AuxiliarySystemType _type) const {
    int count = 0;
    for (const UpdatableList::Entry& entry : auxiliarySystems) {
        const AuxiliarySystem* system = AuxiliarySystemsList::AsSystem(entry);
        if (system != nullptr && system->Type() == _type) ++count;
    }
    return count;
}

bool BattleshipState::HasDamagedOfficers() const {
    return std::any_of(officers.begin(), officers.end(),
                       [](const auto& _officer) { return _officer->Damaged(); });
}

bool BattleshipState::HasDamagedSquadrons() const {
    // Only wrecked squadrons count. One that has lost life without being wrecked doesn't make this
    // true.
    return std::any_of(squadrons.begin(), squadrons.end(),
                       [](const auto& _squadron) { return _squadron->Wrecked(); });
}

bool BattleshipState::HasDamagedHull() const {
    // An index of -1 means that no hull part is broken. A ship without life data counts as
    // undamaged.
    return battleshipLife != nullptr && battleshipLife->GetFirstBrokenHullPartIndex() != -1;
}

int BattleshipState::GetSquadronsThatCanDeployCount() const {
    return static_cast<int>(std::count_if(
        deployableSquadrons.items.begin(), deployableSquadrons.items.end(),
        [](const auto& _deployable) { return _deployable->CanDeploy() || _deployable->HasLinkedDock(); }));
}

int BattleshipState::MaxOfficerHangarCapacity() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    // A stub ship takes its limit from what it carries. With no definition at all, the officer
    // limit falls through to the ordinary rule below, unlike the squadron and weapon limits.
    if (definition != nullptr && definition->IsStub())
        return static_cast<int>(deployableOfficers.items.size());
    // The pirate mutator replaces the base limit with 6; it isn't added to it.
    return HasAuxiliarySystemType(AuxiliarySystemType::MutatorPirate) ? 6 : BASE_MAX_OFFICERS;
}

int BattleshipState::MaxSquadronsHangarCapacity() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    // Without a real definition the limit is the size of the deployable list, so it follows the
    // squadrons the ship has.
    if (definition == nullptr || definition->IsStub())
        return static_cast<int>(deployableSquadrons.items.size());
    return definition->MaxSquadronHangarCapacity();
}

int BattleshipState::MaxWeaponsHangarCapacity() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    if (definition == nullptr || definition->IsStub())
        return static_cast<int>(deployableWeapons.items.size());
    return definition->MaxWeaponsHangarCapacity();
}

int BattleshipState::MaxAuxiliarySystemCount() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    // With no definition the limit equals the current count, so the systems never register as
    // overflowing, though PropWillOverFLow still answers true for one more.
    return definition == nullptr ? auxiliarySystems.Count() : definition->MaxAuxiliarySystemCount();
}

// Reports one type only, in the fixed order officers, squadrons, weapons, systems; later overflows
// show once the earlier ones are resolved. A full hangar isn't overflowing: 6 of 6 passes, 7 of 6
// doesn't.
std::optional<BufferedListType> BattleshipState::GetFirstOverflowingPropType() const {
    if (static_cast<int>(officers.size()) > MaxOfficerHangarCapacity()) return BufferedListType::Officers;
    if (static_cast<int>(squadrons.size()) > MaxSquadronsHangarCapacity()) return BufferedListType::Squadrons;
    if (static_cast<int>(weapons.size()) > MaxWeaponsHangarCapacity()) return BufferedListType::Weapons;
    if (auxiliarySystems.Count() > MaxAuxiliarySystemCount()) return BufferedListType::Systems;
    return std::nullopt;
}

bool BattleshipState::HasOverflowingProp() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    // Stub ships are exempt, whatever they carry.
    if (definition != nullptr && definition->IsStub()) return false;
    const Configuration* configuration = GameConfig::Configuration();
    // A missing configuration counts as overflow not allowed, so the limits still apply.
    const bool overflowAllowed = configuration != nullptr && configuration->HangarOverflowAllowed();
    return GetFirstOverflowingPropType().has_value() && !overflowAllowed;
}

// Asks whether one more unit would exceed the limit, without adding it. With a limit of 6, five
// aboard gives false and six gives true. The setting that allows overflow isn't consulted here, so
// callers get the plain capacity answer.
bool BattleshipState::PropWillOverFLow(BufferedListType _type) const {
    switch (_type) {
        case BufferedListType::Officers:
            return MaxOfficerHangarCapacity() < static_cast<int>(officers.size()) + 1;
        case BufferedListType::Squadrons:
            return MaxSquadronsHangarCapacity() < static_cast<int>(squadrons.size()) + 1;
        case BufferedListType::Weapons:
            return MaxWeaponsHangarCapacity() < static_cast<int>(weapons.size()) + 1;
        case BufferedListType::Systems:
            return MaxAuxiliarySystemCount() < auxiliarySystems.Count() + 1;
    }
    return false;
}

}  // namespace Velmora::PlayerStatus
