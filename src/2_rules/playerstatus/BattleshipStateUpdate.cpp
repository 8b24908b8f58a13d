// A battleship per frame and around fights: its update, the upgrade and dock listeners, and the
// attribute and weapon modifiers.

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

// Modifiers added or removed under this key also tell the weapons room that its state changed;
// modifiers under other keys leave the room's listeners alone.
constexpr std::string_view kOfficerWeaponBoost = "officer-weapon-boost";
// The rooms that Update cools and CleanAfterFight resets. A room left out here would keep its heat
// through both.
constexpr BattleshipRoom kRooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                     BattleshipRoom::Weapons};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Per frame and fights

bool BattleshipState::ShouldBeRemoved() const {
    // Without a life object the battleship counts as staying: null gives false, not true.
    return battleshipLife != nullptr && !battleshipLife->IsAlive();
}

// For a dead battleship the early return freezes everything below: timed modifiers, auxiliary
// systems, cooling, dock healing and critical recoveries. Life is tested once, before it is
// updated, so a battleship that dies during this call still finishes the frame and stops at the
// next one.
void BattleshipState::Update(float _deltaTime) {
    if (battleshipLife == nullptr || !battleshipLife->IsAlive()) return;
    battleshipLife->Update(_deltaTime);
    updatables.Update(_deltaTime);
    auxiliarySystems.Update(_deltaTime);
    if (mutator != nullptr) mutator->Update(_deltaTime);

    // Cooling is heat added with a minus sign and scales with the frame: at 4 per second, a frame
    // of 0.5 seconds adds -2 to each room. Without a configuration the rooms get 0 and keep their
    // heat.
    const Configuration* configuration = GameConfig::Configuration();
    const float cooling =
        configuration == nullptr ? 0.0f : configuration->FightConfiguration().RoomCoolingBySec() * _deltaTime;
    for (BattleshipRoom room : kRooms) AddRoomHeat(room, -cooling);

    // By index: a restore may change the lists.
    for (std::size_t i = 0; i < deployableSquadrons.items.size(); ++i) {
        // The copied pointer keeps the squadron alive for this turn of the loop, even if a restore
        // takes it out of the list meanwhile.
        const std::shared_ptr<Fight::IDeployableSquadron> deployable = deployableSquadrons.items[i];
        // Healing is for the player's damaged squadrons that hold no dock and whose unit is off
        // the battlefield. Enemy squadrons and docked ones get none here.
        if (team == PlayerStatus::Team::player && !deployable->HasLinkedDock() &&
            !deployable->IsAtMaxLife()) {
            Fight::ISquadronUnit* unit = deployable->Squadron();
            if (unit != nullptr && !unit->IsOnBattlefield())
                unit->Heal(GetSquadronDockHealAmount(*unit, _deltaTime));
        }
        PlayerStatus::SquadronState& state = deployable->SquadronState();
        // Tested after the healing, so a squadron whose last missing life came back in this frame
        // is restored in the same frame. This step has no team or dock condition.
        if (state.IsOutOfCombat() && deployable->IsAtMaxLife()) state.Restore();
    }

    UpdateCriticalRecoveries(_deltaTime);
}

// Brings docks, deployables and rooms back to their state outside a fight. The docks lose their
// locks and startup progress before RefreshDockAvailablity runs, so that availability is worked
// out from the cleaned docks and not from the state the fight left.
void BattleshipState::CleanAfterFight() {
    for (const DockPtr& dock : squadronDocks) {
        dock->RemoveLockTimer();
        dock->ResetLockCount();
        dock->SetDockStartupLoadedPercent(0.0f);
    }
    for (const DockPtr& dock : weaponDocks) dock->SetDockStartupLoadedPercent(0.0f);
    for (const auto& deployable : deployableSquadrons.items) deployable->CleanAfterFight();
    for (const auto& deployable : deployableWeapons.items) deployable->CleanAfterFight();
    for (const auto& deployable : deployableOfficers.items) deployable->CleanAfterFight();
    for (BattleshipRoom room : kRooms) ResetRoomHeat(room);
    RefreshDockAvailablity();
    ClearCriticalRecoveries();
}

