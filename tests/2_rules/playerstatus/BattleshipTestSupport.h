/*
 * Supplies the test doubles and the base fixture that let battleship state code run without a real
 * fight, run or profile. The factory, run and profile doubles put themselves behind global
 * accessors in their constructors and withdraw in their destructors, so the code under test
 * reaches them without being handed them. What the factory creates is also kept in its vectors,
 * and a test reads the counters and journals there or changes the public fields to steer the next
 * answers. BattleshipTest owns the three doubles and, in SetUp, loads the difficulty that the run
 * double points at.
 */
#pragma once

#include "2_rules/playerstatus/AuxSysTestSupport.h"
#include "2_rules/playerstatus/FleetTestSupport.h"

#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/FightFlowFactory.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/ISquadronUnit.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/profile/ICurrentProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus::TestSupport {

// The battlefield unit of a squadron: a life bar, a place, abilities and the dock-sparing flag.
class FakeSquadronUnit : public Fight::ISquadronUnit {
public:
    float Life() const override { return life; }
    float LifeMax() const override { return lifeMax; }
    bool IsOnBattlefield() const override { return onBattlefield; }
    bool HasAbility(Fight::HcoAbilityName _ability) const override {
        return std::find(abilities.begin(), abilities.end(), _ability) != abilities.end();
    }
    // Healing stops at lifeMax: 90 of 100 healed by 25 gives 100, not 115. There is no lower
    // clamp, so a negative amount would take life away.
    void Heal(float _amount) override { life = std::min(lifeMax, life + _amount); }
    bool PreventNextDockLock() const override { return preventNextDockLock; }
    void SetPreventNextDockLock(bool _value) override { preventNextDockLock = _value; }

    float life = 100.0f;
    float lifeMax = 100.0f;
    bool onBattlefield = false;
    bool preventNextDockLock = false;
    std::vector<Fight::HcoAbilityName> abilities;
};

// Common parts of the deployable doubles: the unit state, the dock link and a journal of calls.
template <class Base, class State>
class FakeDeployable : public Base {
public:
    // The state is shared with the code that created the deployable, so a change made on either
    // side is seen by both.
    explicit FakeDeployable(std::shared_ptr<State> _state) : state(std::move(_state)) {}

    // Hands out a plain pointer that is good only while this double, or another owner, keeps the
    // state. State has to derive from FleetUnitState for the conversion to compile.
    PlayerStatus::FleetUnitState* DeployableGenericState() const override { return state.get(); }
    Fight::IDock* LinkedDock() const override { return linkedDock; }
    bool CanDeploy() const override { return canDeploy; }
    // Nothing is cleaned here; the two cleaning calls are only counted, so a test can tell that
    // one came and how often.
    void CleanAfterFight() override { ++cleanedAfterFight; }
    void CleanDeployable() override { ++cleaned; }

    std::shared_ptr<State> state;
    // Not owned, and null until a test sets it. FakeDock::StartDeploying does not fill it in, so
    // code that asks a deployed double for its dock needs the test to link the two.
    Fight::IDock* linkedDock = nullptr;
    bool canDeploy = true;
    int cleanedAfterFight = 0;
    int cleaned = 0;
};

// Squadron double that works with or without a battlefield unit. Without one, a plain flag answers
// for its life and it counts as not deployed; with one, both answers are derived from the unit's
// own fields.
class FakeDeployableSquadron : public FakeDeployable<Fight::IDeployableSquadron, SquadronState> {
public:
    using FakeDeployable::FakeDeployable;
    // The return type is qualified because the method has the same name as the type and hides it
    // inside the class. The state must not be null, as it is dereferenced unchecked.
    PlayerStatus::SquadronState& SquadronState() const override { return *state; }
    Fight::ISquadronUnit* Squadron() const override { return unit.get(); }
    // With a unit attached the atMaxLife flag is ignored: a unit at 90 of 100 answers false even
    // if the flag is true.
    bool IsAtMaxLife() const override { return unit == nullptr ? atMaxLife : unit->life >= unit->lifeMax; }
    bool HasSquadronDeployed() const override { return unit != nullptr && unit->onBattlefield; }
    void RefreshWreckedLife() override { ++wreckedLifeRefreshes; }

