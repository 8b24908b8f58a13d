#pragma once

#include "2_rules/fight/model/IFleetMember.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/core/UpdatableList.h"
#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/definitions/HcoAttributeModifierName.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/AttributeModifierType.h"
#include "1_foundation/tools/ModifiableAttributes.h"
#include "2_rules/playerstatus/CriticalEffectType.h"

#include "1_foundation/definitions/OfficerAbilityType.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class BossSuperPower;
class CriticalEffect;
class Dock;
class IBossBattleship;
class HcoBattleshipPart;
class HexCell;
class HexCellGroup;
class HexCellObject;
class IDamageSource;
class IDock;
struct Coords;

// One battleship's presence in one fight, around its persistent state: it stands on the grid as
// one part unit per cell of its hull shape, turns the hits its parts take into hull damage and
// room heat, shares the parts' shields, reacts to broken hull bars (fires go out, squadrons nearby
// are pushed away or, for a shield bar, the other sides' squadrons freeze), owns the battleship's
// critical effects, starts its docks' deployments when the fight opens, and keeps the modifiers
// that apply to every unit of its side. It answers for the whole battleship as a fleet member.
//
// Shared-owned (the battlefield steps it, its parts and effects refer back to it); make it with
// Create, which places the parts on the battlefield in progress.
class BattleshipStateForFight : public IFleetBattleship,
                                public IFleetMember,
                                public IRemovableUpdatable,
                                public std::enable_shared_from_this<BattleshipStateForFight> {
public:
    using Room = PlayerStatus::BattleshipRoom;
    using SquadronModifiers = Tools::ModifiableAttributes<HcoAttribute>;
    enum class LifeState { low = 0, high = 1 };

    static constexpr double CRITICAL_LIFE_THRESOLD = 0.33;
    static constexpr Room POSSIBLE_CRITIC_ROOMS[3] = {Room::Hull, Room::Squadrons, Room::Weapons};

    Engine::Event<BattleshipStateForFight&> OnDefeated;
    Engine::Event<BattleshipStateForFight&, CriticalEffect&> OnCriticalAdded;
    Engine::Event<BattleshipStateForFight&, CriticalEffect&> OnCriticalRemoved;
    // The boss super power went away.
    Engine::Event<BattleshipStateForFight&> OnBossSuperPowerChanged;
    Engine::Event<BattleshipStateForFight&, float> OnDamageReceived;
    // The player's battleship entered (true) or left (false) its low-life state: the fight music
    // stays low meanwhile. The program hands it to the root, which keeps the flag for the music.
    static Engine::Event<bool>& OnFightMusicLowLifeChanged();

    static std::shared_ptr<BattleshipStateForFight> Create(
        std::shared_ptr<PlayerStatus::BattleshipState> _state);
    explicit BattleshipStateForFight(std::shared_ptr<PlayerStatus::BattleshipState> _state);
    BattleshipStateForFight(const BattleshipStateForFight&) = delete;
    BattleshipStateForFight& operator=(const BattleshipStateForFight&) = delete;
    ~BattleshipStateForFight() override;

    // Fight start, once the grid is shown: auxiliary systems join the fight, docks deploy.
    void InitForFight();
    // IRemovableUpdatable.
    void Update(float _deltaTime) override;
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override;
    void CleanUponRemoval() override;
    // Unhooks the battleship from the fight; a second call does nothing.
    void CleanAfterFight();
    bool IsCleaned() const { return cleaned; }

    // IBattleshipStateForFight and IFightBattleship.
    PlayerStatus::BattleshipState& BattleshipState() const override { return *state; }
    const std::shared_ptr<PlayerStatus::BattleshipState>& SharedState() const { return state; }
    PlayerStatus::Team Team() const override;
    HexCell* DeployCell() const override;
    int GetDeploymentGabaritSize() const override;
    bool HasCriticalEffect(CriticalEffectType _type, Room _room) const override {
        return GetCriticalEffectCount(_type, _room) > 0;
    }
    IFleetMember* FleetMember() override { return this; }
    // The battlefield half of one of the battleship's auxiliary systems or of its mutator.
    std::unique_ptr<PlayerStatus::IAuxiliarySystemFightRules> CreateFightRules(
        PlayerStatus::AuxiliarySystem& _system) override;

    // IFleetMember.
    FleetMemberType FleetType() const override { return FleetMemberType::Battleship; }
    PlayerStatus::Team FleetTeam() const override { return Team(); }
    std::string FleetDebugName() const override;
    std::string ToString() const;
    bool IsIdle() const { return true; }
    bool HasAPathToFollow() const { return false; }
    const std::vector<HexCellObject*>& EnemiesTargetingMeFromRange();
    const std::vector<HexCellObject*>& EnemiesTargetingMeFromMelee();
    bool IsTargetedByEnemiesFromRange() { return !EnemiesTargetingMeFromRange().empty(); }
    bool IsTargetedByEnemiesFromMelee() { return !EnemiesTargetingMeFromMelee().empty(); }

    // Parts.
    const std::vector<std::shared_ptr<HcoBattleshipPart>>& BattleshipParts() const override {
        return battleshipParts;
    }
    HcoBattleshipPart* HullBattleshipPart() const { return hullBattleshipPart; }
    // Where the battleship is heard from: the middle of its parts on the field (the origin when it
    // has none).
    Engine::Vector3 SoundPosition() const;
    HcoBattleshipPart* WeaponBattleshipPart() const { return weaponBattleshipPart; }
    HcoBattleshipPart* GetBattleshipPart(Room _room) const;
    // The cells next to the parts, without the parts' cells, each once; computed on first use.
    const std::vector<HexCell*>& BattleshipPartsNeighbors();
    // Appends the coordinates the parts take on the battlefield's grid.
    void FillWithPossibleBattleshipPartsCoords(std::vector<Coords>& _out) const;
    float TimeSinceLastHullPartLoss() const { return timeSinceLastHullPartLoss; }
    // A boss's running super power, made from its definition at construction, or null.
    BossSuperPower* GetBossSuperPower() const { return bossSuperPower.get(); }
    void RemoveBossSuperPower();
    LifeState FightLifeState() const { return fightLifeState; }

    // Hull life.
    // True when the loss broke a hull bar.
    bool TakeDamages(float _amount, const IDamageSource* _source);
    // Where the hull change being applied now comes from, for its floating number: the part struck
    // while a part's damage reaches the hull, else the middle of the parts (a fire, a repair).
    Engine::Vector3 HullChangePosition() const;
    // What struck the part while its damage reaches the hull (its heat gain floats beside the
    // loss), else null.
    const void* HullChangeSource() const { return hullHitSource; }
    void Heal(float _amount);
    bool CanHeal() const;
    float GetTotalLife() const;
    bool IsBoss() const;
    bool IsProtectedAgainstBattleshipWeaponDamage(int _hullPart) const;

    // Critical effects; an absent type or room matches every one.
    using OptType = std::optional<CriticalEffectType>;
    using OptRoom = std::optional<Room>;
    const std::vector<std::shared_ptr<CriticalEffect>>& CriticalEffects() const { return criticalEffects; }
    int GetCriticalEffectCount(OptType _type = std::nullopt, OptRoom _room = std::nullopt) const;
    bool HasAnyCriticalEffect(OptType _type = std::nullopt, OptRoom _room = std::nullopt) const override {
        return GetCriticalEffectCount(_type, _room) > 0;
    }
    bool HasCriticalEffect(const CriticalEffect& _effect) const;
    bool HasFire() const { return HasAnyCriticalEffect(CriticalEffectType::fire); }
    bool HasBreach() const { return HasAnyCriticalEffect(CriticalEffectType::breach); }
    CriticalEffect* GetFirstCriticalEffect(OptType _type = std::nullopt, OptRoom _room = std::nullopt) const;
    void CriticalEffectRooms(std::vector<Room>& _out) const override;
    int GetDifferentCriticalEffectCount(Room _room) const;
    bool IsFirstOfItsType(const CriticalEffect& _critical) const;
    std::shared_ptr<CriticalEffect> CreateCritical(Room _room, CriticalEffectType _type);
    bool CriticalEffectCanBeAdded(CriticalEffectType _type, Room _room) const;
    void AddCriticalEffect(Room _room, CriticalEffectType _type) {
        AddCriticalEffect(CreateCritical(_room, _type));
    }
    void AddCriticalEffect(const std::shared_ptr<CriticalEffect>& _effect);
    bool TryAddCriticalEffect(Room _room, std::span<const CriticalEffectType> _types);
    bool TryAddCriticalEffect(std::span<const CriticalEffectType> _types);
    bool TryAddRandomCriticalEffect();
    void RemoveCriticalEffect(CriticalEffect& _effect);
    void RemoveCriticalEffect(OptType _type, OptRoom _room);
    void RemoveAllCriticalEffects();
    void RefreshFightCriticitySound();
    int CurrentFightCriticityLevel() const { return currentFightCriticityLevel; }
    void BreachSquadronDocks() { SetDocksBreached(true, true); }
    void BreachWeaponDocks() { SetDocksBreached(false, true); }
    void UnBreachSquadronDocks() { SetDocksBreached(true, false); }
    void UnBreachWeaponDocks() { SetDocksBreached(false, false); }

    // Room heat: false when the room refuses it (recovering from a critical, shield bar up).
    bool TryAddHeat(Room _room, float _heat);
    void OverHeat(Room _room);
    void ShowHeatFeedback(float _heat, Engine::Vector3 _position, const void* _source) const;

    // Docks.
    void StartDeployments();
    void RegisterDockListener();
    void UnRegisterDockListener();
    void UpdateDockStartupReadyness(Dock& _dock);
    void SetDockStartupReadyness(Dock& _dock, float _percent);
    // Without a list: the weapon docks, then the squadron docks.
    void SetDocksReady();
    void SetDocksReady(const std::vector<std::shared_ptr<IDock>>& _docks);
    // Squadrons with the vanguard ability leave from docks of their own at the opening.
    void DeployAllVanguards();
    void UnDeployAllVirtualDocks();
    void SetShouldSetDockReady(bool _ready) { shouldSetDockReady = _ready; }
    bool ShouldSetDockReady() const { return shouldSetDockReady; }
    int GetEnabledOfficerAbilityCount(InfoPanels::OfficerAbilityType _type, Room _room) const;
    bool HasEnabledOfficerAbility(InfoPanels::OfficerAbilityType _type, Room _room) const {
        return GetEnabledOfficerAbilityCount(_type, _room) > 0;
    }
    float TimeBeforeSquadronOnBattlefield() const override;
    float GetRepairTimerForRoom(Room _room) const;
    void SetRepairTimerForRoom(Room _room, float _timer) { repairTimerByRoom[_room] = _timer; }

    // Modifiers on every unit of the battleship's side, now and later.
    const SquadronModifiers& SquadronsAttributesModifiers() const { return squadronsAttributesModifiers; }
    void AddSquadronsModifier(std::string_view _key, const void* _source, HcoAttribute _attribute,
                              Tools::AttributeModifierType _type, float _value, float _duration = -1.0f,
                              std::optional<std::string_view> _subKey = std::nullopt);
    void AddSquadronsModifier(HcoAttributeModifierName _key, const void* _source, HcoAttribute _attribute,
                              Tools::AttributeModifierType _type, float _value, float _duration = -1.0f,
                              std::optional<std::string_view> _subKey = std::nullopt);
    bool HasSquadronsModifiersFrom(std::string_view _key, const void* _source) const;
    bool HasSquadronsModifiersFrom(std::string_view _key, const void* _source, HcoAttribute _attribute) const;
    bool HasSquadronsModifiersFrom(HcoAttributeModifierName _key, const void* _source) const;
    void RemoveSquadronsModifiersFrom(std::string_view _key, const void* _source);
    void RemoveSquadronsModifiersFrom(std::string_view _key, const void* _source, HcoAttribute _attribute);
    void RemoveSquadronsModifiersFrom(HcoAttributeModifierName _key, const void* _source);

private:
    // The part whose damage is reaching the hull, and what struck it, while it does.
    const HcoBattleshipPart* hullHitPart = nullptr;
    const void* hullHitSource = nullptr;

    void PlaceParts();
    void SubscribeToState();
    void UnsubscribeFromState();
    void OnPartDamageTakenCb(HcoBattleshipPart& _part, float _amount, const IDamageSource* _source);
    void OnPartShieldLostCb(HcoBattleshipPart& _part);
    void OnHullPartDestroyedCb(int _index);
    void OnLifeChangeCb();
    void OnCriticalRecoveryStateChangedCb(Room _room);
    void FreezeEnemySquadrons();
    void RepelSquadrons();
    void OnHcoCreatedCb(const std::shared_ptr<HexCellObject>& _unit);
    void OnHcoTeamChangedCb(const std::shared_ptr<HexCellObject>& _unit, PlayerStatus::Team _previous);
    void ListenToUnit(const std::shared_ptr<HexCellObject>& _unit);
    void ForEachUnitOfMyTeam(const std::function<void(HexCellObject&)>& _action) const;
    void SetDocksBreached(bool _squadronDocks, bool _breached);
    bool IsPlayer() const { return Team() == PlayerStatus::Team::player; }

    std::shared_ptr<PlayerStatus::BattleshipState> state;
    Engine::Event<IRemovableUpdatable&> onRemove;
    SquadronModifiers squadronsAttributesModifiers;
    std::vector<std::shared_ptr<CriticalEffect>> criticalEffects;
    UpdatableList updatableList;
    std::vector<std::shared_ptr<HcoBattleshipPart>> battleshipParts;
    HcoBattleshipPart* hullBattleshipPart = nullptr;
    HcoBattleshipPart* weaponBattleshipPart = nullptr;
    std::vector<HexCell*> battleshipPartsNeighbors;
    bool partsNeighborsBuilt = false;
    bool shouldSetDockReady = false;
    float timeSinceLastHullPartLoss = 0.0f;
    std::map<Room, float> repairTimerByRoom;
    LifeState fightLifeState = LifeState::high;
    int currentFightCriticityLevel = 0;
    bool initializedForFight = false;
    bool cleaned = false;
    bool removed = false;
    bool poppingShields = false;
    std::vector<HexCellObject*> hcosTargetingMe;
    std::vector<HexCellObject*> enemiesEngagingMe;
    std::vector<std::shared_ptr<HexCellObject>> scratchUnits;

    std::vector<Engine::Subscription> partSubscriptions;
    std::vector<Engine::Subscription> stateSubscriptions;
    std::vector<Engine::Subscription> battlefieldSubscriptions;
    std::vector<Engine::Subscription> dockSubscriptions;
    std::unordered_map<const HexCellObject*, Engine::Subscription> listenedUnits;
    std::vector<std::shared_ptr<Dock>> virtualDocks;
    std::shared_ptr<BossSuperPower> bossSuperPower;
    // What the boss super power asks of this battleship.
    std::unique_ptr<IBossBattleship> bossLink;
};

}  // namespace Velmora::Fight
