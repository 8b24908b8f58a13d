#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/ITeamed.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipAttributeType.h"
#include "2_rules/playerstatus/BufferedListType.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/core/UpdatableList.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/IBattleshipOfficers.h"
#include "1_foundation/definitions/SerializableUpgradeState.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/AttributeModifierType.h"
#include "1_foundation/tools/ModifiableAttributes.h"
#include "2_rules/playerstatus/AbstractDeployable.h"
#include "2_rules/playerstatus/DockState.h"
#include "2_rules/playerstatus/DockType.h"
#include "2_rules/playerstatus/WeaponAttributes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class AuxSysGenerator;
class GenericDefinition;
}  // namespace Velmora

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Fight {
class BattleshipDefinition;
class IDeployableOfficer;
class IDeployableSquadron;
class IDeployableWeapon;
class IDock;
class ISquadronUnit;
class OfficerDefinition;
class SquadronDefinition;
}  // namespace Velmora::Fight

namespace Velmora {
class ISquadron;
}

namespace Velmora::PlayerStatus {

class AuxiliarySystem;
class BattleshipLife;
class BattleshipWeaponState;
class FleetUnitState;
class OfficerState;
class SquadronState;
class UpgradeItem;
class UpgradeModel;

// The persistent model of one battleship, the player's or an enemy's: its definition, hull life,
// the officers, squadrons and battleship weapons aboard with the deployable wrappers its docks
// offer, its squadron and weapon docks, the support docks of its three rooms, room heat and
// critical recovery, its auxiliary systems and faction mutator, its attributes, its upgrade levels
// and the fights it will start inhibited. It builds its starting roster from the definition with a
// seeded randomizer, so one seed always gives the same fleet.
//
// A battleship state is shared-owned (units refer back to it) and never moves; make it with
// CreateFromDefinition, or with make_shared for a bare shell.
class BattleshipState : public ITeamed,
                        public IRemovableUpdatable,
                        public IBattleshipOfficers,
                        public std::enable_shared_from_this<BattleshipState> {
public:
    using DockPtr = std::shared_ptr<Fight::IDock>;
    using DockCallback = std::function<void(Fight::IDock&)>;
    using DockPredicate = std::function<bool(const Fight::IDock&)>;

    // The officer hangar's capacity.
    static constexpr int BASE_MAX_OFFICERS = 5;
    // What a complex officer becomes in the first fight of the story.
    static constexpr std::string_view complexOfficerAlternative = "_generic-officer-ability-squadron-speed";
    // How many squadrons of each wave may start intact; ComputeMints writes it and the squadron
    // fill reads it right after.
    static std::vector<int>& MintCountPerWave();

    // --- Events
    Engine::Event<BattleshipRoom> OnCriticalRecoveryStateChanged;
    Engine::Event<> OnInhibitedFightChanged;
    Engine::Event<Fight::IDock&> OnDockAdded;
    Engine::Event<Fight::IDock&, BattleshipRoom> OnSupportDockAdded;
    Engine::Event<Fight::IDock&> OnDockUndeployed;
    Engine::Event<BattleshipState&> OnDefeated;
    Engine::Event<BattleshipState&> OnOfficerListChanged;
    Engine::Event<BattleshipState&> OnWeaponListChanged;
    Engine::Event<BattleshipState&> OnSquadronListChanged;
    Engine::Event<BattleshipState&> OnAuxilliarySystemListChanged;
    Engine::Event<OfficerState&> OnOfficerRemoved;
    Engine::Event<OfficerState&> OnOfficerOutOfCombat;
    Engine::Event<SquadronState&> OnSquadronRemoved;
    Engine::Event<BattleshipWeaponState&> OnWeaponRemoved;
    Engine::Event<AuxiliarySystem&> OnAuxilliarySystemRemoved;
    Engine::Event<BattleshipRoom> OnRoomStateChange;
    Engine::Event<BattleshipRoom, bool> OnRoomHoverChange;

    // --- Public marks
    // The initial deployments were tried in this run (saved with the run).
    bool docksInitialized = false;
    // The special officer picked when the run was customised.
    std::string initialSpecialOfficerId;
    // The Refuel upgrade gained a level since the player last recharged at a sun.
    bool hasUpgradedFuel = false;

    BattleshipState();
    BattleshipState(const BattleshipState&) = delete;
    BattleshipState& operator=(const BattleshipState&) = delete;
    ~BattleshipState() override;

    // --- Creation
    // Null, with a report, for a null definition.
    static std::shared_ptr<BattleshipState> CreateFromDefinition(
        const Fight::BattleshipDefinition* _battleshipDef, PlayerStatus::Team _team,
        Tools::SeededRandomizer& _randomizer, bool _completeInitialization, Difficulty _loadedDifficulty);
    // A run's starting battleship, at the run's difficulty.
    static std::shared_ptr<BattleshipState> CreateInitialPlayerBattleship(
        const Fight::BattleshipDefinition* _battleshipDef, Tools::SeededRandomizer& _randomizer);
    // An empty shell for a saved run: no units, no systems, no docks until the levels are loaded.
    static std::shared_ptr<BattleshipState> CreateSavedPlayerBattleship(
        const Fight::BattleshipDefinition* _battleshipDef, Difficulty _loadedDifficulty);

    void InitFromDef(const Fight::BattleshipDefinition* _battleshipDef, PlayerStatus::Team _team,
                     Tools::SeededRandomizer& _randomizer, bool _completeInitialization,
                     Difficulty _loadedDifficulty);
    // The definition's upgrades with the enemy's dock and hull-bar levels capped by the difficulty.
    SerializableUpgradeState AdaptAndGetUpgradesFromDifficulty(
        const Fight::BattleshipDefinition* _battleshipDef) const;
    void InstantiateUpgradeModel(Difficulty _difficulty);
    // Replaces the mutator: the previous one is deactivated first; the new one is loaded with the
    // parameter and activated. An unknown key is reported and keeps the mutator in place.
    void SetMutator(std::string_view _key, int _param1);
    // Stores a ready-made mutator as it is (no activation).
    void SetMutator(std::shared_ptr<AuxiliarySystem> _mutator) { mutator = std::move(_mutator); }
    bool IsBoss() const;

    // --- Roster generation
    void FillWeaponsFromDef(const Fight::BattleshipDefinition& _battleshipDef,
                            Tools::SeededRandomizer& _randomizer);
    void FillOfficersFromDef(const Fight::BattleshipDefinition& _battleshipDef,
                             Tools::SeededRandomizer& _randomizer);
    void FillSquadronsFromDef(const Fight::BattleshipDefinition& _battleshipDef,
                              Tools::SeededRandomizer& _randomizer,
                              const SerializableUpgradeState& _upgrades);
    static void ComputeMints(const Fight::BattleshipDefinition& _battleshipDef,
                             Tools::SeededRandomizer& _randomizer, const SerializableUpgradeState& _upgrades);
    void AddAuxiliarySystems(Tools::SeededRandomizer& _randomizer,
                             std::span<const AuxSysGenerator> _auxSystemGenerators);
    bool CanAddWeaponToEnemy(std::string_view _weaponKey) const;
    bool IsSquadronAllowedForEnemy(const Fight::SquadronDefinition& _definition) const;
    bool HasAlreadyPrototypeAbility(Fight::HcoAbilityName _prototypeAbility) const;
    bool HasVanguard() const;

    // --- Units aboard
    void AddOfficerState(const Fight::OfficerDefinition& _officerDefinition, bool _isInjured, int _dockIndex,
                         Fight::DockType _docktype);
    void AddOfficers(std::span<const Fight::OfficerDefinition* const> _officersDef);
    void AddOfficerFromDefKey(std::string_view _officerKey, Tools::SeededRandomizer& _randomizer,
                              std::optional<FactionName> _factionSpecific = std::nullopt);
    void AddOfficersFromDefKeys(std::span<const std::string> _officersKey,
                                Tools::SeededRandomizer& _randomizer,
                                std::optional<FactionName> _factionSpecific = std::nullopt);
    void AddSquadronState(const Fight::SquadronDefinition& _squadronDef, bool _isWrecked, int _dockIndex,
                          Engine::Guid _guid);
    void AddBattleshipWeaponState(std::string_view _battleshipWeaponKey, int _dockIndex);
    std::shared_ptr<AuxiliarySystem> AddAuxiliarySystem(AuxiliarySystemType _auxSystemType);
    // Ids that name no auxiliary system definition are reported and skipped.
    void AddAuxiliarySystems(std::span<const std::string> _auxSystemIds);
    // Keeps a generated definition (a procedural officer or squadron) alive for as long as the
    // battleship, since unit states only refer to their definition.
    void KeepGeneratedDefinition(std::shared_ptr<const GenericDefinition> _definition);

    bool TryRemoveItem(IBattleshipProp& _item);
    bool TryRemoveOfficerState(OfficerState& _officerState);
    bool TryRemoveSquadron(SquadronState& _squadronState);
    bool TryRemoveWeapon(BattleshipWeaponState& _weaponState);
    bool TryRemoveAuxiliarySystem(AuxiliarySystem& _auxSystem);
    // The handler of every officer's OnOutOfCombat.
    void CheckOfficerDeath(FleetUnitState& _officerState);

    // --- Queries on units
    // The first officer of that id that is not procedural or carries that seed; null (warned) else.
    OfficerState* GetOfficer(std::string_view _defId, std::optional<int> _seed = std::nullopt) const;
    int CountOfficerWithAbility(InfoPanels::OfficerAbilityType _type) const override;
    // Whether an ordinary system, or the mutator, has the type.
    bool HasAuxiliarySystemType(AuxiliarySystemType _type) const;
    int AuxiliarySystemTypeCount(AuxiliarySystemType _type) const;
    bool HasDamagedOfficers() const;
    bool HasDamagedSquadrons() const;
    bool HasDamagedHull() const;
    int GetSquadronsThatCanDeployCount() const;

    int MaxOfficerHangarCapacity() const;
    int MaxSquadronsHangarCapacity() const;
    int MaxWeaponsHangarCapacity() const;
    int MaxAuxiliarySystemCount() const;
    std::optional<BufferedListType> GetFirstOverflowingPropType() const;
    bool HasOverflowingProp() const;
    bool PropWillOverFLow(BufferedListType _type) const;

    // --- Deployable lists
    void RebuildAllDeployableLists();
    void RebuildDeployableListOfficers();
    void RebuildDeployableListSquadrons();
    void RebuildDeployableListBattleshipWeapons();
    // While a saved run is rebuilt, units are added without rebuilding the deployable lists each
    // time; EndBulkLoad rebuilds them once and docks the units where the save had them, in the
    // order they were added.
    void BeginBulkLoad();
    void EndBulkLoad();

    // --- Docks
    void AddSquadronDock();
    void AddWeaponDock();
    void AddSupportDock(BattleshipRoom _room);
    void ForEachDock(const DockCallback& _callback, Fight::DockType _dockType) const;
    void ForEachSupportDock(const DockCallback& _callback, BattleshipRoom _battleshipRoom) const;
    Fight::IDock* GetFirstSupportDock(const DockPredicate& _callback, BattleshipRoom _battleshipRoom) const;
    bool CheckSupportDocksAny(const DockPredicate& _callback, BattleshipRoom _battleshipRoom) const;
    const std::vector<DockPtr>* GetSupportDocksOfRoom(BattleshipRoom _room) const;
    int GetSupportDocksCountOfRoom(BattleshipRoom _room) const;
    BattleshipRoom GetSupportDockRoom(const Fight::IDock& _supportDock) const;
    const std::vector<DockPtr>* GetDocksFromDeployable(const Fight::AbstractDeployable* _deployable) const;
    int GetSquadronDockIndex(const Fight::ISquadronUnit* _squadron) const;

    void TryDeployToDock(int _dockIndex, int _deployableIndex, Fight::DockType _docktype, bool _instant);
    void InitialDeployments(bool _instantaneousDeployment);
    void InitialSquadronDeployments(bool _instantaneousDeployment);
    void InitialWeaponDeployment(bool _instantaneousDeployment);
    // True when the squadron docks past the first have just become usable.
    bool RefreshDockAvailablity();

    void RefreshSquadronDockLockTime(Fight::IDock& _dock) const;
    void RefreshSquadronDocksLockTime();
    void ApplyDockLock(Fight::IDock& _dock);

    // --- Heat
    float GetRoomHeat(BattleshipRoom _room) const;
    float GetRoomMaxHeat(BattleshipRoom _room) const;
    void SetRoomsMaxHeat(int _heat);
    void AddRoomHeat(BattleshipRoom _room, float _heat);
    void ResetRoomHeat(BattleshipRoom _room);
    // Heat over maximum; 0 for a room without heat or with a maximum of 0.
    float GetRoomHeatNormalizedPercent(BattleshipRoom _room) const;

    // --- Critical recovery
    void LockDockForCriticalRecovery(BattleshipRoom _room);
    void UnlockDockForCriticalRecovery(BattleshipRoom _room);
    void UpdateCriticalRecoveries(float _deltaTime);
    void ClearCriticalRecoveries();
    float GetRoomCriticalRecoveryTimeLeft(BattleshipRoom _room) const;
    // From 1 down to 0; 0 when the recovery duration is 0.
    float GetRoomCriticalRecoveryPercent(BattleshipRoom _room) const;
    bool IsRoomRecoveringFromCritical(BattleshipRoom _room) const;

    void NotifyRoomStateChange(BattleshipRoom _room);
    void RoomHovered(BattleshipRoom _room, bool _hovered);

    // --- Hangar repair
    float GetSquadronDockHealAmount(const Fight::ISquadronUnit& _squadron, float _deltaTime) const;
    float GetTimeBeforeSquadronDockHeal(const ISquadron& _squadron) const;

    // --- Per frame and fights
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override;
    void CleanUponRemoval() override;
    void Update(float _deltaTime) override;
    void CleanAfterFight();
    void RemoveUpgradeListeners();
    void OnLevelUpgradedCb(UpgradeItem& _upgradeItem);
    void CallOnDockUndeployed(Fight::IDock& _dock);
    void OnDeployableDiedCb(Fight::IDock& _dock, Fight::AbstractDeployable& _deadDeployable);
    void OnCheckForDefeatCb(BattleshipLife& _life, int _amountBroken);
    void OnDockStateChange(Fight::IDock& _dock, Fight::DockState _oldDockState,
                           Fight::DockState _newDockState);
    void OnSupportDockStateChangeCb(Fight::IDock& _dock, Fight::DockState _previousState,
                                    Fight::DockState _newState);

    void AddInhibitedFights(int _amount);
    void RemoveInhibitedFights(int _amount);

    // --- Attributes and modifiers
    Tools::ModifiableAttributes<BattleshipAttributeType>& Attributes() { return attributes; }
    const Tools::ModifiableAttributes<BattleshipAttributeType>& Attributes() const { return attributes; }
    void AddAttributeModifier(std::string_view _key, const void* _source,
                              BattleshipAttributeType _attributeName, Tools::AttributeModifierType _type,
                              float _value, float _duration);
    bool HasAttributeModifierFrom(std::string_view _key, const void* _source) const;
    void RemoveAttributeModifierFrom(std::string_view _key, const void* _source);
    // The current values of the two attributes (1 unless modified).
    float DockLockTimeFactor() const {
        return attributes.GetValue(BattleshipAttributeType::dockLockTimeFactor);
    }
    float WreckedLifeFactor() const {
        return attributes.GetValue(BattleshipAttributeType::wreckedLifeFactor);
    }
    void RefreshDockedSquadronsWreckedLife();

    Tools::ModifiableAttributes<Fight::WeaponAttributes>& WeaponsAttributes() { return weaponsAttributes; }
    void AddWeaponsModifier(std::string_view _key, const void* _source,
                            Fight::WeaponAttributes _attributeName, Tools::AttributeModifierType _type,
                            float _value, float _duration);
    void RemoveWeaponsModifiersFrom(std::string_view _key, Fight::WeaponAttributes _attributeName,
                                    const void* _source);
    void RemoveWeaponsModifiersFrom(std::string_view _key, const void* _source);
    bool HasWeaponsModifiersFrom(std::string_view _key, const void* _source,
                                 Fight::WeaponAttributes _attributeName) const;
    bool HasWeaponsModifiersFrom(std::string_view _key, const void* _source) const;
    void ApplyWeaponModifiersTo(Fight::IDeployableWeapon& _deployableWeapon) const;

    float GetSquadronMaxLifeFactor() const;
    int MinPossibleRefuel() const;
    int MaxPossibleBaseRefuel() const;
    int MaxPossibleAdditionalRefuel() const;

    // --- Properties
    PlayerStatus::Team Team() const override { return team; }
    void SetTeam(PlayerStatus::Team _team) { team = _team; }
    // The definition, looked up again by id when missing (warned when still missing).
    const Fight::BattleshipDefinition* BattleshipDef() const;
    const std::string& BattleShipId() const { return battleShipId; }
    void SetBattleShipId(std::string _id) { battleShipId = std::move(_id); }
    float StructuresLife() const { return structuresLife; }
    void SetStructuresLife(float _life) { structuresLife = _life; }
    float CommandoMax() const { return commandoMax; }
    void SetCommandoMax(float _value) { commandoMax = _value; }
    float FuelMax() const { return fuelMax; }
    void SetFuelMax(float _value) { fuelMax = _value; }
    int InhibitedFightLeft() const { return inhibitedFightLeft; }
    void SetInhibitedFightLeft(int _value) { inhibitedFightLeft = _value; }
    PlayerStatus::BattleshipLife* BattleshipLife() const { return battleshipLife.get(); }
    PlayerStatus::UpgradeModel* UpgradeModel() const { return upgradeModel.get(); }
    AuxiliarySystemsList& AuxiliarySystems() { return auxiliarySystems; }
    const AuxiliarySystemsList& AuxiliarySystems() const { return auxiliarySystems; }
    const std::shared_ptr<AuxiliarySystem>& Mutator() const { return mutator; }
    const std::vector<std::shared_ptr<OfficerState>>& Officers() const { return officers; }
    const std::vector<std::shared_ptr<SquadronState>>& Squadrons() const { return squadrons; }
    const std::vector<std::shared_ptr<BattleshipWeaponState>>& Weapons() const { return weapons; }
    const std::vector<DockPtr>& SquadronDocks() const { return squadronDocks; }
    const std::vector<DockPtr>& WeaponDocks() const { return weaponDocks; }
    // Null until the first rebuild.
    const std::vector<std::shared_ptr<Fight::IDeployableSquadron>>* DeployableSquadrons() const;
    const std::vector<std::shared_ptr<Fight::IDeployableWeapon>>* DeployableWeapons() const;
    const std::vector<std::shared_ptr<Fight::IDeployableOfficer>>* DeployableOfficers() const;
    const UpdatableList& Updatables() const { return updatables; }
    bool DeploymentInitialized() const { return deploymentInitialized; }
    std::span<const std::string> ComplexOfficerKeys() const { return complexOfficerKeys; }

    std::string ToString() const override;

private:
    template <class D>
    struct DeployableArray {
        std::vector<std::shared_ptr<D>> items;
        // The same deployables as the docks see them; replaced, never changed, by a rebuild.
        std::shared_ptr<const Fight::DeployableCandidates> candidates;
        bool built = false;
    };

    template <class D, class S, class Make>
    void RebuildDeployableList(DeployableArray<D>& _array, const std::vector<std::shared_ptr<S>>& _states,
                               Make&& _make);
    std::vector<DockPtr>* DocksOfType(Fight::DockType _docktype);
    void SetCriticalRecoveryOnRoomDocks(BattleshipRoom _room, bool _recovering);
    DockPtr CreateDock(std::shared_ptr<const Fight::DeployableCandidates> _candidates,
                       Fight::DockType _dockType);
    float RepairTime(bool _wrecked) const;

    std::map<BattleshipRoom, float> criticalRecoveryTimers;
    std::vector<BattleshipRoom> tmpRoomBuffer;
    float commandoMax = 0.0f;
    float fuelMax = 0.0f;
    float structuresLife = 0.0f;
    std::string battleShipId;
    std::unique_ptr<PlayerStatus::BattleshipLife> battleshipLife;
    std::vector<std::shared_ptr<SquadronState>> squadrons;
    std::vector<DockPtr> squadronDocks;
    DeployableArray<Fight::IDeployableSquadron> deployableSquadrons;
    std::map<BattleshipRoom, std::vector<DockPtr>> supportDocksByRoom;
    std::map<BattleshipRoom, float> heatByRoom;
    std::map<BattleshipRoom, float> maxHeatByRoom;
    std::vector<std::shared_ptr<OfficerState>> officers;
    DeployableArray<Fight::IDeployableOfficer> deployableOfficers;
    std::vector<std::shared_ptr<BattleshipWeaponState>> weapons;
    std::vector<DockPtr> weaponDocks;
    DeployableArray<Fight::IDeployableWeapon> deployableWeapons;
    struct PendingDocking {
        int dockIndex = -1;
        int unitIndex = -1;
        Fight::DockType dockType = Fight::DockType::squadron;
    };
    bool bulkLoading = false;
    std::vector<PendingDocking> pendingDockings;
    AuxiliarySystemsList auxiliarySystems;
    std::shared_ptr<AuxiliarySystem> mutator;
    UpdatableList updatables;
    bool deploymentInitialized = false;
    int inhibitedFightLeft = 0;
    PlayerStatus::Team team = PlayerStatus::Team::none;
    mutable const Fight::BattleshipDefinition* battleshipDef = nullptr;
    Tools::ModifiableAttributes<Fight::WeaponAttributes> weaponsAttributes;
    Tools::ModifiableAttributes<BattleshipAttributeType> attributes;
    std::vector<std::string> complexOfficerKeys{"_generic-officer-ability-weapon-destroyer",
                                                "_generic-officer-ability-squadron-recycler"};
    std::unique_ptr<PlayerStatus::UpgradeModel> upgradeModel;
    std::vector<std::shared_ptr<const GenericDefinition>> generatedDefinitions;

    Engine::Event<IRemovableUpdatable&> onRemove;
    Engine::Subscription upgradeSubscription;
    Engine::Subscription defeatSubscription;
    std::map<const OfficerState*, Engine::Subscription> officerDeathSubscriptions;
    std::vector<Engine::Subscription> dockSubscriptions;
    std::vector<Engine::Subscription> supportDockSubscriptions;
};

}  // namespace Velmora::PlayerStatus