// Cuts the ties that could still call into this battleship once it is taken out: weapons that are
// firing, the upgrade listener, the updatables, and the defeat and support dock subscriptions. A
// subscription added to this class needs its reset here too.
void BattleshipState::CleanUponRemoval() {
    for (const auto& deployable : deployableWeapons.items) deployable->CancelFiring();
    RemoveUpgradeListeners();
    updatables.Clear();
    defeatSubscription.Reset();
    for (Engine::Subscription& subscription : supportDockSubscriptions) subscription.Reset();
    supportDockSubscriptions.clear();
}

void BattleshipState::RemoveUpgradeListeners() {
    upgradeSubscription.Reset();
}

// Applies one gained level to the battleship. Each handled type returns from inside the switch, so
// the assertion at the end is reached just by a type that has no case; a new upgrade type needs
// one here, even if it does nothing.
void BattleshipState::OnLevelUpgradedCb(UpgradeItem& _upgradeItem) {
    const Configuration* configuration = GameConfig::Configuration();
    switch (_upgradeItem.Type()) {
        case UpgradeType::Hull:
            if (configuration != nullptr)
                structuresLife += static_cast<float>(configuration->UpgradeConfiguration().GetLifeAdded());
            // The hull parts get the new total, not the gain: with 100 structure life and 20
            // added, structuresLife becomes 120 and 120 is set as the maximum of each part. The
            // sum is kept in structuresLife because a later life bar is sized from it.
            if (battleshipLife != nullptr) battleshipLife->SetMaxLifeToAllHullPart(structuresLife);
            return;
        case UpgradeType::SquadronDock:
            AddSquadronDock();
            return;
        case UpgradeType::WeaponDock:
            AddWeaponDock();
            return;
        // The flag is the only thing set here; the refuel amounts are worked out from the upgrade
        // model's level by the three refuel getters at the end.
        case UpgradeType::Refuel:
            hasUpgradedFuel = true;
            return;
        case UpgradeType::LongRangeScanner:
        case UpgradeType::ExpeditionImprovedRetreat:
            return;
        case UpgradeType::HullBar:
            // The new bar takes the current structuresLife, so hull upgrades gained earlier count
            // in it.
            if (battleshipLife != nullptr) battleshipLife->AddLifeBar(structuresLife);
            return;
        case UpgradeType::SquadronLockReduction:
            RefreshSquadronDocksLockTime();
            return;
        case UpgradeType::SquadronsSupportDock:
            AddSupportDock(BattleshipRoom::Squadrons);
            return;
        case UpgradeType::WeaponsSupportDock:
            AddSupportDock(BattleshipRoom::Weapons);
            return;
        case UpgradeType::HullSupportDock:
            AddSupportDock(BattleshipRoom::Hull);
            return;
        // The maximum heat is looked up for the level reached and set, not added to the old one,
        // so applying the same level twice changes nothing more.
        case UpgradeType::HeatCapacitor:
            if (configuration != nullptr)
                SetRoomsMaxHeat(
                    configuration->UpgradeConfiguration().GetMaxHeat(_upgradeItem.CurrentLevel()));
            return;
    }
    Engine::PlatformLog::Assert("Upgrade Type \"" + std::to_string(static_cast<int>(_upgradeItem.Type())) +
                                "\" not implemented");
}

void BattleshipState::OnDockStateChange(Fight::IDock& _dock, Fight::DockState,
                                        Fight::DockState _newDockState) {
    // Of the state changes of a dock, the move to undeployed is the one passed on; the former
    // state plays no part.
    if (_newDockState == Fight::DockState::undeployed) OnDockUndeployed.Raise(_dock);
}

void BattleshipState::CallOnDockUndeployed(Fight::IDock& _dock) {
    OnDockUndeployed.Raise(_dock);
}

