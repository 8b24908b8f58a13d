/*
 * Holds one process-wide profile and at most one current run, and keeps the registrations through
 * which other layers reach them in step with whichever objects are held. Replacing either goes
 * through its setter, which unhooks the old object before letting it go and hooks up the new one
 * afterwards. A run starts by releasing the old run, saving and asking the profile for a new one;
 * it ends by recording the outcome on the profile, releasing the run and saving again. Questions
 * about chapters, endings and the player read those same two objects and fall back to a plain
 * answer when they are absent.
 */
#include "4_game/gamestate/GameState.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "2_rules/events/SimulationGameState.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/profile/AchievementManager.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFiles.h"
#include "3_services/platform/AnalyticsHooks.h"
#include "4_game/gamestate/GameStateSimulation.h"
#include "4_game/gamestate/SaveStateProfile.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"

#include <algorithm>
#include <array>
#include <regex>

namespace Velmora {

namespace {

// The stored setting the rating prompt reads: the chapter won in the last session, -1 for none.
constexpr std::string_view CHAPTER_WON_SETTING = "chapterWonDuringLastSession";

// The order of the fields matters when they are destroyed, which happens in reverse: the run goes
// before the profile, and the seam built from the profile object goes before that object.
struct State {
    std::shared_ptr<SaveState> saveState;
    std::unique_ptr<SaveStateProfile> profileSeam;
    GameStateSimulation simulation;
    std::shared_ptr<RunState> runState;
    std::string lastSelectedBattleship;
    GameState::GameOverType gameOverType = GameState::GameOverType::returnToMenu;
    ReloadingStrategy reloadingStrategy = ReloadingStrategy::None;
    bool isSimulation = false;
};

// Built on the first call, so it does not depend on the order in which other statics are set up.
// The object is never replaced; Reset clears its fields one by one, which keeps references into it
// valid.
State& Data() {
    static State state;
    return state;
}

// Without a configuration the last chapter is 6, so NextChapter and IsEndGame still have a bound
// to compare with.
int LastChapterNumber() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->LastChapterNumberForThisPlayMode() : 6;
}

// The limit of the current play mode, used by IsEndGame; IsEndOfChapter compares with the limit
// over all play modes instead. Without a configuration both are 3.
int LastSectorNumber() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->LastSectorNumberForThisPlayMode() : 3;
}

int MaxSectorNumberForAllPlayModes() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->MaxSectorNumberForAllPlayMode() : 3;
}

// EndRun stores the run's chapter after a victory with a battleship and -1 after a defeat or a
// restart, so an earlier victory does not linger in the setting.
void SetChapterWonDuringLastSession(int _chapter) {
    Engine::StoredSettings::SetInt(CHAPTER_WON_SETTING, _chapter);
}

// How the profile creates each new run.
std::shared_ptr<RunState> CreateRun(Tools::SeededRandomizer _randomizer, int _chapter,
                                    Difficulty _difficulty) {
    auto run = std::make_shared<RunState>(std::move(_randomizer), _chapter);
    run->SetDifficulty(_difficulty);
    return run;
}

// The switch has no default, so the return after it answers a value outside the listed cases.
const char* GameOverTypeName(GameState::GameOverType _type) {
    switch (_type) {
        case GameState::GameOverType::victory:
            return "victory";
        case GameState::GameOverType::defeat:
            return "defeat";
        case GameState::GameOverType::restart:
            return "restart";
        case GameState::GameOverType::returnToMenu:
            return "returnToMenu";
    }
    return "unknown";
}

// A player whose current system is not initialised yet counts as not being at an exit, and the
// system is not asked for in that case.
bool CurrentSystemIsExit(const PlayerStatus::PlayerState& _player) {
    const Navigation::NavigationSystem* system =
        _player.CurrentSystemIsInitialized() ? _player.CurrentSystem() : nullptr;
    return system != nullptr && system->Type() == Navigation::SystemType::Exit;
}

}  // namespace

