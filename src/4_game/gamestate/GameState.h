#pragma once

#include "1_foundation/core/ReloadingStrategy.h"
#include "1_foundation/core/SceneName.h"
#include "4_game/gamestate/RunState.h"

#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/TweenHandle.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class SaveState;
// Save-file side (error kinds, emitters, the cloud bundle) and the two save documents.
enum class SerializationErrorKind;
class SerializationEventEmitter;
class SerializableStateData;
namespace Core {
struct SerializationErrorEntry;
}
namespace Serialization {
class SerializableSaveState;
class SerializableRunState;
}  // namespace Serialization
namespace PlayerStatus {
class PlayerState;
}

// The process-wide game state: the profile for the life of the process, the current run from its
// start to its end, the main screen shown and the one before it. It starts and ends runs, moves the
// profile's chapter on, tells whether the player stands at the end of a chapter or of the game, and
// repairs achievements older profiles missed. It also owns the save files (GameStateSaving.cpp).
//
// While a profile is held it is registered as the current profile; while a run is held that run
// answers every run seam. Reset puts everything back as at process start (tests).
class GameState {
public:
    using GameOverType = RunState::GameOverType;
    using SerializationErrorEvent =
        Engine::Event<std::exception_ptr, SerializationErrorKind, const std::string&,
                      const std::vector<Core::SerializationErrorEntry>*>;

    static constexpr std::string_view ACHIEVEMENT_WIN_RUN_WITH_PHALANX = "achievement_win_run_with_phalanx";
    static constexpr std::string_view ACHIEVEMENT_WIN_RUN_WITH_ZAVOZAD = "achievement_win_run_with_zavozad";
    static constexpr std::string_view ACHIEVEMENT_MEET_DAZADAD = "achievement_story_meet_dazadad";
    static constexpr std::string_view DAZADAD_STORY_EVENT = "dazadad_event";

    // --- Profile and run
    static SaveState* CurrentSaveState();
    static std::shared_ptr<SaveState> CurrentSaveStateShared();
    static bool HasSaveState() { return CurrentSaveState() != nullptr; }
    // Makes `_profile` the profile (a loaded one, or none); registers it as the current profile.
    static void SetCurrentSaveState(std::shared_ptr<SaveState> _profile);
    static RunState* CurrentRunState();
    static std::shared_ptr<RunState> CurrentRunStatePtr();
    // Replaces the run: the old run's graph is unhooked from the story and its seams cleared first.
    static void SetCurrentRunState(std::shared_ptr<RunState> _run);
    static bool HasCurrentRunState() { return CurrentRunState() != nullptr; }
    static PlayerStatus::PlayerState* PlayerState();
    static bool HasPlayerState() { return PlayerState() != nullptr; }
    static bool HasBattleship();
    static bool HasGraphGenerated();

    // --- Screens
    static SceneName MainScene();
    static SceneName PreviousMainScene();
    static bool IsInFight() { return MainScene() == SceneName::Fight; }
    static bool IsInScene(SceneName _scene) { return MainScene() == _scene; }
    // Nothing when `_newScene` is already shown; `_notify` raises OnMainSceneChanged(previous, new).
    static void SetCurrentScene(SceneName _newScene, bool _notify = true);
    static Engine::Event<SceneName, SceneName>& OnMainSceneChanged();

    // --- Chapters and ends
    // The run's chapter, else the profile's, else 1.
    static int CurrentChapterNumber();
    static bool HasFinishedGameOnce();
    static bool IsEndGame();
    // False without a run.
    static bool IsEndOfChapter();
    static bool WarnForLostSave() { return true; }
    // Moves the profile's chapter past `_currentChapter`, never lowering it nor passing the last one.
    static void NextChapter(int _currentChapter);
    static void SetChapter(int _chapter);

    static const std::string& LastSelectedBattleship();
    static void SetLastSelectedBattleship(std::string _battleshipId);
    // How the run being left ends: set before a reload, read by the reloading screen.
    static GameOverType GetGameOverType();
    static void SetGameOverType(GameOverType _type);
    static bool IsSimulation();
    // A dialog path simulation is walking its scratch profile and run: nothing is saved meanwhile.
    static bool HasScratchRun();
    static void SetIsSimulation(bool _isSimulation);