// A change in one support dock can alter what its room offers, so the room's listeners are told
// first and then the officers in the support docks of that room refresh what they copy.
void BattleshipState::OnSupportDockStateChangeCb(Fight::IDock& _dock, Fight::DockState, Fight::DockState) {
    const BattleshipRoom room = Fight::DockTypeExtension::GetSupportedRoom(_dock.GetDockType());
    NotifyRoomStateChange(room);
    ForEachSupportDock(
        [](Fight::IDock& _supportDock) {
            // The cast gives null for an empty dock as well as for a deployable that is no
            // officer, so both are passed over.
            if (auto* officer = dynamic_cast<Fight::IDeployableOfficer*>(_supportDock.CurrentDeployable())) {
                officer->TryRefreshCopyCat();
            }
        },
        room);
}

// A death locks the dock unless a squadron's unit is spared, by its ability or by the one-time
// flag. The flag is cleared in both cases, so it is used up even when the ability alone would have
// spared the dock.
void BattleshipState::OnDeployableDiedCb(Fight::IDock& _dock, Fight::AbstractDeployable& _deadDeployable) {
    if (auto* squadron = dynamic_cast<Fight::IDeployableSquadron*>(&_deadDeployable)) {
        if (Fight::ISquadronUnit* unit = squadron->Squadron()) {
            const bool spared =
                unit->HasAbility(Fight::HcoAbilityName::IsolatedSystems) || unit->PreventNextDockLock();
            unit->SetPreventNextDockLock(false);
            if (spared) return;
        }
    }
    ApplyDockLock(_dock);
}

// A dead battleship with listeners raises its defeat and touches nothing afterwards. In the other
// cases, including a dead battleship nobody listens to, the squadron docks' lock counts start
// again from zero.
void BattleshipState::OnCheckForDefeatCb(PlayerStatus::BattleshipLife& _life, int) {
    if (!_life.IsAlive() && OnDefeated.HandlerCount() > 0) {
        OnDefeated.Raise(*this);
        return;
    }
    for (const DockPtr& dock : squadronDocks) dock->ResetLockCount();
}

void BattleshipState::AddInhibitedFights(int _amount) {
    inhibitedFightLeft += _amount;
    OnInhibitedFightChanged.Raise();
}

void BattleshipState::RemoveInhibitedFights(int _amount) {
    if (_amount <= 0) Engine::PlatformLog::Assert("RemoveInhibitedFights: value should be positive");
    // Stops at zero: with 2 inhibited fights left, removing 5 leaves 0, not -3.
    inhibitedFightLeft = std::max(0, inhibitedFightLeft - _amount);
    OnInhibitedFightChanged.Raise();
}

// ---------------------------------------------------------------------------------------------
// Attributes and modifiers

void BattleshipState::AddAttributeModifier(std::string_view _key, const void* _source,
                                           BattleshipAttributeType _attributeName,
                                           Tools::AttributeModifierType _type, float _value,
                                           float _duration) {
    attributes.AddModifier(_key, _source, _attributeName, _type, _value, _duration);
}

bool BattleshipState::HasAttributeModifierFrom(std::string_view _key, const void* _source) const {
    return attributes.HasModifierFrom(_key, _source);
}

void BattleshipState::RemoveAttributeModifierFrom(std::string_view _key, const void* _source) {
    attributes.RemoveModifierFrom(_key, _source);
}

void BattleshipState::RefreshDockedSquadronsWreckedLife() {
    // While the squadron list is not built there is nothing to refresh, and this call does not
    // build it.
    if (!deployableSquadrons.built) return;
    for (const auto& deployable : deployableSquadrons.items) {
        if (deployable->HasLinkedDock()) deployable->RefreshWreckedLife();
    }
}