// The pointer does not own the profile: it can dangle once another profile is set. A caller that
// must outlive such a change takes CurrentSaveStateShared.
SaveState* GameState::CurrentSaveState() {
    return Data().saveState.get();
}

std::shared_ptr<SaveState> GameState::CurrentSaveStateShared() {
    return Data().saveState;
}

void GameState::SetCurrentSaveState(std::shared_ptr<SaveState> _profile) {
    State& state = Data();
    // Setting the profile already held does nothing, so its registration stays and the run's graph
    // is not unhooked and hooked again.
    if (state.saveState == _profile) return;
    // The run's graph listens to the profile's story: move it over to the new profile.
    if (state.runState != nullptr) state.runState->DeinitGraph();
    // Cleared only when the registered profile is this seam, so one registered by someone else
    // stays. This must come before the seam is destroyed, or CurrentProfile would keep a pointer
    // to a dead object.
    if (state.profileSeam != nullptr && CurrentProfile::Get() == state.profileSeam.get())
        CurrentProfile::Reset();
    // The seam was built from the old profile object, so it goes before the next line can release
    // that object.
    state.profileSeam.reset();
    state.saveState = std::move(_profile);
    if (state.saveState != nullptr) {
        SaveState::SetRunFactory(CreateRun);
        state.profileSeam = std::make_unique<SaveStateProfile>(*state.saveState);
        CurrentProfile::Set(state.profileSeam.get());
        // A simulation state installed by someone else is kept; this one only fills an empty
        // place.
        if (Dialogs::SimulationGameState::Get() == nullptr)
            Dialogs::SimulationGameState::Set(&state.simulation);
        // Done last, because the graph subscribes to the story of the profile just put in place.
        // When the new profile is null, a held run stays unhooked until another profile is set.
        if (state.runState != nullptr) state.runState->InitGraph();
    }
}

RunState* GameState::CurrentRunState() {
    return Data().runState.get();
}

std::shared_ptr<RunState> GameState::CurrentRunStatePtr() {
    return Data().runState;
}

void GameState::SetCurrentRunState(std::shared_ptr<RunState> _run) {
    State& state = Data();
    if (state.runState == _run) return;
    if (state.runState != nullptr) {
        // Both steps need the old run alive, so they come before the assignment. Clearing its
        // seams later would also wipe the ones the new run registers.
        state.runState->DeinitGraph();
        state.runState->UnregisterSeams();
    }
    state.runState = std::move(_run);
    if (state.runState != nullptr) {
        // The seams come before the graph, so whatever the graph asks through them while it
        // subscribes is answered by the new run.
        state.runState->RegisterSeams();
        // A run built before it became current (a loaded one) subscribes its graph now.
        if (state.runState->CurrentSectorNavigationModel() != nullptr) state.runState->InitGraph();
    }
}

// Points into the run itself, so it is valid only as long as that run is held.
PlayerStatus::PlayerState* GameState::PlayerState() {
    RunState* run = CurrentRunState();
    return run != nullptr ? &run->PlayerState() : nullptr;
}

bool GameState::HasBattleship() {
    const PlayerStatus::PlayerState* player = PlayerState();
    return player != nullptr && player->HasBattleship();
}

bool GameState::HasGraphGenerated() {
    const RunState* run = CurrentRunState();
    return run != nullptr && run->CurrentSectorNavigationModel() != nullptr;
}

SceneName GameState::MainScene() {
    return Core::MainScene::Current();
}

SceneName GameState::PreviousMainScene() {
    return Core::MainScene::Previous();
}

void GameState::SetCurrentScene(SceneName _newScene, bool _notify) {
    Core::MainScene::Set(_newScene, _notify);
}

Engine::Event<SceneName, SceneName>& GameState::OnMainSceneChanged() {
    return Core::MainScene::OnChanged();
}

// NextChapter and SetChapter change the profile alone; while a run is held, its own number still
// answers here.
int GameState::CurrentChapterNumber() {
    if (const RunState* run = CurrentRunState()) return run->ChapterNumber();
    if (const SaveState* profile = CurrentSaveState()) return profile->ChapterNumber();
    return 1;
}

