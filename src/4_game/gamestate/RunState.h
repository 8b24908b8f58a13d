#pragma once

#include "1_foundation/core/IRunPickContext.h"
#include "1_foundation/core/RunDefinitionPicks.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/ICurrentRun.h"
#include "1_foundation/definitions/IDialogRunState.h"
#include "1_foundation/definitions/IOutcomeRun.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "2_rules/expedition/IExpeditionRun.h"
#include "2_rules/exploration/IExplorationRun.h"
#include "2_rules/navigation/INavigationContext.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/profile/IStoryContext.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Version.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class DifficultyConfiguration;
class Shop;
namespace Fight {
class OfficerDefinition;
}
namespace Navigation {
class NavigationGraph;
class NavigationSystem;
class POI;
}  // namespace Navigation
namespace PlayerStatus {
class BattleshipState;
}
namespace Serialization {
class SerializableRunState;
}

// One run: the chapter and sector reached, the difficulty, the run's and the sector's seeded random
// sources, the current sector's star map, the player's state, the quests in progress, the last shop
// kinds met, the pacing counters and the version histories. It also carries the run-level rules of
// outcome application, fight results and definition picks (its `Picks`).
//
// While the game state holds it as the current run it answers every run seam of the other
// subsystems (tuning records, outcomes, dialogs, navigation, story, player state, picks); the game
// state registers and unregisters it. It never moves: create it through std::make_shared.
class RunState : public IRunPickContext,
                 public ICurrentRun,
                 public Outcomes::IOutcomeRun,
                 public Dialogs::IDialogRunState,
                 public Navigation::INavigationContext,
                 public PlayerStatus::IStoryContext,
                 public PlayerStatus::IPlayerRun,
                 public Exploration::IExplorationRun,
                 public Expedition::IExpeditionRun {
public:
    // The ways a run ends.
    enum class GameOverType { victory = 0, defeat = 1, restart = 2, returnToMenu = 3 };

    static constexpr float DEFAULT_GRAPHZONE_SIZE = 10.0f;
    static constexpr std::string_view CURRENT_SAVE_VERSION = "3.0.1";

    // `_sectorRandomizer` absent: the sector source is the run source's first child.
    RunState(Tools::SeededRandomizer _randomizer, int _chapterNumber,
             std::optional<Tools::SeededRandomizer> _sectorRandomizer = std::nullopt);
    ~RunState() override;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // --- Events
    // Raised by ApplyOutcome before anything changes.
    Engine::Event<const Outcomes::OutcomeResult&> OnResourcesGenerated;
    // Declared for inventory outcomes; no outcome counts as one, so it is never raised.
    Engine::Event<const Outcomes::OutcomeResult&> OnInventoryGenerated;
    // The fight data of the outcome's first fight item.
    Engine::Event<const std::string&> OnFightGenerated;
    // The event id of the outcome's first event item.
    Engine::Event<const std::string&> OnEventGenerated;
    // Raised by NextSector once the new sector's graph is built.
    Engine::Event<> OnSectorChanged;

    // --- Counters and flags (read and written by event picking, navigation, fights, the story)
    int tier2OfficerGotCount = 0;
    int eventCountSinceLastNegativeEvent = 0;
    int anomalyEventCountSinceLastNegativeEvent = 0;
    int elligibleEventBeforeInvisibility = 0;
    int alertChangesRegistered = 0;
    bool alertChangesSeen = true;
    int fightWonCount = 0;
    bool hasSeenNewFactionEvent = false;
    // The run's number among the profile's runs (0: not numbered).
    int runNumber = 0;
    // The bridge glass broke (a story event's surge); it stays broken for the rest of the run.
    bool commandCenterBroken = false;
    int sector4BossKilledCount = 0;
    bool didWonZavozadWith0BossPowerCharge = false;
    std::string CutsceneDialogId;
    std::string NextCutsceneDialogId;
    // The run as it was when the current fight was set up (in memory only).
    std::shared_ptr<Serialization::SerializableRunState> preFightState;

    // --- Properties
    PlayerStatus::PlayerState& PlayerState() { return *playerState; }
    const PlayerStatus::PlayerState& PlayerState() const { return *playerState; }
    // The battleship of the game state's current player state (not necessarily this run's).
    static std::shared_ptr<PlayerStatus::BattleshipState> PlayerBattleship();
    Tools::SeededRandomizer& CurrentRunRandomizer() { return currentRunRandomizer; }
    const Tools::SeededRandomizer& CurrentRunRandomizer() const { return currentRunRandomizer; }
    Tools::SeededRandomizer& CurrentSectorRandomizer() { return currentSectorRandomizer; }
    const Tools::SeededRandomizer& CurrentSectorRandomizer() const { return currentSectorRandomizer; }
    Navigation::NavigationModel* CurrentSectorNavigationModel() const {
        return currentSectorNavigationModel.get();
    }
    float RunStartingTime() const { return runStartingTime; }
    bool IsLastChapter() const;
    FactionName MainFaction() const override;
    // The unlock a victory of this run grants, or none.
    std::optional<std::string> VictoryUnlockKey() const;
    Difficulty RunDifficulty() const override { return difficulty; }
    Difficulty CurrentDifficulty() const override;
    const DifficultyConfiguration* CurrentDifficultyConfiguration() const override;
    float ResourceAdjustedFactor() const override;
    float AiIntervalAdjustedFactor() const;
    bool IsBeforeBigUpdate() const;
    bool IsBeforeBrenvaleUpdate() const;
    const std::vector<std::string>& QuestsInProgressList() const { return questsInProgress; }
    std::vector<std::string>& LastShopsSeen() { return lastShopsSeen; }
    const std::vector<std::string>& PlayModeHistory() const { return playModeHistory; }
    const std::vector<std::string>& SaveVersionHistory() const { return saveVersionHistory; }
    const std::vector<std::string>& GameVersionHistory() const { return gameVersionHistory; }

    // --- Run and sector
    void Initialize() { BuildNewSectorGraph(); }
    // Sets the chapter and raises the profile's chapter to at least that number.
    void SetChapterNumber(int _number);
    // Stores the difficulty, gives it to the profile and sets the starting scrap.
    void SetDifficulty(Difficulty _difficulty);
    // Run customization: the starting battleship with the chosen officers, given the hull-bar and
    // hull upgrades the difficulty adds.
    void SetBattleShip(const std::string& _battleshipId,
                       std::span<const Fight::OfficerDefinition* const> _officers);
    // -1: the next sector.
    void NextSector(int _targetSectorNumber = -1);
    // The player on the graph's root system and that system's sun.
    void ResetPlayerPosition(bool _setCurrentPOI = true);

    // --- Sector graph
    void BuildNewSectorGraph();
    void SetSectorGraph(std::unique_ptr<Navigation::NavigationGraph> _graph);
    void InitGraph();
    void DeinitGraph();
    // The star-map zone: as wide as the screen's aspect ratio allows, up to 16:9, 10 high.
    static Engine::Rect ComputeGraphZone();
    static Engine::Rect ComputeGraphZonePaddingRemoved();
    void RefreshPremisesStoryState(bool _fromSave);
    // A point's event is over: the point marks it done, and the event of an overcome threat that
    // tells no story counts as one more anomaly event done on the profile.
    void EndPointEvent(Navigation::POI& _poi);

    // --- Quests and shops
    void AddQuest(const std::string& _newQuestEventId);
    void LoadQuestsInProgress(std::span<const std::string> _questsInProgress);
    void CleanQuests() { questsInProgress.clear(); }
    const Shop* GetNextShop(Tools::SeededRandomizer& _randomizer) override;

    // --- Definition picks
    RunDefinitionPicks& Picks() { return picks; }
    Tools::TagFilterOperator& ExistingOfficerFilter() { return picks.ExistingOfficerFilter(); }
    void ResetOfficerFilter() { picks.ResetOfficerFilter(); }
    void UpdateOfficerFilterFromBattleship(const PlayerStatus::BattleshipState& _battleship);

    // --- Outcome application
    void ApplyOutcome(const Outcomes::OutcomeResult& _outcomeResult) override;
    // One plain change wrapped in an outcome, applied to the game state's current run.
    void CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext _outcomeContext,
                                     Outcomes::OutcomeItemType _outcomeItemType, int _amount) override;

    // --- Fight results
    static std::string GetFightOutcomeId(int _sectorNumber);
    static std::string GetSurrenderOutcomeId(int _sectorNumber);
    std::string OutcomeFilterId() const { return GetFightOutcomeId(sectorNumber); }
    std::string SurrenderOutcomeFilterId() const { return GetSurrenderOutcomeId(sectorNumber); }
    Outcomes::OutcomeResult GetFightOutcomeResult(Tools::SeededRandomizer& _randomizer,
                                                  std::string_view _source);
    Outcomes::OutcomeResult GetSurrenderOutcomeResult(Tools::SeededRandomizer& _randomizer,
                                                      std::string_view _source);
    Outcomes::OutcomeResult GetAdaptedOutcomeForCurrentSector(const Outcomes::OutcomeResult& _result) const;
    void SavePreFightState();
    // What the fight cost the player, from the pre-fight snapshot to now.
    Outcomes::OutcomeResult GetPostFightResults();

    // --- Run document
    Serialization::SerializableRunState ToSerializableData();
    // The run rebuilt from its document, with its graph and the player where they stood; none when
    // the document cannot give one (`_error` says why). Position repairs are written back into it.
    static std::shared_ptr<RunState> CreateFromData(Serialization::SerializableRunState& _document,
                                                    std::string* _error = nullptr);

    // ===== Seams answered while this is the current run =====
    // Shared by several seams.
    int SectorNumber() const override { return sectorNumber; }
    int ChapterNumber() const override { return chapterNumber; }
    bool IsOpeningSector() const override { return sectorNumber == 1; }
    bool IsFirstSectorOfChapter() const override { return sectorNumber == 1; }
    bool IsLastSectorOfChapter() const override;
    bool IsLastSystemOfRun() const override;
    bool IsLastSystemAndLastChapter() const override;
    bool IsInStoryPremises() const override;
    bool HasPlayerState() const override;
    int GetUnlockedOfficerCount() const override;
    void ScheduleSave() override;
    int EventCountSinceLastNegativeEvent() const override { return eventCountSinceLastNegativeEvent; }
    int AnomalyEventCountSinceLastNegativeEvent() const override {
        return anomalyEventCountSinceLastNegativeEvent;
    }
    int ElligibleEventBeforeInvisibility() const override { return elligibleEventBeforeInvisibility; }

    // IRunPickContext
    bool CurrentSystemIsExit() const override;
    bool CurrentSystemIsHostile() const override;
    int TotalSectorDifferentPoiVisited() const override;
    int ProfileFightWonCount() const override;
    int Sector4BossKilledCount() const override { return sector4BossKilledCount; }
    int Tier2OfficerGotCount() const override { return tier2OfficerGotCount; }
    std::string AntiDuplicateAuxiliarySystemFilter() const override;
    std::unique_ptr<Tools::TagFilter> AllowOnlyUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _filter) const override;
    std::unique_ptr<Tools::TagFilter> ForbidUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _filter) const override;
    bool PhalanxEnabled() const override;
    bool ZavozadEnabled() const override;

    // ICurrentRun
    bool PlayerBattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const override;

    // Outcomes::IOutcomeRun
    int GetAmount(Outcomes::OutcomeItemType _type) const override;
    bool BattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const override;
    int GetLastNonBrokenHullPartIndex() const override;
    int GetNumberOfUpgradesToReachMax(PlayerStatus::UpgradeType _type) const override;
    float GetAverageUpgradeCostForType(std::string_view _name) const override;
    int SquadronCount() const override;
    const Fight::SquadronDefinition* SquadronDefinitionAt(int _index) const override;
    bool SquadronWrecked(int _index) const override;
    int OfficerCount() const override;
    const Fight::OfficerDefinition* OfficerDefinitionAt(int _index) const override;
    bool OfficerDamaged(int _index) const override;
    const Fight::BattleshipWeaponDefinition* GetWeaponDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view _source) override;
    const Fight::SquadronDefinition* GetSquadronDefinitionFromFilterId(std::string_view _filterId,
                                                                       Tools::SeededRandomizer& _randomizer,
                                                                       std::string_view _source) override;
    const AuxiliarySystemDefinition* GetAuxiliarySystemDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view _source) override;
    const Fight::OfficerDefinition* GetOfficerDefinitionFromFilterId(std::string_view _filterId,
                                                                     Tools::SeededRandomizer& _randomizer,
                                                                     std::string_view _source) override;
    bool BattleshipHasVanguard() const override;
    Tools::SeededRandomizer* RunRandomizer() override { return &currentRunRandomizer; }

    // Dialogs::IDialogRunState
    bool CanWillinglyApplyOutcome(const Outcomes::OutcomeResult& _result, int _wreckedConditionQty,
                                  int _hurtConditionQty) const override;
    std::shared_ptr<PlayerStatus::OfficerState> GetOfficerWithSkill(
        Expedition::OfficerSkill _skill) const override;
    int GetUpgradeCurrentLevel(PlayerStatus::UpgradeType _type) const override;

    // Navigation::INavigationContext
    bool HasSaveState() const override;
    bool HasStoryProgression() const override;
    bool IsZavozadEnabled() const override { return ZavozadEnabled(); }
    bool IsPhalanxEnabled() const override { return PhalanxEnabled(); }
    bool ZavozadAddedToMapAtLeastOnce() const override;
    void SetZavozadAddedToMapAtLeastOnce() override;
    bool PhalanxAddedToMapAtLeastOnce() const override;
    void SetPhalanxAddedToMapAtLeastOnce() override;
    void UpdateSeenWithNewEvents(std::string_view _filter, Tools::SeededRandomizer& _randomizer) override;
    int GetEventDistanceFromLastOccurence(const Events::EventDefinition* _definition) const override;
    const Events::EventDefinition* GetOldestEvent(
        std::span<const Events::EventDefinition* const> _definitions) const override;
    int AnomalyEventDoneCount() const override;
    bool HasDiedAtLeastOnce() const override;
    int ProfileChapterNumber() const override;
    bool HasSeenStoryEventEmpireChapterFive() const override;
    int EndedStoryEventsCount() const override;
    std::vector<std::string> GetQuestIdsToInsert() const override;
    bool HasRunState() const override { return true; }
    std::vector<std::string>* QuestsInProgress() override { return &questsInProgress; }
    void SetEventCountSinceLastNegativeEvent(int _value) override {
        eventCountSinceLastNegativeEvent = _value;
    }
    void SetAnomalyEventCountSinceLastNegativeEvent(int _value) override {
        anomalyEventCountSinceLastNegativeEvent = _value;
    }
    void SetElligibleEventBeforeInvisibility(int _value) override {
        elligibleEventBeforeInvisibility = _value;
    }
    int AlertChangesRegistered() const override { return alertChangesRegistered; }
    void ApplyMoveFuelCost() override;
    bool IsContinuingGame() const override;
    bool HasBattleship() const override;
    Navigation::NavigationSystem* CurrentSystem() const override;
    Navigation::POI* CurrentPOI() const override;
    void ChangeCurrentSystem(Navigation::NavigationSystem* _system) override;
    void ChangeCurrentPOI(Navigation::POI* _poi) override;
    int Fuel() const override;
    int LongRangeScannerLevel() const override;
    int LastNonBrokenHullPartIndex() const override { return GetLastNonBrokenHullPartIndex(); }
    bool BattleshipHasInvisibility() const override;
    bool ShouldForceSunRefuel(int& _baseFuel, int& _additionalFuel) const override;
    int GenerateFuel(Tools::SeededRandomizer& _randomizer, int& _fuelGeneratedByUpgrade) override;

    // PlayerStatus::IStoryContext
    bool IsPlayerInEntranceSystem() const override;
    bool IsPlayerInExitSystem() const override;
    bool IsCurrentPoiInitialised() const override;
    Navigation::POICategory CurrentPoiCategory() const override;
    bool CurrentPoiHasQuestEvent() const override;
    bool CurrentPoiHasZavozadEvent() const override;
    int EntranceDistanceFromPlayer() const override;
    bool HasSeenNewFactionEvent() const override { return hasSeenNewFactionEvent; }
    void SetHasSeenNewFactionEvent() override { hasSeenNewFactionEvent = true; }
    void SetCurrentPoiEventIdAndSave(const std::string& _eventId) override;
    std::string GetEventDialogLocalizerId(const std::string& _eventId) const override;

    // PlayerStatus::IPlayerRun
    PlayerStatus::PlayerState* CurrentPlayerState() override;
    void PrepareStoryDialog() override;
    const Fight::FightDefinition* GetFightDefinitionFromFilter(Tools::TagFilter* _filter,
                                                               Tools::SeededRandomizer& _randomizer,
                                                               int _difficultyModifier) override;
    const BattlegroundDefinition* GetBattlegroundDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer) override;
    Outcomes::OutcomeResult GetFightOutcomeResult(Tools::SeededRandomizer& _randomizer) override {
        return GetFightOutcomeResult(_randomizer, {});
    }
    Outcomes::OutcomeResult GetSurrenderOutcomeResult(Tools::SeededRandomizer& _randomizer) override {
        return GetSurrenderOutcomeResult(_randomizer, {});
    }
    bool CurrentSystemIsHostileAndNotExit() const override;
    std::optional<std::string> CurrentPoiForegroundBattleshipId() const override;
    std::shared_ptr<PlayerStatus::IPlayerBattleship> CreateInitialPlayerBattleship(
        const Fight::BattleshipDefinition& _definition, Tools::SeededRandomizer& _randomizer) override;
    std::shared_ptr<PlayerStatus::IPlayerBattleship> CreateSavedPlayerBattleship(
        const Fight::BattleshipDefinition& _definition, int _loadedDifficulty) override;
    // The confirm panel with the translated texts; the answer comes when the player closes it (in
    // confined mode a development build answers yes at once to a panel with a confirm button).
    void ShowConfirmPanel(std::string_view _titleKey, std::string_view _messageKey,
                          std::string_view _confirmKey, std::string_view _dismissKey,
                          std::function<void(bool)> _answerCb) override;

    // Exploration::IExplorationRun
    const Fight::OfficerDefinition* PickOfficerDefinition(std::string_view _filterId,
                                                          Tools::SeededRandomizer& _randomizer) override;
    const Fight::SquadronDefinition* PickSquadronDefinition(std::string_view _filterId,
                                                            Tools::SeededRandomizer& _randomizer,
                                                            bool _betterDrop) override;
    const Fight::BattleshipWeaponDefinition* PickWeaponDefinition(std::string_view _filterId,
                                                                  Tools::SeededRandomizer& _randomizer,
                                                                  bool _betterDrop) override;
    const AuxiliarySystemDefinition* PickAuxiliarySystemDefinition(std::string_view _filterId,
                                                                   Tools::SeededRandomizer& _randomizer,
                                                                   bool _betterDrop) override;
    bool ImmediateSave() override;

    // Expedition::IExpeditionRun
    Outcomes::OutcomeResult GetExpeditionOutcome(std::string_view _filter,
                                                 Tools::SeededRandomizer& _randomizer,
                                                 Outcomes::OutcomeContext _context,
                                                 bool _simulation) override;

    // Registers this run with every run seam, and clears them again (the game state calls these).
    void RegisterSeams();
    void UnregisterSeams();

private:
    // A bad system index falls back to the map's entrance, a bad point index to the system's first.
    void RestorePlayerPosition(Serialization::SerializableRunState& _document);

    std::unique_ptr<PlayerStatus::PlayerState> playerState;
    Tools::SeededRandomizer currentRunRandomizer;
    Tools::SeededRandomizer currentSectorRandomizer;
    int sectorNumber = 1;
    int chapterNumber = 1;
    std::unique_ptr<Navigation::NavigationModel> currentSectorNavigationModel;
    Engine::Subscription graphStorySubscription;
    Difficulty difficulty = Difficulty::None;
    RunDefinitionPicks picks{*this};
    std::vector<std::string> questsInProgress;
    std::vector<std::string> lastShopsSeen;
    float runStartingTime = 0.0f;
    std::vector<std::string> playModeHistory;
    std::vector<std::string> saveVersionHistory;
    std::vector<std::string> gameVersionHistory;
    Engine::Version bigUpdateFirstSaveVersion = *Engine::Version::Parse("1.0.5");
    Engine::Version brenvaleUpdateFirstSaveVersion = *Engine::Version::Parse("3.0.0");
};

}  // namespace Velmora