// The modifier goes to two places: the battleship's own set, which ApplyWeaponModifiersTo hands to
// a weapon later, and the set of each weapon aboard now. Writing just one would leave present and
// later weapons with different figures, so adding and removing must keep touching both.
void BattleshipState::AddWeaponsModifier(std::string_view _key, const void* _source,
                                         Fight::WeaponAttributes _attributeName,
                                         Tools::AttributeModifierType _type, float _value, float _duration) {
    weaponsAttributes.AddModifier(_key, _source, _attributeName, _type, _value, _duration);
    for (const auto& deployable : deployableWeapons.items) {
        deployable->WeaponAttributesSet().AddModifier(_key, _source, _attributeName, _type, _value,
                                                      _duration);
    }
    if (_key == kOfficerWeaponBoost) NotifyRoomStateChange(BattleshipRoom::Weapons);
}

// Takes off one attribute's modifier; others added with the same key and source stay, unlike with
// the overload below.
void BattleshipState::RemoveWeaponsModifiersFrom(std::string_view _key,
                                                 Fight::WeaponAttributes _attributeName,
                                                 const void* _source) {
    weaponsAttributes.RemoveModifierFrom(_key, _attributeName, _source);
    for (const auto& deployable : deployableWeapons.items) {
        deployable->WeaponAttributesSet().RemoveModifierFrom(_key, _attributeName, _source);
    }
    if (_key == kOfficerWeaponBoost) NotifyRoomStateChange(BattleshipRoom::Weapons);
}

void BattleshipState::RemoveWeaponsModifiersFrom(std::string_view _key, const void* _source) {
    weaponsAttributes.RemoveModifierFrom(_key, _source);
    for (const auto& deployable : deployableWeapons.items) {
        deployable->WeaponAttributesSet().RemoveModifierFrom(_key, _source);
    }
    if (_key == kOfficerWeaponBoost) NotifyRoomStateChange(BattleshipRoom::Weapons);
}

// Asks the battleship's set alone; the weapons' own sets are not searched.
bool BattleshipState::HasWeaponsModifiersFrom(std::string_view _key, const void* _source,
                                              Fight::WeaponAttributes _attributeName) const {
    return weaponsAttributes.HasModifier(_key, _source, _attributeName);
}

bool BattleshipState::HasWeaponsModifiersFrom(std::string_view _key, const void* _source) const {
    return weaponsAttributes.HasModifierFrom(_key, _source);
}

void BattleshipState::ApplyWeaponModifiersTo(Fight::IDeployableWeapon& _deployableWeapon) const {
    _deployableWeapon.WeaponAttributesSet().AddModifiersFrom(weaponsAttributes);
}

// A factor of 1 leaves the squadrons' maximum life as it is, which is the answer without a
// configuration or without the mutator.
float BattleshipState::GetSquadronMaxLifeFactor() const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr || !HasAuxiliarySystemType(AuxiliarySystemType::MutatorHouseas)) return 1.0f;
    return configuration->AuxiliarySystemsConfig().MutatorASLifePercent();
}

// No upgrade model counts as level 0. Level 0 gives 0 and any higher level gives 1, so level 3
// still guarantees 1.
int BattleshipState::MinPossibleRefuel() const {
    const int level = upgradeModel == nullptr ? 0 : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::Refuel);
    return level > 0 ? 1 : 0;
}

int BattleshipState::MaxPossibleBaseRefuel() const {
    const Configuration* configuration = GameConfig::Configuration();
    const int level = upgradeModel == nullptr ? 0 : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::Refuel);
    return configuration == nullptr ? 0
                                    : configuration->UpgradeConfiguration().GetMaxPossibleBaseRefuel(level);
}

int BattleshipState::MaxPossibleAdditionalRefuel() const {
    const Configuration* configuration = GameConfig::Configuration();
    const int level = upgradeModel == nullptr ? 0 : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::Refuel);
    return configuration == nullptr
               ? 0
               : configuration->UpgradeConfiguration().GetMaxPossibleAdditionalRefuel(level);
}

}  // namespace Velmora::PlayerStatus