    // --- Lifecycle
    // A fresh, initialised profile with its story configuration.
    static void NewSaveState();
    static void CleanSaveState();
    static void PrepareRun();
    // The run's side of continuing the saved run: the reloading strategy becomes ContinueGame,
    // the run is prepared and its map sets the story premises up again as they were saved. The
    // root scene then sends "restart".
    static void ContinueRun();
    // What the reloading screen does next (None at start); the root scene sets it.
    static ReloadingStrategy GetReloadingStrategy();
    static void SetReloadingStrategy(ReloadingStrategy _strategy);
    // -1 draws the seed from the profile's source.
    static void StartNewRun(int _seed = -1, bool _withGraph = true);
    static void EndRun(GameOverType _gameOverType);
    static void RefreshAchievements();
    static void FixMissingAchievements();

    // --- Save files (GameStateSaving.cpp)
    static constexpr float SAVE_DELAY = 0.5f;
    static constexpr int MAX_BACKUPED_FILES = 4;

    static SerializationErrorEvent& OnSerializationError();
    // One save SAVE_DELAY seconds (real time) later; at most one pending.
    static void ScheduleSave();
    static bool ImmediateSave();
    // Writes both documents; `_overrideStateData` supplies their texts instead of the live state.
    static bool Save(SerializableStateData* _overrideStateData = nullptr);
    // Loads the profile then the run; true when both are fine. `_emitter` receives the error instead
    // of OnSerializationError.
    static bool LoadFromFiles(SerializationEventEmitter* _emitter = nullptr);
    static bool LoadSaveStateFromFiles(std::unique_ptr<Serialization::SerializableSaveState>& _document);
    static bool LoadRunStateFromFiles(std::unique_ptr<Serialization::SerializableRunState>& _document);
    static void DeleteSave();

    // Paths; `_useBetaPath` absent: the beta directory in the beta play mode.
    static std::string GetBaseSaveDirectory(std::optional<bool> _useBetaPath = std::nullopt);
    static std::string GetMainSaveDirectory(const std::string& _additionalPath = {},
                                            std::optional<bool> _useBetaPath = std::nullopt);
    static std::string GetSaveStateFullPath(const std::string& _additionalPath = {},
                                            std::optional<bool> _useBetaPath = std::nullopt);
    static std::string GetRunStateFullPath(const std::string& _additionalPath = {},
                                           std::optional<bool> _useBetaPath = std::nullopt);
    static std::string SaveStateTmpPath();
    static std::string PreviousSaveStatePath();
    static std::string RunStateTmpPath();
    static std::string PreviousRunStatePath();
    static bool SaveStateFileExists();
    static bool PreviousSaveStateFileExists();
    static bool RunStateFileExists();
    static bool PreviousRunStateFileExists();

    // Backups and fallbacks.
    static void CleanAfterError(bool _deleteRunState, bool _deleteSaveState,
                                const Serialization::SerializableSaveState* _loadedSaveState,
                                const Serialization::SerializableRunState* _loadedRunState);
    static void BackupSaveAndFlushLoadErrors(const Serialization::SerializableSaveState* _loadedSaveState,
                                             const Serialization::SerializableRunState* _loadedRunState);
    // The new backup folder's path.
    static std::string BackupSaves(std::optional<bool> _useBetaPathSrc, std::optional<bool> _useBetaPathDst);
    static void MoveSaveFile(bool _isRunState, const std::string& _additionalPathDst,
                             std::optional<bool> _useBetaPathSrc, std::optional<bool> _useBetaPathDst,
                             const std::string& _fileSuffix);
    static void UsePreviousSaveState();
    static bool UsePreviousRunState();
    static bool HasBetaSaves();
    static void UseBetaAndBackupClassicSave();
    static void BackupClassicSaves();
    static void BackupAndDeleteBetaSaves();
    static std::vector<std::string> GetBackupedStates(int _max);
    static std::string GetUnobfuscatedSaveState();
    static std::string GetUnobfuscatedRunState();

    // The pending scheduled save and the time of the last immediate save.
    static Engine::TweenHandle& DelayedSaveTween();
    static Engine::DateTime& LastImmediateSave();

    // --- Tests
    // No profile, no run, no screen, no handlers, every field at its start value.
    static void Reset();
};

}  // namespace Velmora
