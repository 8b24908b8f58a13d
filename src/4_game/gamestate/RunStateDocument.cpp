/*
 * Turns a live run into its save document and builds a run back from one. Saving copies the run's
 * fields, lets the player state fill in its own part and stores the player's place as two indices,
 * because pointers into the map mean nothing after a reload. Loading restores the map first, then
 * the player state, and the position last because it needs both. A map or player that cannot be
 * rebuilt ends the load with null, while a bad position index is reported and replaced.
 */
#include "4_game/gamestate/RunState.h"

#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/save/SerializableRunState.h"
#include "4_game/gamestate/GameState.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora {

namespace {

// The run answers the player's battleship building while the player state is read back, and the
// slot is given back afterwards whatever happens.
class PlayerRunScope {
public:
    explicit PlayerRunScope(PlayerStatus::IPlayerRun* _run) : previous(PlayerStatus::IPlayerRun::Get()) {
        PlayerStatus::IPlayerRun::Set(_run);
    }
    ~PlayerRunScope() { PlayerStatus::IPlayerRun::Set(previous); }
    // A copy would write the previous run back a second time when destroyed, perhaps over a run
    // set in between.
    PlayerRunScope(const PlayerRunScope&) = delete;
    PlayerRunScope& operator=(const PlayerRunScope&) = delete;

private:
    PlayerStatus::IPlayerRun* previous;
};

void Fail(std::string* _error, const std::string& _message) {
    Engine::PlatformLog::Assert(_message);
    if (_error != nullptr) *_error = _message;
}

}  // namespace

// playerState must be set before this is called. The map may be missing, and its part of the
// document then keeps its default.
Serialization::SerializableRunState RunState::ToSerializableData() {
    Serialization::SerializableRunState document;
    document.runRandomizer = currentRunRandomizer.ToSerializableData();
    document.sectorRandomizer = currentSectorRandomizer.ToSerializableData();
    document.sectorNumber = sectorNumber;
    if (currentSectorNavigationModel != nullptr) {
        document.sectorNavigationModel = currentSectorNavigationModel->ToSerializableData();
    }
    document.alertChangesRegistered = alertChangesRegistered;
    document.eventCountSinceLastNegativeEvent = eventCountSinceLastNegativeEvent;
    document.anomalyEventCountSinceLastNegativeEvent = anomalyEventCountSinceLastNegativeEvent;
    document.elligibleEventBeforeInvisibility = elligibleEventBeforeInvisibility;
    document.fightWonCount = fightWonCount;
    document.runNumber = runNumber;
    document.commandCenterBroken = commandCenterBroken;

    const Navigation::NavigationSystem* system =
        playerState->CurrentSystemIsInitialized() ? playerState->CurrentSystem() : nullptr;
    // -1 stands for no position: either the player has no system yet or there is no map to index
    // it in. RestorePlayerPosition returns at once on a negative value.
    document.currentSystemIndex = system != nullptr && currentSectorNavigationModel != nullptr
                                      ? currentSectorNavigationModel->Graph().GetSystemIndex(system)
                                      : -1;
    document.currentPOIIndex = 0;
    if (playerState->CurrentPOIInitialized()) {
        const Navigation::POI* poi = playerState->CurrentPOI();
        int index = -1;
        if (system != nullptr) {
            const auto& pois = system->PointsOfInterest();
            for (std::size_t i = 0; i < pois.size(); ++i) {
                if (pois[i].get() == poi) index = static_cast<int>(i);
            }
        }
        // The index is still -1 when the POI is not in the current system's list or no system is
        // set; the save goes on with the first POI rather than failing.
        if (index < 0) {
            Engine::PlatformLog::Assert("Recovering from saving error, currentPOIIndex was negative");
            index = 0;
        }
        document.currentPOIIndex = index;
    }

    document.difficulty = difficulty;
    document.existingOfficerFilter = picks.ExistingOfficerFilterText();
    document.tier2OfficerGotCount = tier2OfficerGotCount;
    document.questsInProgress = questsInProgress;
    document.lastShopsSeen = lastShopsSeen;
    document.chapterNumber = chapterNumber;
    document.hasSeenNewFactionEvent = hasSeenNewFactionEvent;
    playerState->FillSerialisableData(document);
    document.battleshipHasVanguard = BattleshipHasVanguard();
    document.playModeHistory = playModeHistory;
    document.saveVersionHistory = saveVersionHistory;
    document.gameVersionHistory = gameVersionHistory;
    return document;
}