    // Null unless the factory's withUnits was on at creation or the test attaches one.
    std::shared_ptr<FakeSquadronUnit> unit;
    bool atMaxLife = true;
    int wreckedLifeRefreshes = 0;
};

class FakeDeployableWeapon : public FakeDeployable<Fight::IDeployableWeapon, BattleshipWeaponState> {
public:
    // The three factors get a base of 1, so a value multiplied by them is unchanged until a
    // modifier is added.
    explicit FakeDeployableWeapon(std::shared_ptr<BattleshipWeaponState> _state)
        : FakeDeployable(std::move(_state)) {
        attributes.SetBaseValue(Fight::WeaponAttributes::ReloadSpeedFactor, 1.0f);
        attributes.SetBaseValue(Fight::WeaponAttributes::HeatFactor, 1.0f);
        attributes.SetBaseValue(Fight::WeaponAttributes::EffectLastingFactor, 1.0f);
    }
    PlayerStatus::BattleshipWeaponState& WeaponState() const override { return *state; }
    // Returns the member itself, not a copy, so modifiers added through it stay on the double
    // where a test can read them.
    Tools::ModifiableAttributes<Fight::WeaponAttributes>& WeaponAttributesSet() override {
        return attributes;
    }
    void CancelFiring() override { ++firingCancelled; }

    Tools::ModifiableAttributes<Fight::WeaponAttributes> attributes;
    int firingCancelled = 0;
};

class FakeDeployableOfficer : public FakeDeployable<Fight::IDeployableOfficer, OfficerState> {
public:
    using FakeDeployable::FakeDeployable;
    PlayerStatus::OfficerState& OfficerState() const override { return *state; }
    void TryRefreshCopyCat() override { ++copyCatRefreshes; }

    int copyCatRefreshes = 0;
};

// A dock as the fight side will provide it, reduced to what the battleship state drives: it keeps
// its candidates and deployable, counts its locks and records deployments.
class FakeDock : public Fight::IDock, public Core::ModelState<Fight::DockState> {
public:
    // One entry of the deployment journal. The pointer does not keep the deployable alive; for
    // those made by the fake factory, the factory's own vectors do.
    struct Deployment {
        Fight::AbstractDeployable* deployable = nullptr;
        bool instant = false;
        bool byUser = false;
    };

    FakeDock(std::shared_ptr<const Fight::DeployableCandidates> _candidates, Fight::DockType _type,
             Team _team)
        : candidates(std::move(_candidates)), type(_type), team(_team) {}