bool GameState::HasFinishedGameOnce() {
    const SaveState* profile = CurrentSaveState();
    if (profile == nullptr) return false;
    static constexpr std::array<std::string_view, 3> endings = {"achievement_story_ending_earth",
                                                                "achievement_story_ending_emperor",
                                                                "achievement_story_ending_dedirir"};
    // One unlocked ending is enough, whichever it is.
    return std::any_of(endings.begin(), endings.end(), [profile](std::string_view _id) {
        return profile->AchievementsModel().IsAchievementUnlocked(_id);
    });
}

// True only when all conditions hold together: last sector, last chapter, the exit system and a
// finished event at the current point. With the fallback limits, a run in chapter 6, sector 3
// passes the first two, while one in chapter 5 fails whatever its position.
bool GameState::IsEndGame() {
    const RunState* run = CurrentRunState();
    if (run == nullptr) return false;
    const PlayerStatus::PlayerState& player = run->PlayerState();
    if (run->SectorNumber() < LastSectorNumber()) return false;
    if (CurrentChapterNumber() < LastChapterNumber()) return false;
    if (!CurrentSystemIsExit(player)) return false;
    const Navigation::POI* poi = player.CurrentPOIInitialized() ? player.CurrentPOI() : nullptr;
    return poi != nullptr && poi->EventWasDone();
}

// Reaching the exit system is enough here; unlike IsEndGame, this does not wait for the event
// there to be done.
bool GameState::IsEndOfChapter() {
    const RunState* run = CurrentRunState();
    if (run == nullptr) return false;
    return run->SectorNumber() >= MaxSectorNumberForAllPlayModes() && CurrentSystemIsExit(run->PlayerState());
}

void GameState::NextChapter(int _currentChapter) {
    SaveState* profile = CurrentSaveState();
    if (profile == nullptr) return;
    // With 6 as the last chapter, finishing 5 gives 6 and finishing 6 changes nothing. Replaying 3
    // with the profile already at 5 keeps 5, since the larger of 5 and 4 is taken.
    if (_currentChapter < LastChapterNumber()) {
        profile->SetChapterNumber(std::max(profile->ChapterNumber(), _currentChapter + 1));
    }
}

void GameState::SetChapter(int _chapter) {
    if (SaveState* profile = CurrentSaveState()) profile->SetChapterNumber(_chapter);
}

const std::string& GameState::LastSelectedBattleship() {
    return Data().lastSelectedBattleship;
}

void GameState::SetLastSelectedBattleship(std::string _battleshipId) {
    Data().lastSelectedBattleship = std::move(_battleshipId);
}

GameState::GameOverType GameState::GetGameOverType() {
    return Data().gameOverType;
}

void GameState::SetGameOverType(GameOverType _type) {
    Data().gameOverType = _type;
}

bool GameState::HasScratchRun() {
    return Data().simulation.HasScratchRun();
}

bool GameState::IsSimulation() {
    return Data().isSimulation;
}

void GameState::SetIsSimulation(bool _isSimulation) {
    Data().isSimulation = _isSimulation;
}

void GameState::NewSaveState() {
    auto profile = std::make_shared<SaveState>();
    profile->Initialize();
    profile->StoryProgression().LoadConfiguration();
    // The profile becomes current only once it is initialised and its story configuration loaded,
    // because a run still held hooks its graph to that story inside this call.
    SetCurrentSaveState(std::move(profile));
}

void GameState::CleanSaveState() {
    SetCurrentSaveState(nullptr);
}

// Both a new and a continued run pass through here, so neither goes on from the name generator's
// state left by the run before.
void GameState::PrepareRun() {
    Tools::NameGenerator::ResetNamesGeneration();
}

void GameState::ContinueRun() {
    SetReloadingStrategy(ReloadingStrategy::ContinueGame);
    PrepareRun();
    if (RunState* run = CurrentRunState()) run->RefreshPremisesStoryState(true);
}

