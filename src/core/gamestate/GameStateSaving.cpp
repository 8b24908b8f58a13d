/*
 * Answers the save calls of the game state from memory: saving reports success, loading sets up a
 * new profile and clears the run, and the file checks find nothing. The event, the tween handle
 * and the save time are function-local statics, each shared by all callers. The temporary and
 * previous paths are derived from the two full paths.
 */
#include "core/gamestate/GameState.h"

// The save-file side of the game state. Placeholder bodies until the file layer lands: nothing is
// written or read, a load gives a fresh profile and no run.

namespace Velmora {

GameState::SerializationErrorEvent& GameState::OnSerializationError() {
    static SerializationErrorEvent event;
    return event;
}

// Returned by reference, so callers replace the one shared handle through it.
Engine::TweenHandle& GameState::DelayedSaveTween() {
    static Engine::TweenHandle handle;
    return handle;
}

// Keeps its default value until a caller assigns a time through the reference.
Engine::DateTime& GameState::LastImmediateSave() {
    static Engine::DateTime time;
    return time;
}

void GameState::ScheduleSave() {}

// Passes null, so Save is given no data to use in place of the current state, and returns Save's
// result.
bool GameState::ImmediateSave() {
    return Save(nullptr);
}

bool GameState::Save(SerializableStateData* /*_overrideStateData*/) {
    return true;
}

bool GameState::LoadFromFiles(SerializationEventEmitter* /*_emitter*/) {
    // The run is dropped before the profile is replaced, and achievements are refreshed last, when
    // the new profile is in place. The true result means that a usable state is set up, not that a
    // file was read.
    SetCurrentRunState(nullptr);
    NewSaveState();
    RefreshAchievements();
    return true;
}

// The false result says that no document was loaded, and _document is left untouched. A new
// profile is put in place all the same, so the current one is lost by calling this.
bool GameState::LoadSaveStateFromFiles(std::unique_ptr<Serialization::SerializableSaveState>& /*_document*/) {
    NewSaveState();
    return false;
}

// Unlike the profile loader, this changes nothing: the current run stays until something such as
// LoadFromFiles clears it.
bool GameState::LoadRunStateFromFiles(std::unique_ptr<Serialization::SerializableRunState>& /*_document*/) {
    return false;
}

// Resets the profile in memory and leaves the current run alone.
void GameState::DeleteSave() {
    NewSaveState();
}

std::string GameState::GetBaseSaveDirectory(std::optional<bool> /*_useBetaPath*/) {
    return "saves";
}

// Neither argument affects the result, so beta and classic requests get the same directory.
std::string GameState::GetMainSaveDirectory(const std::string& /*_additionalPath*/,
                                            std::optional<bool> /*_useBetaPath*/) {
    return "saves/save0";
}

// Written out in full and not built from GetMainSaveDirectory, so a change to the directory there
// has to be repeated here and in GetRunStateFullPath.
std::string GameState::GetSaveStateFullPath(const std::string& /*_additionalPath*/,
                                            std::optional<bool> /*_useBetaPath*/) {
    return "saves/save0/saved_data";
}

std::string GameState::GetRunStateFullPath(const std::string& /*_additionalPath*/,
                                           std::optional<bool> /*_useBetaPath*/) {
    return "saves/save0/runstate_data";
}

// Appends to the full path obtained with default arguments, giving "saves/save0/saved_data_tmp".
// The other three derived paths work the same way and follow a change to their full path.
std::string GameState::SaveStateTmpPath() {
    return GetSaveStateFullPath() + "_tmp";
}
std::string GameState::PreviousSaveStatePath() {
    return GetSaveStateFullPath() + "_previous";
}
std::string GameState::RunStateTmpPath() {
    return GetRunStateFullPath() + "_tmp";
}
std::string GameState::PreviousRunStatePath() {
    return GetRunStateFullPath() + "_previous";
}
// The four existence checks agree with the loaders above, which find no document either.
bool GameState::SaveStateFileExists() {
    return false;
}
bool GameState::PreviousSaveStateFileExists() {
    return false;
}
bool GameState::RunStateFileExists() {
    return false;
}
bool GameState::PreviousRunStateFileExists() {
    return false;
}

void GameState::CleanAfterError(bool /*_deleteRunState*/, bool /*_deleteSaveState*/,
                                const Serialization::SerializableSaveState* /*_loadedSaveState*/,
                                const Serialization::SerializableRunState* /*_loadedRunState*/) {}

void GameState::BackupSaveAndFlushLoadErrors(const Serialization::SerializableSaveState* /*_loadedSaveState*/,
                                             const Serialization::SerializableRunState* /*_loadedRunState*/) {
}

// The result is empty because no backup is made.
std::string GameState::BackupSaves(std::optional<bool> /*_useBetaPathSrc*/,
                                   std::optional<bool> /*_useBetaPathDst*/) {
    return {};
}

void GameState::MoveSaveFile(bool /*_isRunState*/, const std::string& /*_additionalPathDst*/,
                             std::optional<bool> /*_useBetaPathSrc*/, std::optional<bool> /*_useBetaPathDst*/,
                             const std::string& /*_fileSuffix*/) {}

void GameState::UsePreviousSaveState() {}

// Returns false as no earlier run is put in place; its profile counterpart above returns nothing,
// so a caller cannot tell the outcome there.
bool GameState::UsePreviousRunState() {
    return false;
}

bool GameState::HasBetaSaves() {
    return false;
}

void GameState::UseBetaAndBackupClassicSave() {}
void GameState::BackupClassicSaves() {}
void GameState::BackupAndDeleteBetaSaves() {}

// The list is empty whatever maximum is asked for.
std::vector<std::string> GameState::GetBackupedStates(int /*_max*/) {
    return {};
}

std::string GameState::GetUnobfuscatedSaveState() {
    return {};
}

std::string GameState::GetUnobfuscatedRunState() {
    return {};
}

}  // namespace Velmora