    // Time left is clamped at zero: 1.5 s left and a step of 2 s gives 0, which IsLocked reads as
    // unlocked. The call is counted even when no lock is running.
    void Update(float _deltaTime) override {
        ++updates;
        lockTimeLeft = std::max(0.0f, lockTimeLeft - _deltaTime);
    }
    Fight::DockType GetDockType() const override { return type; }
    Fight::DockState GetState() const override { return State(); }
    // The event belongs to the ModelState base, the same base whose ChangeState is called when a
    // deployment starts or is finalized.
    Fight::IDock::StateChangedEvent& OnDockStateChanged() override { return OnStateChanged(); }
    Engine::Event<Fight::IDock&, Fight::AbstractDeployable&>& OnDeployableDied() override {
        return onDeployableDied;
    }
    void SetDeployableCandidates(std::shared_ptr<const Fight::DeployableCandidates> _candidates) override {
        candidates = std::move(_candidates);
    }
    const Fight::DeployableCandidates* Candidates() const override { return candidates.get(); }
    Fight::AbstractDeployable* CurrentDeployable() const override { return current.get(); }
    float DockStartupLoadedPercent() const override { return startupPercent; }
    void SetDockStartupLoadedPercent(float _percent) override { startupPercent = _percent; }
    bool IsLockForTutorial() const override { return lockForTutorial; }
    void SetIsLockForTutorial(bool _locked) override { lockForTutorial = _locked; }
    bool IsRecoveringFromCritical() const override { return recovering; }
    void SetIsRecoveringFromCritical(bool _recovering) override { recovering = _recovering; }
    // Only stores the two values. A lock already running keeps its time; the new ones count from
    // the next StartLockTimer.
    void SetSquadronLockTime(float _base, float _factor) override {
        lockBase = _base;
        lockFactor = _factor;
    }
    // The enemy's locks lengthen by 6 s per lock already counted.
    void StartLockTimer(bool _fromOtherDock, float _overridenLockTime) override {
        // A lock passed on from another dock is written to the journal but not counted, so it does
        // not lengthen the enemy locks that follow.
        if (!_fromOtherDock) ++lockCount;
        // The count already includes the lock being started, hence the minus one. With a base of
        // 10 and a factor of 1, an enemy dock's own locks last 10, 16, then 22 s, while a player
        // dock stays at 10.
        const float extra = team == Team::enemy ? static_cast<float>(lockCount - 1) * 6.0f : 0.0f;
        // An override of zero or more replaces the whole sum, factor included; a negative one
        // means there is no override. Otherwise the extra is added before the factor applies: (10
        // + 6) * 0.5 gives 8 s.
        lockTimeLeft = _overridenLockTime >= 0.0f ? _overridenLockTime : (lockBase + extra) * lockFactor;
        locks.push_back(_fromOtherDock);
    }
    // Ends the running lock but keeps the count, so the next enemy lock is still the longer one.
    // ResetLockCount does the reverse: it clears the count and leaves the running time alone.
    void RemoveLockTimer() override { lockTimeLeft = 0.0f; }
    void ResetLockCount() override { lockCount = 0; }
    bool IsLocked() const override { return lockTimeLeft > 0.0f; }
    void StartDeploying(const std::shared_ptr<Fight::AbstractDeployable>& _deployable, bool _instantaneously,
                        bool _isDeployingByUser) override {
        // The deployable and the journal entry are in place before the state changes, so code
        // reacting to the change already finds them. The dock goes straight to deployed whatever
        // the instant flag says, and a running lock does not stop it.
        current = _deployable;
        deployments.push_back({_deployable.get(), _instantaneously, _isDeployingByUser});
        ChangeState(Fight::DockState::deployed);
    }
    void FinalizeUndeploying() override {
        // Emptied before the state changes, so whoever reacts to the change sees a dock without a
        // deployable.
        current.reset();
        ++finalizedUndeployings;
        ChangeState(Fight::DockState::undeployed);
    }

    // Lets a test announce the death of the current deployable. Something must be deployed,
    // because current is dereferenced, and the dock keeps it until FinalizeUndeploying is called.
    void Die() { onDeployableDied.Raise(*this, *current); }

    std::shared_ptr<const Fight::DeployableCandidates> candidates;
    Fight::DockType type;
    Team team;
    std::shared_ptr<Fight::AbstractDeployable> current;
    std::vector<Deployment> deployments;
    std::vector<bool> locks;  // one entry per StartLockTimer: whether it came from another dock
    Engine::Event<Fight::IDock&, Fight::AbstractDeployable&> onDeployableDied;
    float startupPercent = 0.0f;
    // With these defaults a player dock's lock lasts (0 + 0) * 1 = 0 s, so IsLocked stays false
    // until SetSquadronLockTime or an override supplies a time.
    float lockBase = 0.0f;
    float lockFactor = 1.0f;
    float lockTimeLeft = 0.0f;
    int lockCount = 0;
    int updates = 0;
    int finalizedUndeployings = 0;
    bool lockForTutorial = false;
    bool recovering = false;
};

