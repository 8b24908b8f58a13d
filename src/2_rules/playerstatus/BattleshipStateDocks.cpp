// A battleship's docks: the deployable lists, the squadron, weapon and support docks, initial
// deployments and dock locks.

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

#include <unordered_set>

namespace Velmora::PlayerStatus {

// ---------------------------------------------------------------------------------------------
// Deployable lists

template <class D, class S, class Make>
void BattleshipState::RebuildDeployableList(DeployableArray<D>& _array,
                                            const std::vector<std::shared_ptr<S>>& _states, Make&& _make) {
    // Sets of pointers keep the rebuild linear in the number of units.
    std::unordered_set<const PlayerStatus::FleetUnitState*> aboard;
    // The result keeps surviving wrappers in their old order and appends wrappers for new units.
    // With wrappers [A, B, C] and units [A, C, D], A and C are kept, B is cleaned and D is
    // created, giving [A, C, D].
    aboard.reserve(_states.size());
    for (const std::shared_ptr<S>& state : _states) aboard.insert(state.get());
    std::unordered_set<const PlayerStatus::FleetUnitState*> wrapped;
    wrapped.reserve(_array.items.size());
    std::vector<std::shared_ptr<D>> rebuilt;
    rebuilt.reserve(_states.size());
    for (const std::shared_ptr<D>& previous : _array.items) {
        if (previous == nullptr) continue;
        wrapped.insert(previous->DeployableGenericState());
        if (aboard.contains(previous->DeployableGenericState())) {
            // The existing wrapper is reused rather than recreated, so a dock that currently holds
            // it still refers to the same object after the rebuild.
            rebuilt.push_back(previous);
        } else {
            previous->CleanDeployable();
        }
    }
    Fight::IFightFlowFactory* factory = Fight::FightFlowFactory::Get();
    for (const std::shared_ptr<S>& state : _states) {
        if (wrapped.contains(state.get())) continue;
        // Without a factory the wrappers that already exist still survive; each unit that has none
        // is reported and left out of the list.
        if (factory == nullptr) {
            Engine::PlatformLog::Assert("No fight-side factory registered: no deployable for " +
                                        state->ToString());
            continue;
        }
        std::shared_ptr<D> created = _make(*factory, state);
        // A null from the factory is dropped, so from that point on the positions in this list no
        // longer match those in the unit list.
        if (created != nullptr) rebuilt.push_back(std::move(created));
    }
    _array.items = std::move(rebuilt);
    // The docks hold the previous list through their own pointer, so whoever calls this must hand
    // them the new one with SetDeployableCandidates.
    auto candidates = std::make_shared<Fight::DeployableCandidates>(_array.items.begin(), _array.items.end());
    _array.candidates = std::move(candidates);
    // Set even when the list comes out empty, so the accessors then return an empty list instead
    // of null.
    _array.built = true;
}

void BattleshipState::BeginBulkLoad() {
    bulkLoading = true;
    pendingDockings.clear();
}

void BattleshipState::EndBulkLoad() {
    // Without a matching BeginBulkLoad this does nothing, so a second call cannot dock the units
    // again.
    if (!bulkLoading) return;
    bulkLoading = false;
    // Must run before the dockings below: TryDeployToDock resolves a unit index against the dock's
    // candidates, and those are handed out by this rebuild.
    RebuildAllDeployableLists();
    // The requests are moved to a local list so that nothing set off by a deployment can alter the
    // list being walked. The clear then gives the moved-from member a definite empty state.
    const std::vector<PendingDocking> dockings = std::move(pendingDockings);
    pendingDockings.clear();
    for (const PendingDocking& docking : dockings)
        TryDeployToDock(docking.dockIndex, docking.unitIndex, docking.dockType, true);
}

void BattleshipState::RebuildAllDeployableLists() {
    RebuildDeployableListBattleshipWeapons();
    RebuildDeployableListOfficers();
    RebuildDeployableListSquadrons();
}

// Officers share one candidate list across the support docks of all rooms, so any officer can be
// picked by index from any of them; None selects every room.
void BattleshipState::RebuildDeployableListOfficers() {
    RebuildDeployableList(
        deployableOfficers, officers,
        [](Fight::IFightFlowFactory& _factory, const std::shared_ptr<OfficerState>& _state) {
            return _factory.CreateDeployableOfficer(_state);
        });
    ForEachSupportDock(
        [&](Fight::IDock& _dock) { _dock.SetDeployableCandidates(deployableOfficers.candidates); },
        BattleshipRoom::None);
}

void BattleshipState::RebuildDeployableListSquadrons() {
    RebuildDeployableList(
        deployableSquadrons, squadrons,
        [](Fight::IFightFlowFactory& _factory, const std::shared_ptr<SquadronState>& _state) {
            return _factory.CreateDeployableSquadron(_state);
        });
    for (const DockPtr& dock : squadronDocks) dock->SetDeployableCandidates(deployableSquadrons.candidates);
}

void BattleshipState::RebuildDeployableListBattleshipWeapons() {
    RebuildDeployableList(
        deployableWeapons, weapons,
        [this](Fight::IFightFlowFactory& _factory, const std::shared_ptr<BattleshipWeaponState>& _state) {
            std::shared_ptr<Fight::IDeployableWeapon> created = _factory.CreateDeployableWeapon(_state);
            // Only wrappers created in this rebuild pass through here. Those kept from before are
            // not given the modifiers a second time.
            if (created != nullptr) ApplyWeaponModifiersTo(*created);
            return created;
        });
    for (const DockPtr& dock : weaponDocks) dock->SetDeployableCandidates(deployableWeapons.candidates);
}

const std::vector<std::shared_ptr<Fight::IDeployableSquadron>>* BattleshipState::DeployableSquadrons() const {
    return deployableSquadrons.built ? &deployableSquadrons.items : nullptr;
}

const std::vector<std::shared_ptr<Fight::IDeployableWeapon>>* BattleshipState::DeployableWeapons() const {
    return deployableWeapons.built ? &deployableWeapons.items : nullptr;
}

const std::vector<std::shared_ptr<Fight::IDeployableOfficer>>* BattleshipState::DeployableOfficers() const {
    return deployableOfficers.built ? &deployableOfficers.items : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Docks

BattleshipState::DockPtr BattleshipState::CreateDock(
    std::shared_ptr<const Fight::DeployableCandidates> _candidates, Fight::DockType _dockType) {
    // Null here makes the three Add methods return before they touch a list or raise an event, so
    // the dock lists never hold a null from this path.
    Fight::IFightFlowFactory* factory = Fight::FightFlowFactory::Get();
    if (factory == nullptr) {
        Engine::PlatformLog::Assert("No fight-side factory registered: no " +
                                    std::string(Fight::ToString(_dockType)) + " dock for " + ToString());
        return nullptr;
    }
    return factory->CreateDock(std::move(_candidates), _dockType, team);
}

void BattleshipState::AddSquadronDock() {
    // The candidates may still be null if no rebuild has run; the next squadron rebuild hands the
    // list to every dock already in squadronDocks.
    DockPtr dock = CreateDock(deployableSquadrons.candidates, Fight::DockType::squadron);
    if (dock == nullptr) return;
    // Done before the dock is listed and announced, so OnDockAdded listeners already find its lock
    // time set.
    RefreshSquadronDockLockTime(*dock);
    squadronDocks.push_back(dock);
    updatables.Add(dock);
    // The state event passes a ModelState rather than the dock, so the handler has to carry the
    // dock itself. It uses a raw pointer because a captured DockPtr would let the dock's own event
    // keep the dock alive.
    Fight::IDock* raw = dock.get();
    dockSubscriptions.push_back(dock->OnDockStateChanged().Subscribe(
        [this, raw](Core::ModelState<Fight::DockState>&, Fight::DockState _old, Fight::DockState _new) {
            OnDockStateChange(*raw, _old, _new);
        }));
    dockSubscriptions.push_back(dock->OnDeployableDied().Subscribe(
        [this](Fight::IDock& _dock, Fight::AbstractDeployable& _dead) { OnDeployableDiedCb(_dock, _dead); }));
    // Raised last: a listener can already find the dock in squadronDocks, and its changes already
    // reach this battleship.
    OnDockAdded.Raise(*dock);
}

// Follows the same steps as a squadron dock, except that no lock time is set. Both kinds keep
// their subscriptions in dockSubscriptions.
void BattleshipState::AddWeaponDock() {
    DockPtr dock = CreateDock(deployableWeapons.candidates, Fight::DockType::weapon);
    if (dock == nullptr) return;
    weaponDocks.push_back(dock);
    updatables.Add(dock);
    Fight::IDock* raw = dock.get();
    dockSubscriptions.push_back(dock->OnDockStateChanged().Subscribe(
        [this, raw](Core::ModelState<Fight::DockState>&, Fight::DockState _old, Fight::DockState _new) {
            OnDockStateChange(*raw, _old, _new);
        }));
    dockSubscriptions.push_back(dock->OnDeployableDied().Subscribe(
        [this](Fight::IDock& _dock, Fight::AbstractDeployable& _dead) { OnDeployableDiedCb(_dock, _dead); }));
    OnDockAdded.Raise(*dock);
}

void BattleshipState::AddSupportDock(BattleshipRoom _room) {
    // The room must already have an entry in the map. This method adds to an existing list and
    // never creates one, so an unknown room is reported and gets no dock.
    const auto room = supportDocksByRoom.find(_room);
    if (room == supportDocksByRoom.end()) {
        Engine::PlatformLog::Assert("Support dock not found for room " +
                                    std::string(BattleshipRoomExtensions::Name(_room)));
        return;
    }
    DockPtr dock =
        CreateDock(deployableOfficers.candidates, BattleshipRoomExtensions::GetSupportDockType(_room));
    if (dock == nullptr) return;
    updatables.Add(dock);
    room->second.push_back(dock);
    Fight::IDock* raw = dock.get();
    // Support docks have their own state handler and subscription list, and unlike the other docks
    // they are not subscribed to OnDeployableDied here.
    supportDockSubscriptions.push_back(dock->OnDockStateChanged().Subscribe(
        [this, raw](Core::ModelState<Fight::DockState>&, Fight::DockState _old, Fight::DockState _new) {
            OnSupportDockStateChangeCb(*raw, _old, _new);
        }));
    OnSupportDockAdded.Raise(*dock, _room);
}

void BattleshipState::ForEachDock(const DockCallback& _callback, Fight::DockType _dockType) const {
    switch (_dockType) {
        case Fight::DockType::squadron:
            for (const DockPtr& dock : squadronDocks) _callback(*dock);
            return;
        case Fight::DockType::weapon:
            for (const DockPtr& dock : weaponDocks) _callback(*dock);
            return;
        case Fight::DockType::officer:
            // Officer docks are spread over the rooms, so this type visits the support docks of
            // all of them. The room-specific support types fall to the report below; for one room,
            // call ForEachSupportDock directly.
            ForEachSupportDock(_callback, BattleshipRoom::None);
            return;
        default:
            break;
    }
    Engine::PlatformLog::Assert("Unable to find docks for givent dockType " +
                                std::string(Fight::ToString(_dockType)));
}

void BattleshipState::ForEachSupportDock(const DockCallback& _callback,
                                         BattleshipRoom _battleshipRoom) const {
    // None means every room, visited in the map's key order. The callback must not add docks to a
    // list being walked, since growing the vector would invalidate the loop.
    if (_battleshipRoom == BattleshipRoom::None) {
        for (const auto& [room, docks] : supportDocksByRoom) {
            for (const DockPtr& dock : docks) _callback(*dock);
        }
        return;
    }
    const auto room = supportDocksByRoom.find(_battleshipRoom);
    if (room == supportDocksByRoom.end()) {
        Engine::PlatformLog::Assert("Support dock not found for room " +
                                    std::string(BattleshipRoomExtensions::Name(_battleshipRoom)));
        return;
    }
    for (const DockPtr& dock : room->second) _callback(*dock);
}

Fight::IDock* BattleshipState::GetFirstSupportDock(const DockPredicate& _callback,
                                                   BattleshipRoom _battleshipRoom) const {
    Fight::IDock* found = nullptr;
    ForEachSupportDock(
        [&](Fight::IDock& _dock) {
            // The walk cannot stop early, so the null test comes first to skip the predicate after
            // a match. With three docks and the second matching, the predicate runs twice and the
            // third dock is only passed over.
            if (found == nullptr && _callback(_dock)) found = &_dock;
        },
        _battleshipRoom);
    return found;
}

bool BattleshipState::CheckSupportDocksAny(const DockPredicate& _callback,
                                           BattleshipRoom _battleshipRoom) const {
    return GetFirstSupportDock(_callback, _battleshipRoom) != nullptr;
}

const std::vector<BattleshipState::DockPtr>* BattleshipState::GetSupportDocksOfRoom(
    BattleshipRoom _room) const {
    const auto room = supportDocksByRoom.find(_room);
    // Unlike ForEachSupportDock, an unknown room gives null without a report, so this can be used
    // to probe for a room.
    return room == supportDocksByRoom.end() ? nullptr : &room->second;
}

int BattleshipState::GetSupportDocksCountOfRoom(BattleshipRoom _room) const {
    const auto* docks = GetSupportDocksOfRoom(_room);
    return docks == nullptr ? 0 : static_cast<int>(docks->size());
}

BattleshipRoom BattleshipState::GetSupportDockRoom(const Fight::IDock& _supportDock) const {
    // Docks are matched by address. An unknown dock gives None, which ForEachSupportDock takes as
    // every room, so test the result before passing it on.
    for (const auto& [room, docks] : supportDocksByRoom) {
        for (const DockPtr& dock : docks) {
            if (dock.get() == &_supportDock) return room;
        }
    }
    return BattleshipRoom::None;
}

const std::vector<BattleshipState::DockPtr>* BattleshipState::GetDocksFromDeployable(
    const Fight::AbstractDeployable* _deployable) const {
    // A null deployable fails both casts and ends in the report, as does anything that is neither
    // a weapon nor a squadron.
    if (dynamic_cast<const Fight::IDeployableWeapon*>(_deployable) != nullptr) return &weaponDocks;
    if (dynamic_cast<const Fight::IDeployableSquadron*>(_deployable) != nullptr) return &squadronDocks;
    Engine::PlatformLog::Assert("Could not find the right docs for the deployable : " +
                                (_deployable == nullptr ? std::string("null") : _deployable->ToString()));
    return nullptr;
}

int BattleshipState::GetSquadronDockIndex(const Fight::ISquadronUnit* _squadron) const {
    // Needed because a docked deployable whose Squadron() is null would otherwise count as a
    // match.
    if (_squadron == nullptr) return -1;
    for (std::size_t i = 0; i < squadronDocks.size(); ++i) {
        const auto* deployable =
            dynamic_cast<const Fight::IDeployableSquadron*>(squadronDocks[i]->CurrentDeployable());
        // An empty dock gives a null deployable, which the cast passes through, so it is skipped.
        if (deployable != nullptr && deployable->Squadron() == _squadron) return static_cast<int>(i);
    }
    return -1;
}

std::vector<BattleshipState::DockPtr>* BattleshipState::DocksOfType(Fight::DockType _docktype) {
    const auto supportOf = [this](BattleshipRoom _room) -> std::vector<DockPtr>* {
        const auto room = supportDocksByRoom.find(_room);
        return room == supportDocksByRoom.end() ? nullptr : &room->second;
    };
    switch (_docktype) {
        case Fight::DockType::squadron:
            return &squadronDocks;
        case Fight::DockType::weapon:
            return &weaponDocks;
        case Fight::DockType::supportSquadron:
            return supportOf(BattleshipRoom::Squadrons);
        case Fight::DockType::supportWeapon:
            return supportOf(BattleshipRoom::Weapons);
        case Fight::DockType::supportHull:
            return supportOf(BattleshipRoom::Hull);
        default:
            // The officer type ends here too: its docks lie in several lists, so an index alone
            // could not name one. Callers must handle null.
            return nullptr;
    }
}

void BattleshipState::TryDeployToDock(int _dockIndex, int _deployableIndex, Fight::DockType _docktype,
                                      bool _instant) {
    // Every request that cannot be met is dropped silently: a negative or too large index, a type
    // without a dock list, a dock locked for the tutorial, or a dock without candidates.
    if (_dockIndex < 0 || _deployableIndex < 0) return;
    std::vector<DockPtr>* docks = DocksOfType(_docktype);
    if (docks == nullptr || _dockIndex >= static_cast<int>(docks->size())) return;
    const DockPtr& dock = (*docks)[static_cast<std::size_t>(_dockIndex)];
    if (dock == nullptr || dock->IsLockForTutorial()) return;
    const Fight::DeployableCandidates* candidates = dock->Candidates();
    // With three candidates, indices 0 to 2 pass and 3 is refused.
    if (candidates == nullptr || _deployableIndex >= static_cast<int>(candidates->size())) return;
    dock->StartDeploying((*candidates)[static_cast<std::size_t>(_deployableIndex)], _instant, false);
}

void BattleshipState::InitialDeployments(bool _instantaneousDeployment) {
    // Either mark blocks a second try: one belongs to this object, the other is saved with the run
    // and so also covers a reloaded battleship.
    if (deploymentInitialized || docksInitialized) return;
    // Both marks are set before the profile is checked, so a call made with no fight won yet still
    // uses up the single try and deploys nothing.
    deploymentInitialized = true;
    docksInitialized = true;
    const ICurrentProfile* profile = CurrentProfile::Get();
    if (profile == nullptr || profile->FightWonCount() < 1) return;
    InitialSquadronDeployments(_instantaneousDeployment);
    InitialWeaponDeployment(_instantaneousDeployment);
}

void BattleshipState::InitialSquadronDeployments(bool) {
    if (squadronDocks.empty()) return;
    // The first dock can stand for all, because a rebuild gives every squadron dock the same
    // candidate list.
    const Fight::DeployableCandidates* candidates = squadronDocks[0]->Candidates();
    if (candidates == nullptr || candidates->empty()) return;
    const int count = std::min(static_cast<int>(squadronDocks.size()), static_cast<int>(candidates->size()));
    // Dock i gets squadron i: three docks and two squadrons fill docks 0 and 1. A dock locked for
    // the tutorial is passed over and its squadron is not moved to another dock.
    for (int i = 0; i < count; ++i) TryDeployToDock(i, i, Fight::DockType::squadron, false);
}

void BattleshipState::InitialWeaponDeployment(bool) {
    if (weaponDocks.empty()) return;
    const Fight::DeployableCandidates* candidates = weaponDocks[0]->Candidates();
    if (candidates == nullptr || candidates->empty()) return;
    // The shorter list sets the limit, so one dock and four weapons deploy weapon 0 only.
    const int count = std::min(static_cast<int>(weaponDocks.size()), static_cast<int>(candidates->size()));
    for (int i = 0; i < count; ++i) TryDeployToDock(i, i, Fight::DockType::weapon, false);
}

bool BattleshipState::RefreshDockAvailablity() {
    const ICurrentProfile* profile = CurrentProfile::Get();
    const bool premises = profile != nullptr && profile->IsInStoryPremises();
    bool someWereLocked = false;
    for (std::size_t i = 0; i < squadronDocks.size(); ++i) {
        Fight::IDock& dock = *squadronDocks[i];
        // The lock must be read before the next line clears it, or the method could never report a
        // change.
        someWereLocked = someWereLocked || dock.IsLockForTutorial();
        dock.SetIsLockForTutorial(false);
        // In confined mode only the first dock is unlocked; the others keep whatever lock they
        // had.
        if (GameConfig::GameInConfinedMode()) break;
        // During the story premises the docks past the first are locked again at once, which is
        // why the result below is false in that case.
        if (i > 0 && premises) dock.SetIsLockForTutorial(true);
    }
    return someWereLocked && !premises;
}

void BattleshipState::RefreshSquadronDockLockTime(Fight::IDock& _dock) const {
    const Configuration* configuration = GameConfig::Configuration();
    const int level = upgradeModel == nullptr
                          ? 0
                          : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::SquadronLockReduction);
    // Without an upgrade model the level counts as 0, and without a configuration the base time is
    // 0. The dock receives base and factor as plain values, so a later change to the upgrade or
    // the attribute reaches it only through another refresh.
    const float base =
        configuration == nullptr ? 0.0f : configuration->UpgradeConfiguration().GetSquadronLockTime(level);
    _dock.SetSquadronLockTime(base, DockLockTimeFactor());
}

void BattleshipState::RefreshSquadronDocksLockTime() {
    for (const DockPtr& dock : squadronDocks) RefreshSquadronDockLockTime(*dock);
}

void BattleshipState::ApplyDockLock(Fight::IDock& _dock) {
    _dock.StartLockTimer(false, -1.0f);
    // For the player, or for a dock of another type, only the given dock's timer is started.
    if (_dock.GetDockType() != Fight::DockType::squadron || team != PlayerStatus::Team::enemy) return;
    for (const DockPtr& other : squadronDocks) {
        // With enemy docks 0, 1 and 2 and only 1 locked, a call for dock 0 also restarts the timer
        // of dock 1 and leaves dock 2 alone. The given dock is excluded because its timer was
        // started above.
        if (other.get() != &_dock && other->IsLocked()) other->StartLockTimer(true, -1.0f);
    }
}

}  // namespace Velmora::PlayerStatus