// The document is not const because RestorePlayerPosition may correct its POI index. The chapter
// number given to the constructor is the game's current one; the saved one replaces it further
// down.
std::shared_ptr<RunState> RunState::CreateFromData(Serialization::SerializableRunState& _document,
                                                   std::string* _error) {
    auto run = std::make_shared<RunState>(_document.runRandomizer.ToSeededRandomizer(),
                                          GameState::CurrentChapterNumber(),
                                          _document.sectorRandomizer.ToSeededRandomizer());
    run->sectorNumber = _document.sectorNumber;

    const Engine::Rect zone = ComputeGraphZonePaddingRemoved();
    std::string mapError;
    // The run has no player state yet at this point, so whether the battleship has a vanguard is
    // read from the saved flag.
    run->currentSectorNavigationModel = Navigation::NavigationModel::CreateFromData(
        _document.sectorNavigationModel, Engine::Vector2(zone.width, zone.height),
        _document.battleshipHasVanguard, mapError);
    if (run->currentSectorNavigationModel == nullptr) {
        const std::string message = "The saved sector map cannot be rebuilt: " + mapError;
        // The document's own entry, so the error dump and the error report name the cause.
        if (_document.Loader() != nullptr) _document.Loader()->LogError("sectorNavigationModel", message);
        Fail(_error, message);
        return nullptr;
    }
    run->InitGraph();

    run->alertChangesRegistered = _document.alertChangesRegistered;
    run->difficulty = _document.difficulty;
    run->eventCountSinceLastNegativeEvent = _document.eventCountSinceLastNegativeEvent;
    run->anomalyEventCountSinceLastNegativeEvent = _document.anomalyEventCountSinceLastNegativeEvent;
    run->elligibleEventBeforeInvisibility = _document.elligibleEventBeforeInvisibility;
    run->picks.LoadExistingOfficerFilter(_document.existingOfficerFilter.value_or(std::string()));
    run->tier2OfficerGotCount = _document.tier2OfficerGotCount;
    run->LoadQuestsInProgress(_document.questsInProgress);
    run->lastShopsSeen = _document.lastShopsSeen;

    {
        // run is declared outside this block, so on both the normal and the early return the scope
        // puts the previous run back while this one is still alive.
        PlayerRunScope scope(run.get());
        std::unique_ptr<PlayerStatus::PlayerState> player =
            PlayerStatus::PlayerState::CreateFromData(_document, _error);
        if (player == nullptr) return nullptr;
        run->playerState = std::move(player);
    }
    // This comes after the saved filter text was loaded, so the battleship's update lands on top
    // of it; in the other order the load could undo it.
    if (const std::shared_ptr<PlayerStatus::BattleshipState> battleship = run->playerState->Battleship()) {
        run->UpdateOfficerFilterFromBattleship(*battleship);
    }
    run->RestorePlayerPosition(_document);

    run->fightWonCount = _document.fightWonCount;
    run->runNumber = _document.runNumber;
    run->commandCenterBroken = _document.commandCenterBroken;
    run->chapterNumber = _document.chapterNumber;
    run->hasSeenNewFactionEvent = _document.hasSeenNewFactionEvent;
    run->playModeHistory = _document.playModeHistory;
    run->saveVersionHistory = _document.saveVersionHistory;
    run->gameVersionHistory = _document.gameVersionHistory;
    return run;
}

// Looks the saved indices up in the rebuilt map and hands the resulting pointers to playerState,
// which must already be set. On an early return the player state is left as it was built.
void RunState::RestorePlayerPosition(Serialization::SerializableRunState& _document) {
    if (_document.currentSystemIndex < 0 || currentSectorNavigationModel == nullptr) return;
    const Navigation::NavigationGraph& graph = currentSectorNavigationModel->Graph();
    Navigation::NavigationSystem* system = graph.GetSystemByIndex(_document.currentSystemIndex);
    if (system == nullptr) {
        Engine::PlatformLog::Assert("Recovering from loading error, currentSystemIndex " +
                                    std::to_string(_document.currentSystemIndex) + " is outside the map");
        // The saved POI index is kept and checked against the root system's list instead, so index
        // 2 still selects its third POI if it has one.
        system = graph.RootSystem();
        if (system == nullptr) return;
    }
    const auto& pois = system->PointsOfInterest();
    if (_document.currentPOIIndex < 0) {
        _document.currentPOIIndex = 0;
        Engine::PlatformLog::Assert("Recoverring from loading error, currentPOIIndex was negative");
    } else if (_document.currentPOIIndex >= static_cast<int>(pois.size())) {
        // With 3 POIs, a saved index of 5 ends up here and becomes 0. An empty list also leads
        // here, even for index 0.
        Engine::PlatformLog::Assert("Recovering from loading error, currentPOIIndex " +
                                    std::to_string(_document.currentPOIIndex) + " is outside the system");
        _document.currentPOIIndex = 0;
    }
    // Index 0 does not exist in an empty list, so the player is then placed in the system with a
    // null POI.
    Navigation::POI* poi =
        pois.empty() ? nullptr : pois[static_cast<std::size_t>(_document.currentPOIIndex)].get();
    playerState->RestorePosition(system, poi);
}

}  // namespace Velmora