// Builds the fake docks and deployables and keeps a handle on each.
class FakeFightFlowFactory : public Fight::IFightFlowFactory {
public:
    FakeFightFlowFactory() { Fight::FightFlowFactory::Set(this); }
    ~FakeFightFlowFactory() override { Fight::FightFlowFactory::Reset(); }

    std::shared_ptr<Fight::IDock> CreateDock(std::shared_ptr<const Fight::DeployableCandidates> _candidates,
                                             Fight::DockType _dockType, Team _team) override {
        // The same dock goes to the caller and into the list, so docks[0] is the first one created
        // and stays readable after the caller drops its own pointer.
        auto dock = std::make_shared<FakeDock>(std::move(_candidates), _dockType, _team);
        docks.push_back(dock);
        return dock;
    }
    std::shared_ptr<Fight::IDeployableSquadron> CreateDeployableSquadron(
        const std::shared_ptr<SquadronState>& _state) override {
        auto deployable = std::make_shared<FakeDeployableSquadron>(_state);
        // The flag is read at creation, so switching it later does not change squadrons that
        // already exist. A new unit starts off the battlefield, and HasSquadronDeployed stays
        // false until a test sets onBattlefield.
        if (withUnits) deployable->unit = std::make_shared<FakeSquadronUnit>();
        squadrons.push_back(deployable);
        return deployable;
    }
    std::shared_ptr<Fight::IDeployableWeapon> CreateDeployableWeapon(
        const std::shared_ptr<BattleshipWeaponState>& _state) override {
        auto deployable = std::make_shared<FakeDeployableWeapon>(_state);
        weapons.push_back(deployable);
        return deployable;
    }
    std::shared_ptr<Fight::IDeployableOfficer> CreateDeployableOfficer(
        const std::shared_ptr<OfficerState>& _state) override {
        auto deployable = std::make_shared<FakeDeployableOfficer>(_state);
        officers.push_back(deployable);
        return deployable;
    }

    bool withUnits = false;
    std::vector<std::shared_ptr<FakeDock>> docks;
    std::vector<std::shared_ptr<FakeDeployableSquadron>> squadrons;
    std::vector<std::shared_ptr<FakeDeployableWeapon>> weapons;
    std::vector<std::shared_ptr<FakeDeployableOfficer>> officers;
};

// The run in progress as the battleship state reads it; registered while it lives.
class FakeBattleshipRun : public ICurrentRun {
public:
    FakeBattleshipRun() { CurrentRun::Set(this); }
    ~FakeBattleshipRun() override { CurrentRun::Reset(); }
    // The registration holds this object's address. A copy's destructor would reset it while the
    // first object is still in use, so copying is ruled out.
    FakeBattleshipRun(const FakeBattleshipRun&) = delete;
    FakeBattleshipRun& operator=(const FakeBattleshipRun&) = delete;

    int SectorNumber() const override { return sector; }
    int ChapterNumber() const override { return chapter; }
    const DifficultyConfiguration* CurrentDifficultyConfiguration() const override { return difficulty; }
    int EventCountSinceLastNegativeEvent() const override { return 0; }
    int AnomalyEventCountSinceLastNegativeEvent() const override { return 0; }
    int ElligibleEventBeforeInvisibility() const override { return 0; }
    bool PlayerBattleshipHasAuxiliarySystemType(AuxiliarySystemType _type) const override {
        return std::find(playerSystems.begin(), playerSystems.end(), _type) != playerSystems.end();
    }
    Difficulty CurrentDifficulty() const override { return currentDifficulty; }
    Difficulty RunDifficulty() const override { return runDifficulty; }
    bool IsLastSystemOfRun() const override { return lastSystem; }
    bool IsLastSystemAndLastChapter() const override { return lastSystemAndChapter; }