ReloadingStrategy GameState::GetReloadingStrategy() {
    return Data().reloadingStrategy;
}

void GameState::SetReloadingStrategy(ReloadingStrategy _strategy) {
    Data().reloadingStrategy = _strategy;
}

void GameState::StartNewRun(int _seed, bool _withGraph) {
    Engine::PlatformLog::Write(Engine::LogType::Log, "StartNewRun " + std::to_string(_seed));
    const bool heldARun = CurrentRunState() != nullptr;
    // Released before the save, so that the save model reports no run and the old one is not
    // written again.
    SetCurrentRunState(nullptr);
    // A run ended this very moment (a restart) was written without it then: writing the same
    // documents again would be two immediate saves at once.
    if (heldARun || !SaveFiles::ImmediateSaveIsRecent()) ImmediateSave();
    SaveState* profile = CurrentSaveState();
    if (profile == nullptr) {
        Engine::PlatformLog::Assert("A run cannot start without a profile");
        return;
    }
    // Raised before the run is created, because the raised count becomes the run's number: after
    // four started runs, the new one is number 5. EndRun later copies that number to the profile
    // to mark the run as closed.
    ++profile->sectorTried;
    ++profile->runsStarted;
    SetCurrentRunState(profile->CreateNewRun(_seed));
    if (RunState* started = CurrentRunState()) started->runNumber = profile->runsStarted;
    PrepareRun();
    RunState* run = CurrentRunState();
    if (run == nullptr) return;
    // The graph is built only now, when the run is already current with its seams registered and
    // its number set. Without `_withGraph` the caller gets a current run that has not been
    // initialised.
    if (_withGraph) run->Initialize();
    Platform::AnalyticsHooks::Runstart();
}

void GameState::EndRun(GameOverType _gameOverType) {
    Platform::AnalyticsHooks::RunGameOver(GameOverTypeName(_gameOverType));
    SaveState* profile = CurrentSaveState();
    if (profile != nullptr) profile->StoryProgression().ResetEndEventAction();
    switch (_gameOverType) {
        case GameOverType::victory:
            // HasBattleship also proves that a run and a player exist, so both are used below
            // without another check. A victory without a battleship counts nothing but still
            // closes the run.
            if (HasBattleship() && profile != nullptr) {
                profile->hasWonLastRun = true;
                const std::shared_ptr<PlayerStatus::BattleshipState> battleship = PlayerState()->Battleship();
                if (battleship != nullptr) {
                    const std::string& special = battleship->initialSpecialOfficerId;
                    if (!special.empty()) profile->ForceSpecialOfficerGrowth(special, -1);
                }
                // Read here because the run is released further down.
                SetChapterWonDuringLastSession(CurrentRunState()->ChapterNumber());
                ++profile->sectorDone;
            }
            break;
        case GameOverType::defeat:
            if (profile != nullptr) profile->hasWonLastRun = false;
            SetChapterWonDuringLastSession(-1);
            break;
        case GameOverType::restart:
            // Unlike a defeat, a restart leaves `hasWonLastRun` as it was.
            SetChapterWonDuringLastSession(-1);
            break;
        case GameOverType::returnToMenu:
            // Going back to the menu does not close the run: it stays current, is not marked as
            // closed and no save is made here.
            return;
    }
    // The profile names the run it closes, in the same document as the victory it counts: if the
    // game stops before the run file is deleted, the next load drops that file.
    if (profile != nullptr && CurrentRunState() != nullptr)
        profile->lastClosedRunNumber = CurrentRunState()->runNumber;
    // Comes after its number was copied and before the save, so the save model no longer offers
    // this run.
    SetCurrentRunState(nullptr);
    ImmediateSave();
}

void GameState::RefreshAchievements() {
    SaveState* profile = CurrentSaveState();
    if (profile == nullptr) {
        Engine::PlatformLog::Assert("CurrentSaveState should be loaded when trying to refresh achievements");
        return;
    }
    profile->AchievementsModel().RefreshAchievements();
    // The model's own refresh runs first, so the repair looks only for what is still locked after
    // it.
    FixMissingAchievements();
}

