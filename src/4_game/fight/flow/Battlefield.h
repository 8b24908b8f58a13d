#pragma once

#include "2_rules/fight/model/FeedbackColorType.h"
#include "2_rules/fight/model/FightObjectClass.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IBattlefieldGround.h"
#include "2_rules/fight/model/IBossSuperPower.h"
#include "2_rules/playerstatus/IBattlefieldNotifications.h"
#include "2_rules/playerstatus/NotificationType.h"
#include "4_game/fight/flow/SquadronReinforcementManager.h"

#include "1_foundation/core/UpdatableList.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora {
class Configuration;
class FightConfiguration;
}  // namespace Velmora

namespace Velmora::Fight {

class HcoSquadron;
class HexCell;
class HexCellObject;
class AbstractAdmiralController;
class IDeployableSquadron;
class IDeployableWeapon;
class Projectile;

// A floating text with an icon, as the views show it.
struct DisapearingTextData {
    Engine::Vector3 position;
    std::string text;
    std::string icon;
    FeedbackColorType feedbackType = FeedbackColorType::Auto;
    const void* source = nullptr;
};

// A unit destroyed during the fight, with when (fight clock) and on which frame.
struct DeadHco {
    std::shared_ptr<HexCellObject> unit;
    float time = 0.0f;
    std::int64_t frame = 0;
};

// The one fight in progress: its grid, everything stepped each frame (units, projectiles, both
// battleships, the environment) with a registry of those objects by class and team, the fight
// clock and state, the fight's seeded randomizers, and the events the views follow. The speed mode
// (play, pause, fast forward) with its pause requests is process-wide and drives the global time
// scale. At most one battlefield exists at a time, reached through Instance().
class Battlefield : public IBattlefieldGround,
                    public IBattlefieldNotifications,
                    public std::enable_shared_from_this<Battlefield> {
public:
    enum class FightState { Init = 0, InProgress = 1, PlayerWon = 2, EnemyWon = 3, Surrender = 4 };
    enum class FightSpeedModeType { Play = 0, Pause = 1, FastForward = 2 };
    using Entry = UpdatableList::Entry;
    using List = std::vector<Entry>;

    static constexpr float TIME_SCALE_PLAY = 1.0f;
    static constexpr float TIME_SCALE_PAUSE = 0.0f;
    static constexpr float TIME_SCALE_FASTFORWARD = 3.0f;
    static constexpr std::string_view FEEDBACK_SQUADRON_CANNOT_MOVE_KEY = "velx.fight.squadron.cannot.move";
    static constexpr std::string_view FEEDBACK_SQUADRON_TARGET_LOCKED = "velx.fight.squadron.target.locked";

    // View events.
    Engine::Event<bool> OnPlayerVictory;
    Engine::Event<> OnPlayerDefeat;
    Engine::Event<> OnEnemySurrenderProposal;
    Engine::Event<const std::shared_ptr<HexCellObject>&> OnHcoCreated;
    Engine::Event<const std::shared_ptr<HexCellObject>&, PlayerStatus::Team> OnHcoTeamChanged;
    Engine::Event<IDeployableSquadron&> OnSquadronStartDeploying;
    Engine::Event<IDeployableSquadron&> OnSquadronFinishDeploying;
    Engine::Event<IDeployableWeapon&> OnWeaponDeployed;
    Engine::Event<IDeployableWeapon&> OnWeaponUnDeployed;
    Engine::Event<std::string_view, Engine::Vector3> OnEffectRequired;
    Engine::Event<Engine::Vector3, std::string_view, FeedbackColorType> OnDisapearingTextRequired;
    Engine::Event<const DisapearingTextData&> OnDisapearingTextAndIconRequired;
    Engine::Event<NotificationType> OnNotificationRequired;
    Engine::Event<> OnSpeedChanged;
    // A projectile of any unit's or battleship's weapon, as it joins the fight.
    Engine::Event<const std::shared_ptr<Projectile>&> OnProjectileCreated;

    // Use CreateInstance.
    explicit Battlefield(std::shared_ptr<const FightConfiguration> _fightConfigs);
    ~Battlefield() override;
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    // Lifetime. Without fight settings of its own the fight reads the loaded configuration's
    // (FightTuning).
    static Battlefield& CreateInstance(std::shared_ptr<const FightConfiguration> _fightConfigs = nullptr);
    static bool HasInstance() { return Slot() != nullptr; }
    static Battlefield* Instance() { return Slot().get(); }
    // Drops the instance. Called from inside the battlefield's own step (the end of a fight), the
    // step stops stepping the rest and every object is cleaned up once, after it.
    static void Clear();
    static void ChangeState(FightState _state);
    FightState CurrentFightState() const { return fightState; }
    void SetCurrentFightState(FightState _state) { fightState = _state; }
    bool IsInitialized() const { return fightState != FightState::Init; }
    // The enemy's surrender is offered and not yet answered: the offer covers the fight, modal.
    static bool SurrenderOffered() {
        const Battlefield* battlefield = Instance();
        return battlefield != nullptr && battlefield->fightState == FightState::Surrender;
    }
    float Time() const override { return time; }
    void SetTime(float _time) { time = _time; }
    float PlayingTimeSinceFightStart() const { return playingTimeSinceFightStart; }
    bool IsDuringFirstPause() const { return isDuringFirstPause; }
    static float& StolenScrapForPlayer();

    // The per-frame step with the scaled frame time.
    void Update(float _time);

    // Registry.
    const List* GetList(PlayerStatus::Team _team, const FightObjectClass& _class) const;
    template <typename T>
    const List* GetList(PlayerStatus::Team _team) const {
        return GetList(_team, T::StaticClass());
    }
    template <typename T>
    int GetCount(PlayerStatus::Team _team) const {
        const List* list = GetList<T>(_team);
        return list ? static_cast<int>(list->size()) : 0;
    }
    template <typename T>
    std::shared_ptr<T> Get(int _index, PlayerStatus::Team _team) const {
        const List* list = GetList<T>(_team);
        if (list == nullptr || _index < 0 || _index >= static_cast<int>(list->size())) return nullptr;
        return std::dynamic_pointer_cast<T>((*list)[static_cast<std::size_t>(_index)]);
    }
    bool ContainsUpdatable(const IUpdatable* _updatable) const { return updatables.Contains(_updatable); }
    const UpdatableList& Updatables() const { return updatables; }
    // The class of objects that name none.
    static const FightObjectClass& UpdatableClass();

    // Registration of fight objects.
    void BattleshipCreated(std::shared_ptr<PlayerStatus::IBattleshipStateForFight> _battleship);
    void HcoCreated(const std::shared_ptr<HexCellObject>& _unit);
    // Any other stepped object (an environment, a projectile made without a weapon).
    void AddUpdatable(Entry _updatable) { updatables.Add(std::move(_updatable)); }
    // A deployed battleship weapon's projectiles are stepped with the rest of the fight.
    void WeaponDeployed(IDeployableWeapon& _weapon);
    void WeaponUnDeployed(IDeployableWeapon& _weapon);
    void SquadronStartDeploying(IDeployableSquadron& _squadron) { OnSquadronStartDeploying.Raise(_squadron); }
    void SquadronFinishDeploying(IDeployableSquadron& _squadron) {
        OnSquadronFinishDeploying.Raise(_squadron);
    }
    const std::shared_ptr<PlayerStatus::IBattleshipStateForFight>& PlayerBattleship() const {
        return playerBattleship;
    }
    const std::shared_ptr<PlayerStatus::IBattleshipStateForFight>& EnemyBattleship() const {
        return enemyBattleship;
    }
    PlayerStatus::IBattleshipStateForFight* GetBattleship(PlayerStatus::Team _team) const;
    PlayerStatus::IBattleshipStateForFight* GetEnemyBattleship(PlayerStatus::Team _team) const;
    int WreckedSquadrons(PlayerStatus::Team _team) const;
    // Where the side's squadrons leave and return: the main cell of its battleship's first part.
    HexCell* GetDeployCell(PlayerStatus::Team _team) override;
    // The first cell a deployed squadron moves to, next to the deploy cell towards the field.
    HexCell* GetDeployDestCell(PlayerStatus::Team _team) override;
    // The cells the side's battleship hull may stand on (its hull shape placed in its corner).
    void FillWithPossibleBattleshipPartsCoords(PlayerStatus::Team _team,
                                               std::vector<Coords>& _out) const override;
    // The row of four cells in front of the side's battleship, as offsets from its deploy cell.
    static HexGabarit GetBattleshipNeighbourGabarit(PlayerStatus::Team _team);

    // Squadrons placed without a dock: fight openings, reinforcements, conjured units. A life of -1
    // gives a wrecked choice its wrecked life; null when no definition or no cell is found.
    std::shared_ptr<HcoSquadron> CreateSquadron(const SquadronConfiguration& _squadronConfig,
                                                PlayerStatus::Team _team, float _life = -1.0f);
    void CreateSquadrons(std::span<const SquadronConfiguration> _configurations, PlayerStatus::Team _team);
    SquadronReinforcementManager& ReinforcementManager() { return reinforcementManager; }
    const std::vector<DeadHco>& LastDeadHcos(PlayerStatus::Team _team) const {
        return _team == PlayerStatus::Team::player ? lastPlayerDeadHcos : lastEnnemyDeadHcos;
    }

    // End of the fight. A battleship's defeat ends the fight inside the step, at the end of the pass
    // that caused it, so two hulls lost in one frame are a defeat; outside a pass, at once.
    void CheckEndOfFight();
    void TriggerPlayerVictory();
    void TriggerPlayerDefeat();
    // Whether this fight may offer surrender at all; drawn once per fight on first read.
    bool CanSurrender();
    void CheckSurrenderOpportunity(bool _force);
    bool SurrenderChanceHappened() const { return surrenderChanceHappened; }
    // Whether the command centre allows a surrender now (its current dialog's flag, true without
    // one), or nothing when there is no command centre; the program registers it.
    static void SetSurrenderPermissionQuery(std::function<std::optional<bool>()> _query) {
        SurrenderPermissionQuery() = std::move(_query);
    }
    // The admiral whose planned actions are dropped when the fight ends.
    void SetPlayerController(std::weak_ptr<AbstractAdmiralController> _controller) {
        playerController = std::move(_controller);
    }
    // Recently destroyed units of a side (player or enemy), for the recycling officer.
    void ResetLastHcosDead(PlayerStatus::Team _team);
    bool IsDeathTimeConstraintOk(float _hcoTimeOfDeath, std::int64_t _hcoFrameOfDeath, float _delay,
                                 int _frameDelay) const;
    bool HasDeadHcoCandidate(float _delay, int _frameDelay, PlayerStatus::Team _team, int _index) const;
    std::shared_ptr<HexCellObject> GetLastHcoDeadWithin(float _delay, int _frameDelay,
                                                        PlayerStatus::Team _team);
    // Debug.
    void DestroyAllUnits(PlayerStatus::Team _team);
    void ClearAllCriticalsFor(PlayerStatus::Team _team);
    void ObtainFakeVictory();
    void ObtainFakeDefeat() { TriggerPlayerDefeat(); }

    // View requests.
    void RequireEffect(std::string_view _effectId, Engine::Vector3 _position) override {
        OnEffectRequired.Raise(_effectId, _position);
    }
    void RequireDisapearingText(Engine::Vector3 _position, std::string_view _text,
                                FeedbackColorType _color) override {
        OnDisapearingTextRequired.Raise(_position, _text, _color);
    }
    void RequireDisapearingTextAndIcon(Engine::Vector3 _position, std::string_view _text,
                                       std::string_view _icon, FeedbackColorType _color,
                                       const void* _source) override;
    void NotifyUnderAttack(bool _battleshipPart) override {
        RequireNotification(_battleshipPart ? NotificationType::BattleshipUnderAttack
                                            : NotificationType::UnitUnderAttack);
    }
    void RequireNotification(NotificationType _type) override { OnNotificationRequired.Raise(_type); }

    // Queries.
    HexGrid& Grid() override;
    HexGrid& SetGrid(int _xCount, int _yCount, float _halfCellSize);
    void ResetGrid() { hexGrid.reset(); }
    Tools::SeededRandomizer& Randomizer() override { return randomizer; }
    Tools::SeededRandomizer& RandomizerForAi() { return randomizerForAi; }
    void SetRandomizers(Tools::SeededRandomizer _randomizer, Tools::SeededRandomizer _randomizerForAi);
    float ActionBufferTime() const override;
    const FightConfiguration* FightConfig() const override { return fightConfigs.get(); }
    std::shared_ptr<HexCellObject> GetHoveredSquadron() const;
    bool TryUnsummonOnCell(HexCell& _cell, bool _includeBufferedOccupants,
                           const HexCellObject* _caller) override;

    // What the fight model asks of the battlefield (IBattlefieldGround).
    void RegisterHco(const std::shared_ptr<HexCellObject>& _unit) override { HcoCreated(_unit); }
    void RegisterUpdatable(std::shared_ptr<IUpdatable> _updatable) override {
        AddUpdatable(std::move(_updatable));
    }
    void FillWithUnits(std::vector<std::shared_ptr<HexCellObject>>& _out, PlayerStatus::Team _team,
                       const FightObjectClass& _class) const override;
    const Configuration* GameConfiguration() const override { return gameConfiguration.get(); }
    void SetGameConfiguration(std::shared_ptr<const Configuration> _configuration) {
        gameConfiguration = std::move(_configuration);
    }
    bool HasBattleship(PlayerStatus::Team _team) const override { return GetBattleship(_team) != nullptr; }
    bool IsPlayingOrFastForward() const override { return IsPlayingNormalSpeed() || IsFastForward(); }
    void AddStolenScrapForPlayer(float _amount) override { StolenScrapForPlayer() += _amount; }
    IBossSuperPower* EnemyBossSuperPower() override { return enemyBossSuperPower.lock().get(); }
    // The enemy battleship's super power while it has one (its battleship owns it).
    void SetEnemyBossSuperPower(std::weak_ptr<IBossSuperPower> _power) {
        enemyBossSuperPower = std::move(_power);
    }
    bool BattleshipHasAuxiliarySystem(PlayerStatus::Team _team,
                                      PlayerStatus::AuxiliarySystemType _type) const override;
    float BattleshipSquadronMaxLifeFactor(PlayerStatus::Team _team) const override;
    float BattleshipWreckedLifeFactor(PlayerStatus::Team _team) const override;
    bool IsBattleshipDestroyed(PlayerStatus::Team _team) const override;
    void BattleshipTakeDamages(PlayerStatus::Team _team, float _amount,
                               const IDamageSource* _source) override;
    bool IsBattleshipProtectedAgainstWeaponDamage(PlayerStatus::Team _team) const override;
    bool TryAddBattleshipHeat(PlayerStatus::Team _team, PlayerStatus::BattleshipRoom _room,
                              float _amount) override;
    // The projectiles a unit's weapons create are stepped with the rest of the fight.
    void ListenToWeaponsOf(HexCellObject& _unit);
    std::shared_ptr<IHexCellObject> TryGetAsteroidFieldForSquadron(const HexCellObject& _unit) const;
    static float GetGridSpeedPerSec(float _objectSpeed) { return _objectSpeed / 0.8660254f; }

    // Speed modes and pause requests (process-wide).
    static bool IsPaused() { return CurrentSpeedMode() == FightSpeedModeType::Pause; }
    static bool IsPlayingNormalSpeed() { return CurrentSpeedMode() == FightSpeedModeType::Play; }
    static bool IsFastForward() { return CurrentSpeedMode() == FightSpeedModeType::FastForward; }
    static FightSpeedModeType CurrentSpeedMode() { return Speed().currentSpeedMode; }
    static void Pause(bool _force);
    static void SetNormalSpeed();
    static void FastForward();
    static void SetSpeedMode(FightSpeedModeType _mode);
    static void RestorePreviousSpeed();
    static void RegisterForPause(const void* _requester);
    static void UnregisterForPause(const void* _requester);
    static int PauseRequestCount() { return static_cast<int>(Speed().pauseRegistered.size()); }
    // Whether the confirm dialog is open; while it is, no switch to play or fast forward happens.
    static void SetConfirmDialogOpenCheck(std::function<bool()> _check) {
        Speed().confirmDialogOpen = std::move(_check);
    }
    // Whenever a tutorial is shown during a fight, the fight pauses.
    void OnTutorialShowingCb() { Pause(false); }
    // The speed mode and its records back to program start (tests).
    static void ResetSpeed();

private:
    struct SpeedState {
        FightSpeedModeType currentSpeedMode = FightSpeedModeType::Play;
        FightSpeedModeType speedModeBeforeAcceleration = FightSpeedModeType::Pause;
        FightSpeedModeType speedBeforePause = FightSpeedModeType::Play;
        std::vector<const void*> pauseRegistered;
        std::function<bool()> confirmDialogOpen;
        // Set when a fight ended under an open confirm dialog: its closing restores the time scale.
        Engine::Subscription resumeOnDialogClosed;
    };
    // Per team, by the team's value; null until something of that class and team was registered.
    using TeamLists = std::array<std::unique_ptr<List>, 5>;

    static std::shared_ptr<Battlefield>& Slot();
    static std::function<std::optional<bool>()>& SurrenderPermissionQuery();
    void CleanAfterFight();
    void OnBattleshipDefeatedCb();
    static SpeedState& Speed();
    static bool ConfirmDialogOpen();
    static void AfterSwitchToRunning(Battlefield& _battlefield);

    void Add(const Entry& _item);
    void Remove(const Entry& _item);
    void Register(const Entry& _item, PlayerStatus::Team _team);
    void Unregister(const Entry& _item, PlayerStatus::Team _team);
    void OnUnitTeamChanged(const Entry& _item, PlayerStatus::Team _previous);
    void HcoRemoved(const std::shared_ptr<HexCellObject>& _unit);

    FightState fightState = FightState::Init;
    std::shared_ptr<PlayerStatus::IBattleshipStateForFight> enemyBattleship;
    std::shared_ptr<PlayerStatus::IBattleshipStateForFight> playerBattleship;
    std::unique_ptr<HexGrid> hexGrid;
    UpdatableList updatables;
    // The list's owner token: released by Clear so that a pass under way stops and empties the list.
    std::shared_ptr<int> ownerToken;
    Tools::SeededRandomizer randomizer;
    Tools::SeededRandomizer randomizerForAi;
    bool isDuringFirstPause = true;
    float playingTimeSinceFightStart = 0.0f;
    std::shared_ptr<const FightConfiguration> fightConfigs;
    std::shared_ptr<const Configuration> gameConfiguration;
    std::unordered_map<const IUpdatable*, std::array<Engine::Subscription, 2>> weaponHooks;
    std::array<int, 5> wreckedSquadrons{};
    std::vector<DeadHco> lastPlayerDeadHcos;
    std::vector<DeadHco> lastEnnemyDeadHcos;
    float time = 0.0f;
    bool hasDeployedVanguard = false;
    std::weak_ptr<IBossSuperPower> enemyBossSuperPower;
    std::unordered_map<const FightObjectClass*, TeamLists> dictionaryLists;
    // Per registered unit: the registry's re-keying, and the unit's own hooks (team relay, removal).
    std::unordered_map<const IUpdatable*, Engine::Subscription> rekeying;
    std::unordered_map<const IUpdatable*, std::array<Engine::Subscription, 2>> unitHooks;
    std::array<Engine::Subscription, 2> listSubscriptions;
    SquadronReinforcementManager reinforcementManager;
    Engine::Subscription reinforcementArrival;
    // A lesson shown while the fight lives pauses it.
    Engine::Subscription tutorialShowing;
    // Per deployed battleship weapon: its projectiles join the step.
    std::unordered_map<const void*, Engine::Subscription> deployedWeaponHooks;
    std::array<Engine::Subscription, 2> defeatHooks;
    std::weak_ptr<AbstractAdmiralController> playerController;
    bool endCheckPending = false;
    bool surrenderChanceHappened = false;
    bool canSurrenderChecked = false;
    bool canSurrender = true;
};

}  // namespace Velmora::Fight