    int sector = 2;
    int chapter = 2;
    // Not owned, and null until BattleshipTest::SetUp points it at the parsed difficulty.
    const DifficultyConfiguration* difficulty = nullptr;
    Difficulty currentDifficulty = Difficulty::Normal;
    Difficulty runDifficulty = Difficulty::Normal;
    bool lastSystem = false;
    bool lastSystemAndChapter = false;
    // The systems the run's battleship carries, as the run answers for it.
    std::vector<AuxiliarySystemType> playerSystems;
};

// The profile as the battleship state reads and tells it; registered while it lives.
class FakeProfile : public ICurrentProfile {
public:
    FakeProfile() { CurrentProfile::Set(this); }
    ~FakeProfile() override { CurrentProfile::Reset(); }

    int FightWonCount() const override { return fightWonCount; }
    int ChapterNumber() const override { return chapterNumber; }
    bool IsInStoryPremises() const override { return inStoryPremises; }
    int StartingBattleshipPrototypeSeed() const override { return prototypeSeed; }
    void ResetSpecialOfficerGrowth(std::string_view _officerId) override {
        // The id is copied into a string because a view may not outlive the call.
        resetGrowths.emplace_back(_officerId);
    }

    int fightWonCount = 1;
    int chapterNumber = 1;
    bool inStoryPremises = false;
    int prototypeSeed = 7;
    std::vector<std::string> resetGrowths;
};

// The shipped content with a run, a profile and the fake fight side in place.
class BattleshipTest : public ShippedContent {
protected:
    void SetUp() override {
        ShippedContent::SetUp();
        // Parsed here and not in the constructor, because a virtual call made during construction
        // would not reach a derived fixture's DifficultyJson.
        difficulty = Velmora::TestSupport::DefinitionFromJson<DifficultyConfiguration>(DifficultyJson());
        // The run keeps a plain pointer, so the fixture's shared pointer has to hold the
        // difficulty for the whole test.
        run.difficulty = difficulty.get();
    }

    void TearDown() override {
        // The counts are reached through the class, not through one battleship, so without this
        // they would carry over into the next test.
        BattleshipState::MintCountPerWave().clear();
        ShippedContent::TearDown();
    }

    // The shipped normal difficulty, with room for a test to change it.
    virtual std::string DifficultyJson() const {
        // FakeDock adds its own constant 6 s per enemy lock and does not read
        // additionalEnemySquadronLockDuration, so overriding that value here does not change the
        // double's lock times.
        return R"({"id": "difficulty-test", "criticalRecoveryDurationFactor": 1, "enemyLifeFactor": 1,
                   "maxSquadronDockPerSector": [2, 3, 4], "additionalEnemySquadronLockDuration": 6,
                   "maxSupportDock": 2, "mintFactor": 1, "forbiddenEnemyWeapons": [],
                   "lastBossLifeBarCount": 2, "lastBossLifePerBar": 100})";
    }

    // These lookups read the content that SetUp puts in place, so call them from the test body and
    // not from a fixture's constructor.
    static const Fight::BattleshipDefinition* ShippedBattleship(std::string_view _id) {
        return GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, _id);
    }
    static const Fight::SquadronDefinition* ShippedSquadron(std::string_view _id) {
        return GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, _id);
    }
    static const Fight::OfficerDefinition* ShippedOfficer(std::string_view _id) {
        return GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, _id);
    }

    // Gives access to the double's counters behind the interface. A dock of another type throws
    // std::bad_cast, which fails the test at once; a null pointer must not be passed.
    static FakeDock& AsFake(const std::shared_ptr<Fight::IDock>& _dock) {
        return dynamic_cast<FakeDock&>(*_dock);
    }

    // As members, the three doubles register before SetUp runs and leave after TearDown, so the
    // shipped content is loaded and released while they are in place.
    FakeFightFlowFactory factory;
    FakeBattleshipRun run;
    FakeProfile profile;
    std::shared_ptr<DifficultyConfiguration> difficulty;
};

}  // namespace Velmora::PlayerStatus::TestSupport