void GameState::FixMissingAchievements() {
    SaveState* profile = CurrentSaveState();
    if (profile == nullptr) return;
    PlayerStatus::AchievementsModel& achievements = profile->AchievementsModel();
    const Achievements::AchievementDatabase* database = Achievements::AchievementManager::Database();
    // Without a database no id is known, so the checks below grant nothing.
    auto known = [database](std::string_view _id) { return database != nullptr && database->IdExists(_id); };

    if (!known(ACHIEVEMENT_MEET_DAZADAD)) {
        Engine::PlatformLog::Assert("Trying to fix Achievement " + std::string(ACHIEVEMENT_MEET_DAZADAD) +
                                    " but it does not exists in the db");
    } else if (!achievements.IsAchievementUnlocked(ACHIEVEMENT_MEET_DAZADAD)) {
        const PlayerStatus::StoryEventInProgressState story =
            profile->StoryProgression().GetEventState(DAZADAD_STORY_EVENT);
        // Either sign is enough: a profile in chapter 6 or later, or the story event begun or
        // ended.
        if (profile->ChapterNumber() > 5 || story == PlayerStatus::StoryEventInProgressState::InProgress ||
            story == PlayerStatus::StoryEventInProgressState::Ended) {
            achievements.Achieve(std::string(ACHIEVEMENT_MEET_DAZADAD));
        }
    }

    // The patterns take exactly one digit for the chapter and leave the end open:
    // "achievement_win_chapter_3_phalanx" matches, with or without a suffix. They are static so
    // that they are compiled once.
    static const std::regex phalanxPattern("^achievement_win_chapter_\\d_phalanx");
    static const std::regex zavozadPattern("^achievement_win_chapter_\\d_zavozad");
    bool phalanxVictory = false;
    bool zavozadVictory = false;
    for (const std::string& id : achievements.AchievementIds()) {
        if (!known(id)) continue;
        if (std::regex_search(id, phalanxPattern, std::regex_constants::match_continuous))
            phalanxVictory = true;
        if (std::regex_search(id, zavozadPattern, std::regex_constants::match_continuous))
            zavozadVictory = true;
    }
    // The locked check makes the repair repeatable: a second call finds the achievement unlocked
    // and does not grant it again.
    if (phalanxVictory && !achievements.IsAchievementUnlocked(ACHIEVEMENT_WIN_RUN_WITH_PHALANX)) {
        achievements.Achieve(std::string(ACHIEVEMENT_WIN_RUN_WITH_PHALANX));
    }
    if (zavozadVictory && !achievements.IsAchievementUnlocked(ACHIEVEMENT_WIN_RUN_WITH_ZAVOZAD)) {
        achievements.Achieve(std::string(ACHIEVEMENT_WIN_RUN_WITH_ZAVOZAD));
    }
}

void GameState::Reset() {
    // A save still being written finishes in the slot it was asked for, and reports there.
    SaveFiles::WaitForSaves();
    // The run goes before the profile, so its graph is unhooked while the story it listens to
    // still exists.
    SetCurrentRunState(nullptr);
    SetCurrentSaveState(nullptr);
    State& state = Data();
    state.lastSelectedBattleship.clear();
    state.gameOverType = GameOverType::returnToMenu;
    state.reloadingStrategy = ReloadingStrategy::None;
    state.isSimulation = false;
    Core::MainScene::Reset();
    // Setting a null profile leaves the simulation state installed, so it is taken out here, and
    // only if it is this one.
    if (Dialogs::SimulationGameState::Get() == &state.simulation) Dialogs::SimulationGameState::Set(nullptr);
    OnSerializationError().Clear();
    DelayedSaveTween() = Engine::TweenHandle();
    LastImmediateSave() = Engine::DateTime();
}

}  // namespace Velmora
